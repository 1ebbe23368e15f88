/*
 * Runs requests with the whole screen in place and checks that a failure shows an alert which a
 * tap on OK removes, leaving the client able to ask again.
 */
#include "support/online_driver.h"

namespace tessavo {
namespace {

TEST(ClientOnScreen, AnAlertCanBeDismissedAfterAFailedRequestAndTheNextOneGoesThrough) {
    OnlineDriver app;
    std::vector<bool> succeeded;
    const auto ask = [&] {
        QVG.API->get_person(app.lifetime(), {.onFinish = [&](auto& reply) { succeeded.push_back(!reply.error); }});
        app.settle();
    };

    app.wire().fail("");
    ask();
    EXPECT_TRUE(app.shows("Network error, please try again."));
    app.tap("OK");
    // A reply with status 200 still counts as failed when its signature does not match.
    app.wire().replace("", 200, R"({"data": {"signature": "forged"}})");
    ask();
    EXPECT_TRUE(app.shows("Invalid return signature."));
    app.tap("OK");
    app.wire().clearRules();
    ask();

    EXPECT_THAT(succeeded, testing::ElementsAre(false, false, true));
    EXPECT_THAT(app.texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessavo
