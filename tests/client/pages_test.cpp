/*
 * Feeds hand-built pages to the Instagram and TikTok readers and checks the records they give.
 * Helpers assemble a post, a tag record and a script element, so that each test varies just the
 * part it is about. A reader has three outcomes that must stay apart: a filled record, a record
 * saying that the tag does not exist, and no result when the page cannot be understood. Mixing up
 * the last two would report a tag as missing because of a login page.
 */
#include "client/scrapy/pages.h"

#include <fmt/core.h>

#include "client/client_fixture.h"

namespace tessavo::scrapy {
namespace {

using namespace testing;
using Pages = FrameworkFixture;

// `now` is 1000 and the sample posts are from 900, which gives the age of 100 seen in `oldest`
// throughout.
const TagReading kSea{.tag = "sea", .restricted = {"barred"}, .now = 1000};

std::string post(const std::string& caption) {
    return R"({"node": {"taken_at_timestamp": 900, "edge_media_preview_like": {"count": 10},
               "edge_media_to_comment": {"count": 2}, "video_view_count": 100,
               "edge_media_to_caption": {"edges": [{"node": {"text": ")" +
           caption + R"("}}]}}})";
}

// `top` and `recent` are the raw contents of JSON lists, so an empty string makes an empty list.
// Doubled braces are literal ones to `fmt`, and its arguments follow the order of the JSON, not
// that of the parameters.
std::string tagRecord(const std::string& top, const std::string& recent, int count = 7, bool topOnly = false) {
    return fmt::format(R"({{"hashtag": {{"profile_pic_url": "pic", "is_top_media_only": {},
                           "edge_hashtag_to_top_posts": {{"edges": [{}]}},
                           "edge_hashtag_to_media": {{"count": {}, "edges": [{}]}}}}}})",
                       topOnly, top, count, recent);
}

std::optional<SearchRecord> readInstagram(const std::string& record, const TagReading& reading = kSea) {
    return ig::readTagPage(R"({"data": )" + record + "}", reading);
}

// The same record must come out whether it sits under "data", under "graphql" or inside a script
// of an HTML page. Of the caption tags, "barred" is dropped because it is on the restricted list,
// and "sea" is listed once although both posts have it.
TEST_F(Pages, AnInstagramTagComesInThreeForms) {
    const std::string record = tagRecord(post("#sun #sea #barred"), post("#sea"));
    for (const std::string& page :
         {R"({"data": )" + record + "}", R"({"graphql": )" + record + "}",
          R"(<script>window._sharedData = {"entry_data": {"TagPage": [{"graphql": )" + record + "}]}};</script>"}) {
        EXPECT_EQ(ig::readTagPage(page, kSea).value().write().view().dump(), parsed(R"({
            "search": "sea", "is_user": false, "exists": true, "count": 7, "restricted": false,
            "profile_picture": "pic", "tags": ["sea", "sun"], "metrics": {
                "top": {"count": 1, "engagement": 109, "engagement_low": 109, "oldest": 100, "velocity": 100},
                "recent": {"count": 1, "engagement": 109, "engagement_low": 109, "oldest": 100, "velocity": 100}}})")
                                                                                 .view()
                                                                                 .dump());
    }
}

TEST_F(Pages, InstagramTagsThatShowLittle) {
    const auto topOnly = readInstagram(tagRecord(post("#a"), post("#b"), 0, true)).value();
    // Top posts only together with a count of 0 mean a restricted tag; with a count of 7 the same
    // flag does not. The recent metrics are withheld here, but the tags of the recent post are
    // still collected.
    EXPECT_EQ(topOnly.restricted, true);
    EXPECT_FALSE(topOnly.metrics.recent);
    EXPECT_THAT(topOnly.tags, ElementsAre("a", "b"));
    EXPECT_EQ(readInstagram(tagRecord(post("#a"), "", 7, true))->restricted, false);

    const auto unused = readInstagram(tagRecord("", "")).value();
    // A tag without posts still exists; it merely has no metrics.
    EXPECT_TRUE(unused.exists);
    EXPECT_EQ(unused.metrics, Metrics());

    const auto barred = readInstagram(tagRecord(post("#a"), ""), {"barred", {"barred"}, 1000}).value();
    // The searched tag is itself on the restricted list, so it is reported as not existing, with
    // count and tags cleared. The top metrics remain.
    EXPECT_FALSE(barred.exists);
    EXPECT_EQ(barred.count, 0);
    EXPECT_THAT(barred.tags, IsEmpty());
    EXPECT_TRUE(barred.metrics.top);

    // One unreadable post refuses the whole record, even beside a good one. The long run of
    // brackets checks that extreme nesting is refused without a crash.
    for (const std::string& useless : {tagRecord(post("#a"), R"({"node": {}})"), tagRecord("7", ""),
                                       std::string(R"({"hashtag": {}})"), std::string(100'000, '[')}) {
        EXPECT_FALSE(readInstagram(useless));
    }
}

// Some numbers are given as text, which the reader must accept, and the view count is too large
// for 32 bits.
constexpr auto kTikTokState = R"({"UserModule": {},
    "ChallengePage": {"challengeInfo": {"stats": {"videoCount": 5, "viewCount": "12000000000"}}},
    "ItemModule": {"1": {"createTime": "900", "stats": {}, "video": {"cover": "cover"},
                         "textExtra": [{"hashtagName": "Sun"}, {"hashtagName": "barred"}]}}})";

std::string script(const std::string& id, const std::string& content) {
    return "<script id=\"" + id + "\" type=\"application/json\">" + content + "</script>";
}

TEST_F(Pages, ATikTokStateIsFoundInEachOfItsForms) {
    const std::string state = kTikTokState;
    // The settings can replace the markers around the state. In the fifth case the end marker
    // includes the closing brace of the state itself, so that brace must still be kept or the JSON
    // would be incomplete.
    const std::vector<std::pair<std::string, ServerSettings>> cases{
        {script("__NEXT_DATA__", R"({"props": {"pageProps": )" + state + "}}"), {}},
        {script("__NEXT_DATA__", R"({"props": {}, "/@:uniqueId": )" + state + "}"), {}},
        {"window['SIGI_STATE']=" + state + ";window", {}},
        {"STATE=" + state + ";", {.scrapeMatch1 = "STATE="}},
        {"window['SIGI_STATE']=" + state + "<end>", {.scrapeMatch2 = "}<end>"}},
        {script("SIGI_STATE", state), {}},
    };
    for (const auto& [page, settings] : cases) {
        const auto record = tt::readTagPage(page, kSea, settings);
        ASSERT_TRUE(record) << page;
        EXPECT_EQ(record->count, 5);
        EXPECT_EQ(record->views, 12'000'000'000);
        EXPECT_EQ(record->profile_picture, "cover");
        // "Sun" is lowercased and "barred" is dropped.
        EXPECT_THAT(record->tags, ElementsAre("sun"));
        EXPECT_EQ(record->metrics.top->oldest, 100);
        // The recent metrics are present but blank, unlike those of a top-only Instagram tag,
        // which are absent.
        EXPECT_EQ(record->metrics.recent, PostMetrics());
    }
}

TEST_F(Pages, OnlyATikTokStateCanSayThatATagDoesNotExist) {
    const auto read = [](const std::string& state) { return tt::readTagPage(script("SIGI_STATE", state), kSea); };
    // A state with users but no `ItemModule` says that the tag does not exist. An empty
    // `ItemModule` is enough to make it exist.
    EXPECT_FALSE(read(R"({"UserModule": {}})").value().exists);
    EXPECT_TRUE(read(R"({"UserModule": {}, "ItemModule": {}})").value().exists);

    EXPECT_FALSE(tt::readTagPage("<html>Log in</html>", kSea));
    EXPECT_FALSE(tt::readTagPage("['SIGI_STATE']={", kSea));
    // A broken `__NEXT_DATA__` fails the page; the reader does not fall back to the good state
    // beside it.
    EXPECT_FALSE(tt::readTagPage(script("SIGI_STATE", kTikTokState) + script("__NEXT_DATA__", "broken"), kSea));
    EXPECT_FALSE(read(R"({"UserModule": {}, "ItemModule": {"1": {"createTime": 1, "stats": {}}}})"));
    EXPECT_FALSE(read(R"({"UserModule": {}, "ItemModule": {}, "ChallengePage": {"challengeInfo": {}}})"));
    // None of the refusals so far is logged. The error is kept for a state that parses but has
    // none of the expected modules.
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_FALSE(read(R"({"other": 1})"));
    EXPECT_THAT(logged, ElementsAre(StartsWith("ERROR: serviceInfo:parseInfo")));
}

TEST_F(Pages, AnAccountHasItsCountsAndItsTags) {
    const auto read = [](const std::string& posts) {
        return ig::readAccountPage(R"({"data": {"user": {"username": "mara", "id": "42", "biography": null,
            "is_verified": true, "edge_followed_by": {"count": 3}, "edge_follow": {"count": "2"},
            "edge_owner_to_timeline_media": {"count": 1, "edges": [)" +
                                       posts + "]}}}}",
                                   "mara", 1000);
    };
    const Account account = read(post("#sea")).value();
    EXPECT_THAT(account.record.tags, ElementsAre("sea"));
    // An account's posts count as recent, so the top metrics stay empty. The last three numbers
    // are followers, followed accounts and posts; the 2 arrives as text.
    EXPECT_EQ(account.record.metrics, (Metrics{{}, PostMetrics{1, 109, 109, 100, 100}, 3, 2, 1}));
    EXPECT_EQ(account.record.is_verified, true);
    EXPECT_EQ(account.identity.ig_id, "42");

    // An account without posts is still valid and just lacks recent metrics, whereas a post
    // without its fields refuses the account.
    EXPECT_FALSE(read("").value().record.metrics.recent);
    EXPECT_FALSE(read("{}"));
    EXPECT_FALSE(ig::readAccountPage(R"({"data": {"user": {}}})", "mara", 1000));
    EXPECT_FALSE(ig::readAccountPage(R"({"status": "fail"})", "mara", 1000));
}

}  // namespace
}  // namespace tessavo::scrapy
