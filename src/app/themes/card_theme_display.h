#pragma once

#include "app/themes/theme_pack.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// The band of the tag panel that shows the caption's theme as a chain of pills, or invites the user to choose one.
class card_theme_display : public PopInObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 100;
        ThemePack theme;
        Handle<Node> passSelectionOnScrollObject;
        Callback<const ThemePack&> callBack;  // A tap, with the theme that is shown.
    };

    explicit card_theme_display(Options options);

    // The text that goes before the hashtags.
    [[nodiscard]] std::string getThemePayload() const { return captionPrefix(options_.theme.elements); }
    void reload(ThemePack theme = {});

private:
    void build();
    void addPills();
    void explain();

    Options options_;
    Shape& area_;
    Group& header_ = add<Group>();
    Group& pills_ = add<Group>();
};

}  // namespace tessavo
