#pragma once

#include "app/results/bubble_places.h"
#include "app/results/tag_list.h"
#include "widgets/kit/QV_FancyButton.h"

namespace tessavo {

// The tags of the panel as pills, which move into the shape that the caption will have. Its origin is the left edge
// of the view, on the first row.
class TagBubbles : public Group {
public:
    struct Options {
        double width = 0;
        Callback<std::size_t> onTap;  // Gets the entry's place in the list.
        Handle<Node> passSelectionOnScrollObject;
    };

    explicit TagBubbles(Options options) : options_(std::move(options)) {}

    // Replaces the bubbles by one for each entry, in the flow.
    void createContent(const std::vector<TagEntry>& entries);

    // Moves the bubbles; `rows` is for the shaped layouts.
    void arrange(LayoutType layout, const std::vector<ShapeRow>& rows, bool animated);

    // How far the view has to scroll once the bubbles have arrived.
    [[nodiscard]] double scrollLength() const { return y() + end_; }

private:
    void cleanContent();
    void addBubble(const TagEntry& entry, Color color);
    void move(const bubbles::Arrangement& arrangement, bool animated, bool lastFirst);
    void addSeparators(LayoutType layout);
    void fadeBackgrounds(double opacity);

    Options options_;
    std::vector<Handle<QV_FancyButton>> bubbles_;
    std::vector<double> widths_;
    std::vector<Color> colors_;
    bubbles::Arrangement flow_;
    Handle<Group> separators_;
    double end_ = 0;
};

}  // namespace tessavo
