/*
 * Stacks a title, a subtitle and rows of tappable chips from the top down, and builds all of it
 * anew whenever the tags change. The rows are filled until the allowed height is used up, and the
 * background is drawn last because its height follows from them. A tapped chip first plays its
 * pulse, and the tag is handed to the callback at the end of it.
 */
#include "app/tracking/card_hashtags_trending.h"

#include "framework/QV_Utils/colors.h"
#include "framework/QV_Utils/number_format.h"
#include "framework/QV_Utils/strings.h"
#include "widgets/behaviours/chip_flow.h"

namespace tessavo {
namespace {

constexpr double kChipHeight = 40;
constexpr double kGap = 8;
constexpr double kRowPitch = kChipHeight + kGap;
constexpr double kBorder = 10;
constexpr double kMargin = 20;
constexpr Millis kPulseStep = 150ms;

Color colorOf(std::optional<double> change) {
    if (!change) return setup.COLOR_TEXT;
    return *change >= 0 ? setup.COLOR_GREEN : setup.COLOR_RED;
}

}  // namespace

card_hashtags_trending::card_hashtags_trending(Options options)
    : ScreenObject("card_hashtags_trending"), options_(std::move(options)) {
    createContent();
}

void card_hashtags_trending::update(std::vector<Entry> tags) {
    options_.tags = std::move(tags);
    createContent();
}

void card_hashtags_trending::createContent() {
    cleanContent();
    titleLabel_ = add<BusyTitle>({options_.title, 0.8 * options_.width});
    titleLabel_->setLeft(-options_.width / 2 + kMargin).setY(kBorder + BusyTitle::kHeight / 2);
    auto& subtitle = add<Text>({.text = options_.subtitle,
                                .font = FONT_LIGHT,
                                .fontSize = 22,
                                .width = options_.width - 2 * kMargin,
                                .align = Align::Left,
                                .color = setup.COLOR_TEXT});
    subtitle.setTop(kBorder + BusyTitle::kHeight);

    double reach = addChips(subtitle.bottom() + kGap);
    // A reach past the height gives up one row pitch of 48 and gets 15 back for the space below
    // the last row. With a height of 450, a reach of 460 becomes 427 and the background ends at
    // 437.
    if (reach > options_.height) reach += 15 - kRowPitch;
    add<Rect>({options_.width, reach + kBorder, 15}).fill(setup.COLOR_PRIMARY).setTop(0).toBack();
}

double card_hashtags_trending::addChips(double top) {
    const double edge = options_.width / 2;
    ChipFlow flow({.left = -edge + kBorder + kGap,
                   .right = edge - kGap,
                   .y = top + kChipHeight / 2,
                   .gap = kGap,
                   .rowPitch = kRowPitch});
    const auto reach = [&] { return top + flow.rows() * kRowPitch; };
    for (const Entry& entry : options_.tags) {
        Group& chip = addChip(entry);
        chip.setPosition(flow.place(chip.width()));
        // The chip has to be placed before this test, since placing it is what may open a new row.
        // The first row stays whatever the height, and the first chip refused ends the loop, so
        // later and narrower ones are not tried.
        if (flow.rows() > 1 && reach() > options_.height - kGap) {
            chip.clean();
            break;
        }
    }
    return reach();
}

Group& card_hashtags_trending::addChip(const Entry& entry) {
    auto& chip = add<Group>();
    const auto addLabel = [&](std::string text, Color color) -> Text& {
        return chip.add<Text>({.text = std::move(text), .font = FONT_BOLD, .fontSize = 18, .color = color});
    };
    Text& name = addLabel(shortenedTag(entry.tag), setup.COLOR_TEXT);
    // A missing change is written as zero in the plain text colour, while a measured zero is
    // green.
    Text& change = addLabel(pretty_number(entry.change.value_or(0)) + "%", colorOf(entry.change));

    // The three borders are the space left of the name, between the labels and right of the
    // change. The pill needs both widths, so it is added last and sent behind them.
    auto& pill = chip.add<Rect>({name.width() + change.width() + 3 * kBorder, kChipHeight, 25});
    pill.fill(highlightColor(setup.COLOR_PRIMARY)).toBack();
    name.setLeft(pill.left() + kBorder);
    change.setRight(pill.right() - kBorder);
    // The tag is copied because the entry belongs to the options, whose list update() replaces.
    chip.onTap([this, &chip, tag = entry.tag] { pulse(chip, tag); });
    return chip;
}

void card_hashtags_trending::pulse(Node& chip, const std::string& tag) {
    const auto shrink = [this, &chip, tag] {
        chip.to({.scale = 1, .time = kPulseStep, .onComplete = [this, tag] { options_.callBack(tag); }});
    };
    // A double tap searches once.
    chip.stopTransitions();
    chip.to({.scale = 1.1, .time = kPulseStep, .onComplete = shrink});
}

}  // namespace tessavo
