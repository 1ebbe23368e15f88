/*
 * Makes up the alert history of tracked tags and keeps their switches. Alerts are not stored: they
 * are drawn again from the tag and the day on each call, and the ledger holds just the moment at
 * which a kind was muted. That `muted` map links the two halves, as `switchAlert` writes it and
 * the listings read it.
 */
#include "sample/alerts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tessavo::sample {
namespace {

constexpr int kDaysOfHistory = 7;

struct AlertKind {
    const char* name;
    std::string_view description;
    // Takes the tag and a percentage.
    std::string_view report;
};

constexpr AlertKind kKinds[] = {
    {"engagement", "Engagement is unusually high", "Engagement on #{} was {}% above its daily average."},
    {"pace", "Posts are coming in faster", "New posts on #{} came in {}% faster than usual."},
    {"sticky", "Top posts stay on top longer", "Top posts on #{} stayed on top {}% longer than usual."},
};

// Tag "sunset" and kind "pace" give "sunset:pace". `switchAlert` compares whole ids, so both sides
// must build them here.
std::string switchId(const Tracking& tracking, const AlertKind& kind) {
    return fmt::format("{}:{}", tracking.tag, kind.name);
}

Json switchesOf(const Tracking& tracking) {
    Json switches = Json::array();
    for (const AlertKind& kind : kKinds) {
        switches.push_back({{"id", switchId(tracking, kind)},
                            {"description", kind.description},
                            {"enabled", !tracking.muted.contains(kind.name)}});
    }
    return switches;
}

// One alert every other evening, newest first.
Json firedAlertsOf(const Tracking& tracking, Seconds now) {
    Json fired = Json::array();
    // Today counts as one of the seven: on day 100 this visits 100 down to 94.
    for (Seconds day = now / kDay; day > now / kDay - kDaysOfHistory; --day) {
        // The draw leaves out the day, so a tag keeps to either even or odd days.
        if ((day + Dice(tracking.tag, "alert days").below(2)) % 2 != 0) continue;
        Dice dice(tracking.tag, "alert", day);
        const AlertKind& kind = dice.pick(kKinds);
        const Seconds time = day * kDay + static_cast<Seconds>(dice.between(17 * kHour, 22 * kHour));
        const auto muted = tracking.muted.find(kind.name);
        // Muting at 18:00 keeps an alert of 17:30 and drops one of 19:00. Without muting, only
        // those still to come today are dropped.
        if (time > (muted == tracking.muted.end() ? now : std::min(now, muted->second))) continue;
        fired.push_back({{"description", fmt::format(fmt::runtime(kind.report), tracking.tag, 12 + dice.below(12))},
                         {"end_time", time}});
    }
    return fired;
}

}  // namespace

Json alertEvents(const Ledger& ledger, Seconds now) {
    Json events{{"current", Json::object()}, {"history", Json::object()}};
    for (const Tracking& tracking : ledger.tracked) {
        events["current"][tracking.tag] = switchesOf(tracking);
        events["history"][tracking.tag] = firedAlertsOf(tracking, now);
    }
    return events;
}

bool switchAlert(Ledger& ledger, std::string_view id, bool enabled, Seconds now) {
    for (Tracking& tracking : ledger.tracked) {
        for (const AlertKind& kind : kKinds) {
            if (switchId(tracking, kind) != id) continue;
            if (enabled) {
                // Forgetting the moment also brings back the alerts that muting had hidden.
                tracking.muted.erase(kind.name);
            } else {
                // `try_emplace` keeps the first moment when a muted kind is muted again.
                tracking.muted.try_emplace(kind.name, now);
            }
            return true;
        }
    }
    return false;
}

}  // namespace tessavo::sample
