#include <fmt/core.h>

#include "client/client_fixture.h"

namespace tessavo {
namespace {

using namespace testing;

// Made with `printf TEXT | sha1sum`, from the text beside each.
constexpr auto kRequestDigest = "eb30cc3c231226a39b0dd99fdbe4568239bad0ae";     // u1MvantuCAs3cretF7
constexpr auto kDigestWithInputs = "66ec5947f181f30ce19f1ad7d1c622c312cf8929";  // nilMvantu2.5As3cretFfive8six
constexpr auto kReplyDigest = "9195c99d1973324e93adc8b296b00d8bf69dd052";       // u212nils3cret

class Pipeline : public ClientFixture {
protected:
    static void useKnownKeys() {
        setup.SIGNING_SECRET = "s3cret";
        setup.SIGNING_WORDS = {"M", "C", "A", "F"};
    }

    static std::string accountReply(std::string_view signature) {
        return fmt::format(R"({{"data": {{"signature": "{}", "user_id": "u2", "coins": "12", "is_private": false,
                               "settings": {{"block_local": true}}, "bio": "hi", "next_reward": "5",
                               "special_message": {{"title": "News", "message": "Hello"}}}}}})",
                           signature);
    }

    ApiReply<> answeredWith(const std::string& body, int status = 200) {
        wire.replace("", status, body);
        return ask(&api_connection::get_person);
    }
};

TEST_F(Pipeline, SignsAndEncodesARequest) {
    useKnownKeys();
    wire.hold("");
    QVG.saveFile.set("call_count", 7);
    API->api_call(lifetime,
                  {.api_url = "a/", .fields = parsed(R"({"user_id": "u1", "t": "a b\n", "game_name": "x"})")});
    API->api_call(lifetime, {.call_type = HttpMethod::Post,
                             .fields = parsed(R"({"coins": 2.5, "mod5": "five", "mod6": "six"})")});
    API->api_call(lifetime, {.add_SKS = false, .fields = parsed(R"({"game_name": "x", "flag": true})")});

    const auto sent = wire.sent();
    EXPECT_EQ(sent.at(0).url, setup.API_URL + "a/?call_cnt=7&game_name=vantu&lang=english&signature=" + kRequestDigest +
                                  "&t=a%20b%0D%0A&user_id=u1&version=5.5");
    EXPECT_THAT(sent.at(0).headers, ElementsAre(Pair("Content-Type", "application/json")));
    EXPECT_EQ(parsed(sent.at(1).body)["signature"].text(), kDigestWithInputs);
    EXPECT_EQ(sent.at(2).url, setup.API_URL + "?flag=true&game_name=x");
    EXPECT_EQ(QVG.saveFile["call_count"].integer(), 9);
    EXPECT_EQ(QVG.saveFile["last_call_time"].integer(), kStartTime);
}

TEST_F(Pipeline, AVerifiedReplyUpdatesTheAccount) {
    useKnownKeys();
    QVG.saveFile.set("settings", parsed(R"({"scrapeMatch1": "old"})"));
    std::vector<std::string> heard;
    QVG.CloudSave.set_User_ID = [&](const std::string& id) { heard.push_back(id); };
    QVG.QV_Event_coins.listen(lifetime, [&](auto coins) { heard.push_back(fmt::format("{}", coins.value())); });
    API->api.listen(lifetime, [&](const ApiEvent& event) { heard.push_back(event.name); });

    EXPECT_TRUE(answeredWith(accountReply(kReplyDigest), 500).data);
    EXPECT_THAT(heard, ElementsAre("u2", "12", "get_person"));
    EXPECT_EQ(QVG.saveFile["user_id"].text(), "u2");
    EXPECT_EQ(QVG.saveFile["coins"].number(), 12);
    EXPECT_EQ(QVG.saveFile["settings"].dump(), R"({"block_local":true})");
    EXPECT_EQ(QVG.saveFile["account_exists"].flag(), true);
    EXPECT_EQ(QVG.saveFile["next_reward"].number(), 5);
    EXPECT_THAT(alertTexts(), ElementsAre("News|Hello|OK"));
}

TEST_F(Pipeline, AWrongSignatureChangesNothing) {
    wire.hold("");
    CallOptions<> options;
    const auto& replies = collect(options.onFinish);
    API->get_person(lifetime, options);
    const std::string before = QVG.saveFile.view().dump();

    wire.release("", HttpResponse{200, accountReply(kReplyDigest)});
    settle();
    EXPECT_EQ(replies.at(0).error, (ApiError{403, "Invalid return signature."}));
    EXPECT_FALSE(replies.at(0).data);
    EXPECT_EQ(QVG.saveFile.view().dump(), before);
    EXPECT_THAT(alertTexts(), ElementsAre("Attention!|Invalid return signature.|OK"));
}

TEST_F(Pipeline, AnUnverifiedReplyCannotTouchTheAccount) {
    wire.replace("", 200, accountReply("any"));
    EXPECT_TRUE(ask(&api_connection::graph).data);
    EXPECT_NE(QVG.saveFile["user_id"].text(), "u2");
    EXPECT_FALSE(QVG.saveFile["coins"].present() || QVG.saveFile["settings"].present());
    EXPECT_EQ(QVG.saveFile["bio"].text(), "hi");
    EXPECT_THAT(alertTexts(), ElementsAre("News|Hello|OK"));
}

TEST_F(Pipeline, WhatIsNoJsonObjectIsANetworkError) {
    const std::string deep = R"({"data":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    for (const auto& body :
         std::vector<std::string>{"", "<html>", R"({"data": {)", "7", "null", "[]", "{\"data\": \"\xff\"}", deep}) {
        EXPECT_EQ(answeredWith(body).error, ApiError::network());
    }
    wire.fail("");
    EXPECT_EQ(ask(&api_connection::get_person).error, ApiError::network());
    EXPECT_THAT(nativeAlerts(), ElementsAre("Attention!|Network error, please try again.|OK"));
    EXPECT_THAT(answeredWith(R"({"error": null})"), FieldsAre(std::nullopt, Eq(std::nullopt), _, "get_person"));

    EXPECT_TRUE(spinnerShows());
    advance(10ms);
    EXPECT_FALSE(spinnerShows());
}

// Presence decides, not truth: a false error is still an error, and false data is still data.
TEST_F(Pipeline, AnErrorOrDataThatIsThereCountsWhateverItHolds) {
    EXPECT_TRUE(answeredWith(R"({"error": false, "data": {"bio": "x"}})").error);
    EXPECT_FALSE(QVG.saveFile["bio"].present());
    EXPECT_TRUE(answeredWith(R"({"error": 0})").error);

    // False data is checked like any other, so a signed operation refuses it.
    EXPECT_EQ(answeredWith(R"({"data": false})").error->code, ApiError::kBadSignature);
    alerts.clear();

    // Only a record is a message: anything else would open an alert of default texts.
    wire.replace("", 200, R"({"data": {"special_message": "News"}})");
    EXPECT_TRUE(ask(&api_connection::graph).data);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(Pipeline, TwoErrorCodesShowAnAlert) {
    EXPECT_EQ(answeredWith(R"({"error": {"code": 400, "message": "No"}})").error, (ApiError{400, "No"}));
    EXPECT_TRUE(answeredWith(R"({"error": {"code": 406, "message": "Full"}})").error);
    EXPECT_TRUE(answeredWith(R"({"error": {"code": 499, "message": "Old"}})").error);
    EXPECT_THAT(alertTexts(),
                ElementsAre(QVG.translate("attention") + "|Full|" + QVG.translate("ok"), "Attention!|Old|Update"));

    std::vector<std::string> opened;
    native().outside.open = [&](const std::string& url) { return !opened.emplace_back(url).empty(); };
    alerts.back().onClose({AlertResult::Action::Canceled});
    alerts.back().onClose({AlertResult::Action::Clicked, 1});
    EXPECT_THAT(opened, ElementsAre(EndsWith(setup.ANDROID_PACKAGE_NAME)));
}

TEST_F(Pipeline, ARefusedCallNumberIsRepeatedFourTimesAtMost) {
    ask(&api_connection::get_person);
    QVG.saveFile.set("call_count", 1);
    wire.forgetSent();
    EXPECT_TRUE(ask(&api_connection::get_person).data);
    EXPECT_THAT(wire.sent(), SizeIs(2));

    for (int round = 0; round < 2; ++round) {
        wire.forgetSent();
        EXPECT_EQ(answeredWith(R"({"error": {"code": 409, "call_count": 41}})").error, (ApiError{409, "", 41}));
        ASSERT_THAT(wire.sent(), SizeIs(5));
        EXPECT_THAT(wire.sent().back().url, HasSubstr("call_cnt=42&"));
    }
}

TEST_F(Pipeline, CancellingStopsTheRepeatTheWatchdogAndTheSpinner) {
    wire.hold("");
    const Lifetime request = API->get_person(lifetime, {.onFinish = [](auto&) { ADD_FAILURE(); }});
    wire.release("", HttpResponse{200, R"({"error": {"call_count": 41}})"});
    settle();
    advance(10ms);
    EXPECT_TRUE(spinnerShows());

    request.end();
    EXPECT_FALSE(spinnerShows());
    wire.release();
    advance(60s);
    EXPECT_EQ(wire.probeCount, 0);
}

TEST_F(Pipeline, ACallerThatAListenerHasClosedHearsNothing) {
    const Lifetime screen = lifetime.child();
    QVG.QV_Event_coins.listen(lifetime, [&](auto) { screen.end(); });
    API->get_person(screen, {.onFinish = [](auto&) { ADD_FAILURE(); }});
    settle();
    EXPECT_FALSE(screen.alive());
}

TEST_F(Pipeline, ALostConnectionEndsOnlyTheRequestThatNoticedIt) {
    wire.hold("");
    CallOptions<> options;
    const auto& replies = collect(options.onFinish);
    API->get_person(lifetime, options);
    advance(3999ms);
    API->get_person(lifetime, options);
    EXPECT_EQ(wire.probeCount, 0);

    wire.reachable = false;
    advance(1ms);
    ASSERT_THAT(replies, SizeIs(1));
    EXPECT_EQ(replies[0].error, (ApiError{500, "network error"}));
    EXPECT_THAT(alertTexts(), ElementsAre(HasSubstr("no longer connected")));
    EXPECT_TRUE(spinnerShows());

    // The other one really reaches the probe host, and waits until its time is up.
    wire.reachable.reset();
    advance(4s);
    advance(55'998ms);
    EXPECT_THAT(replies, SizeIs(1));
    advance(1ms);
    EXPECT_EQ(replies.at(1).error, ApiError::network());
}

}  // namespace
}  // namespace tessavo
