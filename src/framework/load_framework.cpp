#include "framework/load_framework.h"

#include "framework/QV_Globals.h"
#include "framework/setup.h"

namespace tessavo {

void loadFramework(const Settings& settings, Size visibleArea) {
    QVG = QV_Globals();
    Setup fresh;
    fresh.load(settings, visibleArea);
    setup = std::move(fresh);

    QVG.left_align = setup.LANGUAGE == "arabic" ? Align::Right : Align::Left;
    QVG.save.initialize("save_state.json");
    QVG.saveFile = defaultSaveRecord();
    QVG.translation.emplace().setLanguage(setup.LANGUAGE);
}

}  // namespace tessavo
