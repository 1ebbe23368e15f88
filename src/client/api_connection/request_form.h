#pragma once

#include "client/api_connection/pipeline.h"

namespace tessavo {

// The call as it goes over the wire. A signed one uses up the next call number.
HttpRequest makeHttpRequest(const ApiCall& call);

// Adds the app's name, version and language to a request's fields.
void describeApp(Json& fields);

}  // namespace tessavo
