#include "client/client_fixture.h"

namespace tessavo {
namespace {

using namespace testing;

constexpr auto kTagQuery = "/graphql/query/";
constexpr auto kTagPage = "/explore/tags/";
constexpr auto kServerSearch = "apis/info/v2/";
constexpr auto kStats = "apis/info/stats/";

class Search : public ClientFixture {
protected:
    SearchResult instagram(std::string text) { return ask(&api_connection::tags, {std::move(text)}).data.value(); }
    SearchResult tiktok(std::string text) { return ask(&api_connection::tiktoktags, {std::move(text)}).data.value(); }

    // Starts a search whose replies go to `replies`.
    Lifetime start(std::string text) {
        return API->tags(lifetime, {.hashtag = std::move(text), .onFinish = [this](auto& r) { replies.push_back(r); }});
    }

    std::vector<ApiReply<SearchResult>> replies;
};

TEST_F(Search, TermsAreReadOnTheDeviceAndReportedToTheServer) {
    const auto reply = ask(&api_connection::tags, {.hashtag = "Travel,, new york ,@Mara", .update_username = true});
    EXPECT_EQ(reply.apiName, "");
    const SearchResult& result = reply.data.value();
    EXPECT_THAT(result.searches,
                ElementsAre(Field(&SearchRecord::search, "travel"), Field(&SearchRecord::search, "newyork"),
                            AllOf(Field(&SearchRecord::search, "mara"), Field(&SearchRecord::is_user, true))));
    EXPECT_THAT(result.searches, Each(Field(&SearchRecord::exists, true)));
    EXPECT_THAT(result.hashtags, SizeIs(50));
    EXPECT_THAT(wire.sent(kServerSearch), IsEmpty());
    EXPECT_THAT(wire.sent("username=mara").at(0).headers, ElementsAre(Pair("x-ig-app-id", "508127064281530")));

    const JsonValue stats = parsed(wire.sent(kStats).at(0).body);
    EXPECT_EQ(stats["update_username"].integer(), 1);
    EXPECT_EQ(stats["searches"].at(2)["metrics"]["followers"].integer(), result.searches[2].metrics.followers.value());
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_FALSE(spinnerShows());
}

TEST_F(Search, ListsAreMergedInTheOrderOfArrival) {
    wire.hold(kTagQuery);
    start("dog,coffee");
    for (const auto* tag : {"coffee", "dog"}) {
        wire.release(tag);
        settle();
    }
    const SearchResult& result = replies.at(0).data.value();
    EXPECT_EQ(result.searches.at(0).search, "dog");
    EXPECT_EQ(result.hashtags.at(0), result.searches.at(1).tags.at(0));
    EXPECT_EQ(result.hashtags.at(1), result.searches.at(0).tags.at(0));
}

TEST_F(Search, TheCacheServesATermForTenMinutes) {
    const auto first = instagram("sea");
    advance(599s);
    EXPECT_FALSE(start("SEA").alive());
    EXPECT_EQ(replies.at(0).data.value().hashtags, first.hashtags);
    EXPECT_THAT(wire.sent(kTagQuery), SizeIs(1));
    EXPECT_THAT(wire.sent(kStats), SizeIs(2));

    EXPECT_TRUE(tiktok("sea").searches.at(0).views);
    EXPECT_THAT(wire.sent(kStats), SizeIs(2));

    advance(1s);
    instagram("sea");
    EXPECT_THAT(wire.sent(kTagQuery), SizeIs(2));
    EXPECT_EQ(API->getCache("Sea")->timestamp, kStartTime + 600);

    wire.replace("username=mara", 200, R"({"data": {"user": {"username": "Mara", "edge_followed_by": {},
                                           "edge_follow": {}, "edge_owner_to_timeline_media": {"edges": []}}}})");
    instagram("@MARA");
    const scrapy::CacheEntry& account = *API->getCache("@mara");
    EXPECT_THAT(account.record, AllOf(Field(&SearchRecord::search, "mara"), Field(&SearchRecord::is_user, true)));
    EXPECT_EQ(account.identity.value().username, "Mara");
}

TEST_F(Search, AUselessReplyIsRetriedOnceAndANetworkErrorIsNot) {
    wire.replace(kTagQuery, 200, "<html>");
    EXPECT_TRUE(instagram("my_été").searches.at(0).exists);
    EXPECT_THAT(wire.sent(kTagQuery).at(0).url, HasSubstr("my%255F%25C3%25A9t%25C3%25A9"));
    EXPECT_THAT(wire.sent(kTagPage).at(0).url, EndsWith("/my%5F%C3%A9t%C3%A9/?__a=1"));
    EXPECT_THAT(wire.sent(kServerSearch), IsEmpty());

    wire.fail(kTagQuery);
    instagram("sea");
    EXPECT_THAT(wire.sent(kTagPage), SizeIs(1));
    EXPECT_THAT(logged, ElementsAre(StartsWith("[ig.hashtags]NETWORK ERROR: "), "WARNING: Failover to server"));
}

TEST_F(Search, WhatTheSitesDoNotKnowNeedsNoServer) {
    ask(&api_connection::get_person);
    EXPECT_THAT(instagram("nosuchtag,bannedtag,@nosuchaccount,@agerestricted").searches,
                Each(Field(&SearchRecord::exists, false)));
    EXPECT_THAT(tiktok("nosuchtag,bannedtag").searches, Each(Field(&SearchRecord::exists, false)));
    EXPECT_THAT(instagram(" , ").searches, IsEmpty());
    EXPECT_THAT(wire.sent(kTagPage), IsEmpty());
    EXPECT_THAT(wire.sent(kServerSearch), IsEmpty());
    EXPECT_THAT(alertTexts(),
                ElementsAre("Attention!|This account can't be retrieved because it is age restricted.|Ok"));
}

TEST_F(Search, FailedTermsSendTheWholeTextToTheServerOnce) {
    wire.hold("%22late%22");
    wire.replace(kServerSearch, 200, R"({"error": {"code": 503}})");
    start("loginwall,@loginwall,late");
    settle();
    EXPECT_THAT(logged, Contains("WARNING: 302 error").Times(2));
    EXPECT_THAT(wire.sent(kServerSearch),
                ElementsAre(Field(&HttpRequest::url, HasSubstr("hashtag=loginwall%2C%40loginwall%2Clate&"))));
    EXPECT_FALSE(API->getCache("loginwall"));

    wire.release();
    settle();
    EXPECT_TRUE(API->getCache("late"));
    EXPECT_THAT(replies, ElementsAre(Field(&ApiReply<SearchResult>::apiName, "get_tags")));
}

TEST_F(Search, TheServersRecordsAreCachedButAnAccountNeverAnswersATag) {
    const auto fromServer = tiktok("loginwall,@mara");
    EXPECT_THAT(wire.sent(kServerSearch).at(0).url, HasSubstr("social_site=tiktok"));
    wire.forgetSent();
    EXPECT_EQ(tiktok("loginwall").hashtags, fromServer.searches.at(0).tags);
    EXPECT_THAT(wire.sent(), IsEmpty());

    scrapy::Searcher searcher;
    searcher.addToCache(scrapy::Site::Instagram, {{{.search = "mara", .is_user = true}}});
    searcher.getTags(lifetime, "mara", {});
    EXPECT_THAT(wire.sent(kTagQuery), SizeIs(1));
}

TEST_F(Search, CancellingStopsTheRetryAndTheFallback) {
    for (const auto* stage : {kTagQuery, kTagPage, kServerSearch}) {
        wire.clearRules();
        wire.hold(stage);
        const Lifetime search = start("loginwall");
        settle();
        search.end();
        EXPECT_EQ(loop().timerCount(), 0) << stage;
    }
    EXPECT_THAT(replies, IsEmpty());
}

TEST_F(Search, SomeSearchesGoStraightToTheServer) {
    EXPECT_THAT(ask(&api_connection::aitags, {"sea"}).data.value().hashtags, Not(IsEmpty()));
    ask(&api_connection::tags, {.hashtag = "@mara", .forceServer = true, .is_user = true});
    QVG.saveFile.set("settings", parsed(R"({"block_local": true})"));
    EXPECT_TRUE(tiktok("sea").searches.at(0).exists);

    EXPECT_THAT(wire.sent(), ElementsAre(Field(&HttpRequest::url, HasSubstr("social_site=instagram&use_ai=1")),
                                         Field(&HttpRequest::url, ContainsRegex("forceServer=true.*&is_user=1")),
                                         Field(&HttpRequest::url, HasSubstr("social_site=tiktok"))));
}

TEST_F(Search, AccountsCanBeLookedUpByName) {
    Callback<const scrapy::AccountSearchAnswer&> onAnswer;
    const auto& answers = collect(onAnswer);
    scrapy::ig::accountSearch(lifetime, "mara", onAnswer);
    settle();
    const scrapy::AccountHit& hit = answers.at(0).hits.at(0);
    EXPECT_THAT(hit.identity.id, HasSubstr("mara"));
    EXPECT_TRUE(hit.position && hit.record.metrics.followers && hit.record.profile_picture);
}

}  // namespace
}  // namespace tessavo
