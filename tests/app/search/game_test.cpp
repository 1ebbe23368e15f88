#include <nlohmann/json.hpp>

#include "app/search/card_help_game.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr auto kSet = R"({"data": {"options": [
    {"id": "sea", "result_count": 950}, {"id": "sun", "result_count": 1500000}, 7, {"result_count": 9000000},
    {"id": "sky", "result_count": 12500}, {"id": "sand", "result_count": "many"},
    {"id": "cat", "result_count": 5}, {"id": "dog", "result_count": 5}, {"id": "owl"}, {"id": "fox"}]}})";

class Game : public testing::Test {
protected:
    Game() { app.wire().hold("game/"); }

    void makeCard() {
        card.clean();
        card = openOnTop<card_help_game>({600, 380});
        card->setPosition(QV_Defaults.screenCenter());
        app.settle();
    }
    void deliverSet() {
        app.wire().release("game/", HttpResponse{.status = 200, .body = kSet});
        app.wire().forgetSent();
        app.settle();
    }
    [[nodiscard]] std::size_t requests() const { return app.wire().sent("game/").size(); }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    Handle<card_help_game> card;
};

TEST_F(Game, AQuestionIsPlayedOnceAndComesBackRevealed) {
    makeCard();
    deliverSet();
    EXPECT_FALSE(app.shows("1.50M"));
    app.tap("sky");
    // The option without a name keeps its place, the third.
    const auto revealed = IsSupersetOf({"NOT QUITE", "sky✔", "1.50M", "9.00M", "12.50K", "950"});
    EXPECT_THAT(app.texts(), revealed);
    EXPECT_LT(app.centerOf(*app.findText("sun")).y, app.centerOf(*app.findText("sea")).y);

    makeCard();
    app.tap("sun");
    EXPECT_THAT(app.texts(), revealed);
    EXPECT_EQ(QVG.saveFile["game"]["choice"].text(), "4");
    EXPECT_EQ(requests(), 0U);
}

TEST_F(Game, ATieWinsAndAUsedUpSetIsReplacedByTheNextCard) {
    makeCard();
    deliverSet();
    app.tap("Next");
    const Box middle = app.findText("dog")->screenBounds();
    app.tap(Point{middle.right + 10, middle.center().y});
    EXPECT_TRUE(app.shows("YOU GOT IT!"));
    EXPECT_EQ(requests(), 1U);

    app.tap("Next");
    EXPECT_TRUE(app.shows(QVG.translate("game_already_played")));
    EXPECT_FALSE(app.shows("Next"));
    EXPECT_THAT(app.eventNames(), Contains("finishedGame"));
    makeCard();
    EXPECT_EQ(requests(), 2U);
}

TEST_F(Game, ASetThatComesAfterTheCardHasGoneIsStored) {
    makeCard();
    card.clean();
    deliverSet();
    makeCard();
    EXPECT_TRUE(app.shows("sea"));
    EXPECT_EQ(requests(), 0U);
}

TEST_F(Game, AnErrorIsShownInPlaceOfTheQuestion) {
    app.wire().replace("game/", 200, R"({"error": {"code": 404, "message": "No game today."}})");
    makeCard();
    EXPECT_TRUE(app.shows("No game today."));
    EXPECT_FALSE(app.shows("Next"));
}

TEST_F(Game, TheStoredGameIsRepairedOrReplaced) {
    makeCard();
    deliverSet();
    app.tap("Next");
    const Json good = QVG.saveFile["game"].raw();
    const std::int64_t now = app.epochSeconds();
    const struct {
        const char* member;
        Json value;
        const char* shown;  // Null when a new set is asked for.
    } cases[] = {{"setIndex", "two", "sea"},
                 {"setIndex", -3, "sea"},
                 {"setIndex", 1e300, nullptr},
                 {"all", "none", nullptr},
                 {"done", "yes", "cat"},
                 {"timestamp", "noon", nullptr},
                 {"timestamp", now - 86'400, nullptr},
                 {"timestamp", now - std::int64_t{730} * 86'400 - 86'400, "cat"}};
    for (const auto& [member, value, shown] : cases) {
        SCOPED_TRACE(member + value.dump());
        Json damaged = good;
        damaged[member] = value;
        QVG.saveFile.set("game", damaged);
        app.wire().forgetSent();
        makeCard();
        EXPECT_EQ(requests(), shown ? 0U : 1U);
        EXPECT_TRUE(!shown || app.shows(shown));
    }
}

}  // namespace
}  // namespace tessavo
