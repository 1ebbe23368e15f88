/*
 * Lays out one tall picture of digits per place, from right to left, and shows a number by moving
 * each picture until the wanted digit lies in the clipping window. All sizes come from a
 * `Metrics`, which the first class fills with fixed picture sizes and the second computes from the
 * room it is given. show() serves both the instant and the rolling change, and shows or hides the
 * commas to match the number's length.
 */
#include "widgets/kit/QV_RollingNumbers.h"

#include "base/number.h"
#include "framework/QV_Utils/colors.h"
#include "framework/debug_print.h"

namespace tessavo {
namespace {

constexpr double kMargin = 10;
constexpr int kGroup = 3;
constexpr int kBlank = -1;

// The ones first.
std::vector<int> digitsOf(double number) {
    std::string text = numberText(number);
    // Scientific notation would add the exponent's digits to the number's own, so such a number is
    // written out in full.
    if (text.find('e') != std::string::npos) text = fixedText(number, 0);
    std::vector<int> digits;
    for (const char c : text) {
        // Inserting at the front reverses the order: 1250 gives 0, 5, 2, 1. A sign or a point is
        // skipped, so 12.5 gives 5, 2, 1.
        if (c >= '0' && c <= '9') digits.insert(digits.begin(), c - '0');
    }
    return digits;
}

double commaRoom(int digits) {
    return std::floor(static_cast<double>(digits) / kGroup);
}

}  // namespace

QV_RollingNumbers::QV_RollingNumbers(const Options& options)
    : QV_RollingNumbers(
          options, {.window = {2 * kMargin + options.maxDigits * options.pitch + commaRoom(options.maxDigits) * 10, 60},
                    .pitch = options.pitch,
                    .commaGap = 10,
                    .comma = {12, 17},
                    .stripFile = "QV_Modules/images/vertical_numbers.png",
                    .strip = {33, 533},
                    .stripTop = 10,
                    .digitStep = 54.3}) {}

QV_RollingNumbers::QV_RollingNumbers(const Options& options, Metrics metrics)
    : Container(metrics.window), metrics_(std::move(metrics)), speed_(options.speed) {
    auto& background = add<Rect>({width(), height()}).fill(getColor(options.color)).onTap({});
    background.onTouch([callBack = options.callBack](const TouchEvent& event) {
        callBack ? callBack(event) : debugPrint("QV_RollingNumbers", "Touched");
        return true;
    });
    const auto addPicture = [&](const std::string& file, Size size) -> Node& {
        return add<Image>({file, size.width, size.height}).tint(getColor(options.textColor));
    };
    // The centre of the rightmost digit. With the default 10 digits the window is 20 + 400 + 30 =
    // 450 wide, and x starts at 225 - 10 - 20 = 195.
    double x = width() / 2 - kMargin - metrics_.pitch / 2;
    for (int i = 0; i < options.maxDigits; ++i, x -= metrics_.pitch) {
        // A comma goes in before the 4th, 7th and 10th digit from the right, and pushes the digits
        // to its left further by the gap.
        if (i > 0 && i % kGroup == 0) {
            auto& comma = addPicture("QV_Modules/images/vertical_comma.png", metrics_.comma);
            comma.setPosition(x + metrics_.pitch / 2 - 0.75 * comma.width(), height() / 2 - 0.75 * comma.height());
            commas_.emplace_back(comma);
            x -= metrics_.commaGap;
        }
        strips_.emplace_back(addPicture(metrics_.stripFile, metrics_.strip).setX(x));
    }
    set(options.number);
}

void QV_RollingNumbers::show(double number, bool roll) {
    number_ = number;
    const std::vector<int> digits = digitsOf(number);
    // Where a strip's centre must be to show 0: 10 + (533 - 60) / 2 = 246.5 with the fixed sizes.
    // A 3 then stands at 246.5 - 3 * 54.3 = 83.6.
    const double zero = metrics_.stripTop + (metrics_.strip.height - height()) / 2;
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        // A place without a digit counts as -1, which moves the strip one step down, out of the
        // window. That needs `stripTop` plus `digitStep` to be no less than the window's height,
        // as in 10 + 54.3 against 60.
        const double y = zero - metrics_.digitStep * (i < digits.size() ? digits[i] : kBlank);
        // A roll that is still running would otherwise go on pulling the strip towards the old
        // digit.
        strips_[i]->stopTransitions();
        if (roll) {
            strips_[i]->to({.y = y, .time = speed_, .easing = Easing::OutQuart});
        } else {
            strips_[i]->setY(y);
        }
    }
    // The first comma needs a 4th digit: 999 hides it and 1000 shows it.
    for (std::size_t i = 0; i < commas_.size(); ++i) commas_[i]->setVisible(digits.size() > (i + 1) * kGroup);
}

QV_RollingNumbers::Metrics QV_RollingNumbers_better::fitted(const Options& options) {
    // A comma takes a third of a digit's room, and a digit is 2 wide for 3 high.
    const double slots = options.counter.maxDigits + commaRoom(options.counter.maxDigits) / 3;
    // The tighter of the two limits decides. For 10 digits there are 11 slots, so a room of 330 by
    // 60 gives min(30, 40) = 30, and a window 45 high.
    const double pitch = std::min(options.width / slots, options.height / 1.5);
    const double stripHeight = 16.15 * pitch;
    return {.window = {(options.adjustSize ? pitch * slots : options.width) + 2 * kMargin, 1.5 * pitch},
            .pitch = pitch,
            .commaGap = pitch / 3,
            .comma = {pitch / 3, 1.41 * pitch / 3},
            .stripFile = "QV_Modules/images/vertical_numbers2.png",
            .strip = {pitch, stripHeight},
            .digitStep = stripHeight / 10};
}

}  // namespace tessavo
