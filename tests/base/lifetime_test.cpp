/*
 * Checks the two pieces that decide when callbacks may still run: a tree of lifetimes, and signals
 * whose listeners are bound to a lifetime. Callbacks append to a string, so one comparison proves
 * both which of them ran and in what order.
 */
#include "base/lifetime.h"

#include <string>

#include <gtest/gtest.h>

#include "base/signal.h"

namespace tessavo {
namespace {

TEST(Lifetime, EndsChildrenNewestFirstThenItselfAndOnlyOnce) {
    std::string order;
    const OwnedLifetime root;
    root.onEnd([&] { order += "root"; });
    // The handle is dropped at once, yet the child lives on under `root` until `root` ends.
    root.child().onEnd([&] { order += "old "; });
    const Lifetime early = root.child();
    early.onEnd([&] { order += "early "; });
    root.child().onEnd([&] {
        order += "new ";
        // Ending the root again from inside its own ending must neither restart it nor skip "old".
        root.end();
    });

    early.end();
    root.end();
    root.end();

    EXPECT_EQ(order, "early new old root");
}

TEST(Lifetime, NothingStartsOnAnEndedOne) {
    const OwnedLifetime root;
    int calls = 0;
    auto lateReply = root.guard([&](int amount) { calls += amount; });
    root.end();

    lateReply(10);
    // On an ended lifetime `onEnd` runs its callback at once, which makes the single call; the
    // guarded reply adds nothing, or the sum would be 11.
    root.onEnd([&] { ++calls; });

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(root.child().alive());
}

TEST(Lifetime, EndWithWorksOneWayOnly) {
    const OwnedLifetime owner;
    const OwnedLifetime closedFirst;
    const OwnedLifetime stillOpen;
    closedFirst.endWith(owner);
    stillOpen.endWith(owner);

    closedFirst.end();
    EXPECT_TRUE(owner.alive());
    owner.end();
    EXPECT_FALSE(stillOpen.alive());
}

TEST(Signal, ListenersMayChangeInMidDispatch) {
    const OwnedLifetime owner;
    Signal<int> signal;
    std::string heard;
    Lifetime first;
    Lifetime second;
    first = signal.listen(owner, [&](int value) {
        first.end();
        second.end();
        // A listener added during a dispatch first hears the next value, so 1 never reaches it.
        // `second`, ended before its turn, is skipped even in the running dispatch.
        signal.listen(owner, [&](int later) { heard += " added" + std::to_string(later); });
        heard += "first" + std::to_string(value);
    });
    second = signal.listen(owner, [&](int) { heard += " second"; });

    signal.dispatch(1);
    signal.dispatch(2);

    EXPECT_EQ(heard, "first1 added2");
    EXPECT_EQ(signal.listenerCount(), 1U);
}

}  // namespace
}  // namespace tessavo
