/*
 * Lets the user swipe through a ring of cards. A touch start arms the swipe, moves drag the top
 * card while the next one grows behind it, and the end either flips or springs back. During a flip
 * `topIndex_` still names the old card, so new swipes are refused until the transition has ended.
 */
#include "app/help/overlay_help_cards.h"

#include "framework/QV_Utils/maths.h"
#include "framework/QV_Utils/touch.h"

namespace tessavo {
namespace {

constexpr double kBubbleRadius = 30;
// How much of each movement of the finger goes into the card's.
constexpr double kSmoothing = 0.25;
// A card flips when it is let go at this speed, or this share of its width aside.
constexpr double kFlickMove = 10;
constexpr double kFlipShare = 0.75;

// Takes the transition by value and returns it with the shared time and easing, so that cards and
// bubble move alike.
Transition briskly(Transition transition) {
    transition.time = 200ms;
    transition.easing = Easing::OutQuad;
    return transition;
}

}  // namespace

overlay_help_cards::overlay_help_cards(Options options) : PopInObject("overlay_help_cards"), width_(options.width) {
    auto& background = add<Rect>({options.width, options.height}).fill(setup.COLOR_PRIMARY);
    touchHandlerV2(background, {.touchStart = [this](const TouchEvent& event) { beginSwipe(event); },
                                .touchMove = [this](const TouchEvent& event) { followSwipe(event); },
                                .touchEnd = [this] { endSwipe(); },
                                .touchCancel = [this] { endSwipe(); },
                                .passSelectionOnScrollObject = options.passSelectionOnScrollObject,
                                .touchOpt = {.cutoffX = options.width, .cutoffY = 20}});

    // A flipped card waits outside the edge, where it must not add to the stack's size.
    auto& stack = add<Container>({options.width, options.height});
    for (const auto topic : {card_help_card::Topic::Copy, card_help_card::Topic::Search}) {
        cards_.emplace_back(
            stack.add<card_help_card>({options.width - 40, options.height - 60, topic, options.callBack}));
        cards_.back()->setScale(0.1);
    }
    // The card added last starts on top. nextIndex steps down from there and wraps, so with two
    // cards the index goes 1, 0, 1.
    topIndex_ = cards_.size() - 1;
    topCard().setScale(1);
    addBubble({background.right() - 5 - kBubbleRadius, topCard().top() + 10});
}

void overlay_help_cards::addBubble(Point place) {
    bubble_ = add<Group>();
    bubble_->setPosition(place);
    bubble_->add<Circle>({kBubbleRadius}).fill(Setup::MENU_BUTTON_COLOR);
    number_ = bubble_->add<QV_Text>(
        {.text = std::to_string(topIndex_ + 1), .font = FONT_BOLD, .fontSize = 30, .color = setup.COLOR_TEXT});
}

void overlay_help_cards::beginSwipe(const TouchEvent& event) {
    // Until a flip has ended, there is no top card to take hold of.
    swiping_ = !flipping_.alive();
    lastFingerX_ = event.position.x;
    smoothedMove_ = 0;
}

void overlay_help_cards::followSwipe(const TouchEvent& event) {
    if (!swiping_) return;
    // The exchange stores the new finger position and hands back the previous one.
    const double move = event.position.x - std::exchange(lastFingerX_, event.position.x);
    // Moves of 20 and 20 give 5 and then 8.75, so the card trails the finger and a single jerk
    // does not pass for a flick.
    smoothedMove_ = lerp(smoothedMove_, move, kSmoothing);
    // A card may still be springing back from the last swipe, and that transition would pull
    // against the finger.
    for (const auto& card : cards_) card->stopTransitions();
    // The next card grows from 0.75 towards 1 as the finger travels the full width; half the width
    // gives 0.875. It is raised before the top card, which therefore stays in front.
    nextCard().toFront().setX(0).setScale(0.75 + 0.25 * std::abs(event.position.x - event.start.x) / width_);
    topCard().toFront().setX(topCard().x() + smoothedMove_);
}

void overlay_help_cards::endSwipe() {
    // Does nothing for a touch that was refused at its start, and ends a swipe only once.
    if (!std::exchange(swiping_, false)) return;
    // Speed is tested before distance, so a quick flick sets the direction even when the card lies
    // on the other side.
    if (std::abs(smoothedMove_) > kFlickMove) return flip(sign(smoothedMove_));
    if (std::abs(topCard().x()) > kFlipShare * topCard().width()) return flip(sign(topCard().x()));
    topCard().to(briskly({.x = 0}));
    nextCard().to(briskly({.x = 0, .scale = 0.01}));
}

void overlay_help_cards::flip(int side) {
    const std::size_t next = nextIndex();
    // With widths of 640 and 600 the card travels to 620, just out of view.
    topCard().to(briskly({.x = side * (width_ + topCard().width()) / 2}));
    // `next` is captured by value, since nextIndex gives another card as soon as `topIndex_`
    // changes.
    flipping_ = nextCard().to(briskly({.x = 0, .scale = 1, .onComplete = [this, next] { topIndex_ = next; }}));
    // Runs when the bubble is at its largest, so the number changes there before the bubble
    // shrinks again.
    const auto renumber = [this, next] {
        number_->setText(std::to_string(next + 1));
        bubble_->to(briskly({.scale = 1}));
    };
    bubble_->to(briskly({.scale = 1.25, .onComplete = renumber}));
    QVG.analytics.logEvent("flip Help Card");
}

}  // namespace tessavo
