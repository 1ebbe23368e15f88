#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/align.h"
#include "base/color.h"
#include "platform/display/node.h"

class QFont;

namespace tessavo {

// The name of a font file among the resources; empty for the system's font.
using Font = std::string_view;

struct EmbossColors {
    Color highlight{1, 1, 1, 0.55};
    Color shadow{0, 0, 0, 0.65};
};

// Plain text, never markup. It is shaped, runs right to left where its script does, and falls back to other fonts.
class Text : public Node {
public:
    struct Options {
        std::string text;
        Font font;
        double fontSize = 20;
        std::optional<double> width;   // Lines wrap to it. Without it, only line breaks start a new line.
        std::optional<double> height;  // With a width: the box's height, below which lines are cropped.
        Align align = Align::Left;
        Color color = kWhite;
        std::optional<EmbossColors> emboss;  // Draws the text over a highlight copy and a shadow copy.
    };

    explicit Text(Options options);
    ~Text() override;

    [[nodiscard]] const std::string& text() const { return options_.text; }
    [[nodiscard]] double fontSize() const { return options_.fontSize; }
    [[nodiscard]] Color color() const { return options_.color; }
    Text& setText(std::string text);
    Text& setColor(Color color);
    Text& setEmboss(std::optional<EmbossColors> emboss);

    [[nodiscard]] Box localBounds() const override { return anchored(size_); }
    // The part of the box that the lines take.
    [[nodiscard]] Box lineBounds() const;

    // Whether some character has a glyph in no font, so that it shows as an empty box.
    [[nodiscard]] bool lacksGlyphs() const;

    // The size that such a text would have.
    static Size measure(const Options& options);
    // Measures it in `font`, the one that the app's thread would choose for it, on a thread that prepares what the app
    // will fit, and keeps the size for `measure` to find.
    friend void measureAhead(const Options& options, const QFont& font);

protected:
    void draw(const Canvas& canvas) const override;

private:
    class Layout;

    void layOut();
    void prepareAhead();

    Options options_;
    std::unique_ptr<Layout> layout_;
    Size size_;
};

// Shrinks a text to fit: the first of its font size, one less, two less... at which its measure is within the limits.
// Nothing when there is no such size above 0.
struct TextLimits {
    std::optional<double> width;
    std::optional<double> height;
};
std::optional<double> largestFittingSize(Text::Options text, TextLimits limits);

// For a font that texts with symbols, emoji or decorative alphabets are shown in: the fonts that have such letters are
// found beside the app's thread once the first frame is on the screen, so that the first text with them costs no more
// than the next one. The fonts of the texts given, which the app is known to show in the font, are found there too,
// whatever their alphabets.
void prepareFallbacks(Font font, std::span<const std::string> texts = {});

}  // namespace tessavo
