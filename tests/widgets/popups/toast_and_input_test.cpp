/*
 * Drives toasts, the toast queue and the input card through stepped time, taps and keys. The
 * fixture's helpers open a widget whose close callback appends to a list, and the tests compare
 * those lists or the visible texts with what they expect. After each test the fixture checks that
 * no node, back-button handler or timer remains.
 */
#include "support/screen_driver.h"
#include "widgets/popups/QV_Message_Queue.h"
#include "widgets/popups/overlay_input.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Ending = QV_Message::Ending;

class Popups : public testing::Test {
protected:
    // Runs while app and the lists are still alive, so a widget that closes during settle can
    // still append its ending or answer.
    ~Popups() override {
        app.settle();
        EXPECT_EQ(Node::count(), nodesAtStart);
        EXPECT_EQ(QVG.android_button_handler.size(), 0U);
        EXPECT_FALSE(loop().nextDue());
    }

    QV_Message& toast(bool unique = true) {
        return openOnTop<QV_Message>({.unique_object = unique, .onClose = [this](Ending e) { endings.push_back(e); }});
    }

    // Replaces the button labels, width and onClose passed by the caller, and raises a smaller
    // height to 240.
    overlay_input& ask(overlay_input::Options options = {}) {
        options.buttonLeft = "Remove";
        options.buttonRight = "Save";
        options.width = 500;
        options.height = std::max(options.height, 240.0);
        options.onClose = [this](Choice choice, const std::string& text) { answers.emplace_back(choice, text); };
        auto& card = openOnTop<overlay_input>(std::move(options));
        card.show();
        app.settle();
        return card;
    }

    ScreenDriver app{{.screen = kTallScreen}};
    const std::size_t nodesAtStart = Node::count();
    std::vector<Ending> endings;
    std::vector<std::pair<Choice, std::string>> answers;
};

TEST_F(Popups, AToastReportsItsEndOnce) {
    auto& updated = toast();
    app.advance(1650ms);
    updated.update("again");
    app.advance(1950ms);
    // False because the toast is already closing by itself, 1950 ms after the update; this extra
    // call must not add a second ending.
    EXPECT_FALSE(updated.hideStart());
    app.advance(200ms);
    EXPECT_THAT(endings, ElementsAre(Ending::TimedOut));

    toast(false);
    toast(false);
    EXPECT_EQ(app.texts().size(), 1U);
    // Both toasts are open at once, so each back action closes one of them: two endings here, then
    // three.
    app.pressBackKey();
    app.advance(300ms);
    EXPECT_EQ(endings.size(), 2U);
    app.back();
    EXPECT_THAT(endings, ElementsAre(Ending::TimedOut, Ending::Dismissed, Ending::Dismissed));
}

TEST_F(Popups, ALongToastStaysOnTheScreen) {
    auto& shown = showToast(std::string(10'000, 'w'));
    app.settle();
    EXPECT_TRUE(stage().visibleArea().contains(shown.screenBounds()));
    shown.update(QVG.translate("copied_tag"));
    app.savePicture("toast");
    shown.clean();
}

TEST_F(Popups, TheQueueMergesAmountsAndNothingElse) {
    const auto add = [](const char* text, std::optional<double> amount) {
        QV_Message_Queue::add({.toast = {.text = text}, .amount = amount});
    };
    add("coins", 3);
    app.advance(1s);
    // Joins the toast already on screen, 3 + 2.5 = 5.5, whereas stars 3 and -5 meet while still
    // waiting and give -2. The plain "coins" toasts carry no amount, so they stay separate.
    add("coins", 2.5);
    add("stars", 3);
    queueToast("coins");
    queueToast("coins");
    add("stars", -5);
    add("hearts", 0);
    app.advance(1500ms);
    for (const char* text : {"+5.5 coins", "-2 stars", "coins", "coins", "+0 hearts"}) {
        EXPECT_THAT(app.texts(), ElementsAre(text));
        app.advance(2150ms);
    }
    EXPECT_THAT(app.texts(), IsEmpty());
}

TEST_F(Popups, AForcedToastWaitsOnlyUntilTheOpenOneHasGrown) {
    queueToast("slow");
    QV_Message_Queue::add({.toast = {.text = "urgent"}, .force = true});
    app.advance(140ms);
    EXPECT_THAT(app.texts(), ElementsAre("slow"));
    app.advance(300ms);
    EXPECT_THAT(app.texts(), ElementsAre("urgent"));
    app.advance(3s);
}

TEST_F(Popups, TheRightButtonNeedsATextAndTheOtherWaysOutDoNot) {
    ask({.title = "Name your theme", .body = "You can change it later.", .input_suggestion = "Name"});
    app.savePicture("input");
    app.tap("Save");
    app.type("é");
    // Must remove the whole character: é takes two bytes in UTF-8, and a leftover byte would count
    // as text and let Save answer.
    app.pressBackspace();
    app.tap("Save");
    EXPECT_THAT(answers, IsEmpty());
    app.type("sea");
    app.tap("Save");
    EXPECT_FALSE(TextField::focused());

    ask();
    app.pressReturn();
    ask();
    app.tap("Remove");
    ask({.inputFocus = false});
    EXPECT_FALSE(TextField::focused());
    app.tap("Save");
    EXPECT_THAT(answers, ElementsAre(Pair(Choice::Right, "sea"), Pair(Choice::ReturnKey, ""), Pair(Choice::Left, ""),
                                     Pair(Choice::Right, "")));
}

TEST_F(Popups, AnInputThatIsLeftOrCleanedReportsNothingOnce) {
    ask({.input_text = "sea"});
    app.back();
    ask({.body = std::string(10'000, 'w'), .input_text = "<b>sea</b>"}).clean();
    auto& closing = ask();
    closing.hide(Choice::Right, "late");
    // Cleaning before the hide has finished drops the pending Right and "late", so the card
    // reports None with an empty text like the other two.
    closing.clean();
    app.settle();
    EXPECT_THAT(answers, testing::AllOf(testing::SizeIs(3), testing::Each(Pair(Choice::None, ""))));
}

TEST_F(Popups, ThreeButtonsStandInAColumn) {
    ask({.input_text = "sea", .buttonMiddle = "Analyse", .height = 360});
    app.savePicture("input_column");
    const auto placeOf = [&](const char* text) { return ScreenDriver::centerOf(*app.findText(text)); };
    EXPECT_NEAR(placeOf("Analyse").y - placeOf("Save").y, 60, 0.01);
    EXPECT_NEAR(placeOf("Remove").y - placeOf("Analyse").y, 60, 0.01);
    app.tap("Analyse");
    EXPECT_THAT(answers, ElementsAre(Pair(Choice::Middle, "sea")));
}

}  // namespace
}  // namespace tessavo
