/*
 * Lets the user drag pills over a band, into slots or onto the trash. A pill is known by its key
 * in two places: the map holds its element and its node, and the slots hold only the key. Both
 * have to change together, which is why removal goes through one method. Touching a pill frees its
 * slot, and dropping it decides anew where it belongs.
 */
#include "app/themes/builder/builder_area.h"

#include "app/themes/store/theme_utility.h"
#include "framework/QV_Utils/maths.h"
#include "widgets/popups/overlay_confirm.h"

namespace tessavo {
namespace {

constexpr double kBandHeight = 170;
constexpr double kMargin = 20;
constexpr double kSlottedScale = 0.87;

double randomWithin(double reach) {
    return randomInteger(-static_cast<int>(reach), static_cast<int>(reach));
}

}  // namespace

BuilderArea::BuilderArea(Options options)
    : ScreenObject("BuilderArea"), band_(add<Rect>({options.width, kBandHeight}).fill(rgb(29, 29, 29))) {
    add<Image>({"app_source_folder/images/icon_large_move.png", 91, 90});
    auto& outline = add<Image>({"app_source_folder/images/theme_outline.png", 176, 149});
    outline.setLeft(band_.left() + kMargin);
    addButton("app_source_folder/images/icon_view.png", kWhite, 38, std::move(options.onPreview)).setTop(band_.top());
    trash_ = addButton("app_source_folder/images/icon_trash.png", rgb(255, 0, 0), 33, [this] { onTrashTap(); });
    trash_->setBottom(band_.bottom());
    pillLayer_ = add<Group>();
    // Made last, because it needs the outline and the trash where they finally lie.
    slots_ = ThemeSlots({band_.bounds(), outline.bounds(), trash_->position()});
}

QV_BackButton& BuilderArea::addButton(std::string image, Color color, double iconSize, Callback<> onTap) {
    auto& button = add<QV_BackButton>(QV_BackButton::asIcon({
        .image = std::move(image),
        .color = color,
        .width = 60,
        .height = 60,
        .iconSizeSquare = iconSize,
        .callBack = std::move(onTap),
    }));
    button.setRight(band_.right() - kMargin);
    return button;
}

BuilderArea::PillKey BuilderArea::getuniquekey(const std::string& key) {
    // A pill key from a stored theme is kept, unless a pill on the band has it already.
    if (key.find('-') != std::string::npos && !pills_.contains(key)) return key;
    PillKey pillKey;
    // The loop steps over numbers that pills of a stored theme brought along. The first "el3"
    // becomes "el3-11"; if that key is already on the band, it becomes "el3-12".
    do {
        pillKey = getrealkey(key) + "-" + std::to_string(++appendix_);
    } while (pills_.contains(pillKey));
    return pillKey;
}

BuilderArea::PillKey BuilderArea::addPill(const ThemeElement& element) {
    const PillKey key = getuniquekey(element.unique_key);
    const auto onDrag = [this, key](const card_theme_element::Event& drag) { elementCallback(key, drag.event); };
    auto& pill = pillLayer_->add<card_theme_element>(card_theme_element::showing(element, {.callBack = onDrag}));
    // The reach is 0.4 * 170 = 68 up or down, less than half the band's height. The scatter keeps
    // pills added in a row from hiding one another completely.
    pill.setPosition(randomWithin(0.2 * band_.width()), randomWithin(0.4 * band_.height()));
    pills_[key] = {element, pill};
    return key;
}

void BuilderArea::stickinposition(const PillKey& key, std::size_t slot) {
    // The key must be that of a pill on the band, as at() throws for any other.
    card_theme_element& pill = *pills_.at(key).node;
    slots_.occupy(slot, key);
    pill.setPosition(slots_.placeOf(slot)).setScale(kSlottedScale);
    // The last slot has none below it to connect to.
    if (slot + 1 == ThemeSlots::kCount) pill.hideConnector();
    // Each slotted pill lies above the next, so that its dot shows, and below the loose ones.
    for (const PillKey& slotted : slots_.pills()) pills_.at(slotted).node->toBack();
    QVG.analytics.logEvent("snapElementintoPosition");
}

std::vector<ThemeElement> BuilderArea::getElements() const {
    std::vector<ThemeElement> elements;
    for (const PillKey& key : slots_.pills()) {
        const ThemeElement& added = pills_.at(key).element;
        // A list edited since it was added gives its new text; one deleted from the store still
        // gives the copy kept with the pill.
        elements.push_back(theme_utility::getElement(getrealkey(key)).value_or(added));
    }
    return elements;
}

void BuilderArea::elementCallback(PillKey key, card_theme_element::Drag event) {
    card_theme_element& pill = *pills_.at(key).node;
    // The slot is freed at the touch, so the pill can be dropped back into it. The connector
    // returns because the last slot hides it.
    if (event == card_theme_element::Drag::touchStart) {
        slots_.release(key);
        pill.showConnector();
        pill.toFront();
        return;
    }
    // Any other event counts as a drop. The slot, if there is one, overrides the place just set,
    // and deletion comes last because `pill` is gone after it.
    const auto drop = slots_.drop(pill.position(), pill.height());
    pill.setPosition(drop.place);
    if (drop.slot) stickinposition(key, *drop.slot);
    if (drop.trashed) deletePill(key);
}

// The key is taken by value: callers may pass the map's own key, which erase() destroys.
void BuilderArea::deletePill(PillKey key) {
    slots_.release(key);
    pills_.at(key).node.clean();
    pills_.erase(key);
    trash_->setScale(0.8).to({.scale = 1, .time = 300ms, .easing = Easing::InOutBack});
}

// Pills are deleted one by one, so that their slots are freed as well.
void BuilderArea::onTrashTap() {
    const auto onClose = [this](Choice choice) {
        if (choice != Choice::Right) return;
        while (!pills_.empty()) deletePill(pills_.begin()->first);
    };
    open<overlay_confirm>({.body = QVG.translate("clear_builder"), .onClose = onClose}).show();
}

}  // namespace tessavo
