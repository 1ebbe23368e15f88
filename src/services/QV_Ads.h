#pragma once

#include "base/callback.h"
#include "platform/outside/ad_network.h"

namespace tessavo {

// Shows rewarded videos through one of two ad networks, and reports the start and the end of each to the back end,
// whose answer may carry the reward.
class QV_Ads {
public:
    struct Options {
        Callback<AdPhase> callBack;  // Hears of every event of the network; a debug line when left out.
    };

    // Starts the first network if the settings have its app id, and else the second.
    QV_Ads(AdNetwork& first, AdNetwork& second, Options options = {});

    [[nodiscard]] bool adsA() const { return adsA_; }
    [[nodiscard]] bool adsB() const { return !adsA_; }

    // Each answers false when no such ad is loaded. Otherwise `callback` runs when the ad has ended.
    bool playVideoAd(Callback<> callback = {}) { return play(AdKind::RewardedVideo, std::move(callback)); }
    bool playInterstitialAd(Callback<> callback = {}) { return play(AdKind::Interstitial, std::move(callback)); }

private:
    bool play(AdKind kind, Callback<> callback);
    void onEvent(const AdEvent& event);
    void logFailure(const AdEvent& event) const;

    Options options_;
    bool adsA_;
    AdNetwork& network_;
    OwnedLifetime lifetime_;
};

}  // namespace tessavo
