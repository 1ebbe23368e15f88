/*
 * Walks through the tag analysis as a user does: search, analyse, enter a username, read the odds,
 * open a history and go back screen by screen. The journey runs once for each phone, with its own
 * screen and language, and looks up most labels through QVG.translate so that they match. A
 * picture is saved at the main steps.
 */
#include "app/analysis/history_chart.h"
#include "app/analysis/overlay_graph.h"
#include "app/analysis/overlay_tag_analysis.h"
#include "client/records/saved.h"
#include "support/app_driver.h"
#include "widgets/kit/QV_RollingNumbers.h"

namespace tessavo {
namespace {

using namespace testing;

struct Phone {
    const char* name;
    Screen screen;
    const char* language;
};

class AnalysisJourney : public TestWithParam<Phone> {
protected:
    void savePicture(const std::string& step) { app.savePicture(std::string("analysis_") + GetParam().name + step); }
    // The number must be on screen, as the result of the search is used without a check.
    [[nodiscard]] double odds() const { return app.find<QV_RollingNumbers>()->get(); }

    AppDriver app{{.screen = GetParam().screen, .language = GetParam().language}};
};

TEST_P(AnalysisJourney, FromASearchToNewOddsAndAHistoryAndBack) {
    app.search("#travel");
    app.tap("ANALYZE");
    savePicture("_1_page");
    EXPECT_TRUE(app.shows(QVG.translate("tag_analysis") + "\n#travel"));
    // There are no odds until a username is known.
    EXPECT_EQ(odds(), 0);

    app.tap("click to enter\nyour username");
    app.type("mara.travel");
    app.pressReturn();
    savePicture("_2_lookup");
    app.tap(QVG.translate("ok"));
    EXPECT_EQ(saved::userProfile()->search, "mara.travel");
    EXPECT_THAT(app.eventNames(), Contains("Analysis: add Username"));
    EXPECT_GE(odds(), 1);

    app.tap(*app.findPicture("posts_icon.png"));
    savePicture("_3_odds");
    app.tap(QVG.translate("one_day"));
    app.tap("1M");
    // The finger stays down while the picture is taken, so that it shows the chart as it is being
    // touched.
    app.press(app.find<HistoryChart>()->toScreen({}));
    savePicture("_4_history");
    app.release();
    EXPECT_TRUE(app.shows(QVG.translate("past_month")));

    // Each back closes one layer: the graph, then the analysis, then the results.
    app.back();
    EXPECT_EQ(app.find<overlay_graph>(), nullptr);
    EXPECT_NE(app.find<overlay_tag_analysis>(), nullptr);
    app.back();
    EXPECT_EQ(app.find<overlay_tag_analysis>(), nullptr);
    EXPECT_TRUE(app.shows("ANALYZE"));
    app.back();
    EXPECT_FALSE(app.shows("ANALYZE"));
}

INSTANTIATE_TEST_SUITE_P(Phones, AnalysisJourney,
                         Values(Phone{"english", {{640, 960}}, "en"}, Phone{"german", kTallScreen, "de"},
                                Phone{"arabic", {{640, 960}}, "ar"}),
                         [](const auto& phone) { return phone.param.name; });

TEST_F(Journey, TheEditPopUpAnalysesItsOwnTag) {
    app.search("#travel");
    app.tap("#wanderlust");
    app.tap("Tag analysis");
    // The tapped tag differs from the searched one, which shows that the title follows the pop-up
    // and not the search.
    EXPECT_TRUE(app.shows("Tag analysis\n#wanderlust"));
}

}  // namespace
}  // namespace tessavo
