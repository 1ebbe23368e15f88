#pragma once

#include "support/app_driver.h"

namespace tessavo {

// One user's way through every screen, page and pop-up of the app, by taps alone and in any language. Each stop is
// painted, and saved as a picture when the driver has a folder for them.
class Tour {
public:
    // `name` begins the names of the pictures.
    Tour(AppDriver& app, std::string name) : app_(app), name_(std::move(name)) {}

    // The later legs show what the earlier ones have left behind: a history, an account, tracked tags, a theme.
    void walk();

private:
    void firstStart();
    void failedSearches();
    void result();
    void themeBuilder();
    void personalList();
    void themeChooser();
    void analysis();
    void profile();
    void tracking();
    void searchTab();
    void lists();
    void menu();
    void otherSchemes();
    void review();

    void stop(std::string_view name);
    // Stops at a page or pop-up, and leaves it by the back key.
    void glance(std::string_view name);
    void tapKey(std::string_view key);
    // `place` counts the visible pictures of that name from the topmost.
    void tapPicture(std::string_view file, std::size_t place = 0);
    void scrollDown();
    void clearSearchBar();
    void addToSlot(std::string_view tile, std::string_view pill, int slot);

    AppDriver& app_;
    std::string name_;
    int stops_ = 0;
};

}  // namespace tessavo
