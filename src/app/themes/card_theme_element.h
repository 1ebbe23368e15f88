#pragma once

#include "app/themes/THEMES.h"
#include "widgets/behaviours/pop_in_object.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

// The coloured pill that stands for one caption element, with the dot that links it to the next pill of a chain. An
// enabled pill follows the finger.
class card_theme_element : public PopInObject {
public:
    enum class Drag { touchStart, touchEnd };

    struct Event {
        Drag event;
        std::string unique_key;
    };

    struct Options {
        std::string title = QVG.translate("attention");
        double width = 200;
        double height = 40;
        Color color = rgb(255, 160, 0);
        bool enabled = true;  // Touches pass through a disabled pill.
        bool connector = true;
        bool horizontal = false;  // The dot sits at the right end instead of on the bottom edge.
        double coveredTop = 0;    // How much of it another pill hides; the title and icon stay clear of that.
        ThemePicture icon = THEMES::TYPES(ElementType::ATTN).icon;
        std::string unique_key = "1";
        bool unique_object = false;
        Callback<const Event&> callBack;  // A drag that the system cancels reports no end.
    };

    explicit card_theme_element(Options options);

    // Fills in the name, colour, icon and key of `element`.
    static Options showing(const ThemeElement& element, Options options);

    // Without a title, the one that the pill was made with.
    void setTitle(const std::optional<std::string>& title = {});
    void showConnector() { connector_->setVisible(true); }
    void hideConnector() { connector_->setVisible(false); }
    [[nodiscard]] bool hasConnector() const { return connector_->isVisible(); }
    [[nodiscard]] const std::string& unique_key() const { return options_.unique_key; }

    // The body alone, so that pills line up whether or not they show a dot.
    [[nodiscard]] Box localBounds() const override { return Box::around({}, {options_.width, options_.height}); }

private:
    void makeDraggable(Node& body);

    Options options_;
    Handle<Circle> connector_;
    Handle<QV_Label> label_;
};

// Adds one static pill for each element, each overlapping the next; `look` says how wide they are and which way the
// chain runs. The first pill is centred on the chain's origin.
Group& addPillChain(Group& parent, const std::vector<ThemeElement>& elements, card_theme_element::Options look);

}  // namespace tessavo
