/*
 * Tests the device layer without starting the app: paths and ids inside a folder, reading and
 * writing files, the desktop's configuration and folder lock, window activity and local dates.
 * Folders are temporary and environment variables come from a map, so the results do not depend on
 * the machine's own home folder or language.
 */
#include "platform/device/device.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "platform/device/application.h"
#include "platform/device/desktop.h"
#include "platform/device/files.h"
#include "platform/device/local_time.h"
#include "support/temporary_folder.h"

namespace tessavo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each environment owns its copy of the variables. One that is not in the map reads as an empty
// string, because operator[] inserts it, and that is why the lambda has to be mutable.
Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) mutable { return variables[name]; };
}

TEST(Device, HostileNamesBecomeDistinctFilesInsideTheFolder) {
    const TemporaryFolder folder;
    const Device phone(folder.deviceConfig());
    const std::string longName(5000, 'x');
    std::set<fs::path> seen;
    // The s suffix keeps the zero byte inside "a\0b". As a plain C string it would end there and
    // be the same name as "a". The two long names differ only after 5000 characters, so merely
    // cutting them short would make them collide.
    for (const std::string& name : {"../x.png"s, "/etc/x"s, "a/b"s, "a_b"s, "a\0b"s, "a"s, ".."s, "."s, ""s, "x./.."s,
                                    "旅.png"s, longName + "1", longName + "2"}) {
        const fs::path path = phone.pathOf(Folder::Temporary, name);
        EXPECT_EQ(path.parent_path(), folder / "cache") << name;
        // insert() reports false for a path seen before, which is how two names sharing one file
        // would be noticed.
        EXPECT_TRUE(seen.insert(path).second) << name;
        EXPECT_TRUE(writeFile(path, name)) << name;
    }
    // An ordinary name is kept as it is.
    EXPECT_EQ(phone.pathOf(Folder::Documents, "save_state.json"), folder / "save_state.json");
}

TEST(Device, ResourceNamesMayHoldSubFoldersButCannotClimb) {
    const Device phone({.resources = "/res"});
    EXPECT_EQ(phone.pathOf(Folder::Resources, "images/a b.png"), "/res/images/a b.png");
    // A name that tries to climb ends up as a single file directly in the resource folder, without
    // its sub-folders.
    EXPECT_EQ(phone.pathOf(Folder::Resources, "images/../../x").parent_path(), "/res");
    EXPECT_EQ(phone.pathOf(Folder::Resources, "/etc/x").parent_path(), "/res");
}

TEST(Device, IdIsKeptAcrossRunsAndDiffersBetweenInstalls) {
    // Makes a new Device for every call, as a new run of the app would, so an id can only match if
    // it was stored in the folder.
    const auto idIn = [](const TemporaryFolder& folder) { return Device(folder.deviceConfig()).id(); };
    const TemporaryFolder folder;
    const std::string id = idIn(folder);
    EXPECT_EQ(idIn(folder), id);
    EXPECT_NE(idIn(TemporaryFolder()), id);
}

TEST(Files, AWriteReplacesTheFileForItsOwnerOnlyAndFailuresAreAnswered) {
    const TemporaryFolder folder;
    const fs::path file = folder / "new/file";
    ASSERT_TRUE(writeFile(file, "a longer text"));
    // Opened up to everybody first, so that the check below shows that writing narrows the rights
    // again.
    fs::permissions(file, fs::perms::all);
    // Shorter than the first text and with a zero byte inside: neither a rest of the old content
    // nor a cut at the zero may show.
    ASSERT_TRUE(writeFile(file, "a\0b"s));
    EXPECT_EQ(readFile(file), "a\0b"s);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder / "new").permissions(), fs::perms::owner_all);

    // The parent of this path is a file, so no folder can be made there, and the answer must be
    // false.
    EXPECT_FALSE(writeFile(file / "below", "x"));
    EXPECT_FALSE(readFile(folder.path()));
    EXPECT_FALSE(fileExists(folder.path()));
    EXPECT_FALSE(modificationTime(folder / "missing"));
}

TEST(Desktop, LanguageIsTheBareCodeOfTheFirstVariableSet) {
    const auto language = [](std::map<std::string, std::string> variables) {
        return desktopConfig(Profile::Live, {}, environmentOf(std::move(variables))).language;
    };
    EXPECT_EQ(language({{"LANG", "de_DE.UTF-8"}}), "de");
    // LANGUAGE may list several languages; the first one counts, and it goes before LANG.
    EXPECT_EQ(language({{"LANGUAGE", "pt:en"}, {"LANG", "de_DE"}}), "pt");
    // LC_ALL goes before LANG as well, but the C locale names no language, so the answer is the
    // default and not "de".
    EXPECT_EQ(language({{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}), "en");
    EXPECT_EQ(language({}), "en");
}

TEST(Desktop, TheSampleProfileHasFoldersOfItsOwn) {
    // Only the cache has a variable of its own here, so the documents fall back to the usual place
    // under HOME.
    const auto environment = environmentOf({{"HOME", "/home/jo"}, {"XDG_CACHE_HOME", "/cache"}});
    EXPECT_EQ(desktopConfig(Profile::Live, {}, environment).documents, "/home/jo/.local/share/tessavo");
    EXPECT_EQ(desktopConfig(Profile::Sample, {}, environment).temporary, "/cache/tessavo-sample");
}

TEST(Desktop, ASecondLockIsRefusedUntilTheFirstGoes) {
    const TemporaryFolder folder;
    {
        // Held until the end of this block; the last check depends on its release there.
        const FolderLock first(folder / "data");
        EXPECT_FALSE(first.problem());
        EXPECT_THAT(FolderLock(folder / "data").problem().value_or(""), testing::HasSubstr("already running"));
    }
    EXPECT_FALSE(FolderLock(folder / "data").problem());
}

TEST(Desktop, LeavingTheWindowIsSuspendAndOnlyAReturnIsResume) {
    using Events = std::vector<std::optional<SystemEvent>>;
    constexpr auto kSuspend = SystemEvent::Suspend;
    constexpr auto kResume = SystemEvent::Resume;
    // Every change of the window's state has one expected answer, often none. In the first case
    // the second true and the second false repeat the state and give nothing, while the last true
    // follows a suspend and gives a resume.
    const std::pair<std::vector<bool>, Events> cases[] = {
        {{true, true, false, false, true}, {{}, {}, kSuspend, {}, kResume}},
        // Starting in the background.
        {{false, true, false, true}, {{}, {}, kSuspend, kResume}},
    };
    for (const auto& [changes, expected] : cases) {
        Activity activity;
        Events events;
        for (const bool active : changes) events.push_back(activity.change(active));
        EXPECT_EQ(events, expected);
    }
}

TEST(LocalTime, FormatsDatesAndSurvivesAbsurdOnes) {
    // Noon UTC on 15 February 2024, far enough from both ends of the month to be February in every
    // time zone.
    constexpr std::int64_t kMidFebruary = 1'707'998'400;
    EXPECT_EQ(formatLocalTime(kMidFebruary, "%b %Y"), "Feb 2024");
    // Both count from 1: "%j" gives "046" for the 15th, which stoi() reads as 46.
    EXPECT_EQ(dayOfYear(kMidFebruary), std::stoi(formatLocalTime(kMidFebruary, "%j")));
    // The year of this time does not fit into the int of a calendar date, and the answer is an
    // empty text.
    EXPECT_EQ(formatLocalTime(INT64_MAX, "%Y"), "");
}

}  // namespace
}  // namespace tessavo
