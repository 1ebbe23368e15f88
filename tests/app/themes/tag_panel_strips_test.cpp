/*
 * Checks the small parts of the tag panel one by one: the theme strip, the element pill, the
 * layout tile and the layout picker. Each is opened on top of an otherwise empty simulated screen
 * and placed by hand, then judged by the texts and pictures shown and by what its callback
 * reports.
 */
#include "app/themes/card_theme_display.h"
#include "app/themes/card_theme_element.h"
#include "app/themes/overlay_layouts.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ThemeStrip, ShowsTheThemeThatItWasGivenAndHandsItBackOnATap) {
    ScreenDriver app;
    std::vector<std::string> tapped;
    auto& strip = openOnTop<card_theme_display>({.callBack = [&](auto& theme) { tapped.push_back(theme.unique_key); }});
    strip.setPosition(320, 200);
    // Without a theme the strip still reports the tap, with an empty pack; that is the "" expected
    // at the end.
    app.tap("+ Theme");
    app.tap(*app.findPicture("question_icon.png"));
    EXPECT_TRUE(app.shows(QVG.translate("theme_description")));
    app.savePicture("theme_help");
    app.back();

    const ThemePack& classic = THEMES::PACKS().front();
    strip.reload(classic);
    EXPECT_TRUE(app.shows("Theme: Classic"));
    EXPECT_EQ(app.findPicture("question_icon.png"), nullptr);
    EXPECT_EQ(strip.getThemePayload(), captionPrefix(classic.elements));
    for (const auto* pill : app.findAll<card_theme_element>()) {
        // A connector leads on to the next pill, so el17, the last of Classic, has none.
        EXPECT_EQ(pill->hasConnector(), pill->unique_key() != "el17");
    }
    app.savePicture("theme_strip");
    // A tap on a pill counts as a tap on the strip and hands back the whole theme.
    app.tap("5 Dot Separation");
    EXPECT_THAT(tapped, ElementsAre("", "th1"));

    strip.reload();
    EXPECT_TRUE(app.shows("+ Theme"));
    EXPECT_EQ(strip.getThemePayload(), "");
}

TEST(ElementPill, ALongTitleIsDrawnSmallerAndWhole) {
    ScreenDriver app;
    const std::string title = "A personal list with a name that goes on and on";
    openOnTop<card_theme_element>({.title = title}).setPosition(200, 100);
    const Text* label = app.findText(title);
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->fontSize(), 20);
    // The label may take up to 160, four fifths of 200, and must shrink its font rather than cut
    // the title.
    EXPECT_LE(label->width(), 0.8 * 200);
}

TEST(LayoutTile, WithoutATypeItIsThePlainTileAndACustomOneShowsItsOwnTitle) {
    ScreenDriver app;
    // With no type given, both the title and the logo are ignored.
    openOnTop<card_layout>({.title = "Unseen", .logo = "app_source_folder/images/logo_new.png"}).setPosition(100, 100);
    EXPECT_TRUE(app.shows(QVG.translate("none")));
    EXPECT_FALSE(app.shows("Unseen"));
    EXPECT_EQ(app.findPicture("logo_new.png"), nullptr);

    openOnTop<card_layout>({.type = card_layout::Custom{}, .title = "Mine"}).setPosition(300, 100);
    EXPECT_TRUE(app.shows("Mine"));
}

TEST(LayoutPicker, ATapSelectsOneTileAndADragOnlyScrolls) {
    ScreenDriver app;
    std::vector<LayoutType> picked;
    openOnTop<overlay_layouts>({.callBack = [&](LayoutType type) { picked.push_back(type); }}).setPosition(320, 200);
    const auto tiles = app.findAll<card_layout>();
    ASSERT_EQ(tiles.size(), 10U);
    EXPECT_TRUE(tiles.front()->isSelected());
    app.savePicture("layouts");

    // The drag begins on a tile, so it must not also count as a tap when it is released.
    app.drag(app.centerOf(*tiles[3]), {50, 200});
    EXPECT_GT(app.find<ScrollView>()->offset(), 300);
    EXPECT_THAT(picked, IsEmpty());

    app.tap(QVG.translate("wave"));
    // A second tap on the chosen tile reports it again and does not clear the selection.
    app.tap(QVG.translate("wave"));
    EXPECT_THAT(picked, ElementsAre(LayoutType::Wave, LayoutType::Wave));
    // Wave is the last tile; choosing it must also deselect the first, which was selected at the
    // start.
    for (const auto* tile : tiles) EXPECT_EQ(tile->isSelected(), tile == tiles.back());

    app.tap(*app.findPicture("question_icon.png"));
    EXPECT_TRUE(app.shows(QVG.translate("layout_description")));
    app.savePicture("layouts_help");
}

}  // namespace
}  // namespace tessavo
