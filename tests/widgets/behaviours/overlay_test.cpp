/*
 * Drives confirm cards, slide pages and alerts with simulated touches, back presses and measured
 * steps of time, then checks what they report and what they leave on the stage. The fixture
 * gathers the choices of its cards in one vector, so a test reads the order of closings from it.
 * Its destructor ends the fixture's tests with a count of nodes, back handlers and resize
 * listeners, so a test must close or clean what it opens and also the plain nodes it adds to the
 * scene. The alert layout test stands outside the fixture because it builds a new driver for each
 * screen shape.
 */
#include "platform/input/input.h"
#include "support/screen_driver.h"
#include "widgets/behaviours/choice_button.h"
#include "widgets/behaviours/slide_page.h"
#include "widgets/kit/QV_Button.h"
#include "widgets/kit/QV_ScreenCover.h"
#include "widgets/popups/QV_Alert.h"
#include "widgets/popups/overlay_image_confirm.h"

namespace tessavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Overlays : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the driver can still be used here.
    // Settling comes first because a card that is still sliding out would otherwise be counted as
    // left behind.
    ~Overlays() override {
        app.settle();
        EXPECT_EQ(Node::count(), nodesAtStart);
        // Back handlers are held against zero and not against a starting count, so a popup that
        // went away without removing its handler fails the test that opened it.
        EXPECT_EQ(QVG.android_button_handler.size(), 0U);
        EXPECT_EQ(QV_Defaults.resizeListenerCount(), resizeListenersAtStart);
    }

    // The closure copies then, since the argument is usually a temporary that is gone by the time
    // the card closes. The choice is stored before then runs, so a card opened from then adds its
    // own choice after this one. The returned reference is good only while the card lives.
    overlay_confirm& showCard(const Callback<>& then = {}) {
        auto& card = openOnTop<overlay_confirm>({.body = "Remove this list? It cannot be brought back.",
                                                 .buttonLeft = "No",
                                                 .buttonRight = "Yes",
                                                 .width = 500,
                                                 .height = 240,
                                                 .onClose = [this, then](Choice choice) {
                                                     choices.push_back(choice);
                                                     then();
                                                 }});
        card.show();
        return card;
    }

    ScreenDriver app;
    // Members are initialised in the order they are declared, so both counts are taken once app is
    // up and include whatever the driver itself created.
    const std::size_t nodesAtStart = Node::count();
    const std::size_t resizeListenersAtStart = QV_Defaults.resizeListenerCount();
    std::vector<Choice> choices;
};

TEST_F(Overlays, ACardReportsHowItWasClosed) {
    const std::vector<std::function<void()>> ways{
        [&] { app.tap("Yes"); },
        [&] { app.tap("No"); },
        [&] { app.tap(*app.findPicture("round_close_button.png")); },
        [&] { app.tap(Point{10, 10}); },
        [&] { app.back(); },
    };
    // The same five closings are expected in this order in choices: the two answers report their
    // side, while the round picture, a touch on the backdrop at {10, 10} and the back button
    // report None.
    for (const auto& close : ways) {
        showCard();
        app.settle();
        // A touch on the card's own title must not close it; if it did, choices would hold an
        // extra None and the closing that follows would find no card.
        app.tap("Remove");
        app.savePicture("confirm");
        close();
    }
    EXPECT_THAT(choices, ElementsAre(Choice::Right, Choice::Left, Choice::None, Choice::None, Choice::None));
}

// The buttons shrink under the finger; a press near an edge has not left them.
TEST_F(Overlays, AChoiceButtonAnswersAPressNearItsEdge) {
    // The factors choose a corner and the press lands 2 units inside it: on a button 200 by 60 the
    // offsets from the centre are {-98, -28} and {98, 28}. The bounds are read before the press,
    // while the button has its full size.
    for (const Point corner : {Point{-1, -1}, Point{1, 1}}) {
        showCard();
        app.settle();
        const Box box = app.findAll<ChoiceButton>().back()->screenBounds();
        app.tap(box.center() + Point{corner.x * (box.width() / 2 - 2), corner.y * (box.height() / 2 - 2)});
        app.settle();
    }
    EXPECT_THAT(choices, ElementsAre(Choice::Right, Choice::Right));
}

TEST_F(Overlays, NothingClosesACardWhileItComesInAndOnlyTheFirstCloseCounts) {
    auto& card = showCard();
    // Opening takes 300ms. At 299ms a touch on the backdrop and the back key are both ignored, and
    // one millisecond later the card counts as open.
    app.advance(299ms);
    app.tapAt({10, 10});
    app.pressBackKey();
    app.advance(1ms);
    ASSERT_TRUE(card.isOpen());

    // The first hide fixes the result. The second hide and the back key fall within the 200ms of
    // the closing animation and must neither change Left nor add another entry.
    card.hide(Choice::Left);
    card.hide(Choice::Right);
    app.pressBackKey();
    app.advance(200ms);
    EXPECT_THAT(choices, ElementsAre(Choice::Left));
}

TEST_F(Overlays, TheOwnersCleanReportsNothingAndLeavesNoCover) {
    // Cleaning is tried at two moments: straight after show, and halfway through the 200ms of a
    // close that had already been asked for. Neither may reach onClose, so choices stays empty.
    showCard().clean();
    auto& leaving = showCard();
    leaving.hide();
    app.advance(100ms);
    leaving.clean();

    bool alertClosed = false;
    auto& alert = openOnTop<QV_Alert>({.onClose = [&](AlertResult) { alertClosed = true; }});
    app.advance(300ms);
    alert.clean();
    // The alert is gone by now. The resize would reach a listener that it had left registered,
    // which would then work on a destroyed object.
    stage().setScreen({{640, 1400}});
    app.settle();
    EXPECT_THAT(choices, IsEmpty());
    EXPECT_FALSE(alertClosed);
}

TEST_F(Overlays, ACardMayOpenAnotherOfItsKindAsItCloses) {
    // The inner call passes no callback, so the chain ends at the second card. The first card is
    // still in the middle of its own closing when the second one is built.
    showCard([this] { showCard(); });
    app.settle();
    app.tap("Yes");
    app.tap("No");
    EXPECT_THAT(choices, ElementsAre(Choice::Right, Choice::Left));
}

// The plainest page that can be opened: it is made from a side alone and has a back button. The
// using declaration makes the name Side public here, so tests can write TestPage::Side.
class TestPage : public SlidePage {
public:
    using Options = Side;
    using SlidePage::Side;
    explicit TestPage(Side side) : SlidePage("TestPage", {.side = side}) { addBackButton(); }
};

// Cards and pages of one kind share nothing but their class: cleaning one, however far it has come, leaves the
// others moving, and their covers go when they arrive.
TEST_F(Overlays, CleaningOneOfAKindLeavesTheOthersMoving) {
    // This card has had 100ms when the second one is made and cleaned; the next 200ms complete its
    // 300ms. It must then be open with no cover left on the stage.
    auto& growing = showCard();
    app.advance(100ms);
    showCard().clean();
    app.advance(200ms);
    EXPECT_TRUE(growing.isOpen());
    EXPECT_EQ(app.find<QV_ScreenCover>(), nullptr);

    // Now the card is closing while another opens. The other is cleaned after 100ms, and at 200ms
    // the close must still report Left.
    growing.hide(Choice::Left);
    auto& opened = showCard();
    app.advance(100ms);
    opened.clean();
    app.advance(100ms);
    EXPECT_THAT(choices, ElementsAre(Choice::Left));
    EXPECT_EQ(app.find<QV_ScreenCover>(), nullptr);

    // Pages are held by Handle because the test outlives them: once a page is gone its handle
    // turns false, where a plain reference would dangle.
    const Handle coming = openOnTop<TestPage>(TestPage::Side::Right);
    coming->show();
    app.advance(100ms);
    const Handle other = openOnTop<TestPage>(TestPage::Side::Right);
    other->show();
    app.advance(100ms);
    other->clean();
    // The first page has now had 600ms in all, and the second was cleaned 200ms into that time.
    app.advance(400ms);
    ASSERT_TRUE(coming);
    EXPECT_TRUE(coming->isOpen());
    EXPECT_EQ(app.find<QV_ScreenCover>(), nullptr);
    app.back();
    EXPECT_FALSE(coming);
}

TEST_F(Overlays, AThousandCardsLeaveNothingBehind) {
    for (int i = 0; i < 1000; ++i) {
        // Each card is hidden before any time has passed since show, so it closes from the very
        // start of its opening. The 200ms are enough for its choice to arrive, and the
        // destructor's count would show nodes piling up.
        showCard().hide();
        app.advance(200ms);
    }
    EXPECT_EQ(choices.size(), 1000U);
}

TEST_F(Overlays, ACardHangsItsTitleAndBodyFromItsTop) {
    auto& card = openOnTop<overlay_confirm>({.body = "Remove this list?", .width = 500, .height = 300});
    card.show();
    app.settle();
    const Box title = app.findText("Remove")->screenBounds();
    // The card is 300 high and centred, so its top lies 150 above the centre of the screen.
    const double cardTop = QV_Defaults.ScreenCenterY - 150;
    // The title's centre stands one title height below the card's top, and the body begins where
    // the title ends. A title 40 high would run from 20 to 60 below the top, with the body
    // starting at 60.
    EXPECT_NEAR(title.center().y - cardTop, title.height(), 0.01);
    EXPECT_NEAR(app.findText("Remove this list?")->screenBounds().top, title.bottom, 0.01);
    app.back();
}

// The picture hangs from the body at its own size while there is room, shrinks into what is left, and gives way
// altogether to a body that leaves nothing, rather than cover it and the answers.
TEST_F(Overlays, APictureHangsUnderTheBodyInTheRoomThatIsLeft) {
    const std::string notFound = "Check the spelling, or try a broader tag.\nAccounts start with an @.";
    const struct {
        std::string body;
        double height;
        // A number is the exact height expected, zero means that there must be no picture, and an
        // empty optional means that a picture must be there at a height left open. An empty
        // optional does not compare equal to 0, so that case takes the branch with the position
        // checks.
        std::optional<double> pictureHeight;
    } cases[] = {
        {"Try a broader tag.", 700, 352},
        {notFound, 540, std::nullopt},
        {notFound, 100, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.height);
        openOnTop<overlay_image_confirm>(
            {.title = "Nothing found for that search, sorry", .body = each.body, .width = 500, .height = each.height})
            .show();
        app.settle();
        const Box body = app.findText(each.body)->screenBounds();
        const Box yes = app.findText("Yes")->screenBounds();
        const Shape* picture = app.findPicture("telescope.png");
        if (each.pictureHeight == 0) {
            EXPECT_EQ(picture, nullptr);
        } else {
            // An assertion rather than an expectation, because the lines below dereference the
            // picture.
            ASSERT_NE(picture, nullptr);
            EXPECT_LE(body.bottom, yes.top);
            EXPECT_NEAR(picture->screenBounds().top, body.bottom, 0.01);
            EXPECT_LE(picture->screenBounds().bottom, yes.top + 0.01);
            if (each.pictureHeight) {
                EXPECT_NEAR(picture->screenBounds().height(), *each.pictureHeight, 0.01);
            }
        }
        if (each.body == notFound) app.savePicture("image_confirm");
        app.back();
    }
}

TEST_F(Overlays, APageClosesOnASwipeOfMoreThan100TowardsItsSide) {
    for (const auto side : {TestPage::Side::Right, TestPage::Side::Left}) {
        const Handle page = openOnTop<TestPage>(side);
        page->show();
        app.settle();
        const auto swipe = [&](double distance) {
            // The value of the side serves as the sign of the direction, so a positive distance is
            // towards the page's side and a negative one away from it.
            app.drag({320, 480}, {320 + static_cast<int>(side) * distance, 480});
        };

        swipe(-200);
        // Exactly 100 is not enough: the page has to be back over the whole visible area
        // afterwards, and 101 then closes it.
        swipe(100);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->screenBounds(), stage().visibleArea());
        swipe(101);
        EXPECT_FALSE(page);
    }
}

TEST_F(Overlays, ATouchFromTheCardClosesItOnlyWhenItReachesTheBackdrop) {
    auto& card = openOnTop<overlay_confirm>({.width = 500, .height = 400});
    card.show();
    app.settle();
    app.press(QV_Defaults.screenCenter());
    // A cancelled touch is not a release, so it leaves the card open wherever it stood.
    input().cancelTouch();
    EXPECT_TRUE(card.isOpen());
    app.press(QV_Defaults.screenCenter());
    // The card is 500 by 400 around the centre, so {20, 20} is on the backdrop. After the release
    // the card is no longer open but still sliding out, which is why it can be asked before
    // settling.
    app.moveTo({20, 20});
    app.release();
    EXPECT_FALSE(card.isOpen());
    app.settle();
}

TEST_F(Overlays, AnAlertTakesTheKeyboardFromTheFieldThatItCovers) {
    auto& field = stage().sceneLayer().add<TextField>({.width = 400, .height = 60});
    field.focus();
    QVG.showAlert({});
    // The focus has to go as soon as the alert is shown, with no time passed in between.
    EXPECT_FALSE(field.hasFocus());
    // The field was added by the test itself, so it has to be cleaned here for the destructor's
    // node count to come out even.
    field.clean();
    app.settle();
    app.back();
}

TEST_F(Overlays, AlertsStackAndTheFirstCloseWins) {
    std::vector<int> results;
    const auto note = [&](AlertResult result) { results.push_back(result.index); };
    QVG.showAlert({.title = "Below", .onClose = note});
    QVG.showAlert(
        {.title = "Copied", .message = std::string(10'000, 'w'), .buttons = {"A", "B", "C"}, .onClose = note});
    // The upper alert has only just been shown, so this key press must close neither alert; a
    // result from it would stand first in the list.
    app.pressBackKey();
    app.settle();
    // The buttons report their place counted from one, so C gives 3. The tap on A comes without
    // settling first and finds the alert already closing; the last 0 is the lower alert, closed by
    // the back button.
    app.tapAt(app.centerOf(*app.findText("C")));
    app.tapAt(app.centerOf(*app.findText("A")));
    app.settle();
    app.savePicture("alert");
    app.back();
    EXPECT_THAT(results, ElementsAre(3, 0));
}

// On every shape the card is 0.42 of the screen's height, and its parts stand down it by fixed gaps; a long message
// shrinks into the space between the separator and the buttons.
TEST(Alert, StandsItsPartsDownTheCardAndKeepsTheMessageBetweenThem) {
    for (const Screen& screen : {Screen{{640, 960}}, kTallScreen}) {
        ScreenDriver app({.screen = screen});
        std::string message;
        // Eighty times 19 characters make 1520, far too many for the space at the full text size.
        for (int i = 0; i < 80; ++i) message += "Your message here! ";
        QVG.showAlert({.title = "Connection lost", .message = message});
        app.settle();
        // Half of 0.42 is 0.21, so this is the top of a centred card. With a height of 960 and the
        // centre at 480, the card is 403.2 high, its top is at 278.4, the title starts at 298.4
        // and the buttons end at 676.6.
        const double cardTop = QV_Defaults.ScreenCenterY - 0.21 * QV_Defaults.ScreenHeight;
        const Text& title = *app.findText("Connection lost");
        EXPECT_EQ(title.fontSize(), QV_Defaults.standardizeSize(44));
        EXPECT_NEAR(title.screenBounds().top, cardTop + 20, 0.01);
        const Box buttons = app.find<QV_Button>()->screenBounds();
        EXPECT_NEAR(buttons.bottom, cardTop + 0.42 * QV_Defaults.ScreenHeight - 5, 0.01);
        const Box shown = app.findText(message)->screenBounds();
        EXPECT_NEAR(shown.center().y, QV_Defaults.ScreenCenterY - 10, 0.01);
        EXPECT_GE(shown.top, title.screenBounds().bottom + 12);
        EXPECT_LE(shown.bottom, buttons.top);
        app.savePicture(screen.size == kTallScreen.size ? "alert_tall" : "alert_long");
        app.back();
    }
}

TEST_F(Overlays, AnAlertTakesItsCoverAlongAsItSlidesOut) {
    int tapped = 0;
    auto& beneath = stage().sceneLayer().add<Rect>({40, 40}).setPosition({600, 480});
    beneath.onTap([&] { ++tapped; });
    auto& alert = openOnTop<QV_Alert>({});
    app.settle();
    // The open alert must keep this tap from the rectangle. Since only the total is checked, a
    // count of 1 means that exactly one of the two taps got through.
    app.tapAt({600, 480});
    alert.hide();
    // 60ms into the slide the alert still exists, but its cover must have moved far enough to free
    // the point at {600, 480}.
    app.advance(60ms);
    app.tapAt({600, 480});
    EXPECT_EQ(tapped, 1);
    app.settle();
    beneath.clean();
}

TEST_F(Overlays, AnAlertOutlastsAResizeInTheMiddleOfItsAnimation) {
    QVG.showAlert({});
    app.advance(100ms);
    // The resize comes 100ms into the opening. Once the animation has ended, the cover has to fill
    // the new visible area and not the one it was started with.
    stage().setScreen({{640, 1400}});
    app.settle();
    EXPECT_EQ(app.find<QV_ScreenCover>()->screenBounds(), stage().visibleArea());
    app.back();
}

}  // namespace
}  // namespace tessavo
