#pragma once

#include "widgets/behaviours/slide_page.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// The black page of the theme chooser and of the builder, with its back arrow and title. A touch beside it closes it.
class ThemePage : public SlidePage {
protected:
    static constexpr double kTitleInset = 20;

    // `roomAtRight` is what the title leaves free on its line.
    ThemePage(std::string_view className, Size size, std::string title, double roomAtRight = kTitleInset);

    [[nodiscard]] const Node& title() const { return *title_; }

private:
    Handle<QV_Label> title_;
};

}  // namespace tessavo
