#include "app/QV_Main.h"

#include "client/api_connection/api_connection.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/native.h"
#include "platform/display/scenes.h"
#include "platform/loop/loop.h"

namespace tessavo {

QV_Main::QV_Main(Options options) : options_(std::move(options)) {
    device().systemEvent.listen(lifetime_, [this](SystemEvent event) { onSystemEvent(event); });
    QVG.QV_Event_reload.listen(lifetime_, [this] { reloadApp(); });
}

void QV_Main::onSystemEvent(SystemEvent event) {
    switch (event) {
        case SystemEvent::Start: return start();
        case SystemEvent::Resume: return resume();
        case SystemEvent::Suspend:
        case SystemEvent::Exit: return QVG.save.saveGame(QVG.saveFile);
    }
}

void QV_Main::start() {
    logLine("WARNING: onSystemEventQV_Main\tapplicationStart");
    QVG.save.loadGame(QVG.saveFile);
    if (const auto volume = QVG.saveFile["volume"].number()) device().setMasterVolume(*volume / 100);
    countOpen();
    announceInstall(true);
    scenes().gotoScene(options_.afterSplashScene);
}

void QV_Main::resume() {
    logLine("WARNING: onSystemEventQV_Main\tapplicationResume");
    countOpen();
    announceInstall(false);
}

void QV_Main::countOpen() {
    SaveRecord& record = QVG.saveFile;
    QVG.lastTimeOpened = loop().epochSeconds();
    if (!record["create_date"].number()) record.set("create_date", QVG.lastTimeOpened);
    record.set("times_opened", record["times_opened"].integer().value_or(0) + 1);
}

void QV_Main::announceInstall(bool isStart) {
    const auto noteFirstStart = [isStart] {
        if (isStart && QVG.saveFile["firstTimeUser"].number() == 0) QVG.saveFile.set("firstTimeUser", 1);
    };
    QVG.API->create_person(lifetime_, {.user_id = QVG.saveFile["user_id"].textual(),
                                       .game_thrive_id = QVG.saveFile["gameThriveID"].text(),
                                       .activity_indicator = false,
                                       .onFinish = noteFirstStart});
}

void QV_Main::reloadApp() {
    logLine("WARNING: reloadApp");
    scenes().removeScene(scenes().currentName());
    native().setActivityIndicator(false);
    start();
}

}  // namespace tessavo
