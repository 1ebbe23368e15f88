#pragma once

#include <optional>
#include <vector>

#include "app/lists/list_rows.h"
#include "platform/display/scroll_view.h"

namespace tessavo {

// The scrolling rows of the lists tab. A tap on a row unfolds its lists under it, one row's at a time.
class Accordion : public ScrollView {
public:
    struct Options {
        double width = 0;
        double height = 0;
        Callback<const CuratedList&> onOpenList;
    };

    explicit Accordion(Options options);

    // Replaces all rows, which closes the panel.
    void setRows(std::vector<ListRow> rows);

private:
    void addRow(std::size_t index);
    void addSubRow(Group& panel, const CuratedList& list);
    void toggle(std::size_t index);
    void openPanel(std::size_t index);
    // Slides each row to its resting place, or from `firstMoved` on to `distance` below it.
    void slideRows(std::size_t firstMoved, double distance);

    Callback<const CuratedList&> onOpenList_;
    std::vector<ListRow> rows_;
    std::vector<Handle<Group>> rowNodes_;
    std::optional<std::size_t> openRow_;
    Handle<Group> panel_;
};

}  // namespace tessavo
