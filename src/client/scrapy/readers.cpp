/*
 * Sends the requests to the sites and turns the replies into answers. The readers pass a request
 * to fetch, which answers a network error itself and leaves other replies to the reader's own
 * function; tt::account is the exception and sends nothing. That function sorts by status, gives a
 * usable body to a page reader and calls back. A tag or account answer holds a record, an error,
 * or neither when the reply can't be used, and ig::hashtags relies on that distinction to choose
 * its second request.
 */
#include "client/scrapy/readers.h"

#include <nlohmann/json.hpp>

#include "client/records/saved.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/url.h"
#include "framework/setup.h"
#include "platform/device/log.h"
#include "platform/loop/loop.h"
#include "platform/net/network.h"

namespace tessavo::scrapy {
namespace {

constexpr int kRecentPosts = 12;
constexpr int kRedirected = 302;
constexpr int kNotFound = 404;

bool succeeded(const HttpResponse& response) {
    // Redirects are not followed, so a 3xx status arrives here and counts as failure.
    return response.status < 300;
}

// Hands the reply to `onReply`, and a network error straight to `onAnswer`.
template <class Answer>
Lifetime fetch(const Lifetime& owner, const char* reader, HttpRequest request, Callback<const Answer&> onAnswer,
               Callback<const HttpResponse&> onReply) {
    // A redirect leads to a login page.
    request.followRedirects = false;
    return network().request(owner, request, [reader, onAnswer, onReply](const HttpResponse& response) {
        // Just one of the two callbacks runs for a reply, which keeps a reader to a single answer.
        if (!response.error) return onReply(response);
        logLine(std::string("[") + reader + "]NETWORK ERROR: " + *response.error);
        onAnswer({.error = ApiError::network()});
    });
}

std::string tagQueryUrl(const std::string& tag) {
    const Json variables{{"tag_name", urlencode_str(tag)}, {"first", kRecentPosts}, {"after", "XXXXXXXX"}};
    return setup.INSTAGRAM_WEB_URL + "/graphql/query/?" +
           url_encode_query(Json{{"query_hash", setup.INSTAGRAM_TAG_QUERY_ID}, {"variables", variables.dump()}});
}

std::string tagPageUrl(const std::string& tag) {
    return setup.INSTAGRAM_WEB_URL + "/explore/tags/" + urlencode_str(tag) + "/?__a=1";
}

Lifetime readInstagramTag(const Lifetime& owner, std::string url, const TagReading& reading, const OnAnswer& onAnswer) {
    return fetch(owner, "ig.hashtags", {std::move(url)}, onAnswer, [reading, onAnswer](const HttpResponse& response) {
        // Not found is a definite answer and yields a record, which spares ig::hashtags the second
        // request.
        if (response.status == kNotFound) return onAnswer({ig::unknownTag(reading.tag)});
        if (response.status == kRedirected) logLine("WARNING: 302 error");
        if (!succeeded(response)) return onAnswer({});
        // The time is taken when the reply arrives and not from reading, whose now ig::hashtags
        // leaves at 0.
        onAnswer({ig::readTagPage(response.body, {reading.tag, reading.restricted, loop().epochSeconds()})});
    });
}

std::optional<Account> accountOf(const HttpResponse& response, const std::string& name) {
    if (response.status == kNotFound) return ig::unknownAccount(name);
    if (!succeeded(response)) return std::nullopt;
    return ig::readAccountPage(response.body, name, loop().epochSeconds());
}

}  // namespace

Lifetime ig::hashtags(const Lifetime& owner, const std::string& tag, OnAnswer onAnswer, RestrictedTags restricted) {
    // Both requests hang on this one child, so ending the answered lifetime covers the second
    // request as well as the first.
    Lifetime read = owner.child();
    const TagReading reading{tag, std::move(restricted)};
    const OnAnswer finish = [read, onAnswer = std::move(onAnswer)](const ReaderAnswer& answer) {
        // Ended before the callback, so the caller finds the read already over.
        read.end();
        onAnswer(answer);
    };
    readInstagramTag(read, tagQueryUrl(tag), reading, [read, reading, finish](const ReaderAnswer& answer) {
        // A network error ends the read too; the page is asked for after a reply that gave neither
        // record nor error.
        if (answer.record || answer.error) return finish(answer);
        readInstagramTag(read, tagPageUrl(reading.tag), reading, finish);
    });
    return read;
}

Lifetime ig::account(const Lifetime& owner, const std::string& name, OnAnswer onAnswer) {
    HttpRequest request{.url = setup.INSTAGRAM_API_URL + "/api/v1/users/web_profile_info/?" +
                               url_encode_query(Json{{"username", name}}),
                        .headers = {{"x-ig-app-id", setup.INSTAGRAM_APP_ID}},
                        .timeout = 30s};
    return fetch(owner, "ig.account", std::move(request), onAnswer, [name, onAnswer](const HttpResponse& response) {
        const auto account = accountOf(response, name);
        if (!account) return onAnswer({});
        // The alert comes in addition to the answer: the record and identity below still reach the
        // caller.
        if (account->ageRestricted) {
            QVG.showAlert({.title = "Attention!",
                           .message = "This account can't be retrieved because it is age restricted.",
                           .buttons = {"Ok"}});
        }
        onAnswer({account->record, account->identity});
    });
}

Lifetime ig::accountSearch(const Lifetime& owner, const std::string& name,
                           Callback<const AccountSearchAnswer&> onAnswer) {
    const std::string url = setup.INSTAGRAM_WEB_URL + "/web/search/topsearch/?" +
                            url_encode_query(Json{{"query", name}, {"context", "blended"}, {"include_reel", "true"}});
    return fetch(owner, "ig:accountSearch", {url}, onAnswer, [onAnswer](const HttpResponse& response) {
        // A refused request gives an empty list without an error, so it looks the same as a search
        // without hits.
        onAnswer({succeeded(response) ? readAccountHits(response.body) : std::vector<AccountHit>()});
    });
}

Lifetime tt::hashtags(const Lifetime& owner, const std::string& tag, OnAnswer onAnswer, RestrictedTags restricted) {
    const auto onReply = [tag, restricted = std::move(restricted), onAnswer](const HttpResponse& response) {
        if (response.status == kNotFound) return onAnswer({unknownTag(tag)});
        if (!succeeded(response)) return onAnswer({});
        // Settings are read when the reply comes, so the markers in force at that moment are used
        // to find the page's state.
        onAnswer({readTagPage(response.body, {tag, restricted, loop().epochSeconds()}, saved::settings())});
    };
    return fetch(owner, "tt.hashtags", {setup.TIKTOK_WEB_URL + "/tag/" + urlencode_str(tag)}, onAnswer, onReply);
}

Lifetime tt::account(const Lifetime& owner, const std::string& /*name*/, OnAnswer onAnswer) {
    // No request checks the owner here, so it is done by hand. A search that asks for a TikTok
    // account outside the cache therefore fails at once, inside the call.
    if (owner.alive()) onAnswer({});
    return {};
}

}  // namespace tessavo::scrapy
