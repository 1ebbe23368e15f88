/*
 * Checks two separate matters. The first test builds several widgets with and without a number in
 * their id, then animates two cards that share the bare name to see that they do not disturb each
 * other. The second compares the width of a button's label with the width measured for the face it
 * is meant to use.
 */
#include "framework/QV_Utils/text_metrics.h"
#include "support/screen_driver.h"
#include "widgets/kit/QV_FancyButton.h"
#include "widgets/kit/QV_Text.h"
#include "widgets/kit/overlay_icon_button.h"
#include "widgets/popups/overlay_custom_loading.h"
#include "widgets/popups/overlay_image_confirm.h"
#include "widgets/popups/overlay_input.h"

namespace tessavo {
namespace {

// Each object is numbered unless it is asked not to be; either way it keeps its own animations, so that cleaning one
// leaves another of its class moving.
TEST(Naming, AnObjectThatIsNotUniqueTakesTheBareClassName) {
    ScreenDriver app;
    Group& layer = stage().sceneLayer().add<Group>();
    // The type comes in through type_identity, so T is deduced from the first argument and the two
    // option sets can be written as plain braces. The numbered object is added before the bare
    // one, and both stay on the layer until the end of the test.
    const auto idsOf = [&]<class T>(std::type_identity<T>, typename T::Options numbered, typename T::Options bare) {
        numbered.unique_object = true;
        bare.unique_object = false;
        const std::string first = layer.add<T>(std::move(numbered)).id();
        return std::pair{first, layer.add<T>(std::move(bare)).id()};
    };
    using testing::EndsWith;
    using testing::Pair;
    // Only the ending of the numbered id is compared, because the number in front depends on how
    // many objects were made before. The bare id has to match in full.
    EXPECT_THAT(idsOf(std::type_identity<QV_Text>{}, {}, {}), Pair(EndsWith("_QV_Text"), "QV_Text"));
    EXPECT_THAT(idsOf(std::type_identity<overlay_icon_button>{}, {}, {}),
                Pair(EndsWith("_overlay_icon_button"), "overlay_icon_button"));
    EXPECT_THAT(idsOf(std::type_identity<overlay_confirm>{}, {}, {}),
                Pair(EndsWith("_overlay_confirm"), "overlay_confirm"));
    EXPECT_THAT(idsOf(std::type_identity<overlay_image_confirm>{}, {}, {}),
                Pair(EndsWith("_overlay_image_confirm"), "overlay_image_confirm"));
    EXPECT_THAT(idsOf(std::type_identity<overlay_input>{}, {}, {}), Pair(EndsWith("_overlay_input"), "overlay_input"));
    EXPECT_THAT(idsOf(std::type_identity<overlay_custom_loading>{}, {}, {}),
                Pair(EndsWith("_overlay_custom_loading"), "overlay_custom_loading"));

    // Both cards carry the same id. The first has had 100ms of its 300ms when the second is shown
    // and cleaned at once; if animations were found by id, that would stop the first one short of
    // opening.
    auto& growing = openOnTop<overlay_confirm>({.unique_object = false});
    growing.show();
    app.advance(100ms);
    auto& other = openOnTop<overlay_confirm>({.unique_object = false});
    other.show();
    other.clean();
    app.advance(200ms);
    EXPECT_TRUE(growing.isOpen());
    app.back();
    layer.clean();
    app.settle();
}

// The label's face ships with the app, so it measures alike on every system.
TEST(FancyButton, LabelsInTheFaceThatShipsWithTheApp) {
    ScreenDriver app;
    auto& button = stage().sceneLayer().add<QV_FancyButton>({.text = "Get started", .width = 300});
    // The width is taken from the label as it is laid out and must agree within 0.5 with the
    // measure for the same words at size 24 in the named face. The log has to be free of a missing
    // font as well.
    const double shown = app.findText("Get started")->lineBounds().width();
    EXPECT_NEAR(shown, get_text_width("Get started", 24, "HelveticaNeue"), 0.5);
    EXPECT_GT(std::abs(shown - get_text_width("Get started", 24, "")), 1);
    EXPECT_FALSE(app.hasLogged("Font not found"));
    button.clean();
}

}  // namespace
}  // namespace tessavo
