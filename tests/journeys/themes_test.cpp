/*
 * Builds a caption theme by hand, saves it, restarts the app and applies it to a copied set of
 * tags. The tags are first copied without the theme, so that the final clipboard can be compared
 * with them character by character.
 */
#include "support/app_driver.h"

namespace tessavo {
namespace {

// Adds an element in the builder and drags its pill into a slot, counted from 0.
void addToSlot(AppDriver& app, std::string_view tile, std::string_view pill, int slot) {
    app.tap(tile);
    app.tap("Add");
    const Box outline = app.findPicture("theme_outline.png")->screenBounds();
    // Aims at the middle of one of four equal slots: slot 3 lies 3.5 / 4, or 87.5 %, of the way
    // down the outline.
    app.drag(app.centerOf(*app.findText(pill)),
             {outline.center().x, outline.top + (slot + 0.5) * outline.height() / 4});
}

TEST_F(Journey, AThemeOfTheUsersOwnSurvivesARestartAndLeadsTheCaption) {
    // Holds a no-break space, a joined emoji, a printf conversion, right-to-left text and line
    // breaks, all of which must come through unchanged.
    const std::string listText = "Shot by @me\u00A0👩‍👩‍👧 %s\n\nمرحبا بالعالم\n#mine #ours\n";
    app.search("#travel");
    app.tap("+ Theme");
    app.tap("CREATE");
    app.tap("Create");
    app.paste(listText);
    app.tap("Save list");
    addToSlot(app, "LIST 1", "LIST 1 List", 3);
    addToSlot(app, "𝓝𝓮𝔀 𝓹𝓸𝓼𝓽", "New Post", 0);
    addToSlot(app, "Tags below", "Hashtags Below", 1);
    app.savePicture("theme_built");
    app.tap("Save");
    app.type("Trips\n");

    app.restart();
    app.search("#travel");
    // The list's two tags count towards the ten.
    app.tapCopy(10);
    std::string eightTags = app.clipboard();
    // Each round cuts off the last tag with the space before it, which leaves the first eight of
    // ten.
    for (int i = 0; i < 2; ++i) eightTags.erase(eightTags.rfind(' '));
    app.advance(5s);

    app.tap("+ Theme");
    app.tap("Trips");
    app.tap("Use");
    EXPECT_TRUE(app.shows("Theme: Trips"));
    app.savePicture("theme_used");
    app.tapCopy(10);
    const std::string gap = "\n⠀⠀⠀⠀⠀⠀⠀⠀⠀\n";
    // The parts follow their slots, 0, 1 and 3, and not the order in which they were added.
    EXPECT_EQ(app.clipboard(), "𝓝𝓮𝔀 𝓹𝓸𝓼𝓽" + gap + "↙↙Hashtags↘↘" + gap + listText + eightTags);
    EXPECT_THAT(app.eventNames(), testing::IsSupersetOf({"showThemeChooser", "applyTheme"}));
}

}  // namespace
}  // namespace tessavo
