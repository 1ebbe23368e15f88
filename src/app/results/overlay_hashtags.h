#pragma once

#include "client/records/catalogue.h"
#include "client/records/search.h"
#include "framework/social_site.h"
#include "widgets/behaviours/slide_page.h"

namespace tessavo {

class overlay_tags;

// The full-screen frame around a search result or a curated list: the tag panel, a close button and, for a tag search
// on Instagram, the buttons that track and analyse it. It closes by a swipe as a page does, but zooms in and out.
class overlay_hashtags : public SlidePage {
public:
    struct Options {
        std::string title = "Welcome to overlay_hashtags!";
        std::string headline;  // What was searched for, or the name of the list.
        Hashtags hashes = std::vector<std::string>{"test", "vantuxo"};
        std::vector<SearchRecord> searches;  // None for a curated list.
        SocialSite socialSite = SocialSite::Instagram;
        std::string category;
        std::string subcategory;
        Side side = Side::Left;  // The way of the closing swipe.
        bool animateTags = false;
        // Gets the tag and false after an untrack, and an empty text and true after a track.
        Callback<const std::string&, bool> profileTrackingCallback;
        Callback<> onClose;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_hashtags(Options options);

    void hide() override { close(options_.onClose); }

protected:
    void animateIn(Callback<> done) override;
    void animateOut(Callback<> done) override;

private:
    void addCloseButton();
    void addHeadline();
    void addTagButtons(overlay_tags& panel, double panelTop);

    Options options_;
};

}  // namespace tessavo
