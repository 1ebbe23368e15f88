/*
 * Owns the app's services and lends them to the rest of the program through QVG, as plain pointers
 * or as callbacks. Cloud save, audio and analytics are made in the constructor, before the system
 * events can arrive; push and Orbisk wait for the first start, when the save file has been loaded.
 * A start, a resume and a reload share the same steps for the user id, the count of opens and the
 * install request.
 */
#include "app/QV_Main.h"

#include "client/api_connection/api_connection.h"
#include "framework/setup.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/native.h"
#include "platform/display/scenes.h"
#include "platform/loop/loop.h"
#include "platform/outside/outside_clients.h"
#include "services/Orbisk/QV_Orbisk.h"
#include "services/QV_CloudSave.h"
#include "services/QV_Push.h"
#include "services/analytics/QV_Analytics.h"
#include "services/analytics/QV_EventAnalytics.h"
#include "services/audio/QV_Audio.h"

namespace tessavo {

QV_Main::QV_Main(Options options) : options_(std::move(options)) {
    if (options_.cloudSave && setup.DEVICE_STORE == Store::Apple) bindCloudSave();
    if (options_.audio) {
        audio_ = std::make_unique<QV_Audio>(*options_.audio);
        QVG.audio = audio_.get();
    }
    startAnalytics();
    // Both listeners hang on lifetime_, which is declared last and so destroyed first, before the
    // services that the handlers use.
    device().systemEvent.listen(lifetime_, [this](SystemEvent event) { onSystemEvent(event); });
    QVG.QV_Event_reload.listen(lifetime_, [this] { reloadApp(); });
}

QV_Main::~QV_Main() {
    // This body runs before the members are destroyed, so QVG lets go of each service while it
    // still exists.
    QVG.CloudSave = {};
    QVG.analytics = {};
    QVG.audio = nullptr;
    QVG.Push = nullptr;
    QVG.Orbisk = nullptr;
}

void QV_Main::bindCloudSave() {
    cloudSave_ = std::make_unique<QV_CloudSave>(outsideClients().cloudStore);
    QVG.CloudSave.set_User_ID = [this](const std::string& id) { cloudSave_->set_User_ID(id); };
}

void QV_Main::startAnalytics() {
    // These two keys are independent of the one below: either service can run without the other.
    if (!setup.EventAnalytics_Key.empty() && !setup.EventAnalytics_Secret.empty()) {
        QV_EventAnalytics::init(outsideClients().designEvents);
    }
    if (setup.Analytics_Key.empty()) return;
    analytics_ = std::make_unique<QV_Analytics>(outsideClients().analytics);
    QVG.analytics.send = std::bind_front(&QV_Analytics::logEvent, analytics_.get());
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
    // Loading comes first, because the steps below read the record and write into it.
    QVG.save.loadGame(QVG.saveFile);
    // The save file holds a percentage, so 80 becomes 0.8. Without a number the device keeps its
    // volume.
    if (const auto volume = QVG.saveFile["volume"].number()) device().setMasterVolume(*volume / 100);
    restoreUserId();
    countOpen();
    announceInstall(true);
    after_save_init();
    // Comes last, so the scene finds the push service and Orbisk already published in QVG.
    scenes().gotoScene(options_.afterSplashScene);
}

void QV_Main::resume() {
    logLine("WARNING: onSystemEventQV_Main\tapplicationResume");
    restoreUserId();
    countOpen();
    announceInstall(false);
}

void QV_Main::restoreUserId() {
    // An id from the cloud replaces the one in the save file; without cloud save or an id there,
    // the saved one stays.
    if (const auto id = cloudSave_ ? cloudSave_->get_User_ID() : std::nullopt) QVG.saveFile.set("user_id", *id);
}

void QV_Main::countOpen() {
    SaveRecord& record = QVG.saveFile;
    QVG.lastTimeOpened = loop().epochSeconds();
    if (!record["create_date"].number()) record.set("create_date", QVG.lastTimeOpened);
    // A missing count reads as 0, so the first open stores 1. Resumes and reloads count as opens
    // too.
    record.set("times_opened", record["times_opened"].integer().value_or(0) + 1);
}

void QV_Main::announceInstall(bool isStart) {
    const auto noteFirstStart = [isStart] {
        // Only a stored 0 turns into 1. A missing value does not equal 0 and is left alone.
        if (isStart && QVG.saveFile["firstTimeUser"].number() == 0) QVG.saveFile.set("firstTimeUser", 1);
    };
    QVG.API->create_person(lifetime_, {.user_id = QVG.saveFile.typed("user_id").textual(),
                                       .game_thrive_id = QVG.saveFile["gameThriveID"].text(),
                                       .activity_indicator = false,
                                       .onFinish = noteFirstStart});
}

// A reload comes through here again, and starts nothing twice.
void QV_Main::after_save_init() {
    if (setup.PUSH_APPID.empty()) {
        logLine("ALERT: PUSH_APPID is not set, so the push service will not start");
    } else if (!push_) {
        push_ = std::make_unique<QV_Push>(outsideClients().push);
        QVG.Push = push_.get();
    }
    if (options_.orbisk && !orbisk_) {
        orbisk_ = std::make_unique<QV_Orbisk>();
        QVG.Orbisk = orbisk_.get();
        orbisk_->init();
    }
}

void QV_Main::reloadApp() {
    logLine("WARNING: reloadApp");
    scenes().removeScene(scenes().currentName());
    native().setActivityIndicator(false);
    start();
}

}  // namespace tessavo
