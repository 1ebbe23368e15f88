/*
 * Draws a pill with a title, an icon and a connecting dot, and lets an enabled one be dragged.
 * Drag reports carry the pill's key, so one listener can tell several pills apart. addPillChain()
 * strings disabled pills together, using showing() to fill in each element's looks while the size
 * and direction stay those of the caller. Because chained pills overlap, each one is told what its
 * neighbour hides and lays out its title and icon around that.
 */
#include "app/themes/card_theme_element.h"

#include "framework/QV_Utils/touch.h"

namespace tessavo {
namespace {

constexpr double kIconInset = 20;
// One more than the dot's radius, so a dot centred on a pill's edge lies wholly within the next
// pill and does not stick out.
constexpr double kChainOverlap = 9;
constexpr double kConnectorRadius = 8;

}  // namespace

card_theme_element::card_theme_element(Options options)
    : PopInObject("card_theme_element", options.unique_object), options_(std::move(options)) {
    const double width = options_.width;
    auto& body = add<Rect>({width, options_.height, 10}).fill(options_.color);
    // Made even when it is not wanted, so that showConnector() has a dot to show later.
    connector_ = add<Circle>({kConnectorRadius});
    connector_->fill(options_.color).setVisible(options_.connector);
    connector_->setPosition(options_.horizontal ? Point{width / 2, 0} : Point{-0.32 * width, options_.height / 2});
    add<Image>({options_.icon.path, options_.icon.width, options_.icon.height})
        .setPosition(width / 2 - kIconInset, options_.coveredTop / 2);
    setTitle();
    if (options_.enabled) makeDraggable(body);
}

card_theme_element::Options card_theme_element::showing(const ThemeElement& element, Options options) {
    options.title = element.full_name;
    options.color = element.baseColor;
    options.icon = element.icon;
    options.unique_key = element.unique_key;
    return options;
}

void card_theme_element::setTitle(const std::optional<std::string>& title) {
    // In a row, the pill before this one and its dot lie over the left end, and the title stops short of the icon.
    const double left =
        options_.horizontal ? -options_.width / 2 + kChainOverlap + kConnectorRadius + 2 : -0.435 * options_.width;
    // For a pill 155 wide in a row with an icon 30 wide, `left` is -58.5 and the icon starts at
    // 42.5. The title then gets 42.5 - 3 + 58.5 = 98, less than the 124 that 0.8 of the width
    // would allow.
    const double iconLeft = options_.width / 2 - kIconInset - options_.icon.width / 2;
    // A new title replaces the label, since its width is fixed when it is made. On the
    // constructor's call there is no label yet.
    label_.clean();
    label_ = add<QV_Label>({.text = title.value_or(options_.title),
                            .text_width = std::min(0.8 * options_.width, iconLeft - 3 - left),
                            .color = setup.COLOR_TEXT});
    label_->setLeft(left).setY(options_.coveredTop * 0.6);
}

void card_theme_element::makeDraggable(Node& body) {
    // Touches arrive in other coordinates than the parent's, hence the conversion. The pill's
    // centre jumps to the finger.
    const auto follow = [this](const TouchEvent& event) { setPosition(parent()->toLocal(event.position)); };
    const auto report = [this](Drag event) {
        setScale(event == Drag::touchStart ? 0.9 : 1);
        options_.callBack({event, options_.unique_key});
    };
    // A cancelled touch does not go through `report`, so it has to undo the shrinking itself.
    touchHandlerV2(body, {.touchStart = [report] { report(Drag::touchStart); },
                          .touchMove = follow,
                          .touchEnd = [report] { report(Drag::touchEnd); },
                          .touchCancel = [this] { setScale(1); }});
}

Group& addPillChain(Group& parent, const std::vector<ThemeElement>& elements, card_theme_element::Options look) {
    look.enabled = false;
    // Pills 155 wide in a row stand 146 apart; pills 40 high in a column stand 31 apart.
    const Point step = look.horizontal ? Point{look.width - kChainOverlap, 0} : Point{0, look.height - kChainOverlap};
    auto& chain = parent.add<Group>();
    Point place;
    for (const auto& element : elements) {
        // Compares addresses, so the loop must go by reference; a copy would never match the last
        // element, and the chain would end in a loose dot.
        look.connector = &element != &elements.back();
        // Each pill lies above the next, so that its dot shows.
        chain.add<card_theme_element>(card_theme_element::showing(element, look)).setPosition(place).toBack();
        place = place + step;
        // Set after the first pill, which has none above it. In a row, setTitle() allows for the
        // overlap on its own.
        if (!look.horizontal) look.coveredTop = kChainOverlap;
    }
    return chain;
}

}  // namespace tessavo
