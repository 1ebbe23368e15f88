#include <nlohmann/json.hpp>

#include "client/client_fixture.h"

namespace tessavo {
namespace {

using namespace testing;
using Api = api_connection;

// Cuts every list, and TikTok's map of posts, down to its first entry, which stands for the others.
void shorten(Json& json) {
    if (json.is_array() && json.size() > 1) json.erase(json.begin() + 1, json.end());
    if (json.is_object() && json.contains("ItemModule") && json["ItemModule"].size() > 1) {
        Json& posts = json["ItemModule"];
        posts.erase(std::next(posts.begin()), posts.end());
    }
    if (!json.is_structured()) return;
    for (Json& entry : json) shorten(entry);
}

void collectPlaces(const Json& json, const Json::json_pointer& place, std::vector<Json::json_pointer>& places) {
    places.push_back(place);
    if (!json.is_structured()) return;
    for (const auto& entry : json.items()) collectPlaces(entry.value(), place / entry.key(), places);
}

// A reply's JSON, and the page around it when the JSON is embedded in one.
struct Body {
    std::string before;
    Json json;
    std::string after;

    static Body of(const std::string& body) {
        const auto start = body.find('{');
        const auto end = body.rfind('}') + 1;
        return {body.substr(0, start), Json::parse(body.substr(start, end - start)), body.substr(end)};
    }
    [[nodiscard]] std::string with(const Json& json) const { return before + json.dump() + after; }
};

// Takes real replies and damages them in one place at a time.
class DamagedReplies : public ClientFixture {
protected:
    // `ask` checks that each of them leads to exactly one `onFinish`; the sanitizers watch the rest.
    template <class Options>
    void damage(const std::string& address, Lifetime (Api::*operation)(const Lifetime&, const Options&),
                const Options& options = {}) {
        const Body good = goodReply(address, [&](const Lifetime& owner) { (*API.*operation)(owner, options); });
        std::vector<Json::json_pointer> places;
        collectPlaces(good.json, Json::json_pointer(), places);
        EXPECT_THAT(places, SizeIs(Gt(3))) << address;

        wire.replace("", 200, "{}");
        for (const auto& place : places) {
            for (const Json& wrong : {Json(), Json("x"), Json(-1e308), Json::array({nullptr}), Json::object()}) {
                Json damaged = good.json;
                damaged[place] = wrong;
                wire.replace(address, 200, good.with(damaged));
                // A new client has an empty cache.
                API.emplace();
                ask(operation, options);
            }
        }
        advance(10ms);
        EXPECT_FALSE(spinnerShows());
    }

private:
    // What the sample server answers to the request that `start` sends to `address`.
    Body goodReply(const std::string& address, const std::function<void(const Lifetime&)>& start) {
        wire.clearRules();
        wire.hold(address);
        API.emplace();
        start(OwnedLifetime());
        wire.clearRules();
        Body reply;
        network().request(lifetime, wire.sent(address).back(),
                          [&](auto& response) { reply = Body::of(response.body); });
        settle();
        shorten(reply.json);
        return reply;
    }
};

TEST_F(DamagedReplies, OfTheServerEndEveryRequestOnce) {
    ask(&Api::create_promotion, {.scrape_id = "sea"});
    ask(&Api::send_message, {.body = "Hello"});
    damage("apis/promote/", &Api::get_promotions);
    damage("apis/msg/", &Api::get_messages);
    damage("apis/trending/", &Api::get_trending);
    damage("apis/toptags/", &Api::get_toptags, {.scrape_id = "@mara"});
    damage("apis/info/v2/", &Api::aitags, {"sea"});
}

TEST_F(DamagedReplies, OfTheSitesEndEverySearchOnce) {
    damage("/graphql/query/", &Api::tags, {"sea"});
    damage("/web_profile_info/", &Api::tags, {"@mara"});
    damage("/tiktok/tag/", &Api::tiktoktags, {"sea"});
}

}  // namespace
}  // namespace tessavo
