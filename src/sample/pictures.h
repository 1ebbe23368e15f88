#pragma once

#include <string>
#include <string_view>

#include "sample/exchange.h"

// Small PNG pictures, painted from nothing but their address: landscapes, and silhouettes for accounts.
namespace tessavo::sample {

inline constexpr std::string_view kPicturesPath = "/pictures/";

enum class Picture { Tag, Account, AppCard, AppBanner };

std::string pictureUrl(const Context& context, Picture kind, std::string_view subject);

// The picture at a path below `kPicturesPath`.
Response servePicture(std::string_view path);

}  // namespace tessavo::sample
