#pragma once

#include "app/results/overlay_hashtags.h"
#include "support/app_driver.h"
#include "widgets/kit/QV_FancyButton.h"

namespace tessavo {

inline SearchRecord tagRecord(std::string tag, std::optional<std::int64_t> count, bool restricted = false) {
    return {.search = std::move(tag), .exists = true, .count = count, .restricted = restricted};
}

// "t1", "t2", ...
inline std::vector<std::string> numberedTags(int count) {
    std::vector<std::string> tags;
    for (int number = 1; number <= count; ++number) tags.push_back("t" + std::to_string(number));
    return tags;
}

// A blank scene with the live client, on which a test opens result frames.
class ResultFixture : public testing::Test {
protected:
    overlay_hashtags& open(overlay_hashtags::Options options) {
        frame.clean();
        frame = openOnTop<overlay_hashtags>(app.lifetime(), std::move(options));
        frame->show();
        app.settle();
        return *frame;
    }

    [[nodiscard]] std::vector<QV_FancyButton*> bubbles() const { return app.findAll<QV_FancyButton>(); }

    [[nodiscard]] std::vector<std::string> bubbleTexts() const {
        std::vector<std::string> texts;
        for (const auto* bubble : bubbles()) texts.push_back(bubble->getText());
        return texts;
    }

    static void save(std::string_view key, std::string_view json) { QVG.saveFile.set(key, *JsonValue::parse(json)); }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    Handle<overlay_hashtags> frame;
};

}  // namespace tessavo
