/*
 * Sizes the framework from the stage's visible area before the metrics load, then makes
 * `QVG.showAlert` open a `QV_Alert` on top.
 */
#include "widgets/load_kit.h"

#include "framework/load_framework.h"
#include "widgets/popups/QV_Alert.h"

namespace tessavo {

void loadKit(const Lifetime& owner, const Settings& settings) {
    loadFramework(settings, stage().visibleArea().size());
    QV_Defaults.load(owner);
    QVG.showAlert = [](AlertOptions options) { openOnTop<QV_Alert>(std::move(options)); };
    QVG.android_button_handler.listen(owner);
}

}  // namespace tessavo
