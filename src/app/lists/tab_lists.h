#pragma once

#include "app/lists/accordion.h"
#include "widgets/behaviours/tab.h"

namespace tessavo {

// The curated lists by category, under the user's favourites. It shows the stored catalogue at once and asks the server
// for a fresh one.
class tab_lists : public Tab {
public:
    explicit tab_lists(Options options);

private:
    void load();
    void showStored();
    // Deletes the favourites that the catalogue has dropped, and tells the user of each.
    [[nodiscard]] static std::vector<ListRow> rowsAfterPruning(const ListCatalogue& catalogue);
    void openList(const CuratedList& list);

    Accordion& accordion_;
};

}  // namespace tessavo
