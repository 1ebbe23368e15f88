/*
 * Lays out one message: sender and date share a line, the body follows, and a rectangle behind
 * them takes its height from theirs. The texts are therefore made and measured first, and placed
 * against the rectangle's edges afterwards.
 */
#include "app/inbox/message_block.h"

#include "base/utf8.h"
#include "client/records/saved.h"
#include "platform/device/local_time.h"

namespace tessavo {
namespace {

constexpr double kGap = 10;
constexpr double kHeadingSize = 26;
constexpr double kSenderLine = 30;
// Some twenty screens of text. Laying out much more would hold the page up.
constexpr std::size_t kLongestShownBody = 20'000;
// A much longer id would shrink past reading, or at the smallest size still run over the date.
constexpr std::size_t kLongestShownSender = 24;

std::string senderOf(const InboxMessage& message) {
    return isOwn(message) ? "Me" : utf8::upper(utf8::shortened(message.sender_id, kLongestShownSender));
}

Text::Options textOf(std::string text, double fontSize) {
    return {.text = std::move(text), .font = FONT_TITLE, .fontSize = fontSize, .color = setup.COLOR_TEXT};
}

}  // namespace

// A message without a sender is never the user's own, even when the stored user id is empty too.
bool isOwn(const InboxMessage& message) {
    return !message.sender_id.empty() && message.sender_id == saved::userId();
}

MessageBlock::MessageBlock(const Options& options) {
    const InboxMessage& message = options.message;
    const double width = options.width;
    Text::Options name = textOf(senderOf(message), kHeadingSize);
    // The name may take three tenths of the width and the date six, so at 600 they get 180 and 360
    // and keep 60 between them. If no size fits, the name falls back to size 1.
    name.fontSize = largestFittingSize(name, {.width = 0.3 * width, .height = kSenderLine}).value_or(1);
    auto& sender = add<Text>(std::move(name));

    // A message without a sending time shows the current time.
    Text::Options when =
        textOf(formatLocalTime(message.sent_at.value_or(loop().epochSeconds()), "%x %X"), kHeadingSize);
    when.width = 0.6 * width;
    when.align = Align::Right;
    auto& date = add<Text>(std::move(when));

    Text::Options text = textOf(utf8::shortened(message.body, kLongestShownBody), 22);
    text.width = width;
    auto& body = add<Text>(std::move(text));

    // The face is added after the texts, so without toBack it would cover them.
    auto& face = add<Rect>({width, date.height() + kGap + body.height() + kGap}).fill(setup.COLOR_PRIMARY).toBack();
    date.setRight(face.right()).setTop(face.top());
    sender.setLeft(face.left()).setY(date.y());
    body.setTop(date.bottom() + kGap);
    add<Rect>({width, 2}).fill(Setup::GREY_SEPERATOR_COLOR).setBottom(face.bottom());
    onTap(options.onTap);
}

}  // namespace tessavo
