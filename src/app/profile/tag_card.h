#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// What the two cards of the own account have in common: they hang down from their origin, begin with a title and a
// description, stop adding rows at a height limit, and copy a tag that is tapped.
class TagCard : public ScreenObject {
protected:
    static constexpr double kChipHeight = 40;
    static constexpr double kChipGap = 8;
    static constexpr double kRowPitch = kChipHeight + kChipGap;

    // `size.height` is the limit.
    TagCard(std::string_view className, Size size) : ScreenObject(className), size_(size) {}

    // Removes the last build and answers the bottom of the new heading.
    double startContent(const std::string& title, const std::string& description);
    // Counts one more row against the limit, and answers whether there is still room.
    bool countRow();
    void addBackground(double extraHeight);

    static void copyOnTap(Node& chip, const std::string& tag);

    [[nodiscard]] double cardWidth() const { return size_.width; }

private:
    Size size_;
    double runningHeight_ = 0;
};

}  // namespace tessavo
