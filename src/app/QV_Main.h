#pragma once

#include <string>

#include "base/json.h"
#include "base/lifetime.h"

namespace tessavo {

enum class SystemEvent;

// The app's shell. At the start it loads the save file, counts the open, announces the install and goes to the first
// scene without waiting for any reply; on suspend and exit it writes the save file.
class QV_Main {
public:
    struct Options {
        JsonValue launchArgs;  // The notification that opened the app, if one did.
        std::string afterSplashScene;
        bool orbisk = true;
        bool audio = false;
        bool cloudSave = false;
    };

    explicit QV_Main(Options options);

private:
    void onSystemEvent(SystemEvent event);
    void start();
    void resume();
    void countOpen();
    void announceInstall(bool isStart);
    void reloadApp();

    Options options_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
