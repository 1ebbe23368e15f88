/*
 * Finds the JSON state that a TikTok page embeds and turns it into a tag's record. In readTagPage,
 * parse_tiktok_html cuts the JSON out and picks the object that holds the state, then readState
 * fills the record from it. Two outcomes must stay apart: nothing means that the page could not be
 * used, while the record of an unknown tag says that the tag does not exist.
 */
#include <algorithm>

#include "client/scrapy/metrics.h"
#include "client/scrapy/pages.h"
#include "platform/device/log.h"

namespace tessavo::scrapy::tt {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// The first of the three forms whose start the page holds decides, whether or not it leads anywhere.
std::optional<std::string_view> embeddedJson(std::string_view page, const ServerSettings& settings) {
    if (const auto script = page.find(R"(<script id="__NEXT_DATA__")"); script != kNowhere) {
        // The search for ">" starts at the tag itself and so skips whatever attributes follow the
        // id.
        return textBetween(page.substr(script), ">", "</script>");
    }
    const std::string start = settings.scrapeMatch1.value_or("['SIGI_STATE']=");
    if (const auto assignment = page.find(start); assignment != kNowhere) {
        // By default, ['SIGI_STATE']={"a":1}; leaves the text {"a":1 and the one character more
        // taken below restores the closing brace.
        const auto text = textBetween(page.substr(assignment), start, settings.scrapeMatch2.value_or("};"));
        if (!text) return std::nullopt;
        // The end marker begins with the object's closing brace.
        return page.substr(assignment + start.size(), text->size() + 1);
    }
    if (const auto script = page.find(R"(<script id="SIGI_STATE")"); script != kNowhere) {
        return textBetween(page.substr(script), ">", "</script");
    }
    return std::nullopt;
}

std::optional<SearchRecord> readState(JsonView state, const TagReading& reading) {
    SearchRecord record = unknownTag(reading.tag);
    // A readable state without ItemModule is taken to mean that the tag does not exist.
    if (!state["ItemModule"].isTable()) return record;
    record.exists = true;

    if (const JsonView challenge = state["ChallengePage"]["challengeInfo"]; challenge.isObject()) {
        if (!challenge["stats"].isTable()) return std::nullopt;
        // A missing videoCount leaves count unset, while a missing viewCount becomes 0.
        record.count = siteNumber(challenge["stats"]["videoCount"]);
        record.views = siteNumber(challenge["stats"]["viewCount"]).value_or(0);
    }
    // An empty ItemModule still makes a tag that exists, but skips the metrics, picture and tags.
    if (const Posts items = state["ItemModule"].values(); !items.empty()) {
        record.metrics = {.top = post_metrics_tiktok(items, reading.now), .recent = PostMetrics()};
        const bool allHaveVideos = std::ranges::all_of(items, [](JsonView item) { return item["video"].isTable(); });
        // One item without a time, stats or video makes the whole page unusable, which also
        // ensures that the cover below has a video to come from.
        if (!record.metrics.top || !allHaveVideos) return std::nullopt;
        record.profile_picture = items.front()["video"]["cover"].text();
        record.tags = rankTags(compile_top_tags_tiktok(items), reading.restricted);
    }
    // Has to come last, as it clears what the steps above have filled in.
    reading.hideIfRestricted(record);
    return record;
}

}  // namespace

SearchRecord unknownTag(const std::string& tag) {
    return {.search = tag, .views = 0, .restricted = false};
}

PageState parse_tiktok_html(std::string_view page, const ServerSettings& settings) {
    const auto document = JsonValue::parse(embeddedJson(page, settings).value_or(""));
    if (!document || !document->view().isObject()) return {};
    const JsonView root = *document;
    // With UserModule, the root is itself the state; otherwise props must be there to lead to it.
    if (root["UserModule"].isObject()) return {*document, root};
    if (!root["props"].isTable()) return {.failure = "the page's state has neither UserModule nor props"};
    const JsonView pageProps = root["props"]["pageProps"];
    return {*document, pageProps.present() ? pageProps : root["/@:uniqueId"]};
}

std::optional<SearchRecord> readTagPage(std::string_view page, const TagReading& reading,
                                        const ServerSettings& settings) {
    const PageState parsed = parse_tiktok_html(page, settings);
    if (parsed.failure) logLine("ERROR: serviceInfo:parseInfo\t" + *parsed.failure);
    // A login wall or a newer form of the page says nothing about whether the tag exists.
    if (!parsed.state.isObject()) return std::nullopt;
    return readState(parsed.state, reading);
}

}  // namespace tessavo::scrapy::tt
