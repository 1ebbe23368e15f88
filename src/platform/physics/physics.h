#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/node.h"

namespace tessavo {

// A flat world without walls in which nodes fall and collide. Its bodies should share one group, whose coordinates are
// the world's. It moves on every frame for as long as its owner lives and it has bodies.
class Physics {
public:
    using Flags = std::set<std::string, std::less<>>;

    struct Body {
        bool dynamic = true;  // Else it stays where it is.
        Point velocity;       // In content units a second.
        Flags flags;          // For telling bodies apart in a ray cast.
    };

    struct Hit {
        Handle<Node> object;
        Point position;
        Point normal;
        Flags flags;
    };

    explicit Physics(const Lifetime& owner);
    ~Physics();

    // Makes the node a box of its present size, which stays in the world until the node is cleaned.
    void addBody(Node& node, Body body);
    [[nodiscard]] std::size_t bodyCount() const;

    // Every body on the way, the nearest first.
    [[nodiscard]] std::vector<Hit> rayCast(Point start, Point end) const;
    // The nearest of them that has the flag.
    [[nodiscard]] std::optional<Hit> filterRayCast(Point start, Point end, std::string_view flag) const;

private:
    struct World;

    void step();

    std::unique_ptr<World> world_;
    Lifetime lifetime_;
    Lifetime stepping_;
    Millis simulated_{};
};

}  // namespace tessavo
