/*
 * Shows up to 20 top tags as rows of chip, figures and toggle, and keeps the user's selection in
 * the save record. The constructor and update both go through createContent, which drops tags
 * without an id, prunes old selections for the saved account and then builds the rows from what is
 * saved. A tap on a toggle changes the record through toggleSelection, and showToggle redraws just
 * that toggle. After an update the owner learns the change of height, so that it can move what
 * lies below.
 */
#include "app/profile/card_toptags.h"

#include <algorithm>
#include <span>

#include "base/number.h"
#include "base/utf8.h"
#include "client/records/saved.h"
#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/number_format.h"
#include "framework/QV_Utils/strings.h"
#include "framework/QV_Utils/time_format.h"
#include "widgets/popups/overlay_image_confirm.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr std::size_t kMostTags = 20;
constexpr double kRowHeight = 80;
constexpr double kRowInset = 10;
// The share of a row that belongs to the chip.
constexpr double kChipShare = 0.4;
constexpr double kToggleWidth = 140;

// Drops the saved selections whose id is not among the given tags: with a and b saved and the tags
// b and c, only b remains.
void pruneSelections(std::span<const TopTag> tags) {
    auto selected = saved::selectedTopTags();
    std::erase_if(selected, [&](const auto& entry) { return std::ranges::count(tags, entry.first, &TopTag::id) == 0; });
    saved::setSelectedTopTags(selected);
}

}  // namespace

card_toptags::card_toptags(Options options)
    : TagCard("card_toptags", {options.width, options.height}), options_(std::move(options)) {
    createContent();
}

void card_toptags::update(UserProfile profile) {
    // Taken before createContent replaces the content. A card that grows from 400 to 560 reports
    // 160, and one that shrinks reports a negative change.
    const double heightBefore = height();
    options_.profile = std::move(profile);
    createContent();
    options_.resize(height() - heightBefore);
}

std::string card_toptags::description() const {
    // createContent has erased the tags without an id by now, so a list of nothing but those
    // counts as empty too.
    if (options_.profile.toptags.empty()) return QVG.translate("not_found_acttags_explain");
    std::string name = options_.profile.search;
    std::erase(name, '@');
    return utf8::fillIn(QVG.translate("personalized_for"), {name});
}

void card_toptags::createContent() {
    explainer_.clean();
    auto& all = options_.profile.toptags;
    std::erase_if(all, [](const TopTag& tag) { return tag.id.empty(); });
    // A view into the profile's own vector, which must therefore stay unchanged until the rows are
    // built. Of 35 tags it covers the first 20, of 7 all 7.
    const auto tags = std::span(all).first(std::min(all.size(), kMostTags));
    // An empty list must not prune: no selection would match it, and a profile whose top tags have
    // yet to arrive would wipe them all.
    if (options_.isSavedAccount && !tags.empty()) pruneSelections(tags);

    // Read after the pruning, so that the toggles agree with the record.
    const auto selected = saved::selectedTopTags();
    double top = startContent(utf8::upper(QVG.translate("recommended_tags")), description()) + 28;
    for (const TopTag& tag : tags) {
        addRow(tag, selected.contains(tag.id)).setY(top + kRowHeight / 2);
        top += kRowHeight;
        // Asked after the row is added, so the first tag is shown whatever the height allows.
        if (!countRow()) break;
    }
    addBackground(0);
}

Group& card_toptags::addRow(const TopTag& tag, bool selected) {
    auto& row = add<Group>();
    row.add<Rect>({cardWidth(), kRowHeight}).fill(setup.COLOR_PRIMARY);
    addSeparator(row, cardWidth()).setBottom(kRowHeight / 2);
    addChip(row, tag.id);
    addFigures(row, tag);

    auto& toggle = row.add<Group>();
    showToggle(toggle, selected);
    // The tag is captured by value, because the reference points into the profile, which an update
    // replaces. The toggle can be captured by reference, as the handler is its own.
    toggle.setRight(cardWidth() / 2).onTap([this, &toggle, tag] { showToggle(toggle, toggleSelection(tag)); });
    return row;
}

void card_toptags::addChip(Group& row, const std::string& tag) const {
    constexpr double kPadding = 10;
    auto& chip = row.add<Group>();
    // On a card 600 wide the chip's share is 240; less the row inset of 10 and twice the padding
    // of 10, the text gets 210.
    const auto& label = chip.add<QV_Label>({.text = shortenedTag(tag),
                                            .font = FONT_TITLE,
                                            .fontSize = 22,
                                            .text_width = kChipShare * cardWidth() - kRowInset - 2 * kPadding,
                                            .color = setup.COLOR_TEXT});
    // The background takes its width from the label, so it is added second and then moved behind
    // it.
    chip.add<Rect>({label.width() + 2 * kPadding, kChipHeight, 10}).fill(highlightColor(setup.COLOR_PRIMARY)).toBack();
    copyOnTap(chip.setLeft(-cardWidth() / 2 + kRowInset), tag);
}

void card_toptags::addFigures(Group& row, const TopTag& tag) const {
    // Where the chip's share ends, counted from the row's centre: at a width of 600, (0.4 - 0.5) *
    // 600 = -60, plus the gap.
    const double left = (kChipShare - 0.5) * cardWidth() + kChipGap;
    if (tag.rankodds) {
        auto& odds = row.add<Text>({.text = numberText(*tag.rankodds) + "% odds",
                                    .font = FONT_TITLE,
                                    .fontSize = 20,
                                    .color = setup.COLOR_TEXT});
        odds.setLeft(left).setTop(-kRowHeight / 2 + kRowInset);
    }
    const auto addDetail = [&row](std::string text, double edge) {
        auto& detail =
            row.add<Text>({.text = std::move(text), .font = FONT, .fontSize = 16, .color = setup.COLOR_SUBTEXT});
        // Answers the right edge, from which the next detail starts however long this one is.
        return detail.setLeft(edge).setBottom(kRowHeight / 2 - kRowInset).right();
    };
    const double postsEnd = addDetail(withUnit(pretty_number(static_cast<double>(tag.result_count)), "posts"), left);
    if (tag.oldest) addDetail(simpleTime(*tag.oldest, TimeKind::Span, 2).text(), postsEnd + kChipGap);
}

void card_toptags::showToggle(Group& toggle, bool selected) {
    toggle.cleanChildren();
    auto& label = toggle.add<QV_Label>({.text = utf8::upper(QVG.translate(selected ? "selected" : "select")),
                                        .font = FONT_TITLE,
                                        .fontSize = 22,
                                        .text_width = kToggleWidth - kRowInset,
                                        .color = selected ? setup.COLOR_ACCENT : setup.COLOR_SUBTEXT});
    label.setRight(kToggleWidth / 2 - kRowInset);
    toggle.add<Rect>({kToggleWidth, label.height() + 10}).fill(kClear);
}

bool card_toptags::toggleSelection(const TopTag& tag) {
    auto selected = saved::selectedTopTags();
    // Tested before the change, so the explanation comes with a first selection, and again once
    // the user has unselected everything.
    if (selected.empty()) explainSelection();
    // erase answers how many entries it removed: 0 means that the tag was not selected and is
    // added now, 1 that this tap has unselected it.
    if (selected.erase(tag.id) == 0) selected[tag.id] = tag;
    saved::setSelectedTopTags(selected);
    return selected.contains(tag.id);
}

void card_toptags::explainSelection() {
    auto& explainer =
        open<overlay_image_confirm>({.title = QVG.translate("recommended_confirmtitle"),
                                     .body = QVG.translate("recommended_confirmdesc"),
                                     .buttonRight = QVG.translate("ok"),
                                     .width = 600,
                                     .height = 600,
                                     .image = {"app_source_folder/images/selectedtags_graphic.png", 531, 220}});
    explainer.show();
    explainer_ = explainer;
    QVG.analytics.logEvent("Recommended Tag Selected");
}

}  // namespace tessavo
