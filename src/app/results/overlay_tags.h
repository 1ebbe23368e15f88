#pragma once

#include "app/analysis/tag_analysis_entry.h"
#include "app/results/tag_bubbles.h"
#include "client/records/search.h"
#include "framework/social_site.h"
#include "platform/display/scroll_view.h"
#include "widgets/behaviours/choice_button.h"

namespace tessavo {

class card_theme_display;
struct ThemePack;

// The tag panel: the tags of a result as bubbles that can be removed, renamed and analysed, with the theme, the layout
// and the copy bar that make a caption of them.
class overlay_tags : public ScreenObject {
public:
    struct Options {
        std::string title = "Welcome to overlay_tags!";  // A tag search shows its popularity instead.
        Hashtags hashes;
        std::vector<SearchRecord> searches;
        SocialSite socialSite = SocialSite::Instagram;
        std::string category;
        std::string subcategory;
        Color color = setup.BACKGROUND_COLOR;
        double width = QV_Defaults.ScreenWidth;
        double height = 0.75 * QV_Defaults.ScreenHeight;
        Callback<> onClose;
    };

    explicit overlay_tags(Options options);

    void show(bool animate);
    void hide();

    void handlelayout(LayoutType type, bool noAnim = false);
    // The caption with at most `count` tags, in the current theme and layout.
    [[nodiscard]] Caption getHashTags(int count) const;
    // Opens the analysis of the searched tags.
    void showTagAnalysis() { analysis_.showTagAnalysis(); }

private:
    // Answers the title line's bottom edge.
    double addHeader();
    void addList(double top);
    double addProfileCard(const SearchRecord& account);

    void showTheme(const ThemePack& theme);
    void chooseTheme(const ThemePack& theme);

    void editTag(std::size_t index);
    void finishEdit(std::size_t index, Choice choice, const std::string& text);
    void rebuildBubbles();

    [[nodiscard]] bool isOnInstagram() const { return options_.socialSite == SocialSite::Instagram; }

    Options options_;
    TagList tags_;
    TagAnalysisEntry analysis_{lifetime(), options_.searches, options_.socialSite};
    LayoutType layout_ = LayoutType::None;
    Handle<ScrollView> list_;
    Handle<card_theme_display> theme_;
    Handle<TagBubbles> bubbles_;
    Lifetime pendingScrollLength_;
};

}  // namespace tessavo
