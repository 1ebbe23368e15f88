/*
 * Lays out an account's card from its two edges inwards: the picture with its ring on the left,
 * the badge, if there is one, on the right. The counts come last, because their room is what those
 * leave between them.
 */
#include "app/results/card_profile.h"

#include "app/analysis/account_counts.h"
#include "widgets/behaviours/remote_picture.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr double kMargin = 15;

// Works on its own copy, so the caller's metrics keep their gaps. A missing count becomes 0 and
// the others stay as they are.
Metrics withZeroForMissing(Metrics metrics) {
    for (auto* count : {&metrics.posts, &metrics.followers, &metrics.following}) *count = count->value_or(0);
    return metrics;
}

}  // namespace

card_profile::card_profile(const Options& options) : PopInObject("card_profile", options.unique_object) {
    const auto& card = add<Rect>({options.width, options.height, 15}).fill(kWhite);

    auto& picture = add<RemotePicture>(
        {.url = options.profilepic, .fileName = options.username + "Prof.png", .radius = 26, .force_update = true});
    picture.setLeft(card.left() + kMargin);
    // At 65 the ring is wider than the picture, whose radius of 26 makes 52, so the text is
    // measured from the ring's edge.
    const auto& ring = add<Image>({"app_source_folder/images/emptycircle.png", 65, 65}).setX(picture.x());

    double textRight = card.right() - kMargin;
    if (options.verified) {
        auto& badge = addVerifiedBadge(*this);
        textRight = badge.setRight(textRight).setTop(card.top() + kMargin).left() - 5;
    }

    // The frame's headline and the panel's title name the account already, and the name would lie on the counts.
    const double textLeft = ring.right() + kMargin;
    auto& counts = add<AccountCounts>(
        {.metrics = withZeroForMissing(options.metrics), .fontSize = 22, .gap = 10, .room = textRight - textLeft});
    counts.setLeft(textLeft);
}

}  // namespace tessavo
