#pragma once

#include "base/lifetime.h"
#include "platform/outside/review_sheet.h"

namespace tessavo {

// A second review prompt, which counts the starts and resumes by itself from the moment that it is made, and asks at
// most once in 120 days.
class QV_SmartReview {
public:
    explicit QV_SmartReview(ReviewSheet& sheet);

    // With `priority`, it does not wait for the count of opens.
    void smart_prompt(bool priority = false);

private:
    ReviewSheet& sheet_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
