#include "app/results/overlay_tags.h"

#include "app/results/card_profile.h"
#include "app/results/overlay_copy.h"
#include "app/results/popularity_bar.h"
#include "app/themes/card_theme_display.h"
#include "app/themes/chooser/overlay_choose_theme.h"
#include "app/themes/overlay_layouts.h"
#include "base/number.h"
#include "base/utf8.h"
#include "client/records/saved.h"
#include "widgets/kit/QV_ScreenCover.h"
#include "widgets/kit/QV_Text.h"
#include "widgets/popups/overlay_input.h"

namespace tessavo {
namespace {

constexpr double kMargin = 20;
// More than any list holds, so that a shape on the screen takes every tag.
constexpr int kWholeList = 100;
// The user has seen the result before being asked for a review.
constexpr Millis kReviewDelay = 2000ms;

std::vector<std::string> selectedTopTagIds() {
    std::vector<std::string> ids;
    for (const auto& [key, tag] : saved::selectedTopTags()) ids.push_back(tag.id);
    return ids;
}

void countSearch() {
    const double count = QVG.saveFile["searchcount"].number().value_or(0);
    QVG.saveFile.set("searchcount", toInteger(count > 5 ? -100'000 : count) + 1);
}

}  // namespace

overlay_tags::overlay_tags(Options options)
    : ScreenObject("overlay_tags"), options_(std::move(options)), tags_(selectedTopTagIds(), options_.hashes) {
    const auto& background = add<Rect>({options_.width, options_.height}).fill(options_.color).swallowInput();
    addList(addHeader() + 45);

    auto& layouts = add<overlay_layouts>({.callBack = [this](LayoutType type) { handlelayout(type); }});
    auto& copyBar = add<overlay_copy>({.getHashTags = [this](int count) { return getHashTags(count); },
                                       .category = options_.category,
                                       .subcategory = options_.subcategory});
    copyBar.setBottom(background.bottom() - QV_Defaults.bottomInset);
    layouts.setTop(list_->bottom());
}

double overlay_tags::addHeader() {
    constexpr double kTitleHeight = 30;
    // The title of a search for many tags would shrink until it could not be read.
    constexpr std::size_t kLongestTitle = 130;
    const auto popularity = popularityOf(options_.searches);
    auto& title = add<QV_Text>({.text = utf8::shortened(popularity ? popularity->title : options_.title, kLongestTitle),
                                .font = FONT_LIGHT,
                                .fontSize = 22,
                                .width = 0.72 * options_.width,
                                .height = kTitleHeight,
                                .align = Align::Left,
                                .color = setup.COLOR_BUTTON_OUTLINE});
    title.setLeft(-options_.width / 2 + kMargin).setY(-options_.height / 2);
    const double bottom = title.y() + kTitleHeight / 2;
    if (popularity) add<PopularityBar>({options_.width, *popularity}).setTop(bottom + 5);
    return bottom;
}

void overlay_tags::addList(double top) {
    list_ = add<ScrollView>(
        {.width = options_.width, .height = options_.height / 2, .background = kBlack, .paddingAfter = kMargin});
    list_->setTop(top);
    Group& content = list_->content();

    const bool isAccount = !options_.searches.empty() && options_.searches.front().is_user;
    const double themeTop = isAccount ? addProfileCard(options_.searches.front()) + kMargin : 0;
    theme_ = content.add<card_theme_display>({.width = options_.width,
                                              .passSelectionOnScrollObject = list_,
                                              .callBack = [this](const ThemePack& theme) { showTheme(theme); }});
    theme_->setX(options_.width / 2).setTop(themeTop);

    bubbles_ = content.add<TagBubbles>({.width = options_.width,
                                        .onTap = [this](std::size_t at) { editTag(at); },
                                        .passSelectionOnScrollObject = list_});
    bubbles_->setPosition(0, theme_->bottom() + 40);
    bubbles_->createContent(tags_.shown());
    list_->setScrollLength(bubbles_->scrollLength());
}

double overlay_tags::addProfileCard(const SearchRecord& account) {
    auto& card = list_->content().add<card_profile>({.width = options_.width - 60,
                                                     .username = account.search,
                                                     .profilepic = account.profile_picture.value_or(""),
                                                     .verified = account.is_verified.value_or(false),
                                                     .metrics = account.metrics});
    return card.setX(options_.width / 2).setTop(0).bottom();
}

void overlay_tags::show(bool animate) {
    setVisible(true);
    if (animate) {
        const auto uncover = [cover = raiseCover(lifetime())] { cover.end(); };
        setScale(1, 0.1).to({.yScale = 1, .time = 200ms, .easing = Easing::OutBack, .onComplete = uncover});
    }
    countSearch();
    after(kReviewDelay, QVG.review.prompt_review);
    QVG.analytics.logEvent("viewtags");
}

void overlay_tags::hide() {
    raiseCover(lifetime());
    const auto finish = [this] {
        options_.onClose();
        clean();
    };
    const double screenBottom = y() + toLocal({0, QV_Defaults.ScreenBottomY}).y;
    to({.y = screenBottom, .alpha = 0.1, .time = 200ms, .easing = Easing::InSine, .onComplete = finish});
}

void overlay_tags::handlelayout(LayoutType type, bool noAnim) {
    layout_ = type;
    std::vector<ShapeRow> rows;
    if (isShaped(type)) {
        rows = shapeRows(theme_->getThemePayload(), tags_.shownIds(), kWholeList);
        QVG.analytics.logEvent("copytags");
    }
    bubbles_->arrange(type, rows, !noAnim);

    // The list keeps its length until it is back at the top, so that it does not jump on the way.
    pendingScrollLength_.end();
    if (!noAnim) list_->scrollTo(0, 200ms);
    pendingScrollLength_ = after(300ms, [this] { list_->setScrollLength(bubbles_->scrollLength()); });
}

Caption overlay_tags::getHashTags(int count) const {
    QVG.analytics.logEvent("copytags");
    return buildCaption(theme_->getThemePayload(), tags_.shownIds(), layout_, count);
}

void overlay_tags::showTheme(const ThemePack& theme) {
    open<overlay_choose_theme>({.theme = theme, .callBack = [this](const ThemePack& chosen) { chooseTheme(chosen); }})
        .show();
    QVG.analytics.logEvent("showThemeChooser");
}

void overlay_tags::chooseTheme(const ThemePack& theme) {
    QVG.analytics.logEvent("applyTheme");
    theme_->reload(theme);
}

void overlay_tags::editTag(std::size_t index) {
    const auto finish = [this, index](Choice choice, const std::string& text) { finishEdit(index, choice, text); };
    open<overlay_input>({.title = QVG.translate("edit"),
                         .input_text = tags_.shown()[index].id,
                         .buttonLeft = QVG.translate("REMOVE"),
                         .buttonRight = QVG.translate(isOnInstagram() ? "tag_analysis" : "edit"),
                         .width = 500,
                         .height = 240,
                         .inputFocus = false,
                         .onClose = finish})
        .show();
}

void overlay_tags::finishEdit(std::size_t index, Choice choice, const std::string& text) {
    if (choice == Choice::Left) {
        tags_.remove(index);
        rebuildBubbles();
    } else if (choice == Choice::Right && isOnInstagram()) {
        analysis_.getTags(withoutHashSigns(tags_.shown()[index].id));
    } else if (choice == Choice::Right || choice == Choice::ReturnKey) {
        tags_.rename(index, text);
        rebuildBubbles();
    }
}

void overlay_tags::rebuildBubbles() {
    bubbles_->createContent(tags_.shown());
    handlelayout(layout_, true);
}

}  // namespace tessavo
