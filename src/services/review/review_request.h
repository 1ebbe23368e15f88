#pragma once

#include "platform/outside/review_sheet.h"

namespace tessavo {

enum class ReviewWay { SystemSheet, OwnAlert };

// Asks the user for a store review now, and logs what came of it. When to ask is the business of the two prompts.
ReviewWay requestReview(ReviewSheet& sheet);

}  // namespace tessavo
