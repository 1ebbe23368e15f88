#pragma once

#include <map>
#include <vector>

#include "platform/display/scroll_view.h"

namespace tessavo {

// A vertical list that builds only the rows in view and cleans those that leave it.
class TableView : public ScrollView {
public:
    struct Options {
        double width = 0;
        double height = 0;
        Color background = kClear;
        double paddingAfter = 0;
        // Fills the empty group of a row that comes into view; the group's origin is the row's centre.
        Callback<Group&, std::size_t> buildRow;
    };

    explicit TableView(Options options);

    // Replaces all rows and goes back to the top.
    void setRows(std::size_t count, double rowHeight) { setRows(std::vector<double>(count, rowHeight)); }
    void setRows(const std::vector<double>& heights);

    [[nodiscard]] std::size_t numRows() const { return edges_.size() - 1; }

private:
    void buildRowsInView();

    Callback<Group&, std::size_t> buildRow_;
    std::vector<double> edges_{0};  // The top of each row, and the bottom of the last.
    std::map<std::size_t, Handle<Group>> built_;
};

}  // namespace tessavo
