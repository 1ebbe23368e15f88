#pragma once

#include "widgets/behaviours/slide_page.h"
#include "widgets/utils/scroll_stack.h"

namespace tessavo {

// The frame of the pages that show messages: a back button and a title over a list that is rebuilt as a whole.
class MessagePage : public SlidePage {
protected:
    static constexpr double kBorder = 20;

    MessagePage(std::string_view className, Style style, const std::string& title);

    // For a page that comes from the left and goes back there.
    static Style fromTheLeft(double width, double height);

    void setTitle(const std::string& title);
    [[nodiscard]] double titleY() const { return titleY_; }
    [[nodiscard]] double blockWidth() const { return background().width() - 2 * kBorder; }

    // Replaces the list with an empty one, and answers the stack that fills it.
    ScrollStack resetList();
    [[nodiscard]] ScrollView& list() const { return *list_; }

private:
    double titleY_;
    double listTop_ = 0;
    Handle<Node> title_;
    Handle<ScrollView> list_;
};

}  // namespace tessavo
