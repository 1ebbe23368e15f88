/*
 * Turns a call into an HTTP request, with the fields as a JSON body or as a query, depending on
 * the method. Building a signed one also moves on the call number in the save record, so it should
 * be done once per attempt.
 */
#include "client/api_connection/request_form.h"

#include "client/api_connection/signing.h"
#include "client/records/writing.h"
#include "framework/QV_Globals.h"
#include "framework/QV_Utils/url.h"
#include "framework/setup.h"

namespace tessavo {
namespace {

constexpr Millis kTimeout = 60s;

std::int64_t getCallCount() {
    // Counting starts at 1, and the next number is stored before this one is used, so that
    // requests under way together differ.
    const std::int64_t count = QVG.saveFile["call_count"].integer().value_or(1);
    QVG.saveFile.set("call_count", count + 1);
    return count;
}

void add_SKS(Json& fields) {
    describeApp(fields);
    fields["call_cnt"] = getCallCount();
    // Comes last because the digest covers `call_cnt`.
    fields["signature"] = getSignature(fields);
}

bool takesBody(HttpMethod method) {
    return method == HttpMethod::Post || method == HttpMethod::Put || method == HttpMethod::Patch;
}

}  // namespace

HttpRequest makeHttpRequest(const ApiCall& call) {
    Json fields = objectFrom(call.fields);
    // Keeps a name that the caller has given, though describeApp() replaces it in a signed call.
    fields.emplace("game_name", setup.GAME_NAME);
    if (call.add_SKS) add_SKS(fields);

    HttpRequest request{.url = setup.API_URL + call.api_url,
                        .method = call.call_type,
                        .headers = {{"Content-Type", "application/json"}},
                        .timeout = kTimeout,
                        .readsJson = true};
    if (takesBody(call.call_type)) {
        request.body = JsonView(fields).dump();
    } else {
        request.url += "?" + url_encode_query(fields);
    }
    return request;
}

void describeApp(Json& fields) {
    fields["game_name"] = setup.GAME_NAME;
    fields["version"] = Setup::VERSION;
    fields["lang"] = setup.LANGUAGE.empty() ? "english" : setup.LANGUAGE;
}

}  // namespace tessavo
