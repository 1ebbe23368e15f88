#include "app/results/popularity_bar.h"

#include "framework/QV_Utils/text_metrics.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

PopularityBar::PopularityBar(const Options& options) {
    const auto& ground = add<Rect>({options.width, 20}).fill(kBlack);
    const auto& scale = add<Rect>({0.88 * options.width, 10, 5})
                            .fillGradient({kBlack.withAlpha(0.01), {0.7, 0, 0}, Gradient::Direction::Right});

    auto& marker = add<Image>({"app_source_folder/images/triangle_icon.png", 21, 9});
    marker.setX(scale.left() + options.popularity.position * 0.95 * scale.width()).setBottom(scale.top());

    const std::string& text = options.popularity.label;
    const double right = marker.left() - 5;
    // Near the left end, a long count shrinks rather than run off the screen.
    QV_Label::Options label{
        .text = text, .fontSize = 22, .text_width = right - ground.left(), .align = Align::Right, .color = kWhite};
    if (get_text_width(text, 15, FONT) > 100) label.width = 100;
    add<QV_Label>(std::move(label)).setRight(right).setY(marker.y());
}

}  // namespace tessavo
