/*
 * Answers requests for the two sites with pages built from the made-up world. `serveInstagram` and
 * `serveTikTok` choose a page by its path. The page builders deal with special names first, then
 * gather the posts, hand each its tags with `dealTags` and write both out as JSON. Nothing is kept
 * between requests: ids and captions come from `Dice` seeded by names and tags, so they repeat.
 */
#include "sample/sites.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/utf8.h"
#include "sample/pictures.h"
#include "sample/world/accounts.h"
#include "sample/world/tags.h"
#include "sample/world/topics.h"

namespace tessavo::sample {
namespace {

using Hands = std::vector<std::vector<std::string>>;

constexpr std::string_view kCaptions[] = {"Still thinking about this one.",
                                          "Today, in one picture.",
                                          "Worth the early start.",
                                          "Can't get enough of this.",
                                          "A little something from the weekend.",
                                          "New favourite."};

Response jsonPage(const Json& json) {
    return {.body = JsonView(json).dump()};
}

Response htmlPage(std::string_view body) {
    return {
        .body = fmt::format("<!DOCTYPE html><html><head><title>Sample data</title></head><body>{}</body></html>", body),
        .contentType = "text/html; charset=utf-8"};
}

Response loginPage() {
    return htmlPage("Log in to continue.");
}

// The target lies on this same server: `serveInstagram` answers its ending, `/accounts/login/`,
// with `loginPage`.
Response redirectToLogin() {
    return {.status = 302, .contentType = "text/plain", .location = "/instagram/accounts/login/"};
}

// Applies to tags and accounts alike. Callers ask this before they look a name up.
bool needsLogin(std::string_view name) {
    return name == kLoginWall || name == kOutage;
}

// Turns `%23` into `#`. A `%` without two hex digits after it, as in `100%` or `%2x`, is copied as
// it stands, because `from_chars` has to stop exactly two characters on.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        const bool escape =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escape ? static_cast<char>(byte) : text[at];
        if (escape) at += 2;
    }
    return decoded;
}

// Dropping two bits keeps the number below 2^62, so it fits a signed 64-bit integer. `index` sets
// apart the ids drawn for one subject.
std::string idOf(std::string_view subject, std::int64_t index = 0) {
    return std::to_string(Dice(subject, "id", index).next() >> 2);
}

// The last tag seeds the choice: `dealTags` gives the first tag to every post, so seeding with
// that would repeat one caption down the page. `tags` must not be empty. The tags `travel` and
// `beach` end the caption with `#travel #beach`.
std::string caption(const std::vector<std::string>& tags) {
    return fmt::format("{} #{}", Dice(tags.back()).pick(kCaptions), fmt::join(tags, " #"));
}

Json counted(std::int64_t count) {
    return {{"count", count}};
}

// Each post takes its tags off the end of `hands`.
Json postEdges(const Posts& posts, Hands& hands, Seconds now) {
    Json edges = Json::array();
    for (const Post& post : posts) {
        Json node{{"taken_at_timestamp", now - std::llround(post.age)},
                  {"edge_media_preview_like", counted(post.likes)},
                  {"edge_media_to_comment", counted(post.comments)}};
        // `hands` needs at least as many entries as `posts`, since `back` on an empty vector is
        // undefined.
        node["edge_media_to_caption"]["edges"][0]["node"]["text"] = caption(hands.back());
        hands.pop_back();
        edges.push_back({{"node", std::move(node)}});
    }
    return edges;
}

// `root` is the member under which the endpoint wraps its answer.
Response tagPage(const std::string& tag, const char* root, const Context& context) {
    if (needsLogin(tag)) return redirectToLogin();
    if (!tagExists(tag)) return notFound();

    const bool restricted = tag == kRestrictedTag;
    const Posts top = topPosts(tag, context.now);
    const Posts recent = restricted ? Posts() : recentPosts(tag, context.now);
    // One deal covers both lists, 21 posts in all: `postEdges` takes the last 9 hands for the top
    // posts, then the other 12 for the recent ones. A restricted tag has just the 9.
    Hands hands = dealTags(relatedTags(tag), top.size() + recent.size());

    Json page;
    Json& record = page[root]["hashtag"];
    // Replaces the whole record, so it has to come before the edges are added. The media edges
    // then join the count stored here.
    record = {{"name", tag},
              {"profile_pic_url", pictureUrl(context, Picture::Tag, tag)},
              {"is_top_media_only", restricted},
              {"edge_hashtag_to_media", counted(restricted ? 0 : postCount(tag, context.now))}};
    record["edge_hashtag_to_top_posts"]["edges"] = postEdges(top, hands, context.now);
    record["edge_hashtag_to_media"]["edges"] = postEdges(recent, hands, context.now);
    return jsonPage(page);
}

// The tag is percent-encoded once more inside the query's JSON.
std::string queriedTag(const Request& request) {
    // Variables that do not parse, or that lack the name, end up as an empty tag, which
    // `tagExists` turns down.
    const JsonValue variables = JsonValue::parse(request.parameter("variables")).value_or(JsonValue());
    return utf8::lower(percentDecoded(variables["tag_name"].text().value_or("")));
}

Json userRecord(const Account& account, const Context& context) {
    return {{"id", idOf(account.name)},        {"username", account.name},
            {"full_name", account.fullName},   {"profile_pic_url", pictureUrl(context, Picture::Account, account.name)},
            {"is_verified", account.verified}, {"is_private", false}};
}

Response profilePage(const std::string& name, const Context& context) {
    if (needsLogin(name)) return redirectToLogin();
    // `findAccount` has no such account either, so this test must come before it for the answer to
    // be a null user and not `notFound`.
    if (name == kAgeRestrictedAccount) return {.body = R"({"data":{"user":null},"status":"ok"})"};
    const auto account = findAccount(name);
    if (!account) return notFound();

    Hands hands = dealTags(account->tags, account->latestPosts.size());
    Json user = userRecord(*account, context);
    user["biography"] = account->bio;
    user["edge_followed_by"] = counted(account->followers);
    user["edge_follow"] = counted(account->following);
    user["edge_owner_to_timeline_media"] = {{"count", account->postCount},
                                            {"edges", postEdges(account->latestPosts, hands, context.now)}};
    return jsonPage({{"data", {{"user", std::move(user)}}}, {"status", "ok"}});
}

Response accountSearchPage(const std::string& name, const Context& context) {
    Json users = Json::array();
    // The bare name is tested first because an ending could turn a name without an account into
    // one that has it: `nosuchaccount` must find nobody, yet `nosuchaccount.travel` would be
    // found.
    if (findAccount(name)) {
        for (const char* ending : {"", ".travel", "_photography"}) {
            const auto account = findAccount(name + ending);
            // An ending can make the name too long: 20 characters leave room for `.travel` but not
            // for `_photography`.
            if (!account) continue;
            Json user = userRecord(*account, context);
            user["follower_count"] = account->followers;
            user["has_ananymous_profile_picture"] = false;
            // Positions count the users added so far, so a skipped name leaves no gap.
            users.push_back({{"position", users.size()}, {"user", std::move(user)}});
        }
    }
    return jsonPage({{"users", std::move(users)}, {"status", "ok"}});
}

Json videoItem(const Post& video, const std::vector<std::string>& tags, const std::string& cover, Seconds now) {
    Json item{{"desc", caption(tags)},
              {"createTime", std::to_string(now - std::llround(video.age))},
              {"video", {{"cover", cover}}},
              {"stats", {{"diggCount", video.likes}, {"playCount", video.views}, {"commentCount", video.comments}}}};
    for (const std::string& tag : tags) item["textExtra"].push_back({{"hashtagName", tag}});
    return item;
}

// The tag in a path that consists of `prefix` and the tag; empty for any other path.
std::string tagBelow(std::string_view prefix, std::string_view path) {
    if (!path.starts_with(prefix)) return {};
    // `/explore/tags/Travel` gives `travel`, while two names below the prefix, as in `/tag/a/b`,
    // give nothing.
    const auto steps = split(path.substr(prefix.size()), '/');
    return steps.size() == 1 ? utf8::lower(steps.front()) : std::string();
}

}  // namespace

Response serveInstagram(std::string_view path, const Request& request, const Context& context) {
    if (path == "/graphql/query/") return tagPage(queriedTag(request), "data", context);
    if (path == "/api/v1/users/web_profile_info/") {
        return profilePage(utf8::lower(request.parameter("username")), context);
    }
    if (path == "/web/search/topsearch/") return accountSearchPage(utf8::lower(request.parameter("query")), context);
    if (path == "/accounts/login/") return loginPage();
    // An unknown path yields an empty tag here, which `tagExists` rejects in `tagPage`.
    return tagPage(tagBelow("/explore/tags/", path), "graphql", context);
}

Response serveTikTok(std::string_view path, const Context& context) {
    const std::string tag = tagBelow("/tag/", path);
    if (needsLogin(tag)) return loginPage();
    if (!tagExists(tag)) return notFound();

    const Challenge challenge = challengeOf(tag, context.now);
    const Hands hands = dealTags(relatedTags(tag), challenge.videos.size());
    const std::string cover = pictureUrl(context, Picture::Tag, tag);
    Json state{{"UserModule", {{"users", Json::object()}}}};
    state["ChallengePage"]["challengeInfo"]["stats"] = {{"videoCount", challenge.videoCount},
                                                        {"viewCount", challenge.viewCount}};
    // There are as many hands as videos, so one index serves both. The id depends on the tag and
    // the index alone, so a video keeps it while its figures move with time.
    for (std::size_t index = 0; index < hands.size(); ++index) {
        state["ItemModule"][idOf(tag, static_cast<std::int64_t>(index))] =
            videoItem(challenge.videos[index], hands[index], cover, context.now);
    }
    // A tag that exists holds no "<", so it cannot end the script.
    return htmlPage(
        fmt::format(R"(<script id="SIGI_STATE" type="application/json">{}</script>)", JsonView(state).dump()));
}

}  // namespace tessavo::sample
