#pragma once

#include "framework/ScreenObject.h"
#include "platform/input/text_field.h"

namespace tessavo {

// A label that a tap turns into a text field. From the second character on, a button comes in at the right; that
// button and the return key submit, and a touch anywhere else brings the label back. Every input event of the field is
// also announced as `QV_Event_keyboard`.
class SearchField : public ScreenObject {
public:
    // The field's text while it is open; else the label's, which may be the placeholder.
    [[nodiscard]] std::string getText() const { return isOpen() ? field_.text() : labelText_; }
    // Into the field while it is open, else into the label, where an empty text shows the placeholder.
    void setText(const std::string& text);
    // Opens the field and gives it the keyboard.
    void setFocus();
    // The field has no hidden state; this only prints.
    void hide() const { print("hide"); }
    [[nodiscard]] bool isOpen() const { return field_.isVisible(); }

protected:
    static constexpr double kFontSize = 28;

    struct Style {
        double width = QV_Defaults.ScreenWidth;
        double height = 60;
        std::string placeholder;
        Color placeholderColor = setup.COLOR_SUBTEXT;
        Align labelAlign = Align::Left;
        std::optional<double> labelWidth;  // Beyond this the label ends in "..."; the field's width when left out.
        std::string buttonText;
        bool showsUnsubmittedText = true;  // Else a field that is just left brings back the label as it was.
        Callback<const std::string&> goSearch;
        Callback<const InputEvent&> onKeyboard;
    };

    SearchField(std::string_view className, Style style);

    [[nodiscard]] Shape& background() const { return background_; }
    // Ornaments go into these two layers. The first stays in place under the button; the second slides with the field.
    [[nodiscard]] Group& fixedLayer() const { return fixedLayer_; }
    [[nodiscard]] Group& slidingLayer() const { return slidingLayer_; }

    virtual void onOpened() {}
    virtual void onClosed() {}
    // The button has begun to come in.
    virtual void onExpand() {}
    // The button's place was tapped while there was no button.
    virtual void onTapWithoutButton() {}

private:
    enum class Slide { AtRest, Expanding, Expanded, Collapsing };

    // Prints under the class's name, whether or not debugging is on.
    void print(std::string_view what, std::string_view text = {}) const;
    void buildButton();
    void showLabel(const std::string& text);
    void close(bool showTypedText);
    void onInput(const InputEvent& event);
    void onButtonTap();
    void animateover(bool shouldExpand);
    void slideTo(double x, Slide arrived);

    std::string className_;
    Style style_;
    Shape& background_;
    Text& label_;
    Group& fixedLayer_;
    Group& button_;
    Group& slidingLayer_;
    TextField& field_;
    std::string labelText_;
    Handle<Node> touchCatcher_;
    Slide slide_ = Slide::AtRest;
    bool buttonWasPressed_ = false;
};

}  // namespace tessavo
