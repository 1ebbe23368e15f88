#pragma once

#include "platform/display/scroll_view.h"
#include "services/Orbisk/carousel_layout.h"
#include "widgets/behaviours/overlay.h"

namespace tessavo {

// The makers' other apps, from `QVG.Orbisk_apps`: a strip of cards that snaps to the nearest one, and under it one app
// picked at random with its banner. A tap opens the app's link. `open<overlay_orbisk>().show()` brings it in.
class overlay_orbisk : public Overlay {
public:
    enum class Action { None, Canceled };
    struct Options {
        std::string title = "Try our other apps";
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Color background_color = QV_Defaults.COLOR_BACKGROUND;
        bool unique_object = true;  // Else its id is the bare class name.
        Callback<Action> onClose;
    };
    // Where its centre comes from, and where it goes.
    struct Path {
        Point start{QV_Defaults.ScreenCenterX, -config::kContentSize.height};
        Point goal = QV_Defaults.screenCenter();
    };

    explicit overlay_orbisk(Options options);

    using Overlay::show;
    void show(Path path);
    void hide() override { hide(Action::Canceled); }
    void hide(Action action);
    // Builds the cards again from the list as it is now. The featured app stays.
    void update();

protected:
    void animateIn(Callback<> done) override;
    void animateOut(Callback<> done) override;

private:
    double addHeader();
    void addShelf();
    void addFeatured(const CrossPromotion& app);
    void addCard(const CrossPromotion& app);
    void followStrip();
    void onUserScroll(TouchPhase phase);

    Options options_;
    Path path_;
    CarouselLayout layout_;
    Shape& backdrop_;
    ScrollView& strip_;
    Shape& shelf_;
    Shape& marker_;
    Lifetime snap_;
};

}  // namespace tessavo
