#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/themes/theme_pack.h"
#include "base/geometry.h"

namespace tessavo {

// The builder's four slots, top to bottom, and the rules for where a dropped pill ends up.
class ThemeSlots {
public:
    static constexpr std::size_t kCount = ThemePack::kMaxElements;
    // Tells apart the pills of one builder, also two of the same element: the element's key, "-" and a number.
    using PillKey = std::string;

    struct Geometry {
        Box band;
        Box outline;  // Around the slots.
        Point trash;
    };

    struct Drop {
        Point place;
        std::optional<std::size_t> slot;
        bool trashed = false;
    };

    ThemeSlots() = default;
    explicit ThemeSlots(Geometry geometry) : geometry_(geometry) {}

    // What becomes of a pill that is let go with its centre at `place`. It changes nothing.
    [[nodiscard]] Drop drop(Point place, double pillHeight) const;

    [[nodiscard]] Point placeOf(std::size_t slot) const;
    void occupy(std::size_t slot, PillKey pill) { occupied_.at(slot) = std::move(pill); }
    void release(const PillKey& pill);
    // The slotted pills, top to bottom.
    [[nodiscard]] std::vector<PillKey> pills() const;

private:
    [[nodiscard]] std::optional<std::size_t> nearestFreeSlot(double y) const;

    Geometry geometry_;
    std::array<std::optional<PillKey>, kCount> occupied_;
};

// The key of the element that a pill stands for. Element keys hold no "-", so this also leaves them as they are.
std::string getrealkey(std::string_view pillKey);

}  // namespace tessavo
