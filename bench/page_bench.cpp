/*
 * Builds made-up Instagram and TikTok pages of a given size and compares times to read them.
 * measureReading makes a 1 MB and a 4 MB page, times a bare parse of the small one and the site's
 * reader on both, and prints two ratios: reader against parser, and large page against small.
 * Since both are ratios, the limits carry over to machines of other speeds.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "client/scrapy/pages.h"
#include "table.h"

// What reading and ranking a site's page costs on top of a bare parse of its JSON.
namespace tessavo {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kMegabyte = 1 << 20;
constexpr int kTagsPerPost = 20;
// An odd number, so the median is a measured value with ten on either side.
constexpr int kTurns = 21;

// A few tags come in most posts and many in few, as on the sites.
std::string tagOf(int post, int place) {
    // The first ten places give the same ten tags in every post. The others spread over up to
    // 2,000 names: place 10 of post 1 is 31 + 70 = 101, so Wanderlust101.
    return fmt::format("Wanderlust{}", place < kTagsPerPost / 2 ? place : (post * 31 + place * 7) % 2000);
}

// The post's number is padded with zeros to 96 digits, which makes the addresses long and gives
// them a large share of the page.
std::string pictureOf(int post, int width) {
    return fmt::format("https://pictures.example/v/t51/{}_n.jpg?size=s{}&cache={:0>96}", post, width, post);
}

// Each post is one second older than the one before, and even post 0 lies a second before kNow,
// the time that the readers are given.
Json instagramPost(int post) {
    std::string caption = "Woke up early for this one, and it was worth every step of the way up ☀️";
    for (int place = 0; place < kTagsPerPost; ++place) caption += " #" + tagOf(post, place);
    Json thumbnails;
    for (const int width : {150, 240, 320, 480, 640}) {
        thumbnails.push_back({{"src", pictureOf(post, width)}, {"config_width", width}, {"config_height", width}});
    }
    // In nlohmann/json, a braced list of pairs that start with a string becomes an object. The
    // list of caption edges therefore needs Json::array to be sure of staying an array.
    return {{"node",
             {{"id", std::to_string(post)},
              {"taken_at_timestamp", kNow - post - 1},
              {"display_url", pictureOf(post, 1080)},
              {"thumbnail_resources", thumbnails},
              {"edge_media_preview_like", {{"count", post * 7}}},
              {"edge_media_to_comment", {{"count", post % 13}}},
              {"edge_media_to_caption", {{"edges", Json::array({{{"node", {{"text", caption}}}}})}}}}}};
}

Json tikTokItem(int post) {
    Json extras;
    for (int place = 0; place < kTagsPerPost; ++place) {
        extras.push_back({{"hashtagName", tagOf(post, place)}, {"start", place}, {"end", place + 9}, {"type", 1}});
    }
    return {{"createTime", std::to_string(kNow - post - 1)},
            {"stats", {{"diggCount", post * 7}, {"playCount", post * 90}, {"commentCount", post % 13}}},
            {"video", {{"cover", pictureOf(post, 720)}, {"playAddr", pictureOf(post, 1080)}}},
            {"textExtra", extras}};
}

// The number of posts is the wanted size divided by the size of post 100, so the page comes out
// near that size, not exactly at it.
std::string instagramJson(std::int64_t bytes) {
    Json posts;
    for (int post = 0; post < bytes / std::ssize(instagramPost(100).dump()); ++post)
        posts.push_back(instagramPost(post));
    Json page;
    // Left empty, so that all posts come from the one list below it.
    page["data"]["hashtag"]["edge_hashtag_to_top_posts"]["edges"] = Json::array();
    page["data"]["hashtag"]["edge_hashtag_to_media"] = {{"count", posts.size()}, {"edges", posts}};
    return page.dump();
}

std::string tikTokJson(std::int64_t bytes) {
    Json page{{"UserModule", Json::object()}};
    for (int post = 0; post < bytes / std::ssize(tikTokItem(100).dump()); ++post) {
        // Here the posts are members of an object, keyed by their number, and not elements of an
        // array as on the other site.
        page["ItemModule"][std::to_string(post)] = tikTokItem(post);
    }
    return page.dump();
}

// `read` gets the JSON between `before` and `after`, as the site would send it.
void measureReading(std::string_view site, std::string (*makeJson)(std::int64_t), const auto& read,
                    const std::string& before = "", const std::string& after = "") {
    const auto timeToRead = [&](const std::string& page) {
        // DoNotOptimize keeps the compiler from dropping work whose result nobody uses.
        return millisecondsFor([&] { benchmark::DoNotOptimize(read(page, {.tag = "sea", .now = kNow}).value()); });
    };
    // Kept apart from the page, because the bare parse must get JSON without the markup around it.
    const std::string json = makeJson(kMegabyte);
    const std::string page = before + json + after;
    const std::string largePage = before + makeJson(4 * kMegabyte) + after;
    std::vector<double> bareTimes;
    std::vector<double> times;
    std::vector<double> largeTimes;
    // In turns, so that a change in the machine's speed hits all three alike.
    for (int turn = 0; turn < kTurns; ++turn) {
        bareTimes.push_back(millisecondsFor([&] { benchmark::DoNotOptimize(Json::parse(json)); }));
        times.push_back(timeToRead(page));
        largeTimes.push_back(timeToRead(largePage));
    }
    // Serves twice: as the figure of the first ratio and as the yardstick of the second.
    const double time = median(times);
    printRatio(fmt::format("Reading and ranking a 1 MB {} page, against a bare parse", site), time, median(bareTimes),
               "ms", 1.5);
    // Linear growth gives 4 and quadratic growth 16; the larger page also fits the processor's caches less well.
    printRatio(fmt::format("A 4 MB {} page, against the 1 MB page", site), median(largeTimes), time, "ms", 5);
}

void ReadPages() {
    measureReading("Instagram", instagramJson, scrapy::ig::readTagPage);
    const auto readTikTok = [](std::string_view page, const scrapy::TagReading& reading) {
        return scrapy::tt::readTagPage(page, reading);
    };
    // The reader gets the JSON inside a script element, so finding it there is part of the
    // measured time.
    measureReading("TikTok", tikTokJson, readTikTok, R"(<script id="SIGI_STATE">)", "</script>");
}
BENCHMARK_ONCE(ReadPages);

}  // namespace
}  // namespace tessavo
