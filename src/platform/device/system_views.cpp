/*
 * Builds the alert and the spinner from ordinary stage views, each over a shade that swallows
 * input. The alert is laid out from the top down, as each part starts where the text above it
 * ends. A tapped button or a released back key ends in `close`, while the spinner turns on a timer
 * tied to its lifetime.
 */
#include "platform/device/system_views.h"

#include "base/utf8.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

constexpr double kAlertWidth = 500;
constexpr double kMargin = 32;
constexpr double kButtonHeight = 84;
constexpr std::size_t kLongestMessage = 500;
constexpr Color kPanel = rgb(52, 53, 58);

// Puts the view's origin at the middle of the visible area, so children are placed around it: the
// alert's left edge is at -250.
void addShade(Group& view, double darkness) {
    const Box area = stage().visibleArea();
    view.setPosition(area.center());
    view.add<Rect>({area.width(), area.height()}).fill(kBlack.withAlpha(darkness)).swallowInput();
}

Text& addParagraph(Group& card, std::string_view text, double fontSize, Color color) {
    return card.add<Text>({.text = utf8::shortened(text, kLongestMessage),
                           .fontSize = fontSize,
                           .width = kAlertWidth - 2 * kMargin,
                           .align = Align::Center,
                           .color = color});
}

}  // namespace

SystemAlert::SystemAlert(Options options) : options_(std::move(options)) {
    addShade(*this, 0.55);
    auto& card = add<Group>();
    auto& title = addParagraph(card, words().title, 32, kWhite).setTop(kMargin);
    auto& message = addParagraph(card, words().message, 26, grey(0.85)).setTop(title.bottom() + 14);
    const double buttonsTop = message.bottom() + kMargin;
    addButtons(card, buttonsTop);
    // The panel's height is known only after the texts are laid out, so it is added last and sent
    // behind them.
    card.add<Rect>({kAlertWidth, buttonsTop + kButtonHeight, 24}).fill(kPanel).setTop(0).toBack();
    card.setCenterY(0);

    input().onKey(lifetime(), [this](const KeyEvent& event) {
        // Acting on the release lets the alert take both halves of the press; closing on the way
        // down would leave the release to the app. Other keys are taken as well, so none reaches a
        // text field beneath.
        if (event.key != Key::Other && event.phase == KeyPhase::Up) close(0);
        return true;
    });
}

void SystemAlert::addButtons(Group& card, double top) {
    card.add<Rect>({kAlertWidth, 2}).fill(kWhite.withAlpha(0.12)).setTop(top);
    const double width = kAlertWidth / static_cast<double>(words().buttons.size());
    int number = 0;
    for (const std::string& label : words().buttons) {
        auto& button = card.add<Group>();
        // The clear rectangle makes the button's whole share of the row tappable, not just its
        // label.
        button.add<Rect>({width, kButtonHeight}).fill(kClear);
        button.add<Text>({.text = label, .fontSize = 30, .color = rgb(90, 175, 255)});
        // `setLeft` is evaluated before the lambda captures `number`, so places count from 0 and
        // answers from 1. Two buttons start at -250 and 0 and report 1 and 2.
        button.setLeft(-kAlertWidth / 2 + width * number++).setTop(top).onTap([this, number] { close(number); });
    }
}

void SystemAlert::close(int button) {
    clean();
    options_.onComplete(button);
}

SystemSpinner::SystemSpinner() {
    // A darkness of 0 cannot be seen, yet it blocks input at once, before the badge fades in.
    addShade(*this, 0);
    auto& badge = add<Group>();
    badge.add<Rect>({132, 132, 24}).fill(kPanel.withAlpha(0.94));
    badge.setAlpha(0).to({.alpha = 1, .time = 120ms, .delay = 150ms});

    constexpr int kSpokes = 10;
    auto& ring = badge.add<Group>();
    for (int i = 0; i < kSpokes; ++i) {
        // Opacity climbs from 0.1 to 1 around the ring, which gives it a tail.
        const Color shade = kWhite.withAlpha((i + 1.0) / kSpokes);
        ring.add<Line>({{{0, -18}, {0, -34}}, shade, 7}).setRotation(360.0 * i / kSpokes);
    }
    // Each step is one spoke, 36 degrees, so a full turn takes ten ticks or 0.9 seconds.
    loop().every(lifetime(), 90ms, [&ring] { ring.setRotation(std::fmod(ring.rotation() + 360.0 / kSpokes, 360)); });
}

}  // namespace tessavo
