#pragma once

#include <string>

#include "base/json.h"

// The two digests by which the client and the server know each other, as 40 lower-case hexadecimal digits.
namespace tessavo {

// The digest of a request's fields, `call_cnt` among them.
std::string getSignature(JsonView fields);

// The digest of a reply's `data`.
std::string sign_return_data(JsonView data);

}  // namespace tessavo
