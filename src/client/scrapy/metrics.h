#pragma once

#include "client/records/search.h"
#include "client/scrapy/ranking.h"

// How a list of posts is measured. Times are seconds since 1970.
namespace tessavo::scrapy {

// The larger of likes and views counts whole, the smaller a quarter and each comment three times; rounded up.
double post_engagement(double likes, double comments, double views);
// Shares do not count.
double post_engagement_tiktok(double likes, double views, double comments, double shares);

// `values` must not be empty.
double median(std::vector<double> values);

// Nothing when a post lacks its time or a record that holds its counts.
std::optional<PostMetrics> post_metrics(const Posts& posts, std::int64_t now);
std::optional<PostMetrics> post_metrics_tiktok(const Posts& items, std::int64_t now);

// A site's whole number, which may come as text.
std::optional<std::int64_t> siteNumber(JsonView value);

}  // namespace tessavo::scrapy
