#pragma once

#include <deque>
#include <set>
#include <string>

#include "stress/tools/aim.h"
#include "support/app_driver.h"

namespace tessavo::stress {

// Uses the real app at random, and plays the network and the system too. The seed chooses the phone, the language and
// every event. All requests are held and let through one at a time, so the same seed always gives the same run.
class Monkey {
public:
    explicit Monkey(int seed);

    // Stops at the first check that fails, and then tells the seed and the last events.
    testing::AssertionResult run(int events);

    // The classes of the screen objects that have been made.
    [[nodiscard]] const std::set<std::string>& reached() const { return reached_; }
    // Sums up all that was done so far.
    [[nodiscard]] std::size_t fingerprint() const { return fingerprint_; }

private:
    AppDriver::Options choosePhone();
    void act();
    void pause();
    testing::AssertionResult check();
    void note(const std::string& event);
    void noteReach();

    // The user.
    void tap();
    void tapAnywhere();
    void tapTwice();
    void holdOrLetGo();
    void drag();
    void turnWheel();
    void write();
    void editText();
    void pressBack();

    // The network.
    void answerOne();
    void spoil(std::string& body);
    void changeWeather();

    // The system.
    void wait();
    void stayAway();
    void switchScheme();
    void notify();
    void paint();
    void restart();

    int seed_;
    Chance chance_{static_cast<std::uint64_t>(seed_)};
    AppDriver app_{choosePhone()};
    Aim aim_{app_, chance_};
    bool repliesFlow_ = true;  // Whether each request is answered at once and well.
    bool holding_ = false;
    int eventNumber_ = 0;
    std::deque<std::string> lastEvents_;
    std::size_t fingerprint_ = 0;
    std::set<std::string> reached_;
};

}  // namespace tessavo::stress
