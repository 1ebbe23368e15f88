#include "app/results/card_profile.h"

#include "app/analysis/account_counts.h"
#include "base/utf8.h"
#include "widgets/behaviours/remote_picture.h"
#include "widgets/kit/QV_Label.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr double kMargin = 15;

Metrics withZeroForMissing(Metrics metrics) {
    for (auto* count : {&metrics.posts, &metrics.followers, &metrics.following}) *count = count->value_or(0);
    return metrics;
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
        auto& badge = addVerifiedBadge(*this);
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
    auto& counts = add<AccountCounts>(
        {.metrics = withZeroForMissing(options.metrics), .fontSize = 22, .gap = kMargin, .room = textRight - textLeft});
    counts.setLeft(textLeft).setY(19);
}

}  // namespace tessavo
