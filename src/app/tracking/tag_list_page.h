#pragma once

#include "platform/display/table_view.h"
#include "widgets/behaviours/slide_page.h"

namespace tessavo {

// The frame of the tracking and the trending page: a title and a subtitle over a list that builds the rows in view.
class TagListPage : public SlidePage {
protected:
    TagListPage(std::string_view className, Size size, std::string subtitle);

    void setTitle(std::string title) { title_.setText(std::move(title)); }
    [[nodiscard]] TableView& list() const { return *list_; }

    // Fills the empty group of a row that has come into view. Rows count from 0.
    virtual void buildRow(Group& row, std::size_t index) = 0;

private:
    Text& title_;
    Handle<TableView> list_;
};

}  // namespace tessavo
