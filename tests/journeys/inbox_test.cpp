#include "client/records/saved.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

TEST_F(Journey, ASupportMessageThatFailsOnceIsKeptAndThenGoesThrough) {
    app.tap("Menu");
    app.tap("Write to us");
    app.tap(*app.find<TextField>());
    app.type("Where are my graphs?");

    app.wire().fail("msg/");
    app.tap("Send");
    EXPECT_TRUE(app.showsPart("Network error"));
    app.back();
    EXPECT_EQ(app.find<TextField>()->text(), "Where are my graphs?");
    EXPECT_FALSE(app.shows("Me"));

    app.wire().clearRules();
    app.tap("Send");
    EXPECT_TRUE(app.shows("Me"));
    EXPECT_EQ(app.find<TextField>()->text(), "");
    EXPECT_EQ(saved::inbox().messages.back().body, "Where are my graphs?");
}

}  // namespace
}  // namespace tessavo
