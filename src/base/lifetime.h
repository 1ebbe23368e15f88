#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tessavo {

// A span of time that ends once. Lifetimes form a tree: ending one ends everything that was started on it.
//
// Whatever runs later (a timer, a transition, a listener, a request) is started on a lifetime and answers with a
// child of it, so `end()` is also how any of them is cancelled. Copies refer to the same span, and a
// default-constructed lifetime has already ended.
class Lifetime {
public:
    Lifetime() = default;

    [[nodiscard]] bool alive() const;

    // Ends the children, newest first, and then runs this lifetime's own clean-ups. A second call does nothing.
    void end() const;

    // A lifetime that ends with this one, or sooner.
    [[nodiscard]] Lifetime child() const;

    // Runs `cleanUp` when this lifetime ends, or now if it has.
    void onEnd(std::function<void()> cleanUp) const;

    // Also ends this lifetime when `other` does. The link goes away with whichever ends first.
    void endWith(const Lifetime& other) const;

    // Wraps `function` so that calling it does nothing once this lifetime has ended.
    template <class Function>
    [[nodiscard]] auto guard(Function function) const {
        return [self = *this, function = std::move(function)](auto&&... arguments) mutable {
            if (self.alive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Whether the `OwnedLifetime` behind this one is still in memory, ended or not.
    [[nodiscard]] bool ownerExists() const;

    bool operator==(const Lifetime&) const = default;

private:
    friend class OwnedLifetime;
    struct State;

    std::shared_ptr<State> state_;
};

// The root of a tree of lifetimes: it starts alive and ends at the latest when it is destroyed.
class OwnedLifetime : public Lifetime {
public:
    OwnedLifetime();
    ~OwnedLifetime();
    OwnedLifetime(const OwnedLifetime&) = delete;
    OwnedLifetime& operator=(const OwnedLifetime&) = delete;
};

}  // namespace tessavo
