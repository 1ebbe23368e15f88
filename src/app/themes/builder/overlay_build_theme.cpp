/*
 * Runs the page on which a theme is put together, previewed and saved. Strips of elements below
 * the band offer what can be added; a tap opens a card, and only its confirmation puts a loose
 * pill on the band. Preview and save both read the slotted elements from the band, so loose pills
 * do not count. Changes to personal lists go to the store first, and then the list strip is loaded
 * again.
 */
#include "app/themes/builder/overlay_build_theme.h"

#include "app/themes/builder/overlay_custom_list.h"
#include "app/themes/preview/overlay_postPreview.h"
#include "app/themes/store/theme_utility.h"
#include "base/utf8.h"
#include "widgets/popups/overlay_image_confirm.h"
#include "widgets/popups/overlay_input.h"

namespace tessavo {
namespace {

// One touch area holds the label and, at its right end, the icon.
constexpr Size kSaveArea{120, 40};
// Label and icon share the 120 of the touch area: 70 + 36 = 106, which leaves 14 between them at
// most.
constexpr double kSaveLabelWidth = 70;
constexpr double kSaveIconSize = 36;
constexpr double kSaveInset = 10;
constexpr double kStripOverlap = 15;
constexpr Size kElementCard{600, 400};

// As much of a text as a card holds at a readable size: a personal list may be of any length.
std::string excerpt(std::string_view text) {
    // Stops at whichever limit comes first. The twelfth line break ends the count and is itself
    // left out: of twenty lines with one letter each, 12 letters and 11 breaks are kept, 23
    // characters in all. A text within both limits is kept whole.
    constexpr std::size_t kCharacters = 400;
    constexpr int kLines = 12;
    std::size_t kept = 0;
    int lines = 1;
    for (std::string_view rest = text; !rest.empty() && kept < kCharacters; ++kept) {
        if (utf8::takeFirst(rest) == U'\n' && ++lines > kLines) break;
    }
    return utf8::shortened(text, kept, kept);
}

std::string shortName(std::string_view name) {
    return utf8::shortened(name, 40);
}

}  // namespace

// The base is initialised before options_, so it can still read the sizes from `options` before
// they are moved away. Its last argument is 120 + 2 * 10 = 140, the save control with its inset on
// both sides.
overlay_build_theme::overlay_build_theme(Options options)
    : ThemePage("overlay_build_theme", {options.width, options.height}, QVG.translate("build_theme"),
                kSaveArea.width + 2 * kSaveInset),
      options_(std::move(options)) {
    addSaveControl();
    area_ = page().add<BuilderArea>({.width = options_.width, .onPreview = [this] { previewTheme(); }});
    area_->setTop(title().bottom() + 20);
    addStrips();
    // Pills are dragged across the strips.
    area_->toFront();
    // Elements beyond the number of slots are left out. Slots are filled without gaps from the
    // top, so a theme saved from the first and third slots comes back in the first and second.
    const auto& elements = options_.theme.elements;
    for (std::size_t i = 0; i < std::min(elements.size(), ThemeSlots::kCount); ++i) directAddElement(elements[i], i);
}

void overlay_build_theme::addSaveControl() {
    auto& button = page().add<QV_BackButton>(QV_BackButton::asIcon({
        .image = "app_source_folder/images/icon_circle_check.png",
        .color = rgb(109, 109, 109),
        .width = kSaveArea.width,
        .height = kSaveArea.height,
        .iconSizeSquare = kSaveIconSize,
        .callBack = [this] { save(); },
    }));
    button.setRight(background().right() - kSaveInset).setY(title().y());
    auto& label = page().add<QV_Label>({.text = QVG.translate("save"),
                                        .font = FONT_BOLD,
                                        .fontSize = 24,
                                        .text_width = kSaveLabelWidth,
                                        .color = kWhite});
    label.setLeft(button.left()).setY(button.y());
}

// Needs the band in its final place, since the first strip is set 40 below it.
void overlay_build_theme::addStrips() {
    double top = area_->bottom() + 40;
    const auto addStrip = [&](ElementType type, std::string_view titleKey) -> overlay_theme_selection& {
        auto& strip = page().add<overlay_theme_selection>({
            .title = QVG.translate(titleKey),
            .width = options_.width,
            .type = type,
            .callBack = [this](const std::string& key) { addElementToBuilder(key); },
        });
        // Each call moves `top` on for the next strip, so the order of the calls is the order on
        // the page. Strips overlap by 15.
        top = strip.setTop(top).bottom() - kStripOverlap;
        return strip;
    };
    addStrip(ElementType::ATTN, "attention");
    addStrip(ElementType::SEP, "separation");
    addStrip(ElementType::SIG, "signature");
    // The only strip whose content can change while the page is open, so the only one kept for
    // reloading.
    lists_ = addStrip(ElementType::LIST, "personal_lists");
}

void overlay_build_theme::directAddElement(const ThemeElement& element, std::size_t slot) {
    // Where the store has lost a list, the theme's own copy is all that is left of it.
    const auto stored = theme_utility::getElement(getrealkey(element.unique_key));
    // The pill must be on the band before it can go into a slot, and only addPill() knows the key
    // it received, which may differ from the element's own.
    area_->stickinposition(area_->addPill(stored.value_or(element)), slot);
}

void overlay_build_theme::addElementToBuilder(const std::string& key) {
    const auto element = theme_utility::getElement(key);
    // A key that the store does not know opens nothing.
    if (!element) return;
    // Holds its own copy of the element, because the card closes long after this method has
    // returned. Left edits, Right adds, and any other way of closing does nothing.
    const auto onClose = [this, element = *element](Choice choice) {
        if (choice == Choice::Left) editList(element);
        if (choice != Choice::Right) return;
        QVG.analytics.logEvent("addElementtoThemeBuilder");
        area_->addPill(element);
    };
    // Fills in what the two kinds of card have in common. It is generic because their option types
    // differ; each caller sets the height, and the picture if any, beforehand.
    const auto describe = [&](auto card) {
        card.title = shortName(element->full_name);
        card.body = excerpt(element->description);
        card.buttonLeft = QVG.translate("edit");
        card.buttonRight = QVG.translate("add");
        card.width = kElementCard.width;
        card.onClose = onClose;
        return card;
    };
    // The card grows by the height of the picture: one that is 92 high makes it 400 + 92 = 492, so
    // the text keeps its room.
    if (const auto& image = element->image) {
        open<overlay_image_confirm>(describe(overlay_image_confirm::Options{
                                        .height = kElementCard.height + image->height,
                                        .image = {image->path, image->width, image->height},
                                    }))
            .show();
    } else {
        open<overlay_confirm>(describe(overlay_confirm::Options{.height = kElementCard.height})).show();
    }
    QVG.analytics.logEvent("clickElementinThemeBuilder");
}

// Shows the slots as they are now, saved or not.
void overlay_build_theme::previewTheme() {
    open<overlay_postPreview>({.payload = captionPrefix(area_->getElements())}).show();
}

void overlay_build_theme::save() {
    // Read before the name is asked for, and the same copy is saved afterwards. With no slot
    // filled there is nothing to save, so the user gets a message and no name dialog, even if
    // loose pills lie on the band.
    const auto elements = area_->getElements();
    if (elements.empty()) {
        return open<overlay_confirm>({.title = QVG.translate("cant_save"),
                                      .body = QVG.translate("add_one"),
                                      .buttonRight = QVG.translate("ok"),
                                      .width = 400,
                                      .height = 200})
            .show();
    }
    // The return key confirms like the right button. Any other choice leaves the builder open with
    // its pills untouched.
    const auto onClose = [this, elements](Choice choice, const std::string& name) {
        if (choice != Choice::Right && choice != Choice::ReturnKey) return;
        theme_utility::saveTheme(name, elements, options_.theme.unique_key);
        hide();
        QVG.analytics.logEvent("saveTheme");
    };
    open<overlay_input>({.title = QVG.translate("name"),
                         .input_suggestion = QVG.translate("theme_name"),
                         .input_text = options_.theme.title,
                         .buttonRight = QVG.translate("save"),
                         .width = 400,
                         .height = 240,
                         .onClose = onClose})
        .show();
    QVG.analytics.logEvent("showSaveTheme");
}

// Here Left means delete and Right means save, unlike on the element's card, where Left opens this
// dialog. Pills already on the band need no update, because getElements() fetches the list's text
// from the store by its key.
void overlay_build_theme::editList(const ThemeElement& element) {
    const auto onClose = [this, element](Choice choice, const std::string& name, const std::string& text) {
        if (choice == Choice::Left) confirmDelete(element.unique_key, name);
        if (choice != Choice::Right) return;
        theme_utility::editCustomElement(element.unique_key, name, text, element.font);
        lists_->reloadLists();
    };
    open<overlay_custom_list>({.title = QVG.translate("edit_list"),
                               .title_text = element.title,
                               .payload_text = element.payload,
                               .unicode_font = unicode_translator::getFontNumber(element.font.value_or("")),
                               .buttonLeft = QVG.translate("delete"),
                               .onClose = onClose})
        .show();
}

// Asks once more, with the sides changed: Left now cancels and only Right deletes. The name is the
// one handed over by the edit dialog and serves only for display; the key decides what goes. A
// pill made from the list stays on the band with its own copy.
void overlay_build_theme::confirmDelete(const std::string& key, const std::string& name) {
    const auto onClose = [this, key](Choice choice) {
        if (choice != Choice::Right) return;
        theme_utility::deleteCustomElement(key);
        lists_->reloadLists();
    };
    open<overlay_confirm>({.title = QVG.translate("delete"),
                           .body = shortName(name),
                           .buttonLeft = QVG.translate("cancel"),
                           .buttonRight = QVG.translate("delete"),
                           .width = 400,
                           .height = 250,
                           .onClose = onClose})
        .show();
}

}  // namespace tessavo
