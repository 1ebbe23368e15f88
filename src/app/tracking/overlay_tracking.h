#pragma once

#include "app/tracking/tag_list_page.h"
#include "client/records/tracking.h"

namespace tessavo {

class overlay_trackedTag;

// The page of all tracked tags with their graphs, as the save record held them when it was built.
class overlay_tracking : public TagListPage {
public:
    struct Options {
        Callback<const std::string&> search;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_tracking(Options options);

    // Reads the save record again. Without a list there, the title keeps the count that it showed.
    void update();

private:
    void showCount();
    void buildRow(Group& row, std::size_t index) override;
    void updateGraphs();
    void hideInfos();
    void configureAlert(const std::string& tag);

    Callback<const std::string&> search_;
    std::vector<TrackedTag> promotions_;
    // One for each tag; empty while its row is out of view.
    std::vector<Handle<overlay_trackedTag>> rows_;
};

}  // namespace tessavo
