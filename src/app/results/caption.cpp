/*
 * Turns a theme's text and a list of tags into one caption. buildCaption and shapeRows get their
 * number of tags from the same tagsToTake, so the count in the caption holds for plain and shaped
 * layouts alike. Plain layouts join the first tags of the list, while shaped ones sort the whole
 * list by length and may therefore pick other tags from it.
 */
#include "app/results/caption.h"

#include <algorithm>

#include "app/themes/THEMES.h"
#include "base/utf8.h"

namespace tessavo {
namespace {

// About as many characters as a line of a caption holds on the site.
constexpr std::size_t kLineLength = 36;
constexpr std::string_view kEye = "\U0001F441";

int countTags(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '#'));
}

// The "#" in the theme use up part of the limit: 3 of them, a limit of 10 and 20 tags give 7. The
// clamp to 0 comes before the cast, as a negative number would turn into a huge unsigned one.
std::size_t tagsToTake(std::string_view themeText, std::size_t available, int limit) {
    return std::min(available, static_cast<std::size_t>(std::max(0, limit - countTags(themeText))));
}

std::string_view getSep(LayoutType layout) {
    switch (layout) {
        case LayoutType::Dot: return " \u2022 ";
        case LayoutType::Bolt: return " \u2301 ";
        case LayoutType::Bar: return " | ";
        case LayoutType::Yingyang: return " \u0FCA ";
        case LayoutType::Sing: return " \u0FC2 ";
        case LayoutType::Wave: return " \u21AD ";
        case LayoutType::Stack:
        case LayoutType::Mountain:
        case LayoutType::Pyramid: return THEMES::newline;
        case LayoutType::None: break;
    }
    return " ";
}

struct SizedTag {
    std::size_t index = 0;
    std::size_t length = 0;
};

// Shortest first; equally long tags keep their order.
std::vector<SizedTag> getSortedTags(std::span<const std::string> tags) {
    std::vector<SizedTag> sorted;
    for (std::size_t index = 0; index < tags.size(); ++index) sorted.push_back({index, utf8::length(tags[index])});
    std::ranges::stable_sort(sorted, {}, &SizedTag::length);
    return sorted;
}

struct SizedRow {
    ShapeRow tags;
    std::size_t length = 0;

    // Reads the index and the length before the erase, which invalidates `tag`. The erase leaves
    // the other tags in order, as the search by length in getNextBiggerTags needs.
    void take(std::vector<SizedTag>& from, std::vector<SizedTag>::iterator tag) {
        tags.push_back(tag->index);
        length += tag->length;
        from.erase(tag);
    }
};

// Takes the next row out of `sorted`: the shortest tag that outgrows the last row, or else the longest one, made up
// with the shortest.
SizedRow getNextBiggerTags(std::vector<SizedTag>& sorted, std::size_t lastlen, std::size_t maxtags) {
    // `sorted` must not be empty here, because the end may be stepped back by one. shapeRows sees
    // to that by never asking for more tags than the list holds.
    SizedRow row;
    const auto longer = std::ranges::upper_bound(sorted, lastlen, {}, &SizedTag::length);
    row.take(sorted, longer == sorted.end() ? longer - 1 : longer);
    while (row.length <= lastlen && !sorted.empty() && row.tags.size() < maxtags) row.take(sorted, sorted.begin());
    return row;
}

std::string centred(std::string_view line) {
    // The inner minimum keeps the unsigned difference from wrapping: a line of 10 characters gets
    // 13 blanks, one of 40 gets none.
    const std::size_t blanks = (kLineLength - std::min(kLineLength, utf8::length(line))) / 2;
    std::string text;
    for (std::size_t blank = 0; blank < blanks; ++blank) text += THEMES::ig_singlespace;
    return text.append(line);
}

std::string pyramidTip() {
    const std::string newline(THEMES::newline);
    return newline + std::string(THEMES::ig_empyline) + newline + centred(kEye) + newline;
}

std::vector<std::string> rowTexts(const std::vector<ShapeRow>& rows, std::span<const std::string> tags, bool centre) {
    std::vector<std::string> texts;
    for (const ShapeRow& row : rows) {
        std::string text;
        // The tags of a row run on without a separator; the one from getSep goes between rows.
        for (const std::size_t index : row) text += tags[index];
        texts.push_back(centre ? centred(text) : text);
    }
    return texts;
}

// Needs at least one piece, which is why buildCaption returns early when it takes no tag.
std::string joined(std::span<const std::string> pieces, std::string_view separator) {
    std::string text = pieces.front();
    for (const auto& piece : pieces.subspan(1)) text.append(separator).append(piece);
    return text;
}

}  // namespace

std::vector<ShapeRow> shapeRows(std::string_view themeText, std::span<const std::string> tags, int limit) {
    std::size_t left = tagsToTake(themeText, tags.size(), limit);
    if (left == 0) return {};

    std::vector<SizedTag> sorted = getSortedTags(tags);
    SizedRow row;
    row.take(sorted, sorted.begin());
    std::vector<ShapeRow> rows{row.tags};
    // `left` cannot wrap below zero, since it is also the most that the next row may take. Four
    // tags of lengths 3, 3, 3 and 5, all within the limit, give rows of 3, then 5, then 3 + 3 = 6.
    while ((left -= row.tags.size()) > 0) {
        row = getNextBiggerTags(sorted, row.length, left);
        rows.push_back(row.tags);
    }
    return rows;
}

Caption buildCaption(std::string_view themeText, std::span<const std::string> tags, LayoutType layout, int limit) {
    const std::size_t taken = tagsToTake(themeText, tags.size(), limit);
    Caption caption{std::string(themeText), countTags(themeText), static_cast<int>(taken)};
    if (taken == 0) return caption;

    const bool isPyramid = layout == LayoutType::Pyramid;
    if (isPyramid) caption.text += pyramidTip();
    if (isShaped(layout)) {
        caption.text += joined(rowTexts(shapeRows(themeText, tags, limit), tags, isPyramid), getSep(layout));
    } else {
        caption.text += joined(tags.first(taken), getSep(layout));
    }
    return caption;
}

}  // namespace tessavo
