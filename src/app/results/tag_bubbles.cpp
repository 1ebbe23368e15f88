#include "app/results/tag_bubbles.h"

#include <cmath>

#include "framework/QV_Utils/strings.h"
#include "framework/QV_Utils/text_metrics.h"

namespace tessavo {
namespace {

constexpr double kFontSize = 24;
constexpr double kCaps = 0.98 * bubbles::kHeight;
constexpr Millis kTimePerBubble = 25ms;
constexpr Millis kSeparatorGrowth = 500ms;

Color blend(Color from, Color to, double fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction)};
}

// Recommended tags stand out in blue, and the list darkens towards its end.
Color bubbleColor(const TagEntry& entry, double fraction) {
    if (entry.isRecommended) return blend(rgb(70, 175, 255), rgb(63, 100, 255), fraction);
    return blend(rgb(90, 90, 90), rgb(54, 54, 54), fraction);
}

std::optional<Image::Options> separatorImage(LayoutType layout) {
    const std::string folder = "app_source_folder/images/";
    switch (layout) {
        case LayoutType::Dot: return {{folder + "dot_icon.png", 9, 9}};
        case LayoutType::Bar: return {{folder + "bar_icon.png", 3, 28}};
        case LayoutType::Bolt: return {{folder + "bolt_icon.png", 19, 7}};
        case LayoutType::Yingyang: return {{folder + "logo_yingyang.png", 21, 21}};
        case LayoutType::Sing: return {{folder + "logo_sing.png", 16.8, 21}};
        case LayoutType::Wave: return {{folder + "logo_wave.png", 21, 10.2}};
        default: return {};
    }
}

}  // namespace

void TagBubbles::cleanContent() {
    cleanChildren();
    bubbles_.clear();
    widths_.clear();
    colors_.clear();
}

void TagBubbles::createContent(const std::vector<TagEntry>& entries) {
    cleanContent();
    for (const TagEntry& entry : entries) {
        addBubble(entry,
                  bubbleColor(entry, static_cast<double>(bubbles_.size() + 1) / static_cast<double>(entries.size())));
    }
    flow_ = bubbles::flow(widths_, kCaps, options_.width);
    move(flow_, false, false);
}

void TagBubbles::addBubble(const TagEntry& entry, Color color) {
    const std::string text = shortenedTag(entry.id);
    const double body = std::min(get_text_width(text, kFontSize, FONT) + 5, bubbles::widestBody(kCaps, options_.width));
    const auto tapped = [this, index = bubbles_.size()] { options_.onTap(index); };
    widths_.push_back(body + kCaps);
    colors_.push_back(color);
    bubbles_.emplace_back(add<QV_FancyButton>({.text = text,
                                               .width = body,
                                               .height = bubbles::kHeight,
                                               .font = FONT,
                                               .fontSize = kFontSize,
                                               .textColor = setup.COLOR_BUTTON_OUTLINE,
                                               .buttonColor = color,
                                               .circleEdge = false,
                                               .style = QV_FancyButton::Style::Rounded,
                                               .passSelectionOnScrollObject = options_.passSelectionOnScrollObject,
                                               .callBack = tapped}));
}

void TagBubbles::arrange(LayoutType layout, const std::vector<ShapeRow>& rows, bool animated) {
    separators_.clean();
    fadeBackgrounds(1);
    if (isShaped(layout)) {
        move(bubbles::shape(widths_, rows, layout == LayoutType::Pyramid, options_.width), animated, true);
    } else if (layout == LayoutType::Stack) {
        move(bubbles::stack(widths_), animated, true);
    } else {
        move(flow_, animated, false);
        addSeparators(layout);
    }
}

void TagBubbles::move(const bubbles::Arrangement& arrangement, bool animated, bool lastFirst) {
    end_ = arrangement.end;
    for (std::size_t index = 0; index < bubbles_.size(); ++index) {
        const auto place = arrangement.places[index];
        if (!place) continue;
        QV_FancyButton& bubble = *bubbles_[index];
        const auto steps = static_cast<int>(lastFirst ? TagList::b_maxDisplayCount - index - 1 : index + 1);
        if (animated) {
            bubble.to({.x = place->centre.x,
                       .y = place->centre.y,
                       .scale = place->scale,
                       .time = steps * kTimePerBubble,
                       .easing = Easing::InSine});
        } else {
            bubble.stopTransitions();
            bubble.setPosition(place->centre).setScale(place->scale);
        }
    }
}

void TagBubbles::addSeparators(LayoutType layout) {
    const auto image = separatorImage(layout);
    if (!image) return;
    separators_ = add<Group>();
    for (std::size_t index = 0; index + 1 < bubbles_.size(); ++index) {
        const Point rightEdge = flow_.places[index].value_or(bubbles::Place{}).centre + Point{widths_[index] / 2, 0};
        auto& separator = separators_->add<Image>(*image).setPosition(rightEdge);
        separator.setRight(std::min(separator.right(), options_.width)).setScale(0.01);
        separator.to({.scale = 1, .time = kSeparatorGrowth, .easing = Easing::OutElastic});
    }
    // The pills step back, so that the row reads as the caption will.
    fadeBackgrounds(0.01);
    loop().after(separators_->lifetime(), kSeparatorGrowth, [this] { fadeBackgrounds(0.5); });
}

// Blends into the list's black: a pill that is really translucent shows seams where its parts overlap.
void TagBubbles::fadeBackgrounds(double opacity) {
    for (std::size_t index = 0; index < bubbles_.size(); ++index) {
        bubbles_[index]->set_fill(setup.COLOR_BUTTON_OUTLINE, blend(kBlack, colors_[index], opacity));
    }
}

}  // namespace tessavo
