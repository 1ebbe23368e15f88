#include "app/results/card_profile.h"

#include "base/utf8.h"
#include "framework/QV_Utils/number_format.h"
#include "widgets/behaviours/remote_picture.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {
namespace {

constexpr double kMargin = 15;

std::string countText(std::optional<std::int64_t> count, NumberKind kind, std::string_view word) {
    // Without the mark, the "K" of a count would make that one label run from left to right.
    const std::string direction = QVG.left_align == Align::Right ? "\u200F" : "";
    return direction + pretty_number(static_cast<double>(count.value_or(0)), kind) + " " + QVG.translate(word);
}

// Long words and large counts shrink together, so that the three stay one size.
Group& addCounts(Group& card, const Metrics& metrics, double room) {
    auto& row = card.add<Group>();
    double left = 0;
    for (const auto& text :
         {countText(metrics.posts, NumberKind::T, "posts"), countText(metrics.followers, NumberKind::K, "followers"),
          countText(metrics.following, NumberKind::T, "following")}) {
        auto& label = row.add<QV_Label>({.text = text, .font = FONT_BOLD, .fontSize = 22, .color = kBlack});
        left = label.setLeft(left).right() + kMargin;
    }
    row.setScale(std::min(1.0, room / row.width()));
    return row;
}

}  // namespace

card_profile::card_profile(const Options& options) : PopInObject("card_profile") {
    const auto& card = add<Rect>({options.width, options.height, 15}).fill(kWhite);

    auto& picture = add<RemotePicture>(
        {.url = options.profilepic, .fileName = options.username + "Prof.png", .radius = 26, .force_update = true});
    picture.setLeft(card.left() + kMargin);
    const auto& ring = add<Image>({"app_source_folder/images/emptycircle.png", 65, 65}).setX(picture.x());

    double textRight = card.right() - kMargin;
    if (options.verified) {
        auto& badge = add<Image>({"app_source_folder/images/verified_badge.png", 34, 41});
        textRight = badge.setRight(textRight).setTop(card.top() + kMargin).left() - 5;
    }

    const double textLeft = ring.right() + kMargin;
    add<QV_Label>({.text = utf8::upper(options.username),
                   .font = FONT_TITLE,
                   .fontSize = 28,
                   .text_width = textRight - textLeft,
                   .color = kBlack})
        .setLeft(textLeft)
        .setY(-15);
    addCounts(*this, options.metrics, textRight - textLeft).setLeft(textLeft).setY(19);
}

}  // namespace tessavo
