/*
 * Lists the stored threads as rows and opens a thread or the composer on a tap. Both of those
 * pages hand their message to send, and the replies lead back to update, which draws the rows
 * again from the store. The handle to the thread page tells update whether a page is open that may
 * need the new messages too.
 */
#include "app/inbox/overlay_inboxOld.h"

#include "app/inbox/overlay_messageCompose.h"
#include "base/utf8.h"
#include "client/records/saved.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 100;
constexpr double kIconSize = 40;

// An id without a textual form gives an empty string.
std::string idOf(const InboxThread& thread) {
    return thread.id.view().textual().value_or("");
}

// The thread must hold at least one message, since front is undefined on an empty vector. The same
// goes for back in addRow and openThread.
std::string captionOf(const InboxThread& thread) {
    return idOf(thread) + " - " + utf8::shortened(thread.thread.front().subject.value_or(""), 79, 37);
}

}  // namespace

overlay_inboxOld::overlay_inboxOld(const Options& options)
    : MessagePage("overlay_inbox", fromTheLeft(options.width, options.height), "Inbox"), callBack_(options.callBack) {
    addComposeButton();
    // The stored threads are drawn first, so the page has its rows while the request further down
    // is under way.
    update(false);
    listen(device().systemEvent, [this](SystemEvent event) {
        if (event != SystemEvent::Resume) return;
        logLine("GET MESSAGES ON RESUME");
        refresh(false);
    });
    refresh(false);
}

void overlay_inboxOld::addComposeButton() {
    auto& icon = page().add<Image>({setup.icon_pack + "Mail.png", kIconSize, kIconSize}).tint(setup.COLOR_TEXT);
    icon.setRight(background().right() - QV_Defaults.rightInset - kBorder).setY(titleY());
    icon.onTap([this] { compose(); });
}

// The list is rebuilt whether or not the request succeeded; after a failure it shows what was
// stored before. An open thread page is left alone.
void overlay_inboxOld::refresh(bool block) {
    mailbox_.fetch(block, [this] { update(false); });
}

void overlay_inboxOld::update(bool updateOpenWindows) {
    const Inbox inbox = saved::inbox();
    ScrollStack stack = resetList();
    for (const auto& [key, thread] : inbox.threads) stack.customInsert(addRow(thread));

    if (!updateOpenWindows || !threadPage_) return;
    // The page's threadId is looked up among the map's keys, so the two must agree. If the thread
    // is no longer there, the page keeps what it shows.
    const auto shown = inbox.threads.find(threadPage_->threadId);
    if (shown != inbox.threads.end()) threadPage_->update(shown->second.thread);
}

// The row is returned without a place in the list; the stack in update gives it one.
Group& overlay_inboxOld::addRow(const InboxThread& thread) {
    auto& row = list().content().add<Group>();
    const Box face = row.add<Rect>({background().width() - kBorder, kRowHeight}).fill(setup.COLOR_PRIMARY).bounds();
    row.add<QV_Text>({.text = captionOf(thread),
                      .font = FONT_TITLE,
                      .fontSize = 26,
                      .width = face.width() - kBorder,
                      .height = kRowHeight,
                      .align = Align::Left,
                      .color = setup.COLOR_TEXT});
    row.add<Rect>({face.width(), 2}).fill(Setup::GREY_SEPERATOR_COLOR).setBottom(face.bottom);
    // The dot depends on the last message alone, which is also the one that openThread marks as
    // read.
    if (thread.thread.back().isNew)
        row.add<Circle>({15}).fill({0.8, 0.2, 0.2, 0.7}).setLeft(face.left + 10).setTop(face.top);
    // The thread is captured by value, because the inbox it comes from is local to update.
    row.onTap([this, thread] { openThread(thread); });
    return row;
}

void overlay_inboxOld::openThread(const InboxThread& thread) {
    // The page cleans itself when it closes, which empties the handle.
    threadPage_ = open<overlay_message>(
        {.messages = thread.thread, .sendMessage = [this](const OutgoingMessage& message) { send(message); }});
    threadPage_->threadId = idOf(thread);
    threadPage_->show();
    // Once the server has answered, the rows are drawn again so that the dot can go. The open page
    // already shows these messages and is not rebuilt.
    if (thread.thread.back().isNew) mailbox_.markRead(thread.thread.back(), [this] { update(false); });
}

void overlay_inboxOld::compose() {
    const auto sendTyped = [this](Choice choice, const std::optional<OutgoingMessage>& message) {
        // The left button hands over a message as well, so the choice has to be checked and not
        // just the message.
        if (choice != Choice::Right || !message) return;
        logLine("WARNING: Send Message");
        send(*message);
    };
    open<overlay_messageCompose>({.onClose = sendTyped}).show();
}

void overlay_inboxOld::send(const OutgoingMessage& message) {
    // Passing true also refreshes the open thread, so that a sent answer can appear there. With no
    // thread open, just the list is rebuilt.
    mailbox_.send(message, [this] { update(true); });
}

}  // namespace tessavo
