#pragma once

#include "app/themes/theme_pack.h"
#include "widgets/behaviours/popup_card.h"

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
    // Answers the section's bottom edge.
    double addSection(double top, std::string_view headingKey, std::string_view textKey, const ThemePicture& picture);
};

}  // namespace tessavo
