#pragma once

#include "widgets/popups/overlay_input.h"

namespace tessavo {

// The input card whose header shows what is typed in a fancy font, and which reports that converted text. The owner
// puts it on the clipboard.
class overlay_inputFont : public overlay_input {
public:
    struct Options {
        std::string font = "Fancy Font";  // By name; an unknown one converts nothing.
        overlay_input::Options input = defaultInput();
    };

    explicit overlay_inputFont(Options options);

    static overlay_input::Options defaultInput();

    [[nodiscard]] std::string text() const { return field().text(); }
    [[nodiscard]] std::string fontText() const;

    using overlay_input::hide;
    void hide() override;

private:
    void onEdit() override;
    [[nodiscard]] std::string answer() const override { return fontText(); }
    void onButton(ChoiceButton& button, Choice choice) override;

    int font_;
    Handle<QV_Label> sample_;
    bool chosen_ = false;
};

}  // namespace tessavo
