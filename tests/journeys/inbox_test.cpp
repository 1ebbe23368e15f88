/*
 * Plays two conversations with support through the whole app. In the first, sending fails until
 * the network rule is cleared, and the typed text has to stay in the field for another try. In the
 * second, a pushed message opens a new conversation over one with a draft in it, which must be
 * there again on the way back.
 */
#include "app/inbox/overlay_inbox.h"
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
    // Closes only the error alert: the conversation's field is still found right after.
    app.back();
    EXPECT_EQ(app.find<TextField>()->text(), "Where are my graphs?");
    EXPECT_FALSE(app.shows("Me"));

    app.wire().clearRules();
    app.tap("Send");
    EXPECT_TRUE(app.shows("Me"));
    EXPECT_EQ(app.find<TextField>()->text(), "");
    EXPECT_EQ(saved::inbox().messages.back().body, "Where are my graphs?");
}

TEST_F(Journey, APushedMessageOpensAConversationOverTheOneThatHoldsTheDraft) {
    app.push("An answer", R"({"is_msg": 1})");
    app.tap(*app.find<TextField>());
    app.type("Thanks");
    // Empties the record of requests, so that only the second conversation can meet the check on
    // "apis/msg/?" below.
    app.wire().forgetSent();

    app.push("Another one", R"({"is_msg": 1})");
    EXPECT_EQ(app.findAll<overlay_inbox>().size(), 2U);
    EXPECT_FALSE(app.wire().sent("apis/msg/?").empty());
    app.back();
    app.settle();
    ASSERT_EQ(app.findAll<overlay_inbox>().size(), 1U);
    EXPECT_EQ(app.find<TextField>()->text(), "Thanks");
}

}  // namespace
}  // namespace tessavo
