/*
 * Keeps waiting toasts in order and opens them from a tick that runs on each frame until nothing
 * waits. A new entry is first offered to the open toast, then to the waiting ones, and joins the
 * end only if none takes its amount.
 */
#include "widgets/popups/QV_Message_Queue.h"

#include <deque>

#include "base/number.h"

namespace tessavo::QV_Message_Queue {
namespace {

std::string withAmount(const Entry& entry) {
    const double amount = entry.amount.value_or(0);
    // The sign is written apart from the absolute value, so a zero amount gets a plus.
    return (amount < 0 ? "-" : "+") + numberText(std::abs(amount)) + " " + entry.toast.text.value_or("");
}

// Adds the amount of `entry` to that of `earlier`, if the two belong together.
bool merge(Entry& earlier, const Entry& entry) {
    if (!earlier.amount || !entry.amount || earlier.toast.text != entry.toast.text) return false;
    *earlier.amount += *entry.amount;
    return true;
}

class Queue {
public:
    Lifetime add(Entry entry) {
        if (isShowing() && merge(shown_, entry)) {
            toast_->update(withAmount(shown_));
        } else if (std::ranges::none_of(waiting_, [&](Entry& earlier) { return merge(earlier, entry); })) {
            // The search stops at the first entry that merges, so an amount is added only once.
            waiting_.push_back(std::move(entry));
        }
        if (ticking_.alive()) return {};
        return ticking_ = loop().everyFrame(screen_, [this] { tick(); });
    }

    // What waits is for the screen on which it was queued.
    [[nodiscard]] bool hasScreen() const { return screen_.alive(); }

private:
    [[nodiscard]] bool isShowing() const { return toast_ && !toast_->hideStart(); }

    void tick() {
        if (waiting_.empty()) return ticking_.end();
        // A toast counts as showing only until its fade begins, so the next one may open while it
        // fades.
        if (!isShowing()) return showNext();
        // A forced entry still lets the open toast finish growing.
        if (toast_->opened() && waiting_.front().force) toast_->hide();
    }

    void showNext() {
        shown_ = std::move(waiting_.front());
        waiting_.pop_front();
        // This is a copy, because `shown_` must keep its text and amount for later merges.
        QV_Message::Options options = shown_.toast;
        if (shown_.amount) options.text = withAmount(shown_);
        toast_ = openOnTop<QV_Message>(std::move(options));
    }

    Lifetime screen_ = stage().overlayLayer().lifetime();
    std::deque<Entry> waiting_;
    Entry shown_;
    Handle<QV_Message> toast_;
    Lifetime ticking_;
};

}  // namespace

Lifetime add(Entry entry) {
    static Queue queue;
    // A new screen layer starts with an empty queue. Assigning keeps the object's address, which
    // the tick captures.
    if (!queue.hasScreen()) queue = {};
    return queue.add(std::move(entry));
}

}  // namespace tessavo::QV_Message_Queue

namespace tessavo {

void queueToast(std::string text) {
    QV_Message_Queue::add({.toast = {.text = std::move(text), .y = toastY()}});
}

}  // namespace tessavo
