/*
 * Exercises the personal list editor: when it saves, how its font bar fills the clipboard, and how
 * a list with its own font converts typing. The fixture turns the closing callback into one string
 * per report, "name|text" for a save and "left alone" otherwise, so an empty list of reports means
 * the editor is still open.
 */
#include "app/themes/builder/overlay_custom_list.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListEditor : public testing::Test {
protected:
    void open(overlay_custom_list::Options options = {}) {
        options.onClose = [this](Choice choice, const std::string& name, const std::string& text) {
            reports.push_back(choice == Choice::Right ? name + "|" + text : "left alone");
        };
        app.open<overlay_custom_list>(std::move(options));
    }

    ScreenDriver app;
    std::vector<std::string> reports;
};

TEST_F(ListEditor, SavesOnlyWithBothTextsAndOutlastsAStrayTouch) {
    open({.title_text = "A"});
    app.savePicture("editor");
    app.tap("Save list");
    app.type("#one\n#two");
    // A touch beside the fields only takes the focus away; the editor and its text stay.
    app.tap(Point{320, 900});
    EXPECT_EQ(TextField::focused(), nullptr);
    app.tap(*app.findAll<TextField>().front());
    // This empties the name, so both earlier saves were refused, first for want of a text and then
    // of a name.
    app.pressBackspace();
    app.tap("Save list");
    EXPECT_THAT(reports, IsEmpty());

    app.type("B");
    app.tap("Save list");
    EXPECT_THAT(reports, ElementsAre("B|#one\n#two"));
}

TEST_F(ListEditor, TheFontBarCopiesConvertedTextAndLeavesTheListAlone) {
    open({.payload_text = "plain"});
    app.tap("𝔉𝔞𝔫𝔠𝔶 𝔉𝔬𝔫𝔱");
    app.type("x");
    app.pressBackspace();
    EXPECT_TRUE(app.shows("Fancy Font"));
    app.type("abc 1!");
    EXPECT_TRUE(app.shows("𝔞𝔟𝔠 1!"));
    app.savePicture("font_input");

    app.tapAt(app.centerOf(*app.findText("Copy")));
    EXPECT_TRUE(app.shows("Copied to Clipboard"));
    // Neither the back key nor a touch outside, coming after Copy, may undo the copy.
    app.pressBackKey();
    app.tapAt({320, 900});
    app.advance(1s);
    EXPECT_EQ(app.clipboard(), "𝔞𝔟𝔠 1!") << "nothing takes the choice back";

    app.tap("Ⓒⓘⓡⓒⓛⓔⓓ");
    app.type("dropped");
    // Leaving the input without confirming keeps the clipboard as it was, whereas a line break
    // confirms.
    app.back();
    EXPECT_EQ(app.clipboard(), "𝔞𝔟𝔠 1!");
    app.savePicture("editor_fonts");
    app.tap("Ⓒⓘⓡⓒⓛⓔⓓ");
    app.type("ok\n");
    EXPECT_EQ(app.clipboard(), "ⓞⓚ");

    app.tap("Save list");
    // Without a given title, the list is called List 1.
    EXPECT_THAT(reports, ElementsAre("List 1|plain"));
}

TEST_F(ListEditor, AListWithAFontConvertsWhatIsTypedWhereItIsTyped) {
    open({.title_text = "a", .payload_text = "é end", .unicode_font = 1});
    // The cursor stands behind "é", so the typed and pasted parts go before " end", which stays
    // unconverted.
    TextField::focused()->setCursorPosition(1);
    app.type("aC");
    app.paste("b😀c");
    app.type("!");
    app.tap(*app.findAll<TextField>().front());
    app.type("b");
    app.tap("Save list");
    EXPECT_THAT(reports, ElementsAre("𝔞𝔟|é𝔞ℭ𝔟😀𝔠! end"));
}

TEST_F(ListEditor, ANameInAReversedFontIsTurnedOnlyOnce) {
    open({.title_text = "ab", .payload_text = "x", .unicode_font = unicode_translator::getFontNumber("Flipped")});
    const auto fields = app.findAll<TextField>();
    // Moving the focus back and forth would reverse the name again if it were converted at each
    // change.
    for (int i = 0; i < 2; ++i) {
        app.tap(*fields.front());
        app.tap(*fields.back());
    }
    app.tap("Save list");
    EXPECT_THAT(reports, ElementsAre("ԛɐ|x"));
}

}  // namespace
}  // namespace tessavo
