#pragma once

namespace tessavo {

// How the tags of a caption are arranged and separated.
enum class LayoutType { None, Dot, Bolt, Stack, Bar, Mountain, Yingyang, Pyramid, Sing, Wave };

}  // namespace tessavo
