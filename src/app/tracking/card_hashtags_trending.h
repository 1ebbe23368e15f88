#pragma once

#include "app/tracking/busy_title.h"

namespace tessavo {

// A cloud of chips, each with a tag and its change in percent, under a title. The card's origin is its top centre.
class card_hashtags_trending : public ScreenObject {
public:
    struct Entry {
        std::string tag;
        std::optional<double> change;
    };

    struct Options {
        double width = QV_Defaults.ScreenWidth - 40;
        double height = 450;  // Rows beyond it are left out; the card is as tall as its content.
        std::string title = "Hashtags";
        std::string subtitle = "Top Hashtags used by this account";
        std::vector<Entry> tags;
        Callback<const std::string&> callBack;
    };

    explicit card_hashtags_trending(Options options);

    void update(std::vector<Entry> tags);
    void createContent();
    void cleanContent() { cleanChildren(); }

    // Every update makes a new one.
    [[nodiscard]] BusyTitle& titleLabel() const { return *titleLabel_; }
    [[nodiscard]] double baseHeight() const { return options_.height; }

private:
    // Answers how far down the rows reach, counting one that was refused.
    double addChips(double top);
    Group& addChip(const Entry& entry);
    void pulse(Node& chip, const std::string& tag);

    Options options_;
    Handle<BusyTitle> titleLabel_;
};

}  // namespace tessavo
