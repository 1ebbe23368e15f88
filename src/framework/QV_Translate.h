#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace tessavo {

// The texts of one language, looked up by key.
class QV_Translate {
public:
    // Loads the English file. No language is current before `setLanguage`.
    QV_Translate();

    // Takes a name such as "spanish". When its file does not load, the current language stays.
    void setLanguage(std::string_view language);

    // The language's name as its file gives it.
    [[nodiscard]] const std::string& language() const { return language_; }

    // A key without a text is logged and stands for itself; there is no fallback to English.
    [[nodiscard]] std::string translate(std::string_view key, bool forceEnglish = false) const;

private:
    std::string language_;
    JsonValue english_;
    JsonValue current_;
};

}  // namespace tessavo
