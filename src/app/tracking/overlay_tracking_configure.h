#pragma once

#include "client/records/tracking.h"
#include "widgets/behaviours/popup_card.h"

namespace tessavo {

// The full-screen card with the alert switches of one tracked tag. Every turn goes to the server at once.
class overlay_tracking_configure : public PopupCard {
public:
    struct Options {
        std::string scrape_id;  // The tag without "#".
        bool edit = false;      // Words the card for a tag that has been tracked for a while.
        Callback<> onClose;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_tracking_configure(Options options);

    void hide() override { close(options_.onClose); }
    // Builds the rows again from the save record.
    void update_content();

private:
    void animateIn(Callback<> done) override;
    void animateOut(Callback<> done) override;

    // Answers the bottom of the texts.
    double addHeading();
    void addCloseText();
    Group& addSwitchRow(const AlertSwitch& alert);
    void turn(const AlertSwitch& alert);

    Options options_;
    Group& rows_;
    double closeY_ = 0;
};

}  // namespace tessavo
