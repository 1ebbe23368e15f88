/*
 * Answers the app's requests against one ledger. `serve` turns away unknown, malformed or wrongly
 * signed requests before any lock is taken; `answer` then holds the mutex from the call number to
 * the signed reply, so changes happen one after another. An operation works on a draft of the
 * ledger, which replaces the real one only through `commit`. Failures travel as JSON replies, from
 * which `responseOf` takes the HTTP status.
 */
#include "sample/back_end.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/number.h"
#include "platform/net/digest.h"
#include "sample/operations.h"
#include "sample/world/tags.h"

namespace tessavo::sample {
namespace {

// A GET carries its fields in the query, all as text; a POST as a JSON object.
JsonValue fieldsOf(const Request& request) {
    if (request.method == "GET") return JsonValue(Json(request.query));
    return JsonValue::parse(request.body).value_or(JsonValue());
}

// An error's code wins over `http_status`; with neither, the status is 200.
Response responseOf(const Json& reply) {
    const JsonView view(reply);
    const auto status = view["error"]["code"].integer().value_or(view["http_status"].integer().value_or(200));
    return {.status = static_cast<int>(status), .body = view.dump()};
}

}  // namespace

// Members are initialised in the order of their declaration: `ledger_` reads the member
// `ledgerFile_`, as the parameter has been moved from, and `formerPort_` reads `ledger_`.
// Reordering them in the class would break this.
BackEnd::BackEnd(Keys keys, std::filesystem::path ledgerFile)
    : keys_(std::move(keys)),
      ledgerFile_(std::move(ledgerFile)),
      ledger_(ledgerFile_.empty() ? Ledger() : loadLedger(ledgerFile_)),
      formerPort_(ledger_.port) {}

Response BackEnd::serve(std::string_view path, const Request& request, const Context& context) {
    const Operation* operation = findOperation(request.method, path);
    if (!operation) return responseOf(errorReply(404, "There is no such operation."));
    const JsonValue fields = fieldsOf(request);
    if (!fields.view().isObject()) return responseOf(errorReply(400, "The body is not a JSON object."));
    if (operation->signatures != Signed::Neither && fields["signature"].text() != requestDigest(fields)) {
        return responseOf(errorReply(403, "Invalid signature."));
    }
    return responseOf(answer(*operation, fields, context));
}

Json BackEnd::answer(const Operation& operation, JsonView fields, const Context& context) {
    const std::scoped_lock lock(mutex_);
    const std::string userId = fields["user_id"].textual().value_or("sample-user");
    if (operation.signatures != Signed::Neither) {
        // The number is used up before the operation runs, so it stays used even if the operation
        // fails. A missing one counts as 0 and is refused.
        if (const auto last = refuseCallNumber(userId, toInteger(fields["call_cnt"].numeric().value_or(0)))) {
            Json reply = errorReply(409, "This call number has been used.");
            reply["error"]["call_count"] = *last;
            return reply;
        }
    }

    // Returning early with an error drops the draft and leaves the ledger as it was.
    Ledger draft = ledger_;
    Json reply = operation.run({fields, userId, context, draft});
    if (reply.contains("error")) return reply;
    if (!commit(std::move(draft))) return errorReply(507, "The sample server could not save the change.");
    // Comes after the commit, because the signature covers the new balance in `ledger_`.
    if (operation.signatures == Signed::Both) signReply(reply["data"], userId, context.now);
    return reply;
}

// The order of the fields and the defaults for absent ones are part of the digest, so the app has
// to build the same text.
std::string BackEnd::requestDigest(JsonView fields) const {
    const auto value = [&](const char* name, const std::string& absent = {}) {
        return fields[name].textual().value_or(absent);
    };
    return sha1Hex(value("user_id", "nil") + value("mode", keys_.words.mode) + value("game_name") +
                   value("coins", keys_.words.coins) + value("amount", keys_.words.amount) + keys_.secret +
                   value("mod4", keys_.words.mod4) + value("mod5") + value("call_cnt") + value("mod6"));
}

// Requests overtake each other, so any number is good once. A refusal gives the number after which the app goes on, and
// sets the next one aside so that two refused requests do not collide again.
std::optional<std::int64_t> BackEnd::refuseCallNumber(const std::string& userId, std::int64_t number) {
    CallNumbers& numbers = callNumbers_[userId];
    // If 5 is used and the highest, a second 5 is answered with 5 and raises the highest to 6; the
    // next refusal then gets 6.
    if (number < 1 || !numbers.used.insert(number).second) return numbers.highest++;
    numbers.highest = std::max(numbers.highest, number);
    return std::nullopt;
}

bool BackEnd::commit(Ledger changed) {
    if (changed == ledger_) return true;
    // Saved before memory changes, so after a failed save the running ledger still has its old
    // content.
    if (!ledgerFile_.empty() && !saveLedger(ledgerFile_, changed)) return false;
    ledger_ = std::move(changed);
    return true;
}

void BackEnd::signReply(Json& data, const std::string& userId, Seconds now) const {
    data["user_id"] = userId;
    data["coins"] = ledger_.coins;
    data["settings"] = {{"block_local", false}, {"droid_restricted", Json::array({kBannedTag})}};
    data[kReplySignedField] = now;
    // User "ann" with 120 coins at second 1000 signs "ann1201000" followed by the secret. The time
    // must equal the one put in the reply.
    data["signature"] = sha1Hex(fmt::format("{}{}{}{}", userId, ledger_.coins, now, keys_.secret));
}

}  // namespace tessavo::sample
