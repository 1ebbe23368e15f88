#pragma once

#include <vector>

#include "platform/display/scroll_view.h"

namespace tessavo {

// Stacks objects of varying height in a vertical scroll view, each centred and under the one before. An object is taken
// to be centred on its origin.
class ScrollStack {
public:
    struct Placement {
        std::optional<double> baseHeight;  // The room that it takes; its present height when left out.
        bool topAnchored = false;          // Its origin is at its top.
        std::optional<std::size_t> index;  // From 1; takes that place in the stack instead of the next one.
        std::optional<double> margin;      // Replaces the stack's margin from now on.
    };

    // The margin lies between the objects, and between `top` and the first.
    explicit ScrollStack(ScrollView& view, double margin = 0, double top = 0)
        : view_(view), margin_(margin), top_(top) {}

    // Makes an object and stacks it.
    template <class T>
    T& add(typename T::Options options) {
        T& object = view_->content().add<T>(std::move(options));
        customInsert(object);
        return object;
    }

    // Moves an object into the scroll view and stacks it.
    void customInsert(Node& object, Placement placement);
    void customInsert(Node& object) { customInsert(object, {}); }

    // Gives an object another height in the stack, 0 for its own, and slides all of them to their new places.
    void customResize(std::size_t index, double height);

    // The y at which a stacked object belongs.
    [[nodiscard]] double getInsertYPos(std::size_t index) const;

private:
    struct Item {
        Handle<Node> object;
        double baseHeight = 0;
        double scrollHeight = 0;
        bool topAnchored = false;
        double y = 0;  // Where it stands, or is moving to.
    };

    Handle<ScrollView> view_;
    double margin_;
    double top_;
    std::vector<Item> items_;
};

inline ScrollStack addCustomScrollerInsert(ScrollView& view, double margin = 0, double top = 0) {
    return ScrollStack(view, margin, top);
}

}  // namespace tessavo
