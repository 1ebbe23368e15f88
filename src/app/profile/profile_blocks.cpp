/*
 * Builds blocks for the profile tab. Each function adds a group to the parent, arranges its parts
 * around the group's own centre and returns it, so that the caller can place it as one piece. What
 * a tap does is handed in as a callback.
 */
#include "app/profile/profile_blocks.h"

#include "framework/QV_Utils/colors.h"
#include "widgets/behaviours/remote_picture.h"
#include "widgets/kit/QV_Text.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {

Node& addAccountPicture(Group& parent, const SearchRecord& account) {
    constexpr double kRadius = 52;
    auto& block = parent.add<Group>();
    block.add<RemotePicture>({.url = account.profile_picture.value_or(""),
                              .fileName = account.search + "profilePic.png",
                              .radius = kRadius,
                              .force_update = true,
                              .ring = setup.COLOR_PRIMARY});
    // Puts the badge at the upper right of the circle: its x is 52 - 10 = 42, and its top is level
    // with the picture's.
    if (account.is_verified == true) addVerifiedBadge(block).setX(kRadius - 10).setTop(-kRadius);
    return block;
}

Node& createFirstTimeUserHelp(Group& parent, double width, Callback<> onSearch) {
    constexpr double kMargin = 30;
    constexpr double kRowHeight = 40;
    auto& block = parent.add<Group>();
    // This clear rectangle gives the block its size, and the parts below take their edges from it.
    const Node& area = block.add<Rect>({width, 200}).fill(kClear);
    const auto addText = [&](Group& group, const char* key, QV_Text::Options text) -> Node& {
        text.text = QVG.translate(key);
        text.align = Align::Left;
        return group.add<QV_Text>(std::move(text));
    };

    const double textWidth = width - 2 * kMargin;
    Node& title =
        addText(block, "profile_find_account",
                {.font = FONT_TITLE, .fontSize = 30, .width = textWidth, .height = 45, .color = setup.COLOR_TEXT});
    // Counted from the top of the 200 high block, the title takes 30 to 75, the explanation 85 to
    // 155 and the search row 160 to 200. A larger height for either text would run into the row.
    title.setTop(area.top() + kMargin);
    addText(block, "profile_bookmark", {.fontSize = 22, .width = textWidth, .height = 70, .color = setup.COLOR_SUBTEXT})
        .setTop(title.bottom() + 10);

    auto& row = block.add<Group>();
    // Makes the row as wide as the block, so that a tap beside the icon and the word counts as
    // well.
    row.add<Rect>({width, kRowHeight}).fill(kClear);
    auto& icon = row.add<Image>({setup.icon_pack + "Search.png", kRowHeight, kRowHeight}).tint(setup.COLOR_ACCENT);
    icon.setLeft(area.left() + kMargin);
    addText(row, "search", {.font = FONT_TITLE, .fontSize = 26, .color = setup.COLOR_ACCENT})
        .setLeft(icon.right() + 10);
    row.setBottom(area.bottom()).onTap(std::move(onSearch));
    return block;
}

Node& addFeatureRequestButton(Group& parent, double width, Callback<> onTap) {
    constexpr double kHeight = 80;
    auto& button = parent.add<Group>();
    button.add<Rect>({width, kHeight, 10}).fill(highlightColor(setup.COLOR_PRIMARY));
    // Leaves 15 free on the left and right of the text, and 5 above and below.
    button.add<QV_Text>({.text = QVG.translate("feature_request_desc"),
                         .fontSize = 22,
                         .width = width - 30,
                         .height = kHeight - 10,
                         .color = setup.COLOR_TEXT});
    return button.onTap(std::move(onTap));
}

}  // namespace tessavo
