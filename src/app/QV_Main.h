#pragma once

#include <memory>
#include <string>

#include "base/lifetime.h"

namespace tessavo {

class QV_Analytics;
class QV_Audio;
class QV_CloudSave;
class QV_Orbisk;
class QV_Push;
class SoundOutput;
enum class SystemEvent;

// The app's shell. At the start it loads the save file, counts the open, announces the install, starts the services
// and goes to the first scene without waiting for any reply; on suspend and exit it writes the save file.
class QV_Main {
public:
    struct Options {
        std::string afterSplashScene;
        bool orbisk = true;
        // Where the sounds of `AUDIOMACROS` go. Without it the app has no sound, and loads no library for it.
        std::shared_ptr<SoundOutput> audio;
        bool cloudSave = false;  // Counts in Apple builds only.
    };

    explicit QV_Main(Options options);
    ~QV_Main();

private:
    void bindCloudSave();
    void startAnalytics();
    void onSystemEvent(SystemEvent event);
    void start();
    void resume();
    void restoreUserId();
    void countOpen();
    void announceInstall(bool isStart);
    void after_save_init();
    void reloadApp();

    Options options_;
    std::unique_ptr<QV_CloudSave> cloudSave_;
    std::unique_ptr<QV_Audio> audio_;
    std::unique_ptr<QV_Analytics> analytics_;
    std::unique_ptr<QV_Push> push_;
    std::unique_ptr<QV_Orbisk> orbisk_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
