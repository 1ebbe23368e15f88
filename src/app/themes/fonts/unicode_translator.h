#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/events.h"

// Writes plain text in decorative letters of Unicode, which keep their look wherever the text is pasted.
namespace tessavo::unicode_translator {

// A field's text after an edit, and the UTF-16 unit at which the edit starts, counted from 1.
struct Edit {
    std::string_view text;
    int startPosition = 0;
};

// The counting pair of cursor functions, which allows for letters of two units. The first answers the number, from 1,
// of the character at which the edit starts; the second, the cursor's place behind `replacedText`.
int getStartPosition(const Edit& event);
int getCursorPosition(const Edit& event, std::string_view replacedText);
// The default pair, which is right only where every character is one unit and one character is typed at a time.
int getStartPositionDefault(const Edit& event);
int getCursorPositionDefault(const Edit& event, std::string_view replacedText);

struct FancyFont {
    struct Translation {
        std::u32string source;
        std::u32string target;
    };

    std::string name;  // Personal lists keep their font by it.
    Translation translation;
    bool reverse = false;  // The converted text also runs backwards.
    int (*getStartPosition)(const Edit&) = unicode_translator::getStartPosition;
    int (*getCursorPosition)(const Edit&, std::string_view) = unicode_translator::getCursorPosition;
};

// A font's number is its place in here, from 1; 0 stands for no font.
const std::vector<FancyFont>& FONTS();
int getFontNumber(std::string_view name);

// A number that names no font leaves the text as it is.
std::string translate(std::string_view text, int font);
// Whether the font would convert some letter of the text. A converted text has none left, but a reversed one would
// turn around again.
bool hasLettersFor(std::string_view text, int font);

// What a field should hold after an edit, once the typed characters alone are converted.
struct ConvertedEdit {
    std::string text;
    int cursor = 0;
};
// The edit must have typed something, and `font` must name a font.
ConvertedEdit convertTyped(const InputEvent& event, int font);

}  // namespace tessavo::unicode_translator
