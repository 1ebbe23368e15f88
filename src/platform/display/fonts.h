#pragma once

#include <QFont>
#include <QStringView>
#include <string_view>

namespace tessavo {

// For the platform's own sources: the font of that name among the resources, loaded on first use. The empty name
// stands for the system's font.
QFont qtFont(std::string_view name, double size);

// The font for showing `text`. Where the text has letters that only other fonts have, those fonts are named in the
// family list, so that a font of a new size finds them at once instead of trying the system's fonts one by one. Which
// fonts they are is found once for each text, and the letters are the same ones that the plain font would fall back
// to.
QFont qtFontFor(std::string_view name, double size, QStringView text);

// One short step of finding, ahead of their first use, the fallback fonts of the alphabets that the app's fonts lack.
// Qt keeps what it finds for the thread that asked, so the steps are taken on the app's own thread while it is idle.
// False once all is done.
bool prepareFallbackFonts();

}  // namespace tessavo
