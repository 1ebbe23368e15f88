#pragma once

#include "app/themes/theme_pack.h"
#include "widgets/behaviours/popup_card.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// The card that explains, in two illustrated sections, how themes work and what the recommended ones are for.
class overlay_recommendedInfo : public PopupCard {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth - 40;
        double height = 940;
    };

    explicit overlay_recommendedInfo(Options options);

private:
    QV_Label& addHeading(std::string_view key);
    // The paragraph and the picture under a heading; answers the picture's bottom edge.
    double addSection(const Node& heading, std::string_view textKey, const ThemePicture& picture);
};

}  // namespace tessavo
