#include "stress/tools/aim.h"

#include <typeindex>

#include "base/utf8.h"
#include "platform/display/scroll_view.h"
#include "platform/input/input.h"
#include "stress/tools/health.h"

namespace tessavo::stress {
namespace {

constexpr int kCandidates = 8;
// Siblings of one class after so many are taken for more of the same.
constexpr std::size_t kDistinctSiblings = 5;

void collectLeaves(Node& node, std::vector<Node*>& leaves) {
    if (!node.isVisible() || node.alpha() <= 0) return;
    const auto* group = dynamic_cast<Group*>(&node);
    if (!group) return leaves.push_back(&node);
    for (std::size_t i = 0; i < group->numChildren(); ++i) collectLeaves(group->child(i), leaves);
}

bool isLayer(const Node& node) {
    return node.parent() == &stage().root();
}

// The same for the same control on every visit of its screen.
std::size_t kindOf(const Node& node) {
    const std::size_t type = std::hash<std::string_view>()(typeid(node).name());
    const Group* parent = node.parent();
    if (!parent || isLayer(*parent)) return type;
    std::size_t rank = 0;
    for (std::size_t i = 0; &parent->child(i) != &node && rank < kDistinctSiblings; ++i) {
        const Node& sibling = parent->child(i);
        if (typeid(sibling) == typeid(node)) ++rank;
    }
    return (kindOf(*parent) * 31 + type) * 31 + rank;
}

// What a touch on the leaf would meet first; for one that has scrolled away, the leaf itself.
const Node* controlOf(const Node& leaf) {
    const Point place = ScreenDriver::centerOf(leaf);
    const ScrollView* view = ScrollView::enclosing(leaf);
    if (view && !view->contains(place)) return leaf.parent();
    const auto listeners = Input::nodesAt(place);
    return listeners.empty() ? &stage().root() : listeners.front().get();
}

std::string nameOf(const Node& leaf) {
    const Node* screen = &leaf;
    while (!isLayer(*screen->parent())) screen = screen->parent();
    const auto* text = dynamic_cast<const Text*>(&leaf);
    return (text ? '"' + utf8::shortened(text->text(), 30) + '"' : classOf(leaf)) + " in " + classOf(*screen);
}

}  // namespace

// Mostly those of the topmost page or pop-up, since the others are covered.
std::vector<Node*> Aim::leavesInFront() {
    std::vector<Node*> leaves;
    const auto listeners = Input::nodesAt(stage().visibleArea().center());
    Node* front = &stage().root();
    if (!listeners.empty() && chance_.percent(90)) {
        for (front = listeners.front().get(); !isLayer(*front->parent());) front = front->parent();
    }
    collectLeaves(*front, leaves);
    return leaves;
}

Aim::Target Aim::atControl() {
    const std::vector<Node*> leaves = leavesInFront();
    if (leaves.empty()) return {anywhere(), "nothing"};

    const Node* best = nullptr;
    int* fewest = nullptr;
    for (int left = chance_.percent(85) ? kCandidates : 1; left > 0; --left) {
        const Node* leaf = chance_.pick(leaves);
        int& touches = touches_[kindOf(*controlOf(*leaf))];
        if (fewest && *fewest <= touches) continue;
        best = leaf;
        fewest = &touches;
    }
    ++*fewest;

    // Scrolling may free a table's rows, so the leaf is not trusted afterwards.
    const Handle<const Node> leaf = *best;
    std::string name = nameOf(*best);
    Point place = anywhere();
    loop().dispatch([&] {
        app_.scrollIntoView(*best);
        if (leaf) place = ScreenDriver::centerOf(*leaf);
    });
    // No finger reaches what is still sliding in.
    return {stage().visibleArea().contains(place) ? place : anywhere(), std::move(name)};
}

Point Aim::anywhere() {
    const Box area = stage().visibleArea();
    const double x = area.left + area.width() * chance_.between(0, 1000) / 1000;
    return {x, area.top + area.height() * chance_.between(0, 1000) / 1000};
}

}  // namespace tessavo::stress
