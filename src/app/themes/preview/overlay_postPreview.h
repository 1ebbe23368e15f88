#pragma once

#include "platform/display/scroll_view.h"
#include "widgets/behaviours/popup_card.h"

namespace tessavo {

// Shows a caption under a sample post, in full or cut short as in the feed, with up to two answers.
class overlay_postPreview : public PopupCard {
public:
    struct Options {
        std::string payload;
        std::string username = "myusername ";
        bool collapsed = false;
        std::optional<std::string> buttonLeft;
        std::optional<std::string> buttonRight;
        double width = QV_Defaults.ScreenWidth - 40;
        double height = 940;
        Callback<Choice> onClose;
    };

    explicit overlay_postPreview(Options options);

    void hide() override { hide(Choice::None); }
    void hide(Choice choice);

private:
    void addToggle(double y);
    void addPost();
    void setCollapsed(bool collapsed);

    Options options_;
    Handle<QV_Label> link_;
    Handle<ScrollView> post_;
    Handle<Text> caption_;
};

}  // namespace tessavo
