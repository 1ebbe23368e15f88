#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/display/node.h"

namespace tessavo {

// Owns nodes and paints them in the order in which they were added. Cleaning a group cleans its children.
class Group : public Node {
public:
    static constexpr std::size_t kOnTop = SIZE_MAX;

    Group();
    ~Group() override;

    // Makes a child at the group's origin: `add<Rect>({200, 60}).fill(kWhite)`.
    template <class T>
    T& add(typename T::Options options) {
        return adopt(std::make_unique<T>(std::move(options)));
    }

    template <class T>
    T& add() {
        if constexpr (std::is_default_constructible_v<T>) {
            return adopt(std::make_unique<T>());
        } else {
            return add<T>({});
        }
    }

    // Takes a new node in. A cleaned group cleans it at once, so building on a closed screen does no harm.
    template <class T>
    T& adopt(std::unique_ptr<T> node, std::size_t index = kOnTop) {
        T& adopted = *node;
        attach(std::move(node), index);
        return adopted;
    }

    // Moves a node here from wherever it is; it keeps its coordinates.
    void insert(Node& node, std::size_t index = kOnTop);
    void cleanChildren();

    [[nodiscard]] std::size_t numChildren() const { return children_.size(); }
    [[nodiscard]] Node& child(std::size_t index) const { return *children_[index]; }

    // The smallest box around the children, the invisible ones included.
    [[nodiscard]] Box localBounds() const override;

protected:
    void draw(const Canvas& canvas) const override;
    [[nodiscard]] bool isOutside(const Canvas& /*canvas*/) const override { return false; }
    [[nodiscard]] std::optional<Box> opaqueArea(const Canvas& canvas, int depth) const override;
    [[nodiscard]] Cover coverOf(const Canvas& canvas, const Box& area) const override;
    bool hit(Point local, std::vector<Handle<Node>>& hits) override;
    [[nodiscard]] std::optional<Box> reach(const Matrix& toPixels) const override;
    // The pixels that the group keeps its children's within, where it is painted with `toPixels`; nothing where they
    // may go anywhere.
    [[nodiscard]] virtual std::optional<Box> clipOf(const Matrix& /*toPixels*/) const { return std::nullopt; }
    // While a transition changes its scale, a group is painted from a picture of itself at rest.
    [[nodiscard]] bool isPaintedAsOne() const override { return isBeingScaled(); }
    // Paints the children from `first` up to `end`, as if there were no others.
    void drawChildren(const Canvas& canvas, std::size_t first = 0, std::size_t end = kOnTop) const;
    // A group that begins to zoom has its picture painted before the frame that first shows it, where that is worth a
    // frame of its own; one that was painted from its picture is painted directly again, also when its zoom is stopped.
    void startedScaling() const override;
    void stoppedScaling() const override;

private:
    friend class Node;
    friend class Stage;
    struct Layer;

    void attach(std::unique_ptr<Node> node, std::size_t index);
    std::unique_ptr<Node> release(Node& node);
    // Of the children from `first` up to `end`.
    [[nodiscard]] std::optional<std::size_t> topmostThatFills(const Canvas& canvas, int depth, std::size_t first = 0,
                                                              std::size_t end = kOnTop) const;
    // A child's that fills the canvas, or else the largest that one child, or a column of them, covers, of those from
    // `first` up to `end`.
    [[nodiscard]] std::optional<Box> largestOpaqueArea(const Canvas& canvas, int depth, std::size_t first = 0,
                                                       std::size_t end = kOnTop) const;
    // The part of the canvas where a child further up, below `end`, hides the child at `index` whole, where that is
    // worth leaving out when the child is painted.
    [[nodiscard]] std::optional<Box> hiddenPart(std::size_t index, const Canvas& canvas, std::size_t end) const;
    // Paints the group from its picture at rest, made anew when something inside has changed; false where it can't.
    bool drawLayer(const Canvas& canvas) const;
    // Makes that picture ready for a frame that paints the group on `canvas`, where the frame would use one; false
    // where it doesn't. With a `deadline`, for a frame still to come: after that, it begins to paint no more of its
    // rows, and the next call paints the rest.
    bool readyLayer(const Canvas& canvas,
                    std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt) const;
    // Paints the first picture of a group that has begun to zoom, for the next frame, or a part of it until `deadline`;
    // or leaves it to the frame after the next, where the next paints the group directly.
    enum class Ahead { None, InPart, Whole, Later };
    Ahead paintLayerAhead(const Canvas& canvas, std::chrono::steady_clock::time_point deadline) const;
    // Lets the picture go to the next group that needs one.
    void dropLayer() const;
    // Whether it is so small that a zoom's first frame paints it directly, and whether the next frame will.
    [[nodiscard]] bool startsSmall() const;
    [[nodiscard]] bool isPaintedDirectlyNext() const;

    std::vector<std::unique_ptr<Node>> children_;
    mutable std::uint64_t changes_ = 0;  // Of what lies inside the group, as its layer needs to know.
    mutable std::unique_ptr<Layer> layer_;
};

// A group of a fixed size, centred on its origin, outside of which its children are neither seen nor hit.
class Container : public Group {
public:
    using Options = Size;
    explicit Container(Size size) : size_(size) {}

    void setSize(Size size);
    [[nodiscard]] Box localBounds() const override { return Box::around({}, size_); }

protected:
    void draw(const Canvas& canvas) const override;
    [[nodiscard]] bool isOutside(const Canvas& canvas) const override { return Node::isOutside(canvas); }
    [[nodiscard]] std::optional<Box> opaqueArea(const Canvas& canvas, int depth) const override;
    [[nodiscard]] Cover coverOf(const Canvas& canvas, const Box& area) const override;
    bool hit(Point local, std::vector<Handle<Node>>& hits) override;
    [[nodiscard]] std::optional<Box> reach(const Matrix& toPixels) const override;
    [[nodiscard]] std::optional<Box> clipOf(const Matrix& toPixels) const override;

private:
    Size size_;
};

// One pass of a Gaussian blur along an axis: the kernel's length and the curve's sigma, in content units. A sigma far
// above the length weighs the kernel's pixels all but evenly.
struct BlurPass {
    double size = 0;
    double sigma = 1;
};

// A group that is painted off-screen first, so that it can be blurred as one picture.
class Snapshot : public Group {
public:
    struct Options {
        BlurPass horizontal;
        BlurPass vertical;
    };
    explicit Snapshot(Options options) : options_(options) {}

protected:
    void draw(const Canvas& canvas) const override;
    [[nodiscard]] std::optional<Box> opaqueArea(const Canvas& /*canvas*/, int /*depth*/) const override {
        return std::nullopt;
    }
    [[nodiscard]] Cover coverOf(const Canvas& canvas, const Box& area) const override {
        return Node::coverOf(canvas, area);
    }
    // Blurred whole in each frame, it makes no picture of its own at rest.
    void startedScaling() const override {}
    [[nodiscard]] Box paintedBounds() const override;
    [[nodiscard]] std::optional<Box> reach(const Matrix& toPixels) const override { return Node::reach(toPixels); }
    [[nodiscard]] bool isPaintedAsOne() const override { return true; }

private:
    // How far the blur spreads the picture beyond the group's bounds.
    [[nodiscard]] double blurReach() const;

    Options options_;
};

}  // namespace tessavo
