#include "widgets/behaviours/search_field.h"

#include "base/utf8.h"
#include "framework/QV_Utils/text_metrics.h"
#include "framework/debug_print.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kFieldShare = 0.7;
constexpr double kSlideDistance = 50;
constexpr Millis kSlideTime = 200ms;
constexpr double kButtonMargin = 30;
// More characters than any label has room for.
constexpr std::size_t kLongestLabel = 80;

bool asksForButton(std::string_view text) {
    return utf8::length(text) > 1;
}

// As much of the text as fits `width` on one line.
std::string oneLine(const std::string& text, double fontSize, double width) {
    std::string line = utf8::shortened(text, kLongestLabel, kLongestLabel);
    std::ranges::replace(line, '\n', ' ');
    for (std::size_t keep = utf8::length(line); keep > 0 && get_text_width(line, fontSize, FONT_TITLE) > width;) {
        line = utf8::sub(line, 0, --keep) + "...";
    }
    return line;
}

}  // namespace

SearchField::SearchField(std::string_view className, Style style)
    : ScreenObject(className),
      className_(className),
      style_(std::move(style)),
      background_(add<Rect>({style_.width, style_.height})),
      label_(add<Text>({.font = FONT_TITLE, .fontSize = kFontSize})),
      fixedLayer_(add<Group>()),
      button_(add<Group>()),
      slidingLayer_(add<Group>()),
      field_(slidingLayer_.add<TextField>({.width = kFieldShare * style_.width,
                                           .height = style_.height,
                                           .font = FONT_TITLE,
                                           .fontSize = kFontSize,
                                           .color = setup.COLOR_SUBTEXT,
                                           .hasBackground = false,
                                           .onInput = [this](const InputEvent& event) { onInput(event); }})) {
    background_.fill(setup.COLOR_PRIMARY).swallowTouches().onTap([this] { setFocus(); });
    field_.fitHeightToFont().setVisible(false);
    buildButton();
    showLabel("");
}

void SearchField::buildButton() {
    const double width = style_.width - field_.width();
    auto& panel = button_.add<Rect>({width, style_.height}).fill(setup.COLOR_PRIMARY).setRight(background_.right());
    auto& word = button_.add<QV_Label>({.text = style_.buttonText,
                                        .font = FONT_TITLE,
                                        .fontSize = kFontSize,
                                        .text_width = width - 2 * kButtonMargin,
                                        .color = setup.COLOR_ACCENT});
    word.setRight(panel.right() - kButtonMargin);
    button_.setVisible(false);

    // The press that is meant for the button has already closed the field, and the button has begun to go. What counts
    // is therefore how things stood at the press, however long the finger stays down.
    auto& area = fixedLayer_.add<Rect>({width, style_.height}).fill(kClear).setRight(background_.right());
    area.onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) buttonWasPressed_ = slide_ != Slide::AtRest;
        return true;
    });
    area.onTap([this] { onButtonTap(); });
}

void SearchField::print(std::string_view what, std::string_view text) const {
    logLine(fmt::format("{}: {}", className_, tabbed(what, text)));
}

void SearchField::setText(const std::string& text) {
    print("setText", text);
    if (isOpen()) {
        field_.setText(text);
    } else {
        showLabel(text);
    }
}

void SearchField::showLabel(const std::string& text) {
    labelText_ = text.empty() ? style_.placeholder : text;
    label_.setText(oneLine(labelText_, kFontSize, style_.labelWidth.value_or(field_.width())));
    label_.setColor(labelText_ == style_.placeholder ? style_.placeholderColor : setup.COLOR_SUBTEXT);
    if (style_.labelAlign == Align::Left) label_.setLeft(field_.left());
    if (style_.labelAlign == Align::Right) label_.setRight(field_.right());
}

void SearchField::setFocus() {
    if (isOpen()) return;
    field_.setVisible(true);
    label_.setVisible(false);
    if (labelText_ != style_.placeholder) field_.setText(labelText_);

    touchCatcher_ = open<Rect>({QV_Defaults.ScreenWidth, QV_Defaults.ScreenHeight}).fill(kClear);
    touchCatcher_->setPosition(QV_Defaults.screenCenter()).onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began && !field_.contains(event.position)) close(style_.showsUnsubmittedText);
        return false;
    });
    field_.focus();
    onOpened();
}

void SearchField::close(bool showTypedText) {
    if (!isOpen()) return;
    touchCatcher_.clean();
    field_.setVisible(false);
    label_.setVisible(true);
    if (showTypedText) showLabel(field_.text());
    onClosed();
    animateover(false);
    if (field_.hasFocus()) TextField::dismissKeyboard();
}

void SearchField::onInput(const InputEvent& event) {
    QVG.QV_Event_keyboard.dispatch(event);
    style_.onKeyboard(event);
    switch (event.phase) {
        case InputPhase::Began:
        case InputPhase::Editing: return animateover(asksForButton(event.text));
        case InputPhase::Ended: return close(style_.showsUnsubmittedText);
        case InputPhase::Submitted:
            close(true);
            print("submitted", event.text);
            return style_.goSearch(event.text);
    }
}

void SearchField::onButtonTap() {
    if (!buttonWasPressed_) return onTapWithoutButton();
    print("pressed search", field_.text());
    style_.goSearch(field_.text());
    close(true);
}

void SearchField::animateover(bool shouldExpand) {
    if (shouldExpand && slide_ == Slide::AtRest) {
        slide_ = Slide::Expanding;
        button_.setVisible(true).setAlpha(0.01).to({.alpha = 1, .time = kSlideTime, .easing = Easing::InQuint});
        slideTo(-kSlideDistance, Slide::Expanded);
        onExpand();
    } else if (!shouldExpand && slide_ == Slide::Expanded) {
        slide_ = Slide::Collapsing;
        button_.setVisible(false);
        slideTo(0, Slide::AtRest);
    }
}

void SearchField::slideTo(double x, Slide arrived) {
    const auto arrive = [this, arrived] {
        slide_ = arrived;
        // Whatever happened in mid-slide, a closed field keeps no button and a filled one does not go without.
        if (!isOpen() || asksForButton(field_.text())) animateover(isOpen());
    };
    slidingLayer_.to({.x = x, .time = kSlideTime, .easing = Easing::OutQuad, .onComplete = arrive});
}

}  // namespace tessavo
