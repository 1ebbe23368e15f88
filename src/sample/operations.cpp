#include "sample/operations.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/utf8.h"
#include "sample/alerts.h"
#include "sample/feeds.h"
#include "sample/records.h"
#include "sample/world/tags.h"
#include "sample/world/topics.h"

namespace tessavo::sample {
namespace {

// The app shows the message of an error with this code.
constexpr int kShownToUser = 406;
constexpr std::size_t kMostTerms = 100;

constexpr int kCoinsForFreebie = 25;
constexpr int kCoinsForVideo = 10;
constexpr int kCoinsForGuess = 5;

constexpr const char* kSupportId = "admin";
constexpr const char* kWelcome =
    "Welcome! You are looking at sample data: every tag, account and figure is made up. What you write here stays on "
    "this computer, and nobody will answer it.";

Json replyWith(Json data) {
    return {{"data", std::move(data)}};
}

Json replyWith(const char* member, Json value) {
    return replyWith({{member, std::move(value)}});
}

std::string field(const Call& call, std::string_view name) {
    return call.fields[name].textual().value_or("");
}

// A search term as a name: in lower case, without blanks, "#" and "@".
std::string nameIn(std::string_view term) {
    std::u32string name = utf8::decode(utf8::lower(term));
    std::erase_if(name, [](char32_t c) { return c == U'#' || c == U'@' || utf8::isSpace(c); });
    return utf8::encode(name);
}

Json acknowledge(const Call&) {
    return replyWith(Json::object());
}

Json createPerson(const Call& call) {
    call.ledger.port = call.context.port;
    return acknowledge(call);
}

Json search(const Call& call) {
    const Site site = field(call, "social_site") == "tiktok" ? Site::TikTok : Site::Instagram;
    Json records = Json::array();
    for (const std::string& term : split(field(call, "hashtag"), ',')) {
        const std::string name = nameIn(term);
        if (name == kOutage) return errorReply(503, "The sample server is pretending to be down.");
        if (name.empty() || records.size() == kMostTerms) continue;
        const bool isAccount = term.find('@') != std::string::npos || field(call, "is_user") == "1";
        records.push_back(isAccount ? accountRecord(name, call.context) : tagRecord(name, site, call.context));
    }
    return replyWith(searchResult(std::move(records)));
}

bool hasHistory(const std::string& tag) {
    return tagExists(tag) && tag != kBannedTag && tag != kRestrictedTag;
}

Json graphs(const Call& call) {
    Json sets = Json::array();
    for (const JsonView entry : call.fields["searches"].items()) {
        const std::string term = entry.text().value_or("");
        if (term.starts_with('@') || !hasHistory(nameIn(term)) || sets.size() == kMostTerms) continue;
        sets.push_back(graphSet(nameIn(term), call.context.now));
    }
    return replyWith("graphs", std::move(sets));
}

Json bestTags(const Call& call) {
    return replyWith("toptags", topTags(nameIn(field(call, "scrape_id")), call.context.now));
}

Json events(const Call& call) {
    return replyWith(alertEvents(call.ledger, call.context.now));
}

Json editEvent(const Call& call) {
    // Deleting an alert, which names no state, switches it off.
    const bool enabled = call.fields["enabled"].truthy();
    if (switchAlert(call.ledger, field(call, "event_id"), enabled, call.context.now)) return events(call);
    return errorReply(404, "There is no such alert.");
}

auto sameTagAs(const std::string& tag) {
    return [lower = utf8::lower(tag)](const Tracking& tracking) { return utf8::lower(tracking.tag) == lower; };
}

Json track(const Call& call) {
    const std::string tag = field(call, "scrape_id");
    if (!hasHistory(utf8::lower(tag))) return errorReply(kShownToUser, "This hashtag can't be tracked.");
    if (std::ranges::none_of(call.ledger.tracked, sameTagAs(tag))) {
        call.ledger.tracked.push_back({.tag = tag, .since = call.context.now});
    }
    return replyWith("events", alertEvents(call.ledger, call.context.now));
}

Json untrack(const Call& call) {
    std::erase_if(call.ledger.tracked, sameTagAs(field(call, "scrape_id")));
    return replyWith("events", alertEvents(call.ledger, call.context.now));
}

Json trackedTags(const Call& call) {
    Json tags = Json::array();
    for (const Tracking& tracking : call.ledger.tracked) {
        tags.push_back(trackedTag(tracking.tag, tracking.since, call.context));
    }
    return replyWith({{"promotions", std::move(tags)}, {"events", alertEvents(call.ledger, call.context.now)}});
}

// The conversation opens with a word from the makers.
std::vector<Message>& conversation(const Call& call) {
    auto& messages = call.ledger.messages;
    if (messages.empty()) messages.push_back({.body = kWelcome, .sentAt = call.context.now - kHour});
    return messages;
}

Json inbox(const Call& call) {
    Json list = Json::array();
    for (const Message& message : conversation(call)) {
        Json entry{{"id", list.size() + 1},
                   {"sender_id", message.fromUser ? call.userId : kSupportId},
                   {"recipient_id", message.fromUser ? kSupportId : call.userId},
                   {"body", message.body},
                   {"msg_type", message.type},
                   {"sent_at", message.sentAt}};
        if (message.readAt) entry["read_at"] = *message.readAt;
        list.push_back(std::move(entry));
    }
    return replyWith("inbox", std::move(list));
}

// Whoever has read a message has seen the ones before it.
Json readMessage(const Call& call) {
    const double lastRead = call.fields["id"].numeric().value_or(0);
    int id = 0;
    for (Message& message : conversation(call)) {
        if (++id <= lastRead && !message.readAt) message.readAt = call.context.now;
    }
    return inbox(call);
}

Json sendMessage(const Call& call) {
    if (field(call, "body").empty()) return errorReply(kShownToUser, "The message is empty.");
    conversation(call).push_back({.fromUser = true,
                                  .body = field(call, "body"),
                                  .type = call.fields["msg_type"].integer().value_or(0),
                                  .sentAt = call.context.now});
    return inbox(call);
}

template <int Coins>
Json reward(const Call& call) {
    call.ledger.coins += Coins;
    return acknowledge(call);
}

// Each of the two is granted once.
Json freebie(const Call& call) {
    const bool granted =
        call.ledger.claimedFreebies.insert(field(call, "freebie_type") == "1" ? "follow" : "share").second;
    Json reply = granted ? reward<kCoinsForFreebie>(call) : acknowledge(call);
    reply["http_status"] = granted ? 201 : 200;
    return reply;
}

constexpr Operation kOperations[] = {
    {"POST", "apis/person/", Signed::Both, createPerson},
    {"GET", "apis/person/", Signed::Both, acknowledge},
    {"GET", "apis/person/events/", Signed::Request, events},
    {"POST", "apis/person/events/", Signed::Request, editEvent},
    {"POST", "apis/person/events/delete/", Signed::Request, editEvent},
    {"GET", "apis/msg/", Signed::Request, inbox},
    {"POST", "apis/msg/", Signed::Request, sendMessage},
    {"POST", "apis/msg/read/", Signed::Request, readMessage},
    {"POST", "apis/freebie/", Signed::Both, freebie},
    {"POST", "offerwall/redeem/", Signed::Both, acknowledge},
    {"POST", "apis/video/start/", Signed::Request, acknowledge},
    {"POST", "apis/video/end/", Signed::Both, reward<kCoinsForVideo>},
    {"GET", "apis/promote/", Signed::Both, trackedTags},
    {"POST", "apis/promote/", Signed::Both, track},
    {"POST", "apis/untrack/", Signed::Both, untrack},
    {"GET", "apis/info/cache/", Signed::Request, acknowledge},
    {"GET", "apis/info/v2/", Signed::Both, search},
    {"POST", "apis/info/stats/", Signed::Request, acknowledge},
    {"GET", "apis/toptags/", Signed::Both, bestTags},
    {"POST", "graph/", Signed::Request, graphs},
    {"POST", "game/", Signed::Both, reward<kCoinsForGuess>},
    {"GET", "game/", Signed::Request,
     [](const Call& call) { return replyWith("options", gameOptions(call.context.now)); }},
    {"GET", "autocomplete/", Signed::Request,
     [](const Call& call) { return replyWith("autocomplete", suggestions(call.context.now)); }},
    {"GET", "apis/trending/", Signed::Neither,
     [](const Call& call) { return replyWith("today", trendingTags(call.context)); }},
    {"GET", "igtag/", Signed::Neither, [](const Call&) { return replyWith(listCatalogue()); }},
};

}  // namespace

const Operation* findOperation(std::string_view method, std::string_view path) {
    for (const Operation& operation : kOperations) {
        if (operation.method == method && operation.path == path) return &operation;
    }
    return nullptr;
}

Json errorReply(int code, std::string_view message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

}  // namespace tessavo::sample
