#pragma once

#include <QFont>
#include <QStringView>
#include <string_view>

#include "platform/display/text.h"

namespace tessavo {

// For the platform's own sources: the font of that name among the resources, loaded on first use. The empty name
// stands for the system's font.
QFont qtFont(std::string_view name, double size);

// The font for showing `text`. Where the text has letters that only other fonts have, those fonts are named in the
// family list, so that a font of a new size finds them at once instead of trying the system's fonts one by one. Which
// fonts they are is found once for each text, and the letters are the same ones that the plain font would fall back
// to.
QFont qtFontFor(std::string_view name, double size, QStringView text);

// Loads the fonts among the resources that no text has needed yet. Loading a font file makes Qt forget all that it has
// prepared for every font, on every thread, so that is better done once while the app is idle after its first frame
// than by the first screen that needs the font.
void loadRemainingFonts();

// Measures a text as `Text::measure` does, in `font`, the one that the app's thread would choose for it, and keeps the
// size for `Text::measure` to find: for a thread that prepares the texts that the app will fit.
void measureAhead(const Text::Options& options, const QFont& font);

}  // namespace tessavo
