#pragma once

#include <string>

#include "platform/device/log.h"

namespace tessavo {

// The system's own sheet for rating an app.
class ReviewSheet {
public:
    virtual ~ReviewSheet() = default;

    // Such as "17.5.1". Old systems have no sheet.
    [[nodiscard]] virtual std::string systemVersion() const = 0;
    // The system decides whether the sheet really shows, and does not tell.
    virtual void request() = 0;
};

// A desktop has no such sheet, so a request is only noted.
class LocalReviewSheet final : public ReviewSheet {
public:
    [[nodiscard]] std::string systemVersion() const override { return {}; }
    void request() override { logLine("The review sheet was requested"); }
};

}  // namespace tessavo
