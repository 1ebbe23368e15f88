/*
 * Keeps a list of items beside the scroll view's content and derives each y from the item above.
 * Inserting places one object at once, while resizing walks the whole list from the top, since a
 * position is only right when the one before it is.
 */
#include "widgets/utils/scroll_stack.h"

namespace tessavo {

void ScrollStack::customInsert(Node& object, Placement placement) {
    if (object.parent() != &view_->content()) view_->content().insert(object);
    margin_ = placement.margin.value_or(margin_);
    const std::size_t next = items_.size() + 1;
    // Places count from 1. Anything past the end means the next free place, and 0 means the first.
    const std::size_t index = std::clamp<std::size_t>(placement.index.value_or(next), 1, next);
    if (index == next) items_.emplace_back();

    const double height = placement.baseHeight.value_or(object.height());
    Item& item = items_[index - 1];
    item = {.object = object, .baseHeight = height, .scrollHeight = height, .topAnchored = placement.topAnchored};
    item.y = getInsertYPos(index);
    object.setPosition(view_->width() / 2, item.y);
}

// With a margin of 10, a top of 0 and centred objects 100 and 60 high, the first lies at 60 and
// the second at 60 + 50 + 30 + 10 = 150.
double ScrollStack::getInsertYPos(std::size_t index) const {
    const Item& item = items_.at(index - 1);
    if (index == 1) return top_ + item.scrollHeight / 2 + margin_;
    const Item& above = items_[index - 2];
    double step = above.scrollHeight / 2;
    if (above.topAnchored && item.topAnchored) step = above.scrollHeight;
    if (!above.topAnchored && !item.topAnchored) step += item.scrollHeight / 2;
    return above.y + step + margin_;
}

void ScrollStack::customResize(std::size_t index, double height) {
    Item& resized = items_.at(index - 1);
    resized.scrollHeight = height == 0 ? resized.baseHeight : height;

    // Starts with 200 of spare room, so the last object can be scrolled clear of the bottom edge.
    double length = 200;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        length += item.scrollHeight;
        // An item whose object is gone still takes up its height here; it just has nothing to
        // move.
        const double before = std::exchange(item.y, getInsertYPos(i + 1));
        // One that happens to be in place may be on its way elsewhere.
        if (item.object && (item.y != before || std::floor(item.object->y()) != std::floor(item.y))) {
            item.object->to({.y = item.y, .time = 500ms, .easing = Easing::OutBack});
        }
    }
    view_->setScrollLength(length);
}

}  // namespace tessavo
