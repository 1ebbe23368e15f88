#pragma once

#include "support/app_driver.h"

// What has to hold whatever the user and the network have done.
namespace tessavo::stress {

// No text spells a number that is none or has no end, and everything that is visible has a place.
testing::AssertionResult showsOnlySense(const ScreenDriver& app);

// Lets the held requests through, oldest first, and those that follow from them.
void deliverReplies(ScreenDriver& app);

// The back key alone leads to the main scene, which takes a tap. Then no cover, spinner, back-key entry or node is left
// over, and nothing ticks.
testing::AssertionResult comesToRest(AppDriver& app);

// The main scene is no larger than a new one, and with it gone nothing of any screen is left.
testing::AssertionResult leavesNothingBehind(AppDriver& app);

// The name of the node's class.
std::string classOf(const Node& node);

}  // namespace tessavo::stress
