/*
 * Keeps display nodes moving as box bodies of a Box2D world. Adding a node creates a body in
 * metres and records the pair in a map; on a frame the engine advances in fixed steps, then
 * positions and angles are copied back onto the nodes. Ray casts test the bodies in that same map.
 * The frame callback starts with the first body and ends with the last one.
 */
#include "platform/physics/physics.h"

#include <map>
#include <numbers>

#include <box2d/box2d.h>

#include "platform/loop/loop.h"

namespace tessavo {
namespace {

// A node 60 units wide becomes a body 2 metres wide.
constexpr double kUnitsPerMetre = 30;
constexpr float kGravity = 9.8F;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr Millis kStep = 16ms;
// After a longer pause the world goes on from where it was.
constexpr Millis kLongestCatchUp = 250ms;
// The engine cannot make a box of a smaller side, in content units.
constexpr double kSmallestSide = 0.5;

b2Vec2 toMetres(Point point) {
    return {static_cast<float>(point.x / kUnitsPerMetre), static_cast<float>(point.y / kUnitsPerMetre)};
}

Point toUnits(b2Vec2 point) {
    return Point{point.x, point.y} * kUnitsPerMetre;
}

// Only the scale goes into the shape; position and rotation belong to the body. `SetAsBox` takes
// half sides, so 60 units give 30, which is 1 metre.
b2PolygonShape boxOf(const Node& node) {
    const Box box = Matrix::placing({}, node.xScale(), node.yScale(), 0).map(node.localBounds());
    const b2Vec2 half =
        toMetres(Point{std::max(box.width(), kSmallestSide), std::max(box.height(), kSmallestSide)} * 0.5);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, toMetres(box.center()), 0);
    return shape;
}

}  // namespace

struct Physics::World {
    struct Member {
        Handle<Node> node;
        Flags flags;
    };

    b2World engine{{0, kGravity}};
    std::map<b2Body*, Member> members;
};

Physics::Physics(const Lifetime& owner) : world_(std::make_unique<World>()), lifetime_(owner.child()) {}

Physics::~Physics() {
    // Ended by hand because the clean-ups from `addBody` use `stepping_`, which would be destroyed
    // before `lifetime_`.
    lifetime_.end();
}

void Physics::addBody(Node& node, Body body) {
    b2BodyDef definition;
    definition.type = body.dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(node.position());
    definition.angle = static_cast<float>(node.rotation() / kDegreesPerRadian);
    definition.linearVelocity = toMetres(body.velocity);
    b2Body* added = world_->engine.CreateBody(&definition);
    const b2PolygonShape shape = boxOf(node);
    added->CreateFixture(&shape, 1)->SetRestitution(0.2F);
    world_->members[added] = {node, std::move(body.flags)};

    // The clock restarts at now, so time spent without bodies is not caught up.
    if (!stepping_.alive()) {
        simulated_ = loop().now();
        stepping_ = loop().everyFrame(lifetime_, [this] { step(); });
    }
    // Ends with the node or with this world, whichever goes first.
    const Lifetime membership = lifetime_.child();
    membership.endWith(node.lifetime());
    membership.onEnd([this, added] {
        world_->members.erase(added);
        world_->engine.DestroyBody(added);
        if (world_->members.empty()) stepping_.end();
    });
}

std::size_t Physics::bodyCount() const {
    return world_->members.size();
}

void Physics::step() {
    // When 1000 ms behind, it skips to 250 ms behind, runs 15 steps (240 ms) and leaves 10 ms for
    // the next frame.
    simulated_ = std::max(simulated_, loop().now() - kLongestCatchUp);
    for (; simulated_ + kStep <= loop().now(); simulated_ += kStep) {
        world_->engine.Step(std::chrono::duration<float>(kStep).count(), 8, 3);
    }
    for (const auto& [body, member] : world_->members) {
        member.node->setPosition(toUnits(body->GetPosition())).setRotation(body->GetAngle() * kDegreesPerRadian);
    }
}

std::vector<Physics::Hit> Physics::rayCast(Point start, Point end) const {
    const b2RayCastInput ray{toMetres(start), toMetres(end), 1};
    // The map of bodies is ordered by pointer, so hits are sorted here by their fraction of the
    // way; equal fractions are all kept.
    std::multimap<float, Hit> byDistance;
    for (const auto& [body, member] : world_->members) {
        b2RayCastOutput hit{};
        if (!body->GetFixtureList()->RayCast(&hit, ray, 0)) continue;
        const Point position = start + (end - start) * hit.fraction;
        byDistance.emplace(hit.fraction, Hit{member.node, position, {hit.normal.x, hit.normal.y}, member.flags});
    }
    std::vector<Hit> hits;
    for (auto& [distance, hit] : byDistance) hits.push_back(std::move(hit));
    return hits;
}

std::optional<Physics::Hit> Physics::filterRayCast(Point start, Point end, std::string_view flag) const {
    for (Hit& hit : rayCast(start, end)) {
        if (hit.flags.contains(flag)) return std::move(hit);
    }
    return std::nullopt;
}

}  // namespace tessavo
