#pragma once

#include "app/search/search_history.h"
#include "platform/display/scroll_view.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// One recent search, as a chip that is as wide as its text.
class card_history : public PopInObject {
public:
    struct Options {
        std::string username;  // The searched text.
        double height = 30;
        Callback<const std::string&> callBack;  // Gets the whole text, also when the chip shows it shortened.
    };

    explicit card_history(const Options& options);
};

// The strip of recent searches: a title over two rows of chips that scroll sideways.
class overlay_history : public PopInObject {
public:
    struct Options {
        std::vector<HistoryEntry> history;
        Callback<const std::string&> callBack;
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
    };

    explicit overlay_history(Options options);

    void update_content(const std::vector<HistoryEntry>& history);

private:
    Callback<const std::string&> callBack_;
    Handle<ScrollView> chipArea_;
};

}  // namespace tessavo
