/*
 * Checks falling, sleeping and ray casts with boxes of 40 by 40 on a real stage. Each box is a
 * node with a body, and advancing the app moves both.
 */
#include "platform/physics/physics.h"

#include "support/screen_driver.h"

namespace tessavo {
namespace {

class World : public testing::Test {
protected:
    Node& addBox(Point place, Physics::Body body) {
        Node& box = stage().sceneLayer().add<Rect>({40, 40}).setPosition(place);
        physics.addBody(box, std::move(body));
        return box;
    }

    ScreenDriver app;
    Physics physics{app.lifetime()};
};

TEST_F(World, ABodyFallsOntoAnotherAndTheWorldSleepsWhenBothAreGone) {
    Node& floor = addBox({100, 300}, {.dynamic = false});
    Node& falling = addBox({100, 100}, {});
    app.advance(3s);
    // Positions are centres and y grows downwards, so the floor's top is at 280.
    EXPECT_NEAR(falling.bottom(), floor.top(), 1);
    EXPECT_NEAR(floor.y(), 300, 0.01);

    floor.clean();
    falling.clean();
    app.settle();
    EXPECT_EQ(physics.bodyCount(), 0U);
    // With no bodies left, nothing may stay scheduled in the loop.
    EXPECT_FALSE(loop().nextDue());
}

TEST_F(World, ARayFindsTheNearestBodyThatHasTheFlag) {
    addBox({300, 0}, {.flags = {"solid"}});
    Node& nearest = addBox({200, 0}, {.flags = {"solid"}});
    addBox({100, 0}, {.flags = {"glass"}});

    const auto hit = physics.filterRayCast({0, 0}, {400, 0}, "solid");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &nearest);
    // The glass box at 100 is nearer but lacks the flag. The face of the box at 200 lies at 200 -
    // 20 = 180.
    EXPECT_NEAR(hit->position.x, 180, 0.01);
    EXPECT_EQ(hit->normal, (Point{-1, 0}));
    EXPECT_FALSE(physics.filterRayCast({0, 0}, {150, 0}, "solid"));
    EXPECT_TRUE(physics.rayCast({0, 0}, {0, 0}).empty());
}

}  // namespace
}  // namespace tessavo
