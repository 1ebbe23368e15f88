#include "client/api_connection/api_connection.h"
#include "client/api_connection/request_form.h"
#include "client/records/reading.h"
#include "client/records/saved.h"
#include "client/records/writing.h"
#include "framework/setup.h"
#include "platform/device/device.h"

namespace tessavo {
namespace {

using enum HttpMethod;

constexpr int kVideoId = 999;

// How far an operation goes to be sure of who is talking.
enum class Trust { Unsigned, Signed, Verified };
using enum Trust;

struct Operation {
    const char* name;
    HttpMethod method;
    const char* path;
    Trust trust;
};

OnFinish<> readingData(const OnFinish<>& onFinish) {
    return onFinish;
}

template <class Data>
OnFinish<> readingData(const OnFinish<Data>& onFinish) {
    return [onFinish](const ApiReply<>& reply) {
        onFinish({reply.error, readRecord<Data>(reply.data.value_or(JsonValue())), reply.http_status, reply.apiName});
    };
}

// The call as it stands; options without `activity_indicator` belong to an operation that never shows the spinner.
template <class Options>
ApiCall bareCall(const Operation& operation, const Options& options, Json fields) {
    ApiCall call{.func_name = operation.name,
                 .api_url = operation.path,
                 .call_type = operation.method,
                 .add_SKS = operation.trust != Unsigned,
                 .verify_return = operation.trust == Verified,
                 .activity_indicator = false,
                 .onFinish = readingData(options.onFinish)};
    if constexpr (requires { options.activity_indicator; }) call.activity_indicator = options.activity_indicator;
    if (!call.add_SKS) describeApp(fields);
    call.fields = JsonValue(std::move(fields));
    return call;
}

// The call in the name of the user.
template <class Options>
ApiCall call(const Operation& operation, const Options& options, Json fields = Json::object()) {
    put(fields, "user_id", QVG.saveFile.typed("user_id"));
    return bareCall(operation, options, std::move(fields));
}

// The server takes these flags as a 1 that is there or not.
std::optional<int> oneIf(bool flag) {
    return flag ? std::optional(1) : std::nullopt;
}

}  // namespace

Lifetime api_connection::create_person(const Lifetime& owner, const CreatePersonOptions& options) {
    Json fields{{"device_type", device().platformName()}, {"app_store", storeName(setup.DEVICE_STORE)}};
    put(fields, "user_id", options.user_id);
    put(fields, "game_thrive_id", options.game_thrive_id);
    return api_call(owner, bareCall({"create_person", Post, "apis/person/", Verified}, options, std::move(fields)));
}

Lifetime api_connection::get_person(const Lifetime& owner, const CallOptions<>& options) {
    return api_call(owner, call({"get_person", Get, "apis/person/", Verified}, options));
}

Lifetime api_connection::get_tags(const Lifetime& owner, const SearchOptions& options, TagSource source) {
    Json fields{{"hashtag", options.hashtag}};
    if (options.forceServer) fields["forceServer"] = true;
    if (source != TagSource::Instagram) fields["social_site"] = source == TagSource::TikTok ? "tiktok" : "instagram";
    put(fields, "use_ai", oneIf(source == TagSource::Ai));
    put(fields, "is_user", oneIf(options.is_user));
    put(fields, "update_username", oneIf(options.update_username));
    return api_call(owner, call({"get_tags", Get, "apis/info/v2/", Verified}, options, std::move(fields)));
}

Lifetime api_connection::search_stats(const Lifetime& owner, const SearchStatsOptions& options) {
    Json fields{{"searches", Json::array()}};
    for (const SearchRecord& record : options.searches) fields["searches"].push_back(record.write().view().raw());
    put(fields, "update_username", oneIf(options.update_username));
    return api_call(owner, call({"search_stats", Post, "apis/info/stats/", Signed}, options, std::move(fields)));
}

Lifetime api_connection::get_info_cache(const Lifetime& owner, const FreeCallOptions& options) {
    const Operation operation{"get_info_cache", Get, "apis/info/cache/", Signed};
    return api_call(owner, call(operation, options, objectFrom(options.fields)));
}

Lifetime api_connection::autocomplete(const Lifetime& owner, const CallOptions<AutocompleteData>& options) {
    return api_call(owner, call({"autocomplete", Get, "autocomplete/", Signed}, options));
}

Lifetime api_connection::get_trending(const Lifetime& owner, const QuietCallOptions<TrendingData>& options) {
    return api_call(owner, call({"get_trending", Get, "apis/trending/", Unsigned}, options));
}

Lifetime api_connection::hashtags(const Lifetime& owner, const CallOptions<ListCatalogue>& options) {
    return api_call(owner, call({"hashtags", Get, "igtag/", Unsigned}, options));
}

Lifetime api_connection::graph(const Lifetime& owner, const GraphOptions& options) {
    return api_call(owner, call({"graph", Post, "graph/", Signed}, options, {{"searches", options.searches}}));
}

Lifetime api_connection::get_toptags(const Lifetime& owner, const TopTagsOptions& options) {
    return api_call(owner, call({"get_toptags", Get, "apis/toptags/", Verified}, options,
                                {{"scrape_id", options.scrape_id}, {"use_cache", options.use_cache ? 1 : 0}}));
}

Lifetime api_connection::create_promotion(const Lifetime& owner, const CreatePromotionOptions& options) {
    return api_call(owner, call({"create_promotion", Post, "apis/promote/", Verified}, options,
                                {{"scrape_id", options.scrape_id}, {"set_events", options.set_events}}));
}

Lifetime api_connection::get_promotions(const Lifetime& owner, const CallOptions<PromotionsData>& options) {
    return api_call(owner, call({"get_promotions", Get, "apis/promote/", Verified}, options));
}

Lifetime api_connection::delete_promotion(const Lifetime& owner, const DeletePromotionOptions& options) {
    const Operation operation{"delete_promotion", Post, "apis/untrack/", Verified};
    return api_call(owner, call(operation, options, {{"scrape_id", options.scrape_id}}));
}

Lifetime api_connection::get_events(const Lifetime& owner, const CallOptions<AlertEvents>& options) {
    return api_call(owner, call({"get_events", Get, "apis/person/events/", Signed}, options));
}

Lifetime api_connection::edit_event(const Lifetime& owner, const EditEventOptions& options) {
    Json fields{{"enabled", options.enabled}};
    put(fields, "event_id", options.event_id);
    return api_call(owner, call({"edit_event", Post, "apis/person/events/", Signed}, options, std::move(fields)));
}

Lifetime api_connection::delete_event(const Lifetime& owner, const FreeCallOptions& options) {
    const Operation operation{"delete_event", Post, "apis/person/events/delete/", Signed};
    return api_call(owner, call(operation, options, objectFrom(options.fields)));
}

std::optional<api_connection::Promoted> api_connection::getIfPromoted(std::string_view tag) {
    auto tracked = saved::promotions();
    for (std::size_t index = 0; index < tracked.size(); ++index) {
        if (tracked[index].is(tag)) return Promoted{std::move(tracked[index]), index};
    }
    return std::nullopt;
}

Lifetime api_connection::get_messages(const Lifetime& owner, const CallOptions<InboxData>& options) {
    return api_call(owner, call({"get_messages", Get, "apis/msg/", Signed}, options));
}

Lifetime api_connection::read_message(const Lifetime& owner, const ReadMessageOptions& options) {
    Json fields = Json::object();
    put(fields, "id", options.id);
    return api_call(owner, call({"read_message", Post, "apis/msg/read/", Signed}, options, std::move(fields)));
}

Lifetime api_connection::send_message(const Lifetime& owner, const SendMessageOptions& options) {
    Json fields{{"recipient", options.recipient}, {"body", options.body}, {"msg_type", options.msg_type}};
    put(fields, "id", options.id);
    put(fields, "subject", options.subject);
    return api_call(owner, call({"send_message", Post, "apis/msg/", Signed}, options, std::move(fields)));
}

Lifetime api_connection::game(const Lifetime& owner, const CallOptions<GameData>& options) {
    return api_call(owner, call({"game", Get, "game/", Signed}, options));
}

Lifetime api_connection::gameGuess(const Lifetime& owner, const CallOptions<>& options) {
    return api_call(owner, call({"gameGuess", Post, "game/", Verified}, options));
}

Lifetime api_connection::freebie(const Lifetime& owner, const FreebieOptions& options) {
    Json fields = Json::object();
    put(fields, "freebie_type", oneIf(options.freebie_type == FreebieType::FollowedBrand));
    return api_call(owner, call({"freebie", Post, "apis/freebie/", Verified}, options, std::move(fields)));
}

Lifetime api_connection::reward_SSA(const Lifetime& owner, const FreeCallOptions& options) {
    const Operation operation{"reward_SSA", Post, "offerwall/redeem/", Verified};
    return api_call(owner, call(operation, options, objectFrom(options.fields)));
}

Lifetime api_connection::video_start(const Lifetime& owner, const QuietCallOptions<>& options) {
    return api_call(owner, call({"video_start", Post, "apis/video/start/", Signed}, options, {{"video_id", kVideoId}}));
}

Lifetime api_connection::video_end(const Lifetime& owner, const QuietCallOptions<>& options) {
    return api_call(owner, call({"video_end", Post, "apis/video/end/", Verified}, options, {{"video_id", kVideoId}}));
}

}  // namespace tessavo
