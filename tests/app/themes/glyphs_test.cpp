#include "app/themes/THEMES.h"
#include "app/themes/fonts/unicode_translator.h"
#include "app/themes/preview/overlay_postPreview.h"
#include "base/utf8.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

// Every text that the preview shows, and so the caption as the user will paste it, has a glyph for each character.
void expectEveryGlyph(ScreenDriver& app, const std::string& payload, std::string_view what) {
    auto& preview = app.open<overlay_postPreview>({.payload = payload});
    for (const bool collapsed : {false, true}) {
        for (const Text* text : app.findAll<Text>()) EXPECT_FALSE(text->lacksGlyphs()) << what << ": " << text->text();
        if (!collapsed) app.tap(QVG.translate("click_to_collapse"));
    }
    preview.clean();
    app.settle();
}

TEST(ThemeGlyphs, EveryElementAndEveryFancyLetterIsDrawn) {
    ScreenDriver app;
    for (const ThemeElement& element : THEMES::ELEMENTS()) {
        expectEveryGlyph(app, element.title + "\n" + element.description + "\n" + element.payload, element.unique_key);
    }
    for (const auto& font : unicode_translator::FONTS()) {
        expectEveryGlyph(app, utf8::encode(font.translation.target), font.name);
    }
}

}  // namespace
}  // namespace tessavo
