#include "client/api_connection/signing.h"

#include "base/number.h"
#include "framework/setup.h"
#include "platform/net/digest.h"

namespace tessavo {
namespace {

// A value as it stands in a digest.
std::string textOf(JsonView value, const std::string& whenAbsent = "nil") {
    if (!value.present()) return whenAbsent;
    if (const auto number = value.number()) return numberText(*number);
    return value.text().value_or(value.dump());
}

}  // namespace

std::string getSignature(JsonView fields) {
    const SigningWords& words = setup.SIGNING_WORDS;
    // An absent `user_id` or `call_cnt` counts as "nil", an absent `mod5` or `mod6` as nothing,
    // and the others as their signing word.
    return sha1Hex(textOf(fields["user_id"]) + textOf(fields["mode"], words.mode) + setup.GAME_NAME +
                   textOf(fields["coins"], words.coins) + textOf(fields["amount"], words.amount) + setup.SHORTHAND() +
                   textOf(fields["mod4"], words.mod4) + textOf(fields["mod5"], "") + textOf(fields["call_cnt"]) +
                   textOf(fields["mod6"], ""));
}

std::string sign_return_data(JsonView data) {
    // A user id "7", 20 coins and no third field give "720nil" before the shorthand.
    return sha1Hex(textOf(data["user_id"]) + textOf(data["coins"]) + textOf(data[setup.REPLY_SIGNED_FIELD]) +
                   setup.SHORTHAND());
}

}  // namespace tessavo
