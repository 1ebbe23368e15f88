/*
 * Shows the conversation as a list of blocks that ends in a reply box and a send button. The first
 * fetch, a refresh and a send all finish in update, which rebuilds the list from the stored
 * messages and sets the handles to the new controls. Since the old reply box goes with the old
 * list, its text is handed over as the draft. The rebuild also records the newest message's id and
 * the other party's name for the next send and the title.
 */
#include "app/inbox/overlay_inbox.h"

#include <algorithm>
#include <cmath>

#include "app/inbox/message_block.h"
#include "client/records/saved.h"
#include "platform/device/native.h"
#include "widgets/behaviours/press.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/popups/QV_Message_Queue.h"

namespace tessavo {
namespace {

// Below this contrast with its button, a disabled label is hard to make out at all.
constexpr double kLeastLabelContrast = 2.5;

void copyToClipboard(const std::string& body) {
    native().setClipboard(body);
    queueToast(QVG.translate("copied_message"));
}

// How light a colour looks, from 0 for black to 1 for white.
double luminance(Color color) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it. The
    // channels run from 0 to 1.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// The subtext colour where it can be read on the button's white: the light cyan of the TikTok scheme nearly vanishes
// there (1.7 : 1), so that scheme gets a grey.
Color disabledLabelColor() {
    // The braces make minmax return copies. With two plain arguments it would return references to
    // temporaries that are gone after this line.
    const auto [darker, lighter] = std::minmax({luminance(setup.COLOR_SUBTEXT), luminance(setup.COLOR_TEXT)});
    // Luminances of 1 and 0.2 give 1.05 / 0.25 = 4.2, which keeps the subtext colour; 1 and 0.6
    // give 1.05 / 0.65, about 1.6, which leads to the grey.
    const double contrast = (lighter + 0.05) / (darker + 0.05);
    return contrast >= kLeastLabelContrast ? setup.COLOR_SUBTEXT : grey(0.6);
}

}  // namespace

overlay_inbox::overlay_inbox(const Options& options)
    : MessagePage("overlay_inbox",
                  {.width = options.width, .height = options.height, .travel = QV_Defaults.ScreenWidth / 2},
                  "Messages") {
    refresh(true);
}

void overlay_inbox::refresh(bool block) {
    // The draft is read when the reply arrives, so what was typed during the request is kept.
    // Until the first update there is no reply box, and the draft is empty.
    mailbox_.fetch(block, [this] { update(saved::inbox().messages, replyBox_ ? replyBox_->text() : ""); });
}

void overlay_inbox::update(const std::vector<InboxMessage>& conversation, std::string draft) {
    ScrollStack stack = resetList();
    for (const InboxMessage& message : conversation) {
        // The tap holds its own copy of the body, because the block stays on the page after the
        // vector may be gone.
        stack.add<MessageBlock>({message, blockWidth(), [body = message.body] { copyToClipboard(body); }});
    }
    addReplyBox(stack, std::move(draft));
    addSendButton(stack);
    // Room to lift the reply box above an on-screen keyboard.
    stack.add<Rect>({blockWidth(), QV_Defaults.ScreenHeight / 2}).setVisible(false);
    // Measured once, rather than over all blocks at every step of a scroll.
    list().setScrollLength(list().scrollLength());

    newestId_ = {};
    if (!conversation.empty()) {
        const InboxMessage& newest = conversation.back();
        newestId_ = newest.id;
        // The other party is the recipient of an own message and the sender of any other. If that
        // name is empty, the title keeps the last known one.
        const std::string& party = isOwn(newest) ? newest.recipient_id : newest.sender_id;
        if (!party.empty()) party_ = party;
        if (!newest.read_at) markRead(newest);
        list().scrollToEnd();
    }
    setTitle(party_);
    atBottom_ = true;
    // The listener is tied to the list's lifetime, so it ends when the next rebuild replaces the
    // list.
    list().scrolled.listen(list().lifetime(), [this] { atBottom_ = list().isAtEnd(); });
}

void overlay_inbox::addReplyBox(ScrollStack& stack, std::string draft) {
    replyBox_ = stack.add<TextField>({.width = blockWidth(),
                                      .height = 200,
                                      .multiline = true,
                                      .text = std::move(draft),
                                      .placeholder = "message to send",
                                      .font = FONT,
                                      .fontSize = 22,
                                      .onInput = [this](const InputEvent& event) { onInput(event); }});
}

void overlay_inbox::addSendButton(ScrollStack& stack) {
    const double width = blockWidth() / 2;
    sendButton_ = list().content().add<Group>();
    sendButton_->add<Rect>({width, 60, 25}).fill(setup.COLOR_TEXT);
    sendLabel_ =
        sendButton_
            ->add<QV_Label>(
                {.text = QVG.translate("Send"), .font = FONT_TITLE, .fontSize = 30, .text_width = width - kBorder})
            .text();
    stack.customInsert(*sendButton_);
    updateSendButton();
}

// Called on building and again on input, so that label colour and touch handling agree with
// whether the reply box holds text.
void overlay_inbox::updateSendButton() {
    const bool enabled = !replyBox_->text().empty();
    sendLabel_->setColor(enabled ? setup.COLOR_ACCENT : disabledLabelColor());
    if (enabled) {
        onPress(*sendButton_, [this] { send(); });
    } else {
        // Full size is restored along with dropping the handler, as no handler is left to do it
        // afterwards.
        sendButton_->setScale(1).onTouch({});
    }
}

void overlay_inbox::onInput(const InputEvent& event) {
    if (event.phase == InputPhase::Ended) return hide_keyboard();
    if (event.phase != InputPhase::Began && event.phase != InputPhase::Editing) return;
    updateSendButton();
    // Typing brings the reply box back into view if the user has scrolled away; an empty text does
    // not move the list.
    if (!event.text.empty() && !atBottom_) list().scrollToEnd(80ms);
}

// The stored copy is marked at once, without waiting for the server. No callback is given, so the
// reply does not rebuild the page under a draft.
void overlay_inbox::markRead(const InboxMessage& message) {
    saved::setMessageRead(message.id, loop().epochSeconds());
    mailbox_.markRead(message);
}

void overlay_inbox::send() {
    hide_keyboard();
    // The text is copied before the request, as a failed send puts it back into the new reply box,
    // while a successful one leaves that box empty.
    const std::string body = replyBox_->text();
    mailbox_.send({.id = newestId_, .body = body},
                  [this, body](bool sent) { update(saved::inbox().messages, sent ? "" : body); });
}

}  // namespace tessavo
