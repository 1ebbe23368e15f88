/*
 * Helpers that fit pictures and sizes to the screen, underline objects that explain themselves,
 * and compute a shaking motion.
 */
#include "widgets/utils/effects.h"

#include "framework/QV_Utils/maths.h"
#include "framework/ScreenObject.h"

namespace tessavo {

Container& createContainerImage(Group& parent, const ContainerImage& options) {
    // Only the height decides: a 400 by 200 picture in a frame 100 high is halved to 200 by 100,
    // whatever the frame's width.
    auto& frame = parent.add<Container>(options.container);
    const double scale = options.container.height / options.image.height;
    frame.add<Image>({options.path, options.image.width * scale, options.container.height}).setPosition(options.offset);
    return frame;
}

Shape& addToolTip(Node& object, ToolTip tip) {
    auto& line = object.parent()->add<Rect>({0.8 * object.bounds().width(), 2}).fill(setup.COLOR_ACCENT);
    line.setX(object.centerX()).setBottom(object.bottom());
    // The line is a sibling of the object, not its child, so its end has to be tied to the
    // object's.
    line.lifetime().endWith(object.lifetime());
    object.onTap(
        [tip = std::move(tip)] { QVG.showAlert({.title = tip.title, .message = tip.body, .buttons = {"OK"}}); });
    return line;
}

double shakeEasing(double elapsed, double duration, double start, double /*change*/) {
    // Falls from 1 to 0, and the test also keeps a zero duration from being divided by. With an
    // amplitude of 40 the scale starts at 41, so the first offsets lie between -19.5 and 20.5;
    // halfway they lie between -9.5 and 10.5.
    const double left = duration > elapsed ? (duration - elapsed) / duration : 0;
    const double scale = left * shakeAmplitude + 1;
    return start + randomInteger(1, std::max(1, static_cast<int>(scale))) - scale / 2;
}

double fullScreenXScale() {
    return QV_Defaults.ScreenWidth / config::kContentSize.width;
}

double fullScreenYScale() {
    return QV_Defaults.ScreenHeight / config::kContentSize.height;
}

double deviceSize(double size) {
    const double fitted = std::floor((fullScreenXScale() + fullScreenYScale()) / 2 * size);
    // With scales of 0.5 and 0.75, a size of 100 becomes 62. A size of 1 would be floored to 0 and
    // vanish, so it stays 1.
    return fitted > 0 && fitted < size ? fitted : size;
}

}  // namespace tessavo
