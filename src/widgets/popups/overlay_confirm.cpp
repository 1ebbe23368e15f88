/*
 * Stacks a title, a body and the answer buttons on a card, and passes the chosen answer to
 * `onClose_` by way of `close`. The public constructor delegates to the protected one, through
 * which a derived card brings its own class name, style and gap.
 */
#include "widgets/popups/overlay_confirm.h"

namespace tessavo {

overlay_confirm::overlay_confirm(Options options)
    : overlay_confirm("overlay_confirm", options,
                      {.width = options.width,
                       .height = options.height,
                       .startScale = 0.8,
                       .leave = {.scale = 0.8, .alpha = 0.1, .time = 200ms}},
                      0) {}

overlay_confirm::overlay_confirm(std::string_view className, const Options& options, Style style, double bodyGap)
    : PopupCard(className, std::move(style), options.unique_object), onClose_(options.onClose) {
    const double bodyTop = addTitle(options.title).bottom() + bodyGap;
    addCloseButton();
    // Rather than run over the buttons, a long body shrinks.
    const double room = face().bottom() - ChoiceButton::kHeight - bodyTop;
    // The bottom is kept for derived cards: `overlay_image_confirm` places its picture there.
    bodyBottom_ = addBody(options.body, room).setTop(bodyTop).bottom();
    const auto choose = [this](Choice choice) { hide(choice); };
    if (options.buttonLeft) addChoiceButton(Choice::Left, *options.buttonLeft, choose);
    addChoiceButton(Choice::Right, options.buttonRight, choose);
}

void overlay_confirm::hide(Choice choice) {
    close([this, choice] { onClose_(choice); });
}

}  // namespace tessavo
