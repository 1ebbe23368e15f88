#pragma once

#include "client/api_connection/reply_data.h"
#include "client/api_reply.h"

// The options of the operations: the request's own fields, of which an absent one is not sent, then whether the
// spinner shows meanwhile, then `onFinish`.
namespace tessavo {

// For an operation without fields of its own.
template <class Data = JsonValue>
struct CallOptions {
    bool activity_indicator = true;
    OnFinish<Data> onFinish;
};

// For one that has no fields and never shows the spinner.
template <class Data = JsonValue>
struct QuietCallOptions {
    OnFinish<Data> onFinish;
};

// For one that sends whatever the caller gives.
struct FreeCallOptions {
    JsonValue fields;
    bool activity_indicator = true;
    OnFinish<> onFinish;
};

struct CreatePersonOptions {
    std::optional<std::string> user_id;
    // The push service's id of this install.
    std::optional<std::string> game_thrive_id;
    bool activity_indicator = true;
    OnFinish<> onFinish;
};

struct EditEventOptions {
    // The `id` of an `AlertSwitch`.
    JsonValue event_id;
    bool enabled = true;
    bool activity_indicator = true;
    // The data holds only `current`.
    OnFinish<AlertEvents> onFinish;
};

struct ReadMessageOptions {
    JsonValue id;
    bool activity_indicator = true;
    OnFinish<InboxData> onFinish;
};

struct SendMessageOptions {
    std::string recipient = "admin";
    // The message that this one answers.
    JsonValue id;
    std::optional<std::string> subject;
    std::string body;
    MessageType msg_type = MessageType::Conversation;
    bool activity_indicator = true;
    OnFinish<InboxData> onFinish;
};

// What the user has done for a reward.
enum class FreebieType { SharedApp, FollowedBrand };

struct FreebieOptions {
    // The reply's `http_status` when the reward was granted.
    static constexpr int kGranted = 201;

    FreebieType freebie_type = FreebieType::SharedApp;
    bool activity_indicator = true;
    OnFinish<> onFinish;
};

struct CreatePromotionOptions {
    // The tag without "#".
    std::string scrape_id;
    // Has the server set up the tag's alert switches.
    bool set_events = true;
    bool activity_indicator = true;
    OnFinish<PromotionsData> onFinish;
};

struct DeletePromotionOptions {
    std::string scrape_id;
    bool activity_indicator = true;
    OnFinish<PromotionsData> onFinish;
};

// A search never shows the spinner.
struct SearchOptions {
    // Terms separated by ","; one that begins with "@" is an account.
    std::string hashtag;
    // Skips the readers on the device.
    bool forceServer = false;
    // Tell the server that the search looks an account up, and that it is the user's own.
    bool is_user = false;
    bool update_username = false;
    OnFinish<SearchResult> onFinish;
};

// Where the server takes a search's tags from.
enum class TagSource { Instagram, TikTok, Ai };

struct SearchStatsOptions {
    std::vector<SearchRecord> searches;
    bool update_username = false;
    OnFinish<> onFinish;
};

struct GraphOptions {
    std::vector<std::string> searches;
    bool activity_indicator = true;
    OnFinish<GraphData> onFinish;
};

struct TopTagsOptions {
    // "@" and the account's name.
    std::string scrape_id;
    bool use_cache = false;
    bool activity_indicator = true;
    OnFinish<TopTagsData> onFinish;
};

}  // namespace tessavo
