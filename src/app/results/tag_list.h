#pragma once

#include <deque>
#include <string>
#include <vector>

#include "client/records/catalogue.h"

namespace tessavo {

struct TagEntry {
    // What the bubble shows and the caption copies: "#" and the tag, until the user renames it.
    std::string id;
    // Whether it is one of the top tags that the user has selected for every list.
    bool isRecommended = false;
};

// The tags of a panel: as many as a post may carry, and the rest in reserve.
class TagList {
public:
    static constexpr std::size_t b_maxDisplayCount = 30;

    // The recommended tags are without "#". A tag that stands in both is listed twice.
    TagList(const std::vector<std::string>& recommended, const Hashtags& hashes);

    [[nodiscard]] const std::vector<TagEntry>& shown() const { return shown_; }
    [[nodiscard]] const std::deque<TagEntry>& extraTags() const { return extraTags_; }
    [[nodiscard]] std::vector<std::string> shownIds() const;

    // The first tag in reserve joins the end of the list in its stead.
    void remove(std::size_t index);
    void rename(std::size_t index, std::string id) { shown_.at(index).id = std::move(id); }

private:
    void fillUp();

    std::vector<TagEntry> shown_;
    std::deque<TagEntry> extraTags_;
};

// The text with every "#" taken out.
std::string withoutHashSigns(std::string text);

}  // namespace tessavo
