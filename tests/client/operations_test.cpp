/*
 * Runs the client's operations against the sample server and checks both directions: what went
 * over the wire, and what came back as records or was saved. `ask` waits for the single reply of
 * an operation, so the calls in a test happen strictly in order and later ones can build on what
 * earlier ones changed on the server.
 */
#include "client/client_fixture.h"
#include "client/records/saved.h"

namespace tessavo {
namespace {

using namespace testing;
using Operations = ClientFixture;
using Api = api_connection;

TEST_F(Operations, RegisteringBringsTheServersSettings) {
    EXPECT_TRUE(ask(&Api::create_person, {.user_id = saved::userId(), .activity_indicator = false}).data);
    EXPECT_THAT(saved::settings().droid_restricted, Contains("bannedtag"));
    const JsonValue sent = parsed(wire.sent().at(0).body);
    EXPECT_EQ(sent["device_type"].text(), device().platformName());
    EXPECT_EQ(sent["app_store"].text(), "google");
    // A field that has no value is left out of the request rather than sent as null.
    EXPECT_FALSE(sent["game_thrive_id"].present());
    EXPECT_FALSE(spinnerShows());
}

// The order matters: tracking the tag creates the alerts, and the id of one of them is needed to
// edit it.
TEST_F(Operations, ATagIsTrackedConfiguredAndUntracked) {
    const auto events = ask(&Api::create_promotion, {.scrape_id = "sea"}).data.value().events.value();
    const AlertSwitch alert = events.current.at("sea").at(0);
    // Sends the opposite of the reported state, so the test holds whichever way the switch starts.
    const auto edited = ask(&Api::edit_event, {.event_id = alert.id, .enabled = !alert.enabled}).data.value();
    EXPECT_NE(edited.current.at("sea").at(0).enabled, alert.enabled);
    EXPECT_THAT(ask(&Api::get_events).data.value().history.at("sea"), Not(IsEmpty()));

    const TrackedTag tag = ask(&Api::get_promotions).data.value().promotions.value().at(0);
    EXPECT_EQ(tag.id, "sea");
    EXPECT_TRUE(tag.icon && tag.created_time && tag.metrics.top.value().engagement);
    EXPECT_THAT(tag.stats[Metric::Engagement], SizeIs(Ge(24)));
    EXPECT_THAT(tag.stats3.value()[Metric::ResultCount], SizeIs(tag.stats3->amt.value()));

    // "sea" was the one tracked tag, so untracking it must leave no current events behind.
    EXPECT_THAT(ask(&Api::delete_promotion, {.scrape_id = "sea"}).data.value().events.value().current, IsEmpty());
}

TEST_F(Operations, TheSupportConversationGoesBothWays) {
    ask(&Api::send_message, {.body = "A wish ✨", .msg_type = MessageType::FeatureRequest});
    // The message type travels as its number, and an unset id is not sent at all.
    EXPECT_THAT(wire.sent().at(0).body,
                AllOf(HasSubstr(R"("msg_type":2,"recipient":"admin")"), Not(HasSubstr("\"id\""))));

    const auto messages = ask(&Api::get_messages).data.value().inbox.value().messages;
    EXPECT_THAT(messages, Contains(AllOf(Field(&InboxMessage::body, "A wish ✨"),
                                         Field(&InboxMessage::sender_id, saved::userId()))));
    // The last message has no read time until `read_message` names it; the reply to that call
    // already carries the updated inbox.
    EXPECT_FALSE(messages.back().read_at);
    EXPECT_TRUE(ask(&Api::read_message, {.id = messages.back().id}).data.value().inbox.value().messages.back().read_at);
}

TEST_F(Operations, TheFeedsArriveAsRecords) {
    const TrendingTag trending = ask(&Api::get_trending).data.value().today.value().at(0).tag;
    EXPECT_FALSE(spinnerShows());
    EXPECT_TRUE(!trending.search.empty() && trending.picture() && trending.metrics.top);
    EXPECT_TRUE(hasTags(ask(&Api::hashtags).data.value().categories.at("Smart Lists").sub_categories.at(0).hashtags));
    // Holds for all requests sent so far: the user id directly follows the language, and the
    // signature stays out of the address.
    EXPECT_THAT(wire.sent(),
                Each(Field(&HttpRequest::url, AllOf(HasSubstr("lang=english&user_id="), Not(HasSubstr("signature"))))));
    EXPECT_EQ(QVG.saveFile["call_count"].integer(), 1);

    EXPECT_TRUE(ask(&Api::autocomplete).data.value().autocomplete.value().at(0).result_count);
    EXPECT_GT(ask(&Api::game).data.value().options.value().at(4).result_count, 0);
    EXPECT_TRUE(ask(&Api::get_toptags, {.scrape_id = "@mara"}).data.value().toptags.value().at(0).rankodds);
    // Graphs come back in the order of `searches`, so index 1 is "sun".
    const GraphSet graph = ask(&Api::graph, {.searches = {"sea", "sun"}}).data.value().graphs.value().at(1);
    EXPECT_EQ(graph.id, "sun");
    EXPECT_THAT(graph.stats5.series, SizeIs(7));
}

TEST_F(Operations, RewardsRaiseTheCoins) {
    // Fetches the person first, because `value()` below needs a saved balance.
    ask(&Api::get_person);
    double coins = saved::coins().value();
    // `exchange` hands back the old balance and stores the new one, so each call compares with the
    // previous call and not with the start.
    const auto rose = [&] { return std::exchange(coins, saved::coins().value()) < saved::coins(); };
    for (const auto type : {FreebieType::SharedApp, FreebieType::FollowedBrand}) {
        EXPECT_EQ(ask(&Api::freebie, {.freebie_type = type}).http_status, FreebieOptions::kGranted);
        EXPECT_TRUE(rose());
    }
    ask(&Api::gameGuess);
    EXPECT_TRUE(rose());
    EXPECT_FALSE(ask(&Api::video_start).error);
    ask(&Api::video_end);
    // The balance was last read before `video_start`, so this covers the rise over the start and
    // end together.
    EXPECT_TRUE(rose());
}

TEST_F(Operations, FreeFieldsAreSentAsGiven) {
    for (const auto operation : {&Api::reward_SSA, &Api::get_info_cache, &Api::delete_event}) {
        ask(operation, {.fields = parsed(R"({"own_field": 1})")});
        // Address and body are joined because the field may travel in either, depending on the
        // operation.
        EXPECT_THAT(wire.sent().back().url + wire.sent().back().body, HasSubstr("own_field"));
    }
}

TEST_F(Operations, TheSelfTestLeavesTheUsersAccountAlone) {
    const std::string user = saved::userId();
    API->testAPIS(lifetime);
    settle();
    EXPECT_THAT(logged, ElementsAre("testAPIS: 2 passed, 0 failed with 500, 0 failed otherwise"));
    // The self test must not leave another user id saved in place of this one.
    EXPECT_EQ(saved::userId(), user);
}

TEST_F(Operations, WithoutAConnectionTheCheckOffersOnlyToLeave) {
    // The reachable round comes first and must add no alert, since the list below holds exactly
    // one. Its text ends in a single button, so there is no other way out of the alert.
    for (const bool reachable : {true, false}) {
        wire.reachable = reachable;
        Api::check_for_connection(lifetime);
        settle();
    }
    EXPECT_THAT(nativeAlerts(), ElementsAre(EndsWith("to use this app.|Exit App")));
}

}  // namespace
}  // namespace tessavo
