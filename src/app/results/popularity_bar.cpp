#include "app/results/popularity_bar.h"

#include "widgets/kit/QV_Label.h"

namespace tessavo {

PopularityBar::PopularityBar(const Options& options) {
    const auto& ground = add<Rect>({options.width, 20}).fill(kBlack);
    const auto& scale = add<Rect>({0.88 * options.width, 10, 5})
                            .fillGradient({kBlack.withAlpha(0.01), {0.7, 0, 0}, Gradient::Direction::Right});

    auto& marker = add<Image>({"app_source_folder/images/triangle_icon.png", 21, 9});
    marker.setX(scale.left() + options.popularity.position * 0.95 * scale.width()).setBottom(scale.top());

    // Beside the marker, the strip would strike the count through.
    auto& label = add<QV_Label>({.text = options.popularity.label, .fontSize = 22, .color = kWhite});
    label.setX(marker.x()).setTop(scale.bottom() + 1);
    label.setRight(std::min(label.right(), ground.right() - 20));
}

}  // namespace tessavo
