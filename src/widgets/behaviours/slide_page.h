#pragma once

#include "widgets/behaviours/overlay.h"
#include "widgets/kit/QV_BackButton.h"

namespace tessavo {

// A page that slides in from one side and leaves by the same side: through `hide()`, the back key, or a swipe on its
// bare background. A page adds its content to `page()`, around `background()`.
class SlidePage : public Overlay {
public:
    enum class Side { Left = -1, Right = 1 };

protected:
    struct Motion {
        Millis time;
        Easing easing;
    };

    struct Style {
        Side side = Side::Right;
        // A page that is narrower than the screen rests against its side.
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Color color = setup.COLOR_PRIMARY;
        std::optional<double> travel;  // How far from its place it starts and ends; its width when left out.
        Motion in{500ms, Easing::OutQuart};
        Motion out{200ms, Easing::InQuart};
    };

    SlidePage(std::string_view className, Style style);

    // For a page that comes in faster than usual, from further out on the right.
    static Style brisk(Size size, Color color);

    // The layer that slides; its origin is the page's centre.
    [[nodiscard]] Group& page() const { return page_; }
    [[nodiscard]] Shape& background() const { return background_; }
    // A clear rectangle over the whole screen behind the page, which lets nothing through.
    [[nodiscard]] Shape& backdrop() const { return backdrop_; }

    // The back arrow, in the top left corner of the safe area; `margin` from both of its edges when one is given.
    QV_BackButton& addBackButton(Color color = kWhite, std::optional<double> margin = {});

    void animateIn(Callback<> done) override;
    void animateOut(Callback<> done) override;

private:
    bool handleSwipe(const TouchEvent& event);
    // The page's x when it is `distance` on its way out.
    [[nodiscard]] double placeAt(double distance) const;

    Style style_;
    Shape& backdrop_;
    Group& page_;
    Shape& background_;
};

}  // namespace tessavo
