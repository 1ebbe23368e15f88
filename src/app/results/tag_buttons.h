#pragma once

#include "widgets/kit/QV_Text.h"

namespace tessavo {

// One of the two buttons above the tag panel: an icon and a word on a rounded plate.
class TagButton : public ScreenObject {
public:
    struct Options {
        double width = 0;
        std::string icon;  // In the icon pack.
        std::string text;
        Callback<> onPress;
    };

    explicit TagButton(const Options& options);

    void setLabel(const std::string& text, Color color);

private:
    Handle<Image> icon_;
    Handle<QV_Text> label_;
    double labelRoom_ = 0;
};

// Starts and stops the server's tracking of one tag.
class TrackButton : public TagButton {
public:
    struct Options {
        double width = 0;
        std::string scrape_id;
        Callback<const std::string&, bool> profileTrackingCallback;
    };

    explicit TrackButton(Options options);

private:
    void trackAccountPopup();
    void showQuotaAlert();
    void trackAccount();
    void track();
    void untrack();
    void configureAlerts();
    void showTracked(bool tracked);
    [[nodiscard]] bool isTracked() const;

    Options options_;
};

}  // namespace tessavo
