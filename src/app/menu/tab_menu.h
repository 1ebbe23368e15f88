#pragma once

#include "widgets/behaviours/tab.h"

namespace tessavo {

class overlay_inbox;

// The fourth tab: the ways to earn coins, to reach the makers and to read past alerts, and the app's version.
class tab_menu : public Tab {
public:
    explicit tab_menu(Options options);

    // Opens the support conversation, or brings the one that is open up to date.
    void openInbox();

private:
    // Each line goes under the one before.
    Group& addLine();
    Group& addHeading(std::string_view key);
    void addEntry(std::string label, const std::string& icon, Callback<> action);

    void rateApp();

    double nextLineY_;
    Handle<overlay_inbox> inbox_;
};

}  // namespace tessavo
