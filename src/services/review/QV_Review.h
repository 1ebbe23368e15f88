#pragma once

#include "platform/outside/review_sheet.h"

namespace tessavo::QV_Review {

// Asks for a store review if the app has been opened often enough and is old enough. After the app's own alert it
// waits half a year; the system's sheet rations itself. Screens call it as `QVG.review.prompt_review()`.
void prompt_review(ReviewSheet& sheet);

}  // namespace tessavo::QV_Review
