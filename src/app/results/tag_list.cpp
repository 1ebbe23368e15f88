#include "app/results/tag_list.h"

#include "framework/QV_Utils/strings.h"

namespace tessavo {

TagList::TagList(const std::vector<std::string>& recommended, const Hashtags& hashes) {
    for (const auto& tag : recommended) extraTags_.push_back({.id = "#" + tag, .isRecommended = true});
    if (const auto* words = std::get_if<std::string>(&hashes)) {
        for (auto& word : string_split(*words)) extraTags_.push_back({.id = std::move(word)});
    } else {
        for (const auto& tag : std::get<std::vector<std::string>>(hashes)) extraTags_.push_back({.id = "#" + tag});
    }
    fillUp();
}

std::vector<std::string> TagList::shownIds() const {
    std::vector<std::string> ids;
    ids.reserve(shown_.size());
    for (const auto& entry : shown_) ids.push_back(entry.id);
    return ids;
}

void TagList::remove(std::size_t index) {
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(index));
    fillUp();
}

void TagList::fillUp() {
    while (shown_.size() < b_maxDisplayCount && !extraTags_.empty()) {
        shown_.push_back(std::move(extraTags_.front()));
        extraTags_.pop_front();
    }
}

std::string withoutHashSigns(std::string text) {
    std::erase(text, '#');
    return text;
}

}  // namespace tessavo
