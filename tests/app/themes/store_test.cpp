/*
 * Tests the store of personal lists and saved themes against the save file: numbering, deletion,
 * snapshots, pruning, migration and damaged data. Cases either write through the store's functions
 * or merge raw JSON into the save file, then compare both what the store returns and what the file
 * holds. Personal keys start at el100000 and th100000, apart from the built-in ones.
 */
#include "app/themes/store/theme_utility.h"
#include "support/framework_fixture.h"
#include "support/parsed.h"

namespace tessavo {
namespace {

using namespace theme_utility;
using testing::ElementsAre;
using testing::HasSubstr;

class ThemeStore : public FrameworkFixture {
protected:
    // Merges into the present save data, which lets a test plant records that the store itself
    // would not write.
    static void load(std::string_view json) { QVG.saveFile.merge(parsed(json)); }

    template <class Record>
    static std::vector<std::string> summary(const std::vector<Record>& records) {
        std::vector<std::string> lines;
        for (const auto& record : records) lines.push_back(record.unique_key + " " + record.title);
        return lines;
    }
};

TEST_F(ThemeStore, RemovedListsKeepTheirNumbersAndEditsOfBuiltInElementsMakeNewLists) {
    saveCustomElement("One", "#one");
    saveCustomElement("Two", "#two", "Cursive");
    deleteCustomElement("el100001");
    // Built-in elements cannot be deleted, so el22 is still offered below. Editing it leaves it
    // alone too and makes a new list, numbered el100002 because the deleted el100001 keeps its
    // number.
    deleteCustomElement("el22");
    editCustomElement("el22", "Mine", "#mine");
    EXPECT_THAT(summary(getOfferedElements(ElementType::LIST)),
                ElementsAre("el22 Ex. text", "el100000 One", "el100002 Mine"));
    EXPECT_EQ(getCustomElementCount(), 4U);
    // A deleted list is no longer offered but can still be looked up by key.
    EXPECT_EQ(getElement("el100001")->full_name, "Two List");
    EXPECT_EQ(getElement("el100001")->font, "Cursive");

    // Editing a deleted list brings it back under its old key.
    editCustomElement("el100001", "Back", "#two");
    EXPECT_THAT(summary(getAllCustomElements()), ElementsAre("el100000 One", "el100001 Back", "el100002 Mine"));
}

TEST_F(ThemeStore, SavedThemesAreSnapshotsAndOnlyASavedThemeIsReplaced) {
    saveCustomElement("One", "#one");
    const std::vector elements{*getElement("el16"), *getElement("el100000")};
    saveTheme("New", elements);
    // th4 is built in and th555 does not exist, so neither is replaced: both saves make new
    // themes, th100001 and th100002. The remix takes its description from th4.
    saveTheme("Remix", elements, "th4");
    saveTheme("Stray", elements, "th555");
    editCustomElement("el100000", "Other", "#other");
    // The list was renamed after the save, yet the theme still holds the elements as they were.
    EXPECT_EQ(getTheme("th100000")->elements, elements);
    EXPECT_THAT(QVG.saveFile["recentThemes"]["th100000"]["elements"].dump(),
                testing::AllOf(HasSubstr(R"("name":"One")"), HasSubstr(R"("deleted":false)")));
    EXPECT_EQ(getTheme("th100001")->description, "A birthday message! <REMIX>");
    EXPECT_EQ(getTheme("th4")->title, "Birthday");

    // The later time makes the replaced theme the newest, so it moves to the front while keeping
    // its key.
    clock.setElapsed(5s);
    saveTheme("Edited", {}, "th100001");
    EXPECT_THAT(summary(getSavedThemes()), ElementsAre("th100001 Edited", "th100002 Stray", "th100000 New"));
    EXPECT_EQ(getTheme("th100001")->description, "Custom Theme");
}

TEST_F(ThemeStore, ListingKeepsTheTwentyNewestThemes) {
    for (int i = 0; i < 21; ++i) saveTheme(std::to_string(i), {});
    // Titles run from 0 to 20, so dropping the oldest leaves 1 at the end. The file is checked
    // after the listing, which is what trims it.
    EXPECT_EQ(getSavedThemes().back().title, "1");
    EXPECT_EQ(QVG.saveFile["recentThemes"].size(), 20U);
}

TEST_F(ThemeStore, LegacyListsAreMigratedOnce) {
    load(R"({"mylists": {"a": "#sun", "b": "#sea"}})");
    getSavedThemes();
    // The first call empties "mylists", so the second finds nothing to migrate and adds no
    // duplicates.
    getSavedThemes();
    EXPECT_THAT(summary(getAllCustomElements()), ElementsAre("el100000 My LIST1", "el100001 My LIST2"));
    EXPECT_EQ(getElement("el100001")->payload, "#sea");
    EXPECT_EQ(QVG.saveFile["mylists"].dump(), "{}");
}

TEST_F(ThemeStore, DamagedRecordsAreSkippedAndLeftAsTheyAre) {
    load(R"({
        "customElements": {"el100000": {"name": "Good", "payload": "x", "colour": 3}, "el100001": {"name": []},
                           "el100002": 7, "el3": {"name": "Clash", "payload": "y"}, "el99999999999999999999": null},
        "recentThemes": {
            "th100000": {"title": "Refers", "timestamp": 2, "elements": [{"unique_key": "el9"}]},
            "th100001": {"title": "Unknown", "timestamp": 3, "elements": [{"unique_key": "el999"}]},
            "th100002": {"title": "Orphan", "timestamp": 1, "elements": [
                {"unique_key": "el100001", "payload": "kept", "icon": {"path": "../../secret.png"}}]},
            "th100003": {"title": "Broken", "timestamp": 4, "elements": "none"},
            "th100004": "text"}})");
    const std::string before = QVG.saveFile.view().dump();
    // Only el100000 is usable: the others have a name that is no text, a number for a record, the
    // key of a built-in element, or a key number too large for an integer.
    EXPECT_THAT(summary(getAllCustomElements()), ElementsAre("el100000 Good"));
    // A bare key is filled in from the catalogue. A theme with an unknown key and no content of
    // its own is skipped, while el100001 survives in Orphan on its own payload.
    EXPECT_THAT(summary(getSavedThemes()), ElementsAre("th100000 Refers", "th100002 Orphan"));
    EXPECT_EQ(getTheme("th100000")->elements.at(0), getElement("el9"));
    // The stored icon path is not taken over; the element shows the icon of el22.
    EXPECT_EQ(getTheme("th100002")->elements.at(0).icon, getElement("el22")->icon);
    deleteCustomElement("el100002");
    // Neither listing nor the attempt to delete a damaged record may write to the file.
    EXPECT_EQ(QVG.saveFile.view().dump(), before);

    saveCustomElement("Next", "z");
    // The damaged th100004 is not a theme to replace, so its record stays and the new one becomes
    // th100005. Lists likewise skip the numbers of damaged records.
    saveTheme("Next", {}, "th100004");
    editCustomElement("el100000", "Better", "x");
    EXPECT_EQ(getElement("el100003")->title, "Next");
    EXPECT_EQ(getTheme("th100005")->title, "Next");
    // An edit keeps fields that the store does not know.
    EXPECT_EQ(QVG.saveFile["customElements"]["el100000"]["colour"].integer(), 3);
}

TEST_F(ThemeStore, WhatStandsInPlaceOfAMapSurvivesAWrite) {
    load(R"({"customElements": ["my words"], "recentThemes": []})");
    saveCustomElement("One", "#one");
    EXPECT_THAT(summary(getAllCustomElements()), ElementsAre("el100000 One"));
    EXPECT_THAT(getSavedThemes(), testing::IsEmpty());
    // A list stands where a map belongs; saving works, and the old content is still somewhere in
    // the record.
    EXPECT_THAT(QVG.saveFile["customElements"].dump(), HasSubstr("my words"));
}

TEST_F(ThemeStore, SomeOfTheCatalogueIsOfferedInOneLanguageOnly) {
    EXPECT_EQ(getThemePacks(ThemeCategory::Recommended).size(), 6U);
    EXPECT_EQ(getOfferedElements(ElementType::SIG).size(), 4U);
    // The same catalogue is asked again after a restart in Arabic, which adds one pack and one
    // signature element.
    restart({}, "ar");
    EXPECT_EQ(getThemePacks(ThemeCategory::Recommended).size(), 7U);
    EXPECT_EQ(getOfferedElements(ElementType::SIG).size(), 5U);
}

}  // namespace
}  // namespace tessavo
