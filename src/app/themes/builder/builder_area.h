#pragma once

#include <map>

#include "app/themes/builder/theme_slots.h"
#include "app/themes/card_theme_element.h"
#include "widgets/kit/QV_BackButton.h"

namespace tessavo {

// The builder's band, on which pills are dragged into the slots or onto the trash. The filled slots are the theme.
class BuilderArea : public ScreenObject {
public:
    using PillKey = ThemeSlots::PillKey;

    struct Options {
        double width = QV_Defaults.ScreenWidth;
        Callback<> onPreview;
    };

    explicit BuilderArea(Options options);

    // The pill lands somewhere around the middle, in no slot.
    PillKey addPill(const ThemeElement& element);
    // Slots count from 0.
    void stickinposition(const PillKey& key, std::size_t slot);

    // The slotted elements, top to bottom, with the texts that the store has for them now.
    [[nodiscard]] std::vector<ThemeElement> getElements() const;

    // The band alone, wherever the pills are.
    [[nodiscard]] Box localBounds() const override { return band_.bounds(); }

private:
    struct Pill {
        ThemeElement element;
        Handle<card_theme_element> node;
    };

    QV_BackButton& addButton(std::string image, Color color, double iconSize, Callback<> onTap);
    PillKey getuniquekey(const std::string& key);
    void elementCallback(PillKey key, card_theme_element::Drag event);
    void deletePill(PillKey key);
    void onTrashTap();

    Shape& band_;
    Handle<QV_BackButton> trash_;
    Handle<Group> pillLayer_;
    ThemeSlots slots_;
    std::map<PillKey, Pill> pills_;
    int appendix_ = 10;
};

}  // namespace tessavo
