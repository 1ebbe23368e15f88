#include "app/results/popularity.h"

#include <algorithm>

#include "framework/QV_Globals.h"
#include "framework/QV_Utils/number_format.h"

namespace tessavo {
namespace {

constexpr double kVeryPopular = 10'000'000;
constexpr double kPopular = 1'000'000;
constexpr double kUnknown = -1;

bool isRestricted(const SearchRecord& record) {
    return record.count && record.restricted.value_or(false);
}

std::string getPopularityString(double count) {
    if (count > kVeryPopular) return QVG.translate("popular_popular");
    return QVG.translate(count > kPopular ? "popular_good" : "popular_rare");
}

Popularity withAverage(std::string title, double average) {
    // The bar starts out invisible, so the marker keeps clear of its start.
    const double position = std::min(average / kVeryPopular, 1.0);
    return {std::move(title), pretty_number(average), position < 0.1 ? 0.15 : position};
}

Popularity ofOne(const SearchRecord& record) {
    const auto count = static_cast<double>(record.count.value_or(0));
    if (isRestricted(record)) return withAverage(QVG.translate("popular_restricted"), kUnknown);
    if (count == 0) return withAverage("Click ANALYZE to see this data on this tag.", kUnknown);
    return withAverage(getPopularityString(count), count);
}

Popularity ofSeveral(const std::vector<const SearchRecord*>& counted) {
    std::string title;
    double total = 0;
    for (const SearchRecord* record : counted) {
        const auto count = static_cast<double>(record->count.value_or(0));
        total += count;
        if (!title.empty()) title += ", ";
        title += record->search + ": " + pretty_number(isRestricted(*record) ? kUnknown : count);
    }
    Popularity popularity = withAverage(std::move(title), total / static_cast<double>(counted.size()));
    popularity.label += " AVG";
    return popularity;
}

}  // namespace

bool isTagSearch(const std::vector<SearchRecord>& searches) {
    return !searches.empty() && !searches.front().is_user;
}

bool isTrackable(const std::vector<SearchRecord>& searches) {
    return isTagSearch(searches) && std::ranges::none_of(searches, isRestricted);
}

std::optional<Popularity> popularityOf(const std::vector<SearchRecord>& searches) {
    if (!isTagSearch(searches)) return {};
    std::vector<const SearchRecord*> counted;
    for (const auto& record : searches) {
        if (record.count) counted.push_back(&record);
    }
    if (counted.empty()) return {};
    return counted.size() == 1 ? ofOne(*counted.front()) : ofSeveral(counted);
}

}  // namespace tessavo
