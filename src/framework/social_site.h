#pragma once

#include <string_view>

namespace tessavo {

// Where a search goes.
enum class SocialSite { Instagram, TikTok, Ai };

// The site's name in the save key `socialSite` and in analytics events.
constexpr std::string_view siteName(SocialSite site) {
    if (site == SocialSite::TikTok) return "tiktok";
    return site == SocialSite::Ai ? "aitags" : "instagram";
}

// An unknown name is Instagram.
constexpr SocialSite siteNamed(std::string_view name) {
    if (name == siteName(SocialSite::TikTok)) return SocialSite::TikTok;
    return name == siteName(SocialSite::Ai) ? SocialSite::Ai : SocialSite::Instagram;
}

}  // namespace tessavo
