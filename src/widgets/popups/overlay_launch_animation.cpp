/*
 * Plays a timed launch scene over a black ground that takes input: a tagline springs up, icons fly
 * off it, and the telescope leaves as the whole scene fades. `show` starts all the clocks
 * together, so its delays must be changed with each other in mind.
 */
#include "widgets/popups/overlay_launch_animation.h"

#include "framework/QV_Utils/maths.h"
#include "framework/debug_print.h"

namespace tessavo {
namespace {

struct Icon {
    int lastDraw;  // It comes for the draws above those of the icon before it, up to this one.
    std::string_view file;
    Size size;
    Color tint;
};

// The entries must stay in rising order of `lastDraw` for the binary search. Draws 1 to 5 give the
// heart, 6 and 7 the follower, 8 and 9 the comment, 10 nothing, and 11 and 12 the views.
constexpr std::array<Icon, 5> kIcons{{
    {5, "heart.png", {70, 64}, rgb(254, 78, 18)},
    {7, "follower.png", {95, 69}, rgb(29, 158, 241)},
    {9, "comment.png", {80, 80}, rgb(254, 150, 17)},
    {10, "", {}, {}},
    {12, "views.png", {89, 60}, rgb(13, 232, 126)},
}};

Image::Options picture(std::string_view file, Size size) {
    return {"app_source_folder/images/" + std::string(file), size.width, size.height};
}

}  // namespace

overlay_launch_animation::overlay_launch_animation(Options options)
    : ScreenObject("overlay_launch_animation"), options_(std::move(options)) {
    if (!options_.onClose) options_.onClose = [] { debugPrint("overlay_launch_animation", "Window Closed"); };
    auto& background = add<Rect>({options_.width, options_.height}).fill(kBlack).swallowInput();
    telescope_ = add<Image>(picture("telescope.png", {218, 352}));
    telescope_->setLeft(background.left() + 50).setBottom(background.bottom());
    tagline_ = add<Image>(picture("tagline.png", {423, 364})).setRight(background.right() - 20);
}

void overlay_launch_animation::show() {
    const auto swell = [this] { tagline_->to({.x = -30, .scale = 1.8, .time = 500ms, .easing = Easing::OutQuad}); };
    tagline_->to({.scale = 0.9, .time = 3500ms, .easing = Easing::OutElastic, .onComplete = swell});
    every(150ms, [this] { addIcon(); });
    after(3400ms, [this] { leave(); });
    // The fade starts at 3400ms and takes 500ms, so it is over 100ms before this call.
    after(4000ms, [this] { options_.onClose(); });
}

void overlay_launch_animation::leave() {
    to({.alpha = 0.01, .time = 500ms, .easing = Easing::InCubic});
    telescope_->to({.x = telescope_->x() - options_.width / 2, .time = 500ms, .easing = Easing::InOutBack});
}

void overlay_launch_animation::addIcon() {
    // The highest draw is the last entry's own limit, so the search finds an entry each time.
    const Icon& kind = *std::ranges::lower_bound(kIcons, randomInteger(1, kIcons.back().lastDraw), {}, &Icon::lastDraw);
    if (kind.file.empty()) return;
    // Half the width is cut to a whole number for `randomInteger`: 423 gives 211.
    const int reach = static_cast<int>(tagline_->width() / 2);
    auto& icon = add<Image>(picture(kind.file, kind.size)).tint(kind.tint);
    icon.setPosition(tagline_->x() + randomInteger(-reach, reach), tagline_->y());
    icon.setScale(0.01).to({.scale = 1, .time = 250ms, .easing = Easing::OutQuad});
    // Both parts are negative, so each icon is thrown up and to the left, faster upwards than
    // sideways.
    const Point velocity{static_cast<double>(randomInteger(-200, -100)),
                         static_cast<double>(randomInteger(-800, -500))};
    physics_.addBody(icon, {.velocity = velocity});
}

}  // namespace tessavo
