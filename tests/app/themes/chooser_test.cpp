/*
 * Plays the theme chooser on a simulated screen: choosing, remixing, editing and clearing themes
 * and personal lists. The fixture opens the chooser with a callback and gathers the themes handed
 * back and the names of analytics events, while saved themes are read back from the store. The
 * tests find controls by the texts and pictures they show, so wording in the app is part of what
 * they depend on.
 */
#include <set>

#include "app/themes/builder/overlay_build_theme.h"
#include "app/themes/chooser/overlay_choose_theme.h"
#include "app/themes/store/theme_utility.h"
#include "support/screen_driver.h"
#include "widgets/behaviours/choice_button.h"

namespace tessavo {
namespace {

using namespace theme_utility;
using testing::ElementsAre;
using testing::IsEmpty;

class ThemeChooser : public testing::Test {
protected:
    ThemeChooser() {
        QVG.analytics.send = [this](const std::string& name, const auto&) { events.push_back(name); };
    }

    void open(ThemePack theme = {}) {
        app.open<overlay_choose_theme>(
            {.theme = std::move(theme), .callBack = [this](const ThemePack& chosen) { handedBack.push_back(chosen); }});
    }

    void dragPill(std::string_view title, Point to) { app.drag(app.centerOf(*app.findText(title)), to); }
    [[nodiscard]] Point centerOf(std::string_view picture) const { return app.centerOf(*app.findPicture(picture)); }

    static std::vector<std::string> keysOf(const ThemePack& theme) {
        std::vector<std::string> keys;
        for (const auto& element : theme.elements) keys.push_back(element.unique_key);
        return keys;
    }

    ScreenDriver app;
    std::vector<ThemePack> handedBack;
    std::vector<std::string> events;
};

TEST_F(ThemeChooser, HandsBackTheChosenThemeTheCurrentOneOrNone) {
    const ThemePack classic = *getTheme("th1");
    open();
    EXPECT_FALSE(app.shows("Your saved themes"));
    app.tap("Classic");
    app.tap("Show as in the feed");
    EXPECT_TRUE(app.shows("myusername Your text can be written here, and replaced or edited when you paste ..."));
    app.tap("Use");

    open(classic);
    app.tap("Delight");
    app.tap(Point{5, 400});
    EXPECT_TRUE(app.shows("Remix")) << "the preview's backdrop closes nothing";
    // This back closes the preview; the drag to the right then closes the chooser, which hands
    // back the theme it was opened with.
    app.back();
    app.drag({200, 900}, {350, 900});

    open(classic);
    // Tapping the theme that is already current takes the choice away, so the check icon goes and
    // an empty pack is handed back.
    app.tap("Classic");
    EXPECT_EQ(app.findPicture("check_icon.png"), nullptr);
    app.back();
    EXPECT_THAT(handedBack, ElementsAre(classic, classic, ThemePack{}));
}

TEST_F(ThemeChooser, ARemixIsSavedAsANewThemeAndAnEditReplacesIt) {
    open();
    app.tap("Classic");
    app.tap("Remix");
    // Classic starts as el22, el9, el17. Dropping el22 far below the outline puts it last, and
    // trashing el9 leaves el17, el22.
    dragPill("Example Text", centerOf("theme_outline.png") + Point{0, 400});
    dragPill("5 Dot Separation", centerOf("icon_trash.png"));
    app.tap("Save");
    // The text is added to the offered name Classic, giving "Classic 2", and the line break
    // confirms it.
    app.type(" 2\n");
    ASSERT_EQ(getSavedThemes().size(), 1U);
    EXPECT_THAT(keysOf(getSavedThemes()[0]), ElementsAre("el17", "el22"));
    const auto* snap = "snapElementintoPosition";
    // Three snaps come from placing the pills of Classic as the builder opens and the fourth from
    // the drag. The pill that lands in the bin logs none.
    EXPECT_THAT(events, ElementsAre(snap, snap, snap, "buildTheme", snap, "showSaveTheme", "saveTheme"));

    app.tap("Classic 2");
    app.tap("Edit");
    // This spot is outside the outline, so the pill stays loose in the builder and is left out of
    // the saved theme.
    dragPill("Example Text", {400, 200});
    app.tap("Save");
    app.tap("Save");
    ASSERT_EQ(getSavedThemes().size(), 1U);
    EXPECT_THAT(keysOf(getSavedThemes()[0]), ElementsAre("el17"));
    EXPECT_THAT(handedBack, IsEmpty());
}

TEST_F(ThemeChooser, AClearedBuilderHasNothingToSave) {
    open();
    app.tap("Classic");
    app.tap("Remix");
    // A tap on the bin, unlike a pill dropped on it, asks first and then empties the builder.
    app.tap(*app.findPicture("icon_trash.png"));
    app.tap(QVG.translate("yes"));
    EXPECT_THAT(app.find<BuilderArea>()->getElements(), IsEmpty());
    app.tap("Save");
    EXPECT_TRUE(app.shows("Nothing to save"));
    app.back();
    app.back();
    EXPECT_THAT(getSavedThemes(), IsEmpty());
}

TEST_F(ThemeChooser, ASlottedListGoesIntoThePreviewWithItsLastTextEvenWhenDeleted) {
    saveCustomElement("Mine", "#old");
    saveTheme("Theme", {*getElement("el100000")});
    open();
    app.tap("Theme");
    app.tap("Edit");
    app.tap("Mine");
    app.tap("Edit");
    // Typing goes on from the end of the stored text, so the list becomes "#old #new".
    app.type(" #new");
    app.tap("Save list");
    app.tap("Mine");
    app.tap("Edit");
    app.tap("Delete");
    app.tap(*app.findAll<ChoiceButton>().back());
    EXPECT_FALSE(app.shows("Mine"));
    // The list is deleted by now, but its pill in the builder still carries the last saved text
    // into the preview.
    app.tap(*app.findPicture("icon_view.png"));
    EXPECT_TRUE(app.shows("myusername #old #new"));
}

TEST_F(ThemeChooser, PillKeysCountOnFromElevenAndAThemeSavedWithThemStillOpensAndSaves) {
    saveCustomElement("Mine", "#old");
    auto list = *getElement("el100000");
    // Themes can hold pill keys, an element key with a number behind it, instead of plain element
    // keys. The builder has to cope with both.
    list.unique_key = "el100000-12";
    auto dots = *getElement("el5");
    dots.unique_key = "el5-11";
    saveTheme("Old keys", {list, dots});
    editCustomElement("el100000", "Mine", "#new");
    open();
    app.tap("CREATE");
    auto* area = app.find<BuilderArea>();
    EXPECT_EQ(area->addPill(dots), "el5-11");
    EXPECT_EQ(area->addPill(*getElement("el5")), "el5-12") << "a new pill never takes the key of one on the band";
    std::set<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.insert(area->addPill(*getElement("el3")));
    EXPECT_EQ(keys.size(), 100U);
    // Numbers are shared between elements: 11 and 12 went to el5, so a hundred el3 pills get 13 to
    // 112.
    EXPECT_TRUE(keys.contains("el3-13") && keys.contains("el3-112"));
    for (const auto& key : keys) EXPECT_EQ(getrealkey(key), "el3");
    app.back();

    app.tap("Old keys");
    app.tap("Edit");
    // The first builder is closed, so its pointer must not be used again.
    area = app.find<BuilderArea>();
    ASSERT_EQ(area->getElements().size(), 2U);
    // The theme was saved with "#old", but the builder takes the list's present text.
    EXPECT_EQ(area->getElements()[0].payload, "#new");
    app.tap("Save");
    app.tap("Save");
    // Saving strips the pill numbers, so el100000-12 is stored as el100000.
    EXPECT_THAT(keysOf(getSavedThemes()[0]), ElementsAre("el100000", "el5"));
}

TEST_F(ThemeChooser, CleaningItTakesAlongAllThatItOpened) {
    open();
    app.tap("CREATE");
    app.tap("Create");
    app.tap("𝔉𝔞𝔫𝔠𝔶 𝔉𝔬𝔫𝔱");
    // The builder, list editor and font input are open above the chooser here. Cleaning it is not
    // a choice, so the callback stays silent.
    app.find<overlay_choose_theme>()->clean();
    app.settle();
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_THAT(handedBack, IsEmpty());
}

}  // namespace
}  // namespace tessavo
