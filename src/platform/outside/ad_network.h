#pragma once

#include <string>
#include <vector>

#include "base/signal.h"

namespace tessavo {

enum class AdKind { RewardedVideo, Interstitial, OfferWall, Banner };
enum class AdPhase { Ready, Loaded, AvailabilityChanged, Began, Ended, Failed };

// "ready", "loaded", ...
const char* phaseName(AdPhase phase);

struct AdEvent {
    AdPhase phase = AdPhase::Ready;
    AdKind kind = AdKind::RewardedVideo;
    std::string detail;  // The network's own words for a failure.
};

// The client of an ad network. It reports nothing inside a call.
class AdNetwork {
public:
    struct Config {
        // A network takes either one key or one for each system.
        std::string appKey;
        std::string androidKey;
        std::string appleKey;
        std::vector<AdKind> kinds;
        bool checkStoragePermission = true;
        bool testMode = false;
        bool userConsent = false;
    };

    virtual ~AdNetwork() = default;

    virtual void start(const Lifetime& owner, const Config& config) = 0;
    [[nodiscard]] virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;

    Signal<AdEvent> events;
};

// Starts, and never has an ad: pretending to show one would earn the reward for nothing.
class LocalAdNetwork final : public AdNetwork {
public:
    void start(const Lifetime& owner, const Config& /*config*/) override;
    [[nodiscard]] bool isLoaded(AdKind /*kind*/) const override { return false; }
    void show(AdKind kind) override;

private:
    void report(AdEvent event);

    Lifetime started_;
};

}  // namespace tessavo
