/*
 * Touches, drags and sets the small controls and compares their callbacks and their look with
 * worked values. The fixture puts a layer's origin at {320, 480}; a control added there without a
 * position is centred on it, and touch points are given as offsets from that centre. Callbacks end
 * in one vector of numbers, so both the order and the absence of a call can be checked. The
 * gallery test draws the controls together on two screen shapes and relies on the log to show
 * trouble.
 */
#include "support/screen_driver.h"
#include "widgets/kit/QV_CheckBox.h"
#include "widgets/kit/QV_FancyButton.h"
#include "widgets/kit/QV_Radio.h"
#include "widgets/kit/QV_RollingNumbers.h"
#include "widgets/kit/QV_Slider.h"
#include "widgets/kit/overlay_icon_button.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

class Controls : public testing::Test {
protected:
    Controls() { layer.setPosition(320, 480); }

    [[nodiscard]] Point at(double x, double y) const { return layer.toScreen({x, y}); }

    // What a counter with the fixed digit size shows, with a blank for an empty window.
    [[nodiscard]] std::string reading() const {
        std::string shown;
        for (const Image* picture : app.findAll<Image>()) {
            // Each digit is a strip of figures behind a window, and its y tells which figure
            // shows: 246.5 is 0 and each step of 54.3 up is one more, so y = 83.6 gives 162.9 /
            // 54.3 = 3. One step the other way, at 300.8, gives -1 and reads as a blank.
            const auto digit = std::lround((246.5 - picture->y()) / 54.3);
            const bool comma = picture->image()->file.ends_with("comma.png");
            // The pictures come with the lowest digit first, so each character goes in front of
            // those already read.
            shown.insert(0, comma ? "," : digit < 0 ? " " : std::to_string(digit));
        }
        return shown;
    }

    ScreenDriver app;
    Group& layer = stage().sceneLayer().add<Group>();
    std::vector<int> calls;
    Callback<int> note = [this](int value) { calls.push_back(value); };
};

TEST_F(Controls, APillDarkensWhileHeldAndTakesTouchesInItsMiddleOnly) {
    auto& pill = layer.add<QV_FancyButton>(
        {.text = "a label that is too long", .buttonColor = {255, 127.5, 0}, .identifier = 7, .callBack = note});
    // The pill is 149 wide and so reaches 74.5 to either side of its centre. The tap at -60 below
    // is on the pill but outside the part that answers, which is why a single 7 is expected.
    EXPECT_NEAR(pill.width(), 100 + 0.98 * 50, 1e-9);
    EXPECT_LT(app.findText(pill.getText())->fontSize(), 24);

    app.press(at(0, 0));
    // Colours are given from 0 to 255 and kept from 0 to 1: 127.5 becomes 0.5, and holding the
    // pill takes it to four fifths of that, 0.4. The release brings 0.5 back.
    EXPECT_NEAR(pill.buttonLeft().color().g, 0.4, 1e-9);
    app.release();
    EXPECT_EQ(pill.buttonLeft().color(), (Color{1, 0.5, 0}));
    app.tap(at(-60, 0));
    EXPECT_THAT(calls, ElementsAre(7));

    pill.setText("ok");
    EXPECT_EQ(app.findText("ok")->fontSize(), 24);
    // The callback destroys the pill whose tap is still being handled, so nothing may touch the
    // pill after calling back. The cover of the press must be gone from the overlay layer too.
    pill.updateCallBack([&] { pill.clean(); });
    app.tap("ok");
    EXPECT_EQ(stage().overlayLayer().numChildren(), 0U);
}

TEST_F(Controls, ACounterShowsTheLowestDigitsOfANumber) {
    auto& counter = layer.add<QV_RollingNumbers>({.maxDigits = 5});
    // With five digits a short number is padded with blanks and a long one keeps its lowest
    // digits, so 7654321 reads 54,321. The minus sign and the decimal point are dropped, which
    // turns 12.5 into 125.
    const std::vector<std::pair<double, std::string>> cases{{0, "    0"},    {999, "  999"},      {1234, " 1,234"},
                                                            {-7, "    7"},   {7654321, "54,321"}, {12.5, "  125"},
                                                            {1e20, "00,000"}};
    for (const auto& [number, shown] : cases) {
        counter.set(number);
        EXPECT_EQ(reading(), shown);
    }

    counter.change(99);
    // The value changes at once, but the strips need time to roll to it.
    EXPECT_EQ(counter.get(), 99);
    EXPECT_NE(reading(), "   99");
    app.settle();
    EXPECT_EQ(reading(), "   99");
    counter.change(5);
    // A set in the middle of a roll has the last word: the roll towards 5 must not carry on and
    // overwrite 42.
    counter.set(42);
    app.settle();
    EXPECT_EQ(reading(), "   42");

    EXPECT_NEAR(layer.add<QV_RollingNumbers_better>().height(), 60.0 / 11, 1e-9);
    EXPECT_EQ(layer.add<QV_RollingNumbers_better>({{.maxDigits = 2}, 400, 60, true}).width(), 100);
}

TEST_F(Controls, ASliderSnapsAndFollowsTheFingerBeyondItsEnds) {
    int ended = -1;
    auto& slider = layer.add<QV_Slider>({.value = 150, .onMove = note, .onEnded = [&](int value) { ended = value; }});
    // A starting value beyond the range is held to its end, so 150 becomes 100.
    EXPECT_EQ(slider.value(), 100);
    app.press(at(0, -10));
    // Up is negative on the screen, hence the minus sign. Values go in steps of 5, so 47.5 gives
    // 45 and 48.5 gives 50, while 300 and -300 are held to 100 and 0. The press itself reports
    // nothing.
    for (const double level : {47.5, 300.0, -300.0, 48.5}) app.moveTo(at(0, -level));
    app.release();
    EXPECT_THAT(calls, ElementsAre(45, 100, 0, 50));
    EXPECT_EQ(ended, 50);
    EXPECT_EQ(app.findPicture("square.png")->y(), -50);

    slider.active(false);
    app.tap(at(0, -90));
    EXPECT_EQ(slider.value(), 50);
}

TEST_F(Controls, ACheckBoxFlipsByItsSquareOrItsLabel) {
    // The handle is declared before the box is made because the callback refers to it; it is
    // filled by the time a touch can come.
    Handle<QV_CheckBox> box;
    box = layer.add<QV_CheckBox>({.text = "Agree", .callBack = [&] { note(box->isChecked()); }});
    app.tap("Agree");
    app.tap(at(-75, 0));
    // The touch starts on the square but ends 100 below it, so the box does not flip.
    app.drag(at(-75, 0), at(-75, 100));
    // This sets the state rather than flipping it, so a second call changes nothing, and neither
    // call reaches the callback.
    box->checkBox(true);
    box->checkBox(true);
    EXPECT_THAT(calls, ElementsAre(1, 0));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(app.findText("Agree")->color(), QV_Defaults.COLOR_TEXT);
}

TEST_F(Controls, ARadioOptionIsSelectedWhereverItsTouchEnds) {
    // No option has the value 9, so none is drawn as selected at the start.
    auto& radio = layer.add<QV_Radio>({.value = 9, .width = 600, .onEnded = note});
    EXPECT_FALSE(app.findPicture("on.png"));
    const Point second = ScreenDriver::centerOf(*app.findPicture("off.png"));
    // The touch ends far outside the control and still selects the option. Tapping the selected
    // option reports it again, hence the two equal calls.
    app.drag(second, {10, 10});
    app.tap(second);
    EXPECT_EQ(ScreenDriver::centerOf(*app.findPicture("on.png")), second);

    radio.active(false);
    // An inactive control can still be set from code, without a callback, but the tap after it has
    // no effect.
    radio.setValue(1);
    app.tap(second);
    EXPECT_EQ(radio.value(), 1);
    EXPECT_THAT(calls, ElementsAre(2, 2));
}

TEST_F(Controls, AnIconRowCallsBackOnlyWhileItIsActive) {
    auto& row = layer.add<overlay_icon_button>(
        {.title = "Rate us", .width = 600, .callBack = [this] { note(1); }, .onClose = [this] { note(2); }});
    row.active(false);
    app.tap("Rate us");
    row.active(true);
    app.tap("Rate us");
    // Hiding runs onClose, which is where the 2 comes from.
    row.hide();
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_FALSE(app.shows("Rate us"));
}

TEST(Gallery, EveryControlFindsItsPictures) {
    for (const Screen& screen : {Screen{{640, 960}}, kTallScreen}) {
        ScreenDriver app({.screen = screen});
        Group& layer = stage().sceneLayer();
        // Large enough to lie behind the controls on either screen shape.
        layer.add<Rect>({4000, 4000}).fill(grey(0.25));
        const Color blue = setup.COLOR_ACCENT;
        layer.add<QV_FancyButton>({.text = "Next", .width = 160, .height = 70, .buttonColor = blue})
            .setPosition(160, 70);
        layer
            .add<QV_FancyButton>({.text = "#travel",
                                  .height = 40,
                                  .font = FONT,
                                  .buttonColor = blue,
                                  .circleEdge = false,
                                  .style = Pill::Style::Rounded})
            .setPosition(450, 70);
        layer.add<QV_RollingNumbers>({.number = 1234567890}).setPosition(320, 170);
        layer.add<QV_RollingNumbers_better>({{.number = 1234567890}, 560, 90}).setPosition(320, 270);
        layer
            .add<overlay_icon_button>({.title = "Rate us",
                                       .width = 640,
                                       .height = 90,
                                       .topLine = true,
                                       .bottomLine = true,
                                       .icon = "icon.png"})
            .setPosition(320, 400);
        layer.add<QV_Slider>({.height = 200, .value = 35}).setPosition(100, 720);
        layer.add<QV_CheckBox>({.text = "Off", .width = 100}).setPosition(400, 560);
        auto& ticked = layer.add<QV_CheckBox>({.text = "On", .width = 100});
        ticked.setPosition(400, 660);
        ticked.checkBox(true);
        layer.add<QV_Radio>({.width = 640}).setPosition(320, 840);
        app.settle();
        app.savePicture(screen.size == kTallScreen.size ? "controls_tall" : "controls");
        // The test fails on anything logged as a WARNING while the controls were built and drawn.
        EXPECT_FALSE(app.hasLogged("WARNING"));
    }
}

}  // namespace
}  // namespace tessavo
