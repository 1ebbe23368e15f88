#include "framework/QV_Utils/console.h"
#include "framework/QV_Utils/data_files.h"
#include "framework/QV_Utils/timers.h"
#include "platform/device/files.h"
#include "support/framework_fixture.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using DataFiles = FrameworkFixture;
using Console = FrameworkFixture;
using Timers = FrameworkFixture;

TEST_F(DataFiles, AFileTurnsStaleAfterExactlyOneDay) {
    EXPECT_EQ(shouldUpdateFile("jo.png"), FileState::Missing);
    const auto path = device().pathOf(Folder::Temporary, "jo.png");
    ASSERT_TRUE(writeFile(path, "x"));
    const Millis staleAt = std::chrono::seconds(modificationTime(path).value() - kStartTime + kSecondsPerDay);
    clock.setElapsed(staleAt - 1s);
    EXPECT_FALSE(update_file("jo.png"));
    clock.setElapsed(staleAt);
    EXPECT_EQ(shouldUpdateFile("jo.png"), FileState::Stale);
}

TEST_F(DataFiles, AValueComesBackAndABadFileGivesTheDefault) {
    const auto fallback = JsonValue::parse("7").value();
    EXPECT_EQ(loadDataFile("data", fallback).view().number(), 7);
    ASSERT_TRUE(writeDataFile("data", JsonValue::parse(R"({"a": 1})").value()));
    EXPECT_EQ(loadDataFile("data", fallback)["a"].number(), 1);
    ASSERT_TRUE(writeFile(folder / "data", "{"));
    EXPECT_EQ(loadDataFile("data", fallback).view().number(), 7);
}

TEST_F(Timers, AreCancelledInListsAndMaps) {
    const auto timer = [&] { return loop().after(lifetime, 1s, [] {}); };
    cancelTimers(std::vector{timer(), Lifetime()});
    cancelTimers(std::map<std::string, Lifetime>{{"fade", timer()}});
    EXPECT_EQ(loop().timerCount(), 0U);
}

TEST_F(Console, ALoggerThinsOutAllButErrors) {
    Logger logger("card", 3);
    for (int call = 1; call <= 4; ++call) logger.info("call", call);
    logger.error("broken");
    logger.lvl = Logger::Level::Warning;
    logger.info("muted");
    for (int call = 1; call <= 3; ++call) logger.warning(call);
    EXPECT_THAT(logged, ElementsAre("INFO: card: call\t3\t", "ERROR: card: broken\t", "WARNING: card: 3\t"));
}

TEST_F(Console, TheOptionTemplateAndTheProfilerPrint) {
    print_options({"m_width"});
    EXPECT_THAT(logged, ElementsAre("decltype(options.width) m_width;", "m_width = options.width;"));

    QVG.DEBUG = true;
    profile_func([this] { logged.clear(); });
    EXPECT_EQ(logged.at(1), "QV_Utils: -- Time spent on function: 0 (milliseconds)\t");
}

TEST_F(Console, NestedTablesAreIndentedByTheirKeys) {
    print_table(JsonValue::parse(R"({"ab": ["x"], "n": 2})").value());
    EXPECT_THAT(logged, ElementsAre(MatchesRegex(R"(table: 0x\w+ \{)"), MatchesRegex(R"(  \[ab\] => table: 0x\w+ \{)"),
                                    R"(            [1] => "x")", "          }", "  [n] => 2", "}", ""));
}

}  // namespace
}  // namespace tessavo
