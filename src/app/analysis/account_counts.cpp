/*
 * Lays the counts out from left to right, each label starting one gap after the one before.
 */
#include "app/analysis/account_counts.h"

#include "framework/QV_Utils/number_format.h"
#include "widgets/kit/QV_Label.h"

namespace tessavo {

AccountCounts::AccountCounts(const Options& options) {
    double left = 0;
    const auto addCount = [&](std::optional<std::int64_t> count, NumberKind kind, std::string_view key) {
        // Returning before `left` moves keeps a missing count from leaving a hole.
        if (!count) return;
        const auto text = withUnit(pretty_number(static_cast<double>(*count), kind), key);
        auto& label = add<QV_Label>({.text = text, .font = FONT_BOLD, .fontSize = options.fontSize, .color = kBlack});
        left = label.setLeft(left).right() + options.gap;
    };
    addCount(options.metrics.posts, NumberKind::T, "posts");
    addCount(options.metrics.followers, NumberKind::K, "followers");
    addCount(options.metrics.following, NumberKind::T, "following");
    // A row 500 wide in a room of 400 is scaled by 0.8.
    if (width() > options.room) setScale(options.room / width());
}

}  // namespace tessavo
