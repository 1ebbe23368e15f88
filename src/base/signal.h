#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace tessavo {

// An event with any number of listeners, which hear it in the order in which they were added.
//
// Dispatch is re-entrant. A listener that is removed in mid-dispatch is not called any more, one that is added in
// mid-dispatch first hears the next event, and a listener may dispatch again or destroy the signal.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(const Arguments&...)>;

    // Listens until `owner`, or the lifetime that this answers, ends.
    Lifetime listen(const Lifetime& owner, Listener listener) {
        const auto entry = std::make_shared<Entry>(Entry{owner.child(), std::move(listener)});
        entries_->push_back(entry);
        entry->lifetime.onEnd([all = std::weak_ptr(entries_), mine = entry.get()] {
            if (const auto entries = all.lock()) std::erase_if(*entries, [&](auto& e) { return e.get() == mine; });
        });
        return entry->lifetime;
    }

    void dispatch(const Arguments&... arguments) const {
        const Entries snapshot = *entries_;
        for (const auto& entry : snapshot) {
            if (entry->lifetime.alive()) entry->listener(arguments...);
        }
    }

    [[nodiscard]] std::size_t listenerCount() const { return entries_->size(); }

private:
    struct Entry {
        Lifetime lifetime;
        Listener listener;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace tessavo
