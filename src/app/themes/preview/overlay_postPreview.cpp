/*
 * Builds a popup with a heading, a toggle, a scrollable post and optional buttons, and lets
 * `setCollapsed` fill in the texts. `options_.collapsed` holds the present state, which the toggle
 * inverts. Buttons and the plain `hide()` meet in `hide(Choice)`, which reports the answer through
 * `onClose`.
 */
#include "app/themes/preview/overlay_postPreview.h"

#include "app/themes/preview/caption_collapse.h"
#include "widgets/behaviours/press.h"

namespace tessavo {

overlay_postPreview::overlay_postPreview(Options options)
    : PopupCard("overlay_postPreview", {.width = options.width, .height = options.height, .backdropCloses = false}),
      options_(std::move(options)) {
    auto& heading = card().add<QV_Label>({.text = QVG.translate("preview"),
                                          .font = FONT_BOLD,
                                          .fontSize = 40,
                                          .width = textWidth() - 20,
                                          .text_width = textWidth() - 20,
                                          .align = QVG.left_align,
                                          .color = kBlack});
    heading.setLeft(-textWidth() / 2).setY(face().top() + 45);
    addCloseButton();
    addToggle(heading.y() + 50);
    addPost();
    const auto choose = [this](Choice choice) { hide(choice); };
    if (options_.buttonLeft) addChoiceButton(Choice::Left, *options_.buttonLeft, choose);
    if (options_.buttonRight) addChoiceButton(Choice::Right, *options_.buttonRight, choose);
    // Comes after `addToggle` and `addPost`, because it writes to the link, caption and scroll
    // view they create.
    setCollapsed(options_.collapsed);
}

void overlay_postPreview::addToggle(double y) {
    auto& toggle = card().add<Group>();
    toggle.setY(y);
    toggle.add<Rect>({textWidth(), 30, 10});
    link_ = toggle.add<QV_Label>(
        {.fontSize = 25, .width = textWidth(), .text_width = textWidth(), .align = QVG.left_align, .color = kBlack});
    onPress(toggle, [this] { setCollapsed(!options_.collapsed); });
}

void overlay_postPreview::addPost() {
    // Scroll content is measured from its left edge, unlike the card, whose origin is its centre;
    // half the width is therefore the middle here.
    const double middle = options_.width / 2;
    post_ = card().add<ScrollView>({.width = options_.width, .height = options_.height - 200});
    post_->setY(30);
    auto& picture = post_->content().add<Image>({"app_source_folder/images/preview_header.png", 541, 306});
    picture.tint(grey(0.4)).setX(middle).setTop(0);
    caption_ = post_->content().add<Text>({.font = FONT, .width = textWidth(), .color = kBlack});
    // Anchored at the top centre, so a longer text grows downwards and does not cover the picture.
    caption_->setAnchor(0.5, 0).setPosition(middle, picture.bottom() + 15);
}

void overlay_postPreview::setCollapsed(bool collapsed) {
    options_.collapsed = collapsed;
    // The name counts towards the collapsed length: the default one uses up 11 characters.
    const std::string fullText = options_.username + options_.payload;
    caption_->setText(collapsed ? collapsedCaption(fullText) : fullText);
    link_->setText(QVG.translate(collapsed ? "click_to_expand" : "click_to_collapse"));
    // Goes back to the top before locking; otherwise a collapsed caption could be stuck out of
    // view.
    post_->scrollTo(0);
    post_->setLocked(collapsed);
}

void overlay_postPreview::hide(Choice choice) {
    close([this, choice] { options_.onClose(choice); });
}

}  // namespace tessavo
