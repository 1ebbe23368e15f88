/*
 * Gives tests a running sample server with a data folder and a clock of its own, and helpers that
 * call it over HTTP. post and get both pass their fields through sign, which adds the user, the
 * game, a call number and the signature. The words for signing come from the server's settings, so
 * they are read again after each restart.
 */
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "platform/net/digest.h"
#include "sample/sample_server.h"
#include "support/temporary_folder.h"

namespace tessavo {

// A sample server and a caller that shares no code with the app's client.
class Sample : public testing::Test {
protected:
    // Noon in UTC: 20,718.5 days of 86,400 seconds.
    static constexpr std::int64_t kNoon = 1'790'078'400;

    Sample() { restart(); }

    // The old server is destroyed before the new one opens the same folder. The call numbers go on
    // from where they were.
    void restart() {
        server.reset();
        server.emplace(SampleServer::Options{.dataFolder = folder.path(), .now = [this] { return now.load(); }});
        settings = server->settings();
    }

    [[nodiscard]] httplib::Client connect() const {
        httplib::Client client(settings.ORBISK_URL);
        // Paths go out exactly as written, so tests can send escapes of their own.
        client.set_url_encode(false);
        client.set_tcp_nodelay(true);
        return client;
    }

    // Cuts off the length of ORBISK_URL without comparing, so the address must begin with that
    // origin.
    [[nodiscard]] std::string pathOf(const std::string& url) const { return url.substr(settings.ORBISK_URL.size()); }

    [[nodiscard]] httplib::Response fetch(const std::string& url) const {
        const auto result = connect().Get(pathOf(url));
        // Without a connection the result is an empty response, which fails the checks of the
        // caller.
        return result ? *result : httplib::Response();
    }

    [[nodiscard]] Json fetchJson(const std::string& url) const { return Json::parse(fetch(url).body); }

    // Adds the common fields, with the next call number unless `fields` has one.
    Json sign(Json fields) {
        // emplace keeps a call number that is already there, but the counter moves on all the
        // same.
        fields.emplace("call_cnt", ++calls);
        const SigningWords& words = settings.SIGNING_WORDS;
        fields["user_id"] = "me";
        fields["game_name"] = "vantu";
        fields["signature"] = sha1Hex("me" + words.mode + "vantu" + words.coins + words.amount +
                                      settings.SIGNING_SECRET + words.mod4 + fields["call_cnt"].dump());
        return fields;
    }

    Json send(const std::string& path, const Json& fields) {
        return Json::parse(connect().Post(pathOf(settings.API_URL + path), fields.dump(), "application/json")->body);
    }

    Json post(const std::string& path, const Json& fields = Json::object()) { return send(path, sign(fields)); }

    Json get(const std::string& path, const Json& fields = Json::object()) {
        const Json all = sign(fields);
        httplib::Params query;
        for (const auto& [key, value] : JsonView(all).members()) query.emplace(key, value.textual().value());
        return fetchJson(httplib::append_query_params(settings.API_URL + path, query));
    }

    TemporaryFolder folder;
    // Atomic because the server may read the time on its own threads. Like the folder, it is
    // declared before the server and so outlives it.
    std::atomic<std::int64_t> now = kNoon;
    std::optional<SampleServer> server;
    Settings settings;
    int calls = 0;
};

}  // namespace tessavo
