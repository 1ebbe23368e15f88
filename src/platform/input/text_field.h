#pragma once

#include <memory>
#include <string>

#include "platform/display/text.h"

class QEvent;
class QWidget;

namespace tessavo {

// A real text editor (selection, paste, undo, input methods) that is painted as a node, so it moves, scales, hides and
// is clipped and covered like any other. Positions count UTF-16 units from 0.
class TextField : public Node {
public:
    struct Options {
        double width = 0;
        double height = 0;
        bool multiline = false;  // A text box, in which the return key starts a line instead of submitting.
        std::string text;
        std::string placeholder;
        Font font;
        double fontSize = 24;
        Color color = kBlack;
        Align align = Align::Left;
        bool hasBackground = true;  // A light, outlined box.
        bool isEditable = true;
        Callback<const InputEvent&> onInput;
    };

    explicit TextField(Options options);
    ~TextField() override;

    [[nodiscard]] std::string text() const;
    // Puts the cursor at the end and reports no edit.
    TextField& setText(std::string_view text);
    TextField& setPlaceholder(std::string_view placeholder);
    [[nodiscard]] const std::string& placeholder() const { return options_.placeholder; }
    [[nodiscard]] int cursorPosition() const;
    TextField& setCursorPosition(int position);
    // Makes a one-line field just high enough for its font.
    TextField& fitHeightToFont();

    // Gives this field the keyboard: the one that had it reports `Ended`, and this one `Began`.
    void focus();
    [[nodiscard]] bool hasFocus() const { return focused() == this; }
    static void dismissKeyboard();
    static TextField* focused();

    [[nodiscard]] Box localBounds() const override { return anchored({options_.width, options_.height}); }

    // For the window: keys, and the window's own focus events, go to the focused field's editor.
    void send(QEvent& event);
    [[nodiscard]] QWidget& widget() const;
    static inline Callback<> onFocusChanged;

protected:
    void draw(const Canvas& canvas) const override;

private:
    class Editor;

    bool handleTouch(const TouchEvent& event);
    void reportEdit();
    void report(InputPhase phase) const { options_.onInput({.phase = phase, .text = text()}); }
    void setEditorFocus(bool focus) const;

    Options options_;
    std::unique_ptr<Editor> editor_;
    Millis lastPress_ = -1h;
};

}  // namespace tessavo
