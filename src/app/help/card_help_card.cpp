/*
 * Builds one help card from top to bottom, each part placed by the bottom of the one before. The
 * topic decides the texts and whether the card closes with a picture or with a button.
 */
#include "app/help/card_help_card.h"

#include "widgets/kit/QV_FancyButton.h"
#include "widgets/kit/QV_Text.h"

namespace tessavo {
namespace {

// The keys are string literals, so the bare pointers stay valid for as long as the program runs.
struct Content {
    const char* titleKey;
    const char* textKey;
    std::optional<Image::Options> picture;
};

Content contentOf(card_help_card::Topic topic) {
    using enum card_help_card::Topic;
    // An empty picture is what marks the card that gets the button.
    if (topic == Post) return {"explain_3_title", "explain_3_desc", {}};
    if (topic == Copy) {
        return {"explain_2_title", "explain_2_desc", {{"app_source_folder/images/help_graphic_2.png", 507, 123}}};
    }
    // Search ends up here, as would a topic added to the enum without a branch of its own.
    return {"explain_1_title", "explain_1_desc", {{"app_source_folder/images/help_graphic_1.png", 446, 171}}};
}

}  // namespace

card_help_card::card_help_card(Options options) : PopInObject("card_help_card") {
    const Node& face = add<Rect>({options.width, options.height, 15}).fill(Setup::COLOR_BUTTON_OUTLINE);
    const auto addText = [&](const char* key, Font font, double fontSize) -> Node& {
        return add<QV_Text>({.text = QVG.translate(key),
                             .font = font,
                             .fontSize = fontSize,
                             .width = 0.85 * options.width,
                             .align = Align::Left,
                             .color = Setup::BACKGROUND_COLOR});
    };

    const Content content = contentOf(options.data);
    Node& title = addText(content.titleKey, FONT_BOLD, 36);
    title.setY(face.top() + title.height());
    // The text's height depends on its translation, so the start of the last part is measured from
    // the text's real bottom edge. A longer text pushes the picture or button down.
    const double below = addText(content.textKey, FONT, 22).setTop(title.bottom() + 20).bottom() + 30;
    if (content.picture) {
        add<Image>(*content.picture).setTop(below);
        // Leaving here means that a card with a picture never uses `callBack`.
        return;
    }
    auto& button = add<QV_FancyButton>({.text = QVG.translate("get_started"),
                                        .width = 0.6 * options.width,
                                        .height = 65,
                                        .font = FONT_TITLE,
                                        .fontSize = 34,
                                        .textColor = kWhite,
                                        .buttonColor = Setup::GREEN_COLOR,
                                        .circleEdge = false,
                                        .roundedEdge = false,
                                        .callBack = options.callBack});
    button.setTop(below);
}

}  // namespace tessavo
