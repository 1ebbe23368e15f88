/*
 * Converts text by exchanging each letter of a source alphabet for the one at the same place in a
 * target alphabet, and tracks where the cursor belongs afterwards. The fonts are built once and
 * addressed by numbers from 1. Strings are handled as whole characters, but edits and cursors
 * count UTF-16 units, in which many fancy letters take two; the position functions translate
 * between the two counts. `convertTyped` brings both halves together for a live field.
 */
#include "app/themes/fonts/unicode_translator.h"

#include <algorithm>

#include "base/utf8.h"

namespace tessavo::unicode_translator {
namespace {

constexpr std::u32string_view kAlphabet = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Letters are replaced one after the other, so none may turn into a later one of the alphabet: the turned b, d, n and M
// are look-alikes of q, p, u and W.
constexpr std::u32string_view kTurned = U"ɐ\u051Bɔ\u0440ǝɟƃɥᴉɾʞlɯ\u057DodbɹsʇnʌʍxʎzⱯꓭƆꓷƎℲ⅁HIſꓘ⅂\uA7FDNOԀꝹꓤSꓕꓵɅMX⅄Z";
// `translate` reads the target at the source's index, so a shorter target would be read past its
// end.
static_assert(kTurned.size() == kAlphabet.size());

// A letter that Unicode keeps elsewhere, leaving a gap in its alphabet's range.
struct Stray {
    char32_t letter;
    char32_t target;
};

// A plain letter is an offset from its range's first one: with `smallA` at 0x1D5EE, 'c' becomes
// 0x1D5F0. Strays then overwrite their own places, so their letters must occur in `kAlphabet`.
FancyFont fromRanges(std::string name, char32_t capitalA, char32_t smallA, std::initializer_list<Stray> strays = {}) {
    std::u32string target;
    for (const char32_t letter : kAlphabet)
        target.push_back(letter >= U'a' ? smallA + letter - U'a' : capitalA + letter - U'A');
    for (const Stray& stray : strays) target[kAlphabet.find(stray.letter)] = stray.target;
    return {std::move(name), {std::u32string(kAlphabet), std::move(target)}};
}

std::vector<FancyFont> makeFonts() {
    // clang-format off
    return {
        fromRanges("Fancy Font", 0x1D504, 0x1D51E,
                   {{'C', 0x212D}, {'H', 0x210C}, {'I', 0x2111}, {'R', 0x211C}, {'Z', 0x2128}}),
        fromRanges("Fancy Bold", 0x1D56C, 0x1D586),
        fromRanges("Mathscript", 0x1D4D0, 0x1D4EA),
        fromRanges("Cursive", 0x1D49C, 0x1D4B6,
                   {{'B', 0x1D435}, {'E', 0x1D438}, {'F', 0x1D439}, {'H', 0x1D43B}, {'I', 0x1D43C}, {'L', 0x1D43F},
                    {'M', 0x1D440}, {'R', 0x1D445}, {'e', 0x1D452}, {'g', 0x1D454}, {'o', 0x1D45C}}),
        fromRanges("Outline", 0x1D538, 0x1D552,
                   {{'C', 0x2102}, {'H', 0x210D}, {'N', 0x2115}, {'P', 0x2119}, {'Q', 0x211A}, {'R', 0x211D},
                    {'Z', 0x2124}}),
        fromRanges("Typewriter", 0x1D670, 0x1D68A),
        fromRanges("Bold", 0x1D5D4, 0x1D5EE),
        fromRanges("Circled", 0x24B6, 0x24D0),
        {.name = "Flipped", .translation = {std::u32string(kAlphabet), std::u32string(kTurned)}, .reverse = true},
    };
    // clang-format on
}

// UTF-16 writes characters above 0xFFFF as a surrogate pair.
int unitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

// Number 1 is index 0. Zero wraps to a huge index, so `at` throws; callers check the range first
// or require a valid font.
const FancyFont& fontAt(int number) {
    return FONTS().at(static_cast<std::size_t>(number - 1));
}

}  // namespace

int getStartPosition(const Edit& event) {
    int characters = 0;
    int units = 0;
    // If the first character takes two units and the edit starts at unit 3, the sums run 2, 3 and
    // the answer is 2. A start behind the end yields the number of all characters.
    for (const char32_t character : utf8::decode(event.text)) {
        ++characters;
        units += unitsOf(character);
        if (units >= event.startPosition) break;
    }
    return characters;
}

int getCursorPosition(const Edit& event, std::string_view replacedText) {
    // Counts from 0: a start of 3 and one letter of two units give 2 + 2 = 4.
    int position = event.startPosition - 1;
    for (const char32_t character : utf8::decode(replacedText)) position += unitsOf(character);
    return position;
}

int getStartPositionDefault(const Edit& event) {
    return event.startPosition;
}

int getCursorPositionDefault(const Edit& event, std::string_view /*replacedText*/) {
    return event.startPosition;
}

const std::vector<FancyFont>& FONTS() {
    // Built on first use and not changed later, so references and pointers to fonts stay valid.
    static const auto fonts = makeFonts();
    return fonts;
}

int getFontNumber(std::string_view name) {
    const auto found = std::ranges::find(FONTS(), name, &FancyFont::name);
    return found == FONTS().end() ? 0 : static_cast<int>(found - FONTS().begin()) + 1;
}

std::string translate(std::string_view text, int font) {
    if (font < 1 || font > std::ssize(FONTS())) return std::string(text);
    const auto& [source, target] = fontAt(font).translation;
    std::u32string characters = utf8::decode(text);
    for (std::size_t i = 0; i < source.size(); ++i) std::ranges::replace(characters, source[i], target[i]);
    // Turning around comes last and moves whole characters, so surrogate pairs cannot be torn
    // apart.
    if (fontAt(font).reverse) std::ranges::reverse(characters);
    return utf8::encode(characters);
}

bool hasLettersFor(std::string_view text, int font) {
    if (font < 1 || font > std::ssize(FONTS())) return false;
    const std::u32string& source = fontAt(font).translation.source;
    return std::ranges::any_of(utf8::decode(text), [&](char32_t c) { return source.find(c) != std::u32string::npos; });
}

ConvertedEdit convertTyped(const InputEvent& event, int font) {
    // The event counts from 0, `Edit` from 1.
    const Edit edit{event.text, event.startPosition + 1};
    const auto before = static_cast<std::size_t>(fontAt(font).getStartPosition(edit) - 1);
    const std::string typed = translate(event.newCharacters, font);
    // Conversion keeps the number of characters, so the length of `typed` also measures the raw
    // input to skip. For "abc" with "b" typed at 1, `before` is 1, the tail starts at 2, and a "b"
    // of two units puts the cursor at 3.
    return {utf8::sub(event.text, 0, before) + typed + utf8::sub(event.text, before + utf8::length(typed)),
            fontAt(font).getCursorPosition(edit, typed)};
}

}  // namespace tessavo::unicode_translator
