/*
 * Checks that the made-up world of the sample server is consistent: related tags exist, post
 * counts do not fall, and the same tag has the same numbers wherever it appears. The first two
 * tests call the world's functions directly. The others go through a running server and compare
 * its pages, records, graphs and pictures, or ask for the names that stand for unhappy paths.
 */
#include <QImage>
#include <set>

#include "sample/sample_fixture.h"
#include "sample/world/tags.h"
#include "sample/world/topics.h"

namespace tessavo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

TEST(SampleWorld, EveryTagHasFiftyDifferentRelativesThatExist) {
    // A mix of plain, compound, one-letter and non-Latin tags, to which the loop adds the first
    // and last tag of each list in the topics.
    std::vector<std::string> tags{"pottery", "potterylife", "travelgermany", "x", "旅行"};
    for (const auto& topic : sample::topics()) {
        for (const auto& list : topic.lists) tags.insert(tags.end(), {list.tags.front(), list.tags.back()});
    }
    for (const std::string& tag : tags) {
        const auto related = sample::relatedTags(tag);
        EXPECT_EQ(related.front(), tag);
        // The set drops duplicates, so 50 different tags are needed. The tag itself, which comes
        // first, counts as one of them.
        EXPECT_GE(std::set(related.begin(), related.end()).size(), 50) << tag;
        EXPECT_THAT(related, testing::Each(testing::Truly(sample::tagExists)));
    }
    EXPECT_THAT(sample::relatedTags("travel"), IsSupersetOf({"wanderlust", "beach"}));
    EXPECT_THAT(sample::relatedTags("travelgermany"), Contains("wanderlust"));
    EXPECT_THAT(sample::relatedTags("pottery"), Contains("potterylife"));
    EXPECT_THAT(sample::relatedTags("potterylife"), Contains("potterylover"));
    EXPECT_THAT(sample::relatedTags("mystery"), Contains("mysterylover"));
}

TEST(SampleWorld, CountsAreTheSameEverywhereAndNeverFall) {
    // An exact value ties the count to the tag and the time alone: a change to the formula shows
    // here.
    EXPECT_EQ(sample::postCount("travel", 1'800'000'000), 726'621'158);
    for (const char* tag : {"travel", "pottery", "potterylife"}) {
        // Hourly steps over 10,000,000 seconds, about 2,778 for each tag. The first fall ends the
        // test, so a broken formula does not print thousands of lines.
        for (sample::Seconds time = 1'790'000'000; time < 1'800'000'000; time += sample::kHour) {
            ASSERT_LE(sample::postCount(tag, time), sample::postCount(tag, time + sample::kHour)) << tag << time;
        }
    }
}

TEST_F(Sample, PagesRecordsAndGraphsAgree) {
    Json option = get("game/")["data"]["options"]["12"];
    const std::string tag = option["id"];
    const Json count = option["result_count"];
    Json record = get("apis/info/v2/", {{"hashtag", tag}})["data"]["searches"][0];
    Json page = fetchJson(settings.INSTAGRAM_WEB_URL + "/explore/tags/" + tag + "/?__a=1")["graphql"]["hashtag"];

    EXPECT_EQ(record["count"], count);
    EXPECT_EQ(page["edge_hashtag_to_media"]["count"], count);
    // The record gives the age of the oldest top post, the page its time. With the clock at kNoon,
    // an age of 3600 means 1,790,074,800.
    EXPECT_EQ(page["edge_hashtag_to_top_posts"]["edges"].back()["node"]["taken_at_timestamp"],
              kNoon - record["metrics"]["top"]["oldest"].get<int>());
    EXPECT_THAT(get("autocomplete/")["data"]["autocomplete"],
                Contains(Json{{"id", tag}, {"is_user", false}, {"result_count", count}}));

    Json graphs = post("graph/", {{"searches", {tag, "@mara.travel", "nosuchtag"}}})["data"]["graphs"];
    // Three searches give one graph: the account and the tag that does not exist are left out.
    ASSERT_EQ(graphs.size(), 1);
    for (const char* range : {"stats", "stats2", "stats3", "stats4", "stats5"}) {
        Json& set = graphs[0][range];
        EXPECT_EQ(set.size(), 8);
        EXPECT_EQ(set["recent_oldest"].size(), set["meta"]["amt"]);
        // Points run from the newest back, so the first one is the present time with the present
        // count.
        EXPECT_EQ(set["result_count"][0], (Json{{"x", kNoon}, {"y", count}}));
        EXPECT_EQ(set["engagement"][0]["y"], record["metrics"]["top"]["engagement"]);
    }
}

TEST_F(Sample, TheTagOfAQueryIsDecodedTwice) {
    // The first decoding gives {"tag_name":"caf%C3%A9%5Fx"}, the second turns the value into
    // café_x. The client sends the path as written, so the escapes arrive untouched.
    Json page = fetchJson(settings.INSTAGRAM_WEB_URL +
                          "/graphql/query/?variables=%7B%22tag%5Fname%22%3A%22caf%25C3%25A9%255Fx%22%7D");
    EXPECT_EQ(page["data"]["hashtag"]["name"], "café_x");
}

TEST_F(Sample, TheDocumentedNamesGiveTheUnhappyPaths) {
    const std::string tags = settings.INSTAGRAM_WEB_URL + "/explore/tags/";
    const std::string accounts = settings.INSTAGRAM_API_URL + "/api/v1/users/web_profile_info/?username=";
    const std::string videos = settings.TIKTOK_WEB_URL + "/tag/";
    // Address, status and a piece of the body. An empty piece is found in every body, so those
    // cases check the status alone. The 302 is seen as such because httplib's client does not
    // follow redirects unless told to.
    const std::tuple<std::string, int, const char*> cases[] = {
        {tags + "nosuchtag/", 404, ""},
        {tags + "restrictedtag/", 200, R"("is_top_media_only":true)"},
        {tags + "loginwall/", 302, ""},
        {accounts + "nosuchaccount", 404, ""},
        {accounts + "agerestricted", 200, R"("user":null)"},
        {accounts + "noposts", 200, R"({"count":0,"edges":[]})"},
        {videos + "nosuchtag", 404, ""},
        {videos + "%3Cscript%3E", 404, ""},
        {videos + "loginwall", 200, "Log in"},
    };
    for (const auto& [url, status, text] : cases) {
        const auto response = fetch(url);
        EXPECT_EQ(response.status, status) << url;
        EXPECT_THAT(response.body, testing::HasSubstr(text)) << url;
    }

    Json data = get("apis/info/v2/", {{"hashtag", "loginwall,bannedtag,@nosuchaccount"}})["data"];
    EXPECT_EQ(data["hashtags"].size(), 50);
    // Results stand in the order of the question, so 1 is bannedtag and 2 the missing account.
    EXPECT_EQ(data["searches"][1]["exists"], false);
    EXPECT_EQ(data["searches"][2]["exists"], false);
    EXPECT_THAT(data["settings"]["droid_restricted"], Contains("bannedtag"));
    EXPECT_TRUE(get("apis/info/v2/", {{"hashtag", "outage"}}).contains("error"));
}

TEST_F(Sample, EveryKindOfPictureDecodes) {
    Json app = fetchJson(settings.ORBISK_URL + "/orbisk/?game_name=vantu")["data"]["cross_promotions"][0];
    Json trending = fetchJson(settings.API_URL + "apis/trending/")["data"]["today"][0]["tag"];
    Json account = get("apis/info/v2/", {{"hashtag", "@mara.travel"}})["data"]["searches"][0];
    for (const std::string url : {app["card"], app["card_banner"], trending["icon"], account["profile_picture"]}) {
        // Data that does not decode gives a null image of width 0, so the width also checks the
        // decoding. A PNG is demanded, not just some known format.
        EXPECT_GE(QImage::fromData(QByteArray::fromStdString(fetch(url).body), "PNG").width(), 128) << url;
    }
}

}  // namespace
}  // namespace tessavo
