#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "sample/exchange.h"
#include "sample/ledger.h"

namespace tessavo::sample {

// A request to the back end that has passed its checks.
struct Call {
    JsonView fields;
    std::string userId;
    Context context;
    // What an operation changes here is saved before the reply leaves, unless the reply is an error.
    Ledger& ledger;
};

// Which side of an exchange carries a signature. A signed reply also carries the account's fields.
enum class Signed { Neither, Request, Both };

struct Operation {
    std::string_view method;
    std::string_view path;
    Signed signatures;
    // Gives the whole reply: an object with `data` or `error`.
    Json (*run)(const Call&);
};

// Null when there is none. `path` is what follows the back end's base address.
const Operation* findOperation(std::string_view method, std::string_view path);

Json errorReply(int code, std::string_view message);

}  // namespace tessavo::sample
