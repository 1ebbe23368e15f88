/*
 * Drives the save record through whole cycles of writing, restarting and loading, with a real file
 * in the fixture's folder. Tests put a text in that file or change QVG.saveFile, go through load()
 * or saveAndLoad(), and then compare what the record and the folder hold. The last test needs no
 * file and checks the text scrambler by itself.
 */
#include "platform/device/files.h"
#include "support/framework_fixture.h"

namespace tessavo {
namespace {

class SaveTest : public FrameworkFixture {
protected:
    // The restart comes first, so that what is read afterwards can only come from the file or the
    // defaults.
    void load() {
        restart();
        QVG.save.loadGame(QVG.saveFile);
    }
    void loadFrom(std::string_view text) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(writeFile(file, text));
        load();
    }
    void saveAndLoad() {
        QVG.save.saveGame(QVG.saveFile);
        load();
    }

    const std::filesystem::path file = folder / "save_state.json";
};

TEST_F(SaveTest, TheRecordSurvivesARestartWithMembersThatWeDoNotKnow) {
    loadFrom(R"({"later": {"a": [1]}, "tip": 3, "favorites": {"x": 1}})");
    QVG.saveFile.set("site", "旅");
    QVG.saveFile.set("seen", true);
    QVG.saveFile.set("coins", 12.0);
    // The value is a view into the record that is being changed, so set() has to cope with a
    // source inside its own storage.
    QVG.saveFile.set("inner", QVG.saveFile["later"]["a"]);
    // Null resets the key: after the reload it reads as the default 0 and not as the 3 from the
    // file.
    QVG.saveFile.set("tip", JsonView());
    saveAndLoad();
    for (const auto& [key, json] : {std::pair{"later", R"({"a":[1]})"},
                                    {"favorites", R"({"x":1})"},
                                    {"site", R"("旅")"},
                                    {"seen", "true"},
                                    {"coins", "12"},
                                    {"inner", "[1]"},
                                    {"tip", "0"},
                                    {"accountsAllowed", "5"}}) {
        EXPECT_EQ(QVG.saveFile[key].dump(), json);
    }
}

// A stored value of another type than its default is kept and written again; a reader that needs the type gets the
// default instead.
TEST_F(SaveTest, AKeyOfAnotherTypeIsKeptWhileItsReadersFallBack) {
    loadFrom(R"({"call_count": "x", "tip": null, "favorites": [], "user_id": {"a": 1}, "history": {}, "themes": 1})");
    EXPECT_EQ(QVG.saveFile["call_count"].text(), "x");
    // typed() judges by the type of the default, while operator[] hands out what is stored.
    EXPECT_EQ(QVG.saveFile.typed("call_count").number(), 1);
    EXPECT_EQ(QVG.saveFile["tip"].number(), 0);
    EXPECT_TRUE(QVG.saveFile["favorites"].isArray());
    EXPECT_TRUE(QVG.saveFile.typed("favorites").isObject());
    EXPECT_EQ(QVG.saveFile.typed("user_id").text(), setup.username);
    saveAndLoad();
    EXPECT_EQ(QVG.saveFile["call_count"].dump(), R"("x")");
    EXPECT_EQ(QVG.saveFile["favorites"].dump(), "[]");
    EXPECT_EQ(QVG.saveFile["user_id"].dump(), R"({"a":1})");

    loadFrom(R"({"user_id": 77, "history": {}, "themes": 1})");
    // A number is accepted as a user id although the default is a text.
    EXPECT_EQ(QVG.saveFile.typed("user_id").number(), 77);
    // The edit calls put an empty container of their own type in place of a value of another type.
    EXPECT_EQ(JsonView(QVG.saveFile.editArray("history")).dump(), "[]");
    EXPECT_EQ(JsonView(QVG.saveFile.editObject("themes")).dump(), "{}");
}

TEST_F(SaveTest, EveryDamagedFileIsKeptAndStartUpGoesOn) {
    const std::string deep = R"({"a":)" + std::string(9000, '[') + std::string(9000, ']') + "}";
    // The rounds share one folder, so their order matters: each finds the earlier copies and must
    // take the next free name, from .damaged to .damaged2 and on.
    for (const auto& [suffix, text] :
         {std::pair<std::string, std::string>{"", R"({"tip": 3)"}, {"2", ""}, {"3", "[1]"}, {"4", deep}}) {
        loadFrom(text);
        EXPECT_EQ(QVG.saveFile["tip"].number(), 0);
        QVG.saveFile.set("tip", 1);
        saveAndLoad();
        EXPECT_EQ(QVG.saveFile["tip"].number(), 1);
        EXPECT_EQ(readFile(file.string() + ".damaged" + suffix), text);
    }
}

TEST_F(SaveTest, AnEmptyListStandsForAnEmptyRecord) {
    loadFrom("[]");
    EXPECT_EQ(QVG.saveFile["tip"].number(), 0);
    EXPECT_FALSE(fileExists(file.string() + ".damaged"));
}

TEST_F(SaveTest, StrayBytesAndTheDeepestReplyDoNotCostTheRecord) {
    loadFrom("{\"stored\": \"a\xff\"}");
    constexpr int kDepth = JsonValue::kDefaultDepthLimit;
    // The list alone is as deep as the parser allows by default. Inside the record it lies one
    // level deeper, so loading has to allow for more than that.
    QVG.saveFile.set("settings", JsonValue::parse(std::string(kDepth, '[') + std::string(kDepth, ']')).value());
    QVG.saveFile.set("typed", "b\xff");
    saveAndLoad();
    EXPECT_EQ(QVG.saveFile["stored"].text(), "a\uFFFD");
    EXPECT_EQ(QVG.saveFile["typed"].text(), "b\uFFFD");
    EXPECT_TRUE(QVG.saveFile["settings"].isArray());
}

TEST_F(SaveTest, AFailedWriteIsLogged) {
    // A directory in the place of the file makes the write fail.
    std::filesystem::create_directory(file);
    QVG.save.saveGame(QVG.saveFile);
    EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("ERROR:")));
}

TEST(Scrambler, EveryByteOfATextComesBackInEitherPosition) {
    std::string text;
    // Each byte is appended twice in a row, which puts it once at an even and once at an odd
    // index. 0 and 255 are left out.
    for (int byte = 1; byte < 255; ++byte) text.append(2, static_cast<char>(byte));
    EXPECT_EQ(deobfuscatestring(obfuscatestring(text)), text);
    for (const char* foreign : {"12", "999", "1x1"}) EXPECT_FALSE(deobfuscatestring(foreign));
}

}  // namespace
}  // namespace tessavo
