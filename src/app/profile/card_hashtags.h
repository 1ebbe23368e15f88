#pragma once

#include <vector>

#include "app/profile/tag_card.h"

namespace tessavo {

// A cloud of tag chips under a title. The tags that do not fit within its height are left out.
class card_hashtags : public TagCard {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth - 40;
        double height = 450;  // The most that it may grow to.
        std::string title = "Hashtags";
        std::string subtitle = "Top Hashtags used by this account";
        std::vector<std::string> tags;  // Without "#".
    };

    explicit card_hashtags(Options options);

    void update(std::vector<std::string> tags);

private:
    void createContent();

    Options options_;
};

}  // namespace tessavo
