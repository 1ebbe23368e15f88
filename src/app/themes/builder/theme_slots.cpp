/*
 * Works out where a dropped pill comes to rest and remembers which pill holds which slot. drop()
 * only answers; its caller records the outcome with occupy() or release(). A pill that leaves its
 * slot has to be released before drop() is asked about it, or its own slot counts as taken.
 */
#include "app/themes/builder/theme_slots.h"

#include <cmath>

namespace tessavo {
namespace {

// Measured along each axis, so the reach is a square around the trash, not a circle.
constexpr double kTrashReach = 40;

}  // namespace

Point ThemeSlots::placeOf(std::size_t slot) const {
    const Box& outline = geometry_.outline;
    // The middle of the slot's equal share: with four slots in an outline 400 high, slot 0 lies 50
    // below the top and slot 3 lies 350 below it.
    return {outline.center().x, outline.top + outline.height() * (static_cast<double>(slot) + 0.5) / kCount};
}

std::optional<std::size_t> ThemeSlots::nearestFreeSlot(double y) const {
    const auto distance = [&](std::size_t slot) { return std::abs(placeOf(slot).y - y); };
    std::optional<std::size_t> nearest;
    for (std::size_t slot = 0; slot < kCount; ++slot) {
        // The strict comparison gives a tie to the upper slot.
        if (!occupied_[slot] && (!nearest || distance(slot) < distance(*nearest))) nearest = slot;
    }
    return nearest;
}

ThemeSlots::Drop ThemeSlots::drop(Point place, double pillHeight) const {
    const auto& [band, outline, trash] = geometry_;
    const double distance = std::abs(place.x - outline.center().x);
    // Only the horizontal distance counts, so a pill let go above or below the outline snaps in as
    // well.
    if (distance < outline.width() / 2) {
        if (const auto slot = nearestFreeSlot(place.y)) return {.place = placeOf(*slot), .slot = slot};
    }
    // Also reached when all slots are full. With an outline 200 wide centred on 300, a pill
    // dropped at 350 or at 150 then moves to 500, clear of the slots.
    if (distance < outline.width()) place.x = outline.center().x + outline.width();
    // A mouse can let go outside the window, where the pill could never be picked up again.
    place.x = std::clamp(place.x, band.left, band.right);
    // The band must be at least as high as the pill, since std::clamp needs ordered bounds.
    place.y = std::clamp(place.y, band.top + pillHeight / 2, band.bottom - pillHeight / 2);
    // Tests the corrected place, so a pill that was pushed onto the trash counts too.
    return {.place = place,
            .trashed = std::abs(place.x - trash.x) < kTrashReach && std::abs(place.y - trash.y) < kTrashReach};
}

void ThemeSlots::release(const PillKey& pill) {
    for (auto& occupant : occupied_) {
        if (occupant == pill) occupant.reset();
    }
}

std::vector<ThemeSlots::PillKey> ThemeSlots::pills() const {
    std::vector<PillKey> pills;
    for (const auto& occupant : occupied_) {
        if (occupant) pills.push_back(*occupant);
    }
    return pills;
}

std::string getrealkey(std::string_view pillKey) {
    // Cuts at the last "-": "abc-3" gives "abc". Without one, rfind() returns npos and substr()
    // keeps the whole key.
    return std::string(pillKey.substr(0, pillKey.rfind('-')));
}

}  // namespace tessavo
