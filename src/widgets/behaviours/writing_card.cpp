#include "widgets/behaviours/writing_card.h"

namespace tessavo {

WritingCard::WritingCard(std::string_view className, Size size, std::string title)
    : InputCard(className, {.width = size.width, .height = size.height, .top = QV_Defaults.topInset + 20}),
      title_(addTitle(std::move(title))) {
    addCloseButton();
    backdrop().onTouch([](const TouchEvent&) {
        hide_keyboard();
        return true;
    });
}

}  // namespace tessavo
