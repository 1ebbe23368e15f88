#pragma once

#include "widgets/popups/QV_Message.h"

// The app's one queue of toasts, which shows them one after another.
namespace tessavo::QV_Message_Queue {

struct Entry {
    QV_Message::Options toast;
    // Stands before the text, as in "+5 coins". Entries of one text that both have an amount become one toast.
    std::optional<double> amount;
    // When its turn is next, it cuts the open toast short.
    bool force = false;
};

// Answers the queue's tick if this call has started it. Ending that holds the queue until the next `add`.
Lifetime add(Entry entry);

}  // namespace tessavo::QV_Message_Queue

namespace tessavo {

// Like `showToast`, but waits its turn.
void queueToast(std::string text);

}  // namespace tessavo
