/*
 * Draws a tile from two outline images, a back and a lower strip at its foot, with an icon above
 * the strip and a title on it. A named layout takes its icon and title from lookOf(), while a
 * custom tile keeps those in its options. A tap only runs `callBack`; the selected look changes
 * when select() is called. Owners that line tiles up get each one's style from styleInRun().
 */
#include "app/themes/card_layout.h"

#include "widgets/behaviours/press.h"

namespace tessavo {
namespace {

constexpr auto kImages = "app_source_folder/images/";

struct LayoutLook {
    // A key for translate(), not the text that is shown.
    const char* titleKey;
    const char* logo;
    Size logoSize;
};

// The switch has no default label, so compilers can warn about a layout without a case. None
// leaves it through `break` and gets the look at the end.
LayoutLook lookOf(LayoutType type) {
    switch (type) {
        case LayoutType::None: break;
        case LayoutType::Dot: return {"dot", "logo_dot.png", {15, 15}};
        case LayoutType::Bolt: return {"bolt", "logo_lightning.png", {30, 11}};
        case LayoutType::Stack: return {"stack", "logo_stack.png", {26, 30}};
        case LayoutType::Bar: return {"bar", "logo_bar.png", {3, 30}};
        case LayoutType::Mountain: return {"mountain", "logo_mountain.png", {29, 30}};
        case LayoutType::Yingyang: return {"yingyang", "logo_yingyang.png", {35, 35}};
        case LayoutType::Pyramid: return {"pyramid", "logo_pyramid.png", {32, 30}};
        case LayoutType::Sing: return {"sing", "logo_sing.png", {28, 35}};
        case LayoutType::Wave: return {"wave", "logo_wave.png", {35, 17}};
    }
    return {"none", "logo_none.png", {30, 30}};
}

}  // namespace

card_layout::card_layout(Options options) : PopInObject("card_layout"), options_(std::move(options)) {
    // A custom tile gives a null pointer here. For a named layout the table overwrites whatever
    // title, logo and size the caller passed.
    if (const auto* layout = std::get_if<LayoutType>(&options_.type)) {
        const LayoutLook look = lookOf(*layout);
        options_.title = QVG.translate(look.titleKey);
        options_.logo = std::string(kImages) + look.logo;
        options_.logoSize = look.logoSize;
    }
    auto& back = addOutline("back", options_.topHeight).tint(options_.baseColor);
    strip_ = addOutline("bottom", options_.bottomHeight).tint(options_.bottomColor);
    strip_->setBottom(back.bottom());
    // Follows from the strip's place: with the default heights its centre is at 85 / 2 - 38 / 2 =
    // 23.5, which puts the icon at about -17.6, near the middle of the space above the strip.
    add<Image>({options_.logo, options_.logoSize.width, options_.logoSize.height}).setY(-0.75 * strip_->y());
    title_ = add<QV_Label>({.text = options_.title,
                            .font = options_.font,
                            .fontSize = options_.fontSize,
                            .text_width = 0.95 * options_.width,
                            .align = Align::Center,
                            .color = options_.textColor});
    title_->setY(strip_->y());
    // The back takes the touch, but the whole tile shrinks with it.
    onPress(back, options_.callBack,
            {.shrinks = *this, .passSelectionOnScrollObject = options_.passSelectionOnScrollObject});
}

Shape& card_layout::addOutline(std::string_view part, double height) {
    const Style style = options_.style;
    // The right end is the left one mirrored.
    const char* shape = style == Style::Full ? "full" : style == Style::Center ? "center" : "left";
    // The style and the part join into the file name: Center and "back" give
    // "btn_newinfo_centerback.png".
    auto& outline = add<Image>(
        {std::string(kImages) + "btn_newinfo_" + shape + std::string(part) + ".png", options_.width, height});
    outline.setScale(style == Style::Right ? -1 : 1, 1);
    return outline;
}

card_layout::Style card_layout::styleInRun(std::size_t index, std::size_t count) {
    // Has to come first, because index 0 of a single tile would otherwise get Left and an open
    // right end. A run of four gives Left, Center, Center, Right.
    if (count == 1) return Style::Full;
    return index == 0 ? Style::Left : index + 1 == count ? Style::Right : Style::Center;
}

// Sets the look outright instead of toggling it, so a repeated call with the same flag changes
// nothing. The back keeps its base colour.
void card_layout::select(bool flag) {
    selected_ = flag;
    strip_->tint(flag ? options_.selectedColor : options_.bottomColor);
    title_->setTextColor(flag ? kWhite : kBlack);
}

}  // namespace tessavo
