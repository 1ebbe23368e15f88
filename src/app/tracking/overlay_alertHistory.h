#pragma once

#include "client/records/tracking.h"
#include "platform/display/scroll_view.h"
#include "widgets/behaviours/slide_page.h"

namespace tessavo {

// The white page of every alert that has fired for the user's tracked tags. It asks the server each time and stores
// nothing.
class overlay_alertHistory : public SlidePage {
public:
    struct Options {
        Callback<> onClose;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        Color backgroundColor = kWhite;
    };

    explicit overlay_alertHistory(Options options);

    void hide() override { close(options_.onClose); }
    void update_content();

private:
    void showAlerts(const std::vector<FiredAlert>& alerts);

    Options options_;
    Handle<ScrollView> list_;
};

}  // namespace tessavo
