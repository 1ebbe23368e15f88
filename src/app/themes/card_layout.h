#pragma once

#include <variant>

#include "app/themes/layout_type.h"
#include "widgets/behaviours/pop_in_object.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// A tile with an icon above a title strip. It reports taps; whether it is selected is its owner's decision.
class card_layout : public PopInObject {
public:
    // Which corners are round: tiles that stand side by side join into one bar.
    enum class Style { Full, Left, Center, Right };
    struct Custom {};

    struct Options {
        double width = 112;
        double topHeight = 85;  // Of the whole tile.
        double bottomHeight = 38;
        Font font = FONT;
        double fontSize = 20;
        Color textColor = kBlack;
        Style style = Style::Full;
        // A layout's icon and name, or for a custom tile its own `title` and `logo`.
        std::variant<LayoutType, Custom> type = LayoutType::None;
        std::string title;
        std::string logo = "app_source_folder/images/logo_none.png";
        Size logoSize{30, 30};
        Color baseColor = rgb(35, 35, 35);
        Color selectedColor = rgb(26, 25, 24);
        Color bottomColor = kWhite;
        Handle<Node> passSelectionOnScrollObject;
        Callback<> callBack;
    };

    explicit card_layout(Options options);

    // The style of the tile at `index` in a run of `count`.
    static Style styleInRun(std::size_t index, std::size_t count);

    void select(bool flag);
    [[nodiscard]] bool isSelected() const { return selected_; }

private:
    Shape& addOutline(std::string_view part, double height);

    Options options_;
    Handle<Shape> strip_;
    Handle<QV_Label> title_;
    bool selected_ = false;
};

}  // namespace tessavo
