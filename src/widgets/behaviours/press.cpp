#include "widgets/behaviours/press.h"

namespace tessavo {

void onPress(Node& target, Callback<> action, PressFeedback feedback) {
    const Handle<Node> face = feedback.shrinks ? feedback.shrinks : Handle<Node>(target);
    const auto scaleTo = [face](double scale) {
        if (face) face->setScale(scale);
    };
    const auto release = [scaleTo, action = std::move(action)] {
        scaleTo(1);
        action();
    };
    touchHandlerV2(target, {.touchStart = [scaleTo, scale = feedback.scale] { scaleTo(scale); },
                            .touchEnd = release,
                            .touchCancel = [scaleTo] { scaleTo(1); },
                            .passSelectionOnScrollObject = feedback.passSelectionOnScrollObject,
                            .passToEnclosingScrollView = true});
    target.onTap({});
}

}  // namespace tessavo
