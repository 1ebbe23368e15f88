#include "services/QV_Ads.h"

#include <nlohmann/json.hpp>

#include "client/api_connection/api_connection.h"
#include "framework/debug_print.h"
#include "framework/setup.h"

namespace tessavo {
namespace {

AdNetwork::Config firstConfig() {
    return {.androidKey = setup.adsA_googleid_, .appleKey = setup.adsA_appleid_, .kinds = {AdKind::RewardedVideo}};
}

AdNetwork::Config secondConfig() {
    return {.appKey = setup.adsB_appid_,
            .kinds = {AdKind::RewardedVideo},
            .checkStoragePermission = false,
            .testMode = false,
            .userConsent = true};
}

void finishVideo() {
    // Cleared before it runs, since it may start the next video.
    std::exchange(QVG.afterAdClosed, {})();
    QVG.API->video_end(QVG.API->lifetime());
}

}  // namespace

QV_Ads::QV_Ads(AdNetwork& first, AdNetwork& second, Options options)
    : options_(std::move(options)), adsA_(!setup.adsA_appid_.empty()), network_(adsA_ ? first : second) {
    if (!options_.callBack) options_.callBack = [](AdPhase phase) { debugPrint("QV_Ads", phaseName(phase)); };
    network_.events.listen(lifetime_, [this](const AdEvent& event) { onEvent(event); });
    network_.start(lifetime_, adsA_ ? firstConfig() : secondConfig());
}

bool QV_Ads::play(AdKind kind, Callback<> callback) {
    if (!network_.isLoaded(kind)) return false;
    network_.show(kind);
    QVG.afterAdClosed = std::move(callback);
    return true;
}

void QV_Ads::onEvent(const AdEvent& event) {
    const auto callBack = options_.callBack;  // The end of a video may take this object with it.
    if (adsB() || event.kind == AdKind::RewardedVideo) {
        if (event.phase == AdPhase::Failed) logFailure(event);
        if (event.phase == AdPhase::Began) QVG.API->video_start(QVG.API->lifetime());
        if (event.phase == AdPhase::Ended) finishVideo();
    }
    callBack(event.phase);
}

void QV_Ads::logFailure(const AdEvent& event) const {
    if (adsB()) return debugPrint("QV_Ads", "Loading failed", event.detail);
    const Json whole{{"type", "rewardedVideo"}, {"phase", phaseName(event.phase)}, {"detail", event.detail}};
    logLine("ERROR: QV_Ads: " + JsonView(whole).dumpIndented());
}

}  // namespace tessavo
