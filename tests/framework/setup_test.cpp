/*
 * Checks what start-up derives from the device and the store, and what may change later: language,
 * support subject, colours, texts and debug output. Each test calls restart() with the set-up it
 * needs, or uses the fixture's own, and reads setup, QVG and the logged lines.
 */
#include "framework/debug_print.h"
#include "support/framework_fixture.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using SetupTest = FrameworkFixture;

TEST_F(SetupTest, TheDeviceCodeChoosesTheLanguageAndTheSide) {
    // The region is ignored for es-MX, while pt-BR and the empty code both end at english.
    for (const auto& [code, language] :
         {std::pair{"es-MX", "spanish"}, {"pt-BR", "english"}, {"ar", "arabic"}, {"zh", "chinese"}, {"", "english"}}) {
        restart({}, code);
        EXPECT_EQ(setup.LANGUAGE, language);
        EXPECT_EQ(QVG.left_align == Align::Right, setup.LANGUAGE == "arabic");
        EXPECT_NE(QVG.translate("add"), "add");
    }
}

TEST_F(SetupTest, TheSupportSubjectCarriesTheUserIdOfTheMoment) {
    restart({.NICE_NAME = "#Tags by Us", .DEVICE_STORE = Store::Amazon});
    EXPECT_EQ(QVG.saveFile["user_id"].text(), device().id() + "utnav");
    QVG.saveFile.set("user_id", 42);
    // The subject is built at each call, so it carries the id set just before and nil once that is
    // erased.
    EXPECT_EQ(setup.HELP_EMAIL_TITLE(), "#Tags by Us <DON'T REMOVE>user_id:42-vK5.5<DON'T REMOVE>");
    QVG.saveFile.erase("user_id");
    EXPECT_THAT(setup.HELP_EMAIL_TITLE(), testing::HasSubstr("user_id:nil-v"));
}

TEST_F(SetupTest, EverySchemeCallIsAnnouncedInTheNewColoursAndARestartForgetsAll) {
    std::vector<Color> accents;
    // The listener reads the accent while the event is sent, so the new colours must be in place
    // before the dispatch.
    QVG.QV_Event_colorScheme.listen(lifetime, [&] { accents.push_back(setup.COLOR_ACCENT); });
    setup.setColorScheme(colorSchemeOf(7));
    setup.setColorScheme(colorSchemeOf(3));
    setup.switchColorScheme();
    setup.switchColorScheme();
    EXPECT_THAT(accents, ElementsAre(rgb(63, 165, 255), rgb(1, 218, 123), rgb(63, 165, 255), rgb(255, 38, 84)));

    restart();
    EXPECT_EQ(setup.COLOR_PRIMARY, rgb(33, 33, 33));
    // The fixture's lifetime has not ended; it is the restart that drops the listener.
    EXPECT_EQ(QVG.QV_Event_colorScheme.listenerCount(), 0U);
}

TEST_F(SetupTest, AMissingTextShowsItsKeyAndAMissingFileKeepsTheLanguage) {
    QV_Translate texts;
    EXPECT_EQ(texts.translate("add"), "add");
    EXPECT_THAT(logged, ElementsAre("WARNING: Translation not found: add"));

    texts.setLanguage("german");
    const std::string german = texts.translate("add");
    texts.setLanguage("elvish");
    EXPECT_EQ(texts.translate("add"), german);
    // The flag asks for a text outside the current language, so it must differ from the German
    // one.
    EXPECT_NE(texts.translate("add", true), german);
    EXPECT_EQ(logged.size(), 1U);
}

TEST_F(SetupTest, DebugLinesNeedTheFlag) {
    debugPrint("card", "hidden");
    QVG.DEBUG = true;
    debugPrint("card", "{}", 2.5, true);
    // The text is no format string: the braces are printed as they are, and each argument is
    // followed by a tab.
    EXPECT_THAT(logged, ElementsAre("card: {}\t2.5\ttrue\t"));
}

}  // namespace
}  // namespace tessavo
