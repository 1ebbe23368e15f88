/*
 * Masks the record of a barred tag and cuts a passage out of a page's text.
 */
#include "client/scrapy/pages.h"

#include <algorithm>

namespace tessavo::scrapy {

void TagReading::hideIfRestricted(SearchRecord& record) const {
    if (std::ranges::find(restricted, tag) == restricted.end()) return;
    record.tags.clear();
    record.exists = false;
    record.count = 0;
}

std::optional<std::string_view> textBetween(std::string_view text, std::string_view start, std::string_view end) {
    const auto first = text.find(start);
    if (first == std::string_view::npos) return std::nullopt;
    // Dropping the start mark first keeps an earlier end mark from matching: "]a[b]" with "[" and
    // "]" gives b.
    text.remove_prefix(first + start.size());
    const auto last = text.find(end);
    if (last == std::string_view::npos) return std::nullopt;
    return text.substr(0, last);
}

}  // namespace tessavo::scrapy
