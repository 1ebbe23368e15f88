#include "client/api_connection/api_connection.h"

#include <fmt/core.h>

#include "client/api_connection/reply_effects.h"
#include "client/records/writing.h"
#include "platform/device/log.h"
#include "platform/device/native.h"

namespace tessavo {
namespace {

constexpr auto kTestUser = "api_self_test";

// How the calls of the self-test went.
struct Tally {
    int passed = 0;
    int failedWith500 = 0;
    int failedOtherwise = 0;

    void count(const ApiReply<>& reply) {
        ++(!reply.error ? passed : reply.error->code == ApiError::kNetwork ? failedWith500 : failedOtherwise);
    }
};

}  // namespace

api_connection::api_connection() {
    QVG.API = this;
}

api_connection::~api_connection() {
    lifetime().end();
    if (QVG.API == this) QVG.API = nullptr;
}

Lifetime api_connection::check_for_connection(const Lifetime& owner) {
    return test_connection(owner, [](bool reachable) {
        if (reachable) return;
        native().showAlert(kAttention, "You need an active internet connection to use this app.", {"Exit App"},
                           [](int button) {
                               if (button == 1) native().requestExit();
                           });
    });
}

Lifetime api_connection::testAPIS(const Lifetime& owner) {
    Lifetime test = owner.child();
    // The replies are not verified, since that would put the test user's id and coins in place of the real ones.
    const auto ask = [this, test](const char* name, HttpMethod method, OnFinish<> onFinish) {
        api_call(test, {.func_name = name,
                        .api_url = "apis/person/",
                        .call_type = method,
                        .verify_return = false,
                        .fields = JsonValue(Json{{"user_id", kTestUser}}),
                        .onFinish = std::move(onFinish)});
    };
    ask("create_person", HttpMethod::Post, [ask, test](const ApiReply<>& created) {
        ask("get_person", HttpMethod::Get, [created, test](const ApiReply<>& fetched) {
            Tally tally;
            tally.count(created);
            tally.count(fetched);
            logLine(fmt::format("testAPIS: {} passed, {} failed with 500, {} failed otherwise", tally.passed,
                                tally.failedWith500, tally.failedOtherwise));
            test.end();
        });
    });
    return test;
}

}  // namespace tessavo
