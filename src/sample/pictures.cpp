#include "sample/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <zlib.h>

namespace tessavo::sample {
namespace {

using Rgb = std::uint32_t;

struct Format {
    std::string_view prefix;
    int width;
    int height;
};

// In the order of `Picture`.
constexpr Format kFormats[] = {{"tag-", 128, 128}, {"account-", 160, 160}, {"card-", 344, 392}, {"banner-", 512, 256}};

struct Palette {
    Rgb sky;
    Rgb horizon;
    Rgb sun;
    Rgb land;
};

constexpr Palette kPalettes[] = {
    {0x5B4B9E, 0xFFA987, 0xFFF1C9, 0x2E2350}, {0x2F8FD8, 0xCDEFFF, 0xFFFBE0, 0x14566B},
    {0xF2668B, 0xFFD58A, 0xFFF8E7, 0x6B2850}, {0x1FA39A, 0xE3F6C8, 0xFFFFFF, 0x12503F},
    {0x1B2A5E, 0x8A7BD8, 0xF4F1FF, 0x11163A}, {0xF08A3C, 0xFFE6A7, 0xFFFDF2, 0x7A3520},
    {0x7A6FF0, 0xFBC7E4, 0xFFF6FA, 0x3B2F86}, {0x58B4C8, 0xFFE0C2, 0xFFFAF0, 0x27496D},
};

Rgb blend(Rgb under, Rgb over, double share) {
    if (share <= 0) return under;
    if (share >= 1) return over;
    Rgb mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double from = (under >> shift) & 0xFF;
        const double to = (over >> shift) & 0xFF;
        mixed |= static_cast<Rgb>(from + (to - from) * share) << shift;
    }
    return mixed;
}

// The colour of each pixel. Shapes are measured in pixels, so the distance to an edge is also its smoothing.
class Painter {
public:
    Painter(std::string_view seed, const Format& format, bool portrait)
        : dice_(seed, "picture"),
          palette_(dice_.pick(kPalettes)),
          width_(format.width),
          height_(format.height),
          sunX_(width_ * dice_.between(0.3, 0.7)),
          portrait_(portrait) {}

    [[nodiscard]] Rgb at(double x, double y) const { return portrait_ ? silhouette(x, y) : landscape(x, y); }

private:
    // How far a pixel lies inside a disc whose level and radius are shares of the height.
    [[nodiscard]] double inDisc(double x, double y, double centreX, double level, double radius) const {
        const double dx = x - centreX;
        const double dy = y - level * height_;
        return radius * height_ - std::sqrt(dx * dx + dy * dy);
    }

    [[nodiscard]] Rgb silhouette(double x, double y) const {
        const double inside = std::max(inDisc(x, y, width_ / 2, 0.4, 0.18), inDisc(x, y, width_ / 2, 1, 0.37));
        return blend(blend(palette_.sky, palette_.horizon, 0.8 * y / height_), palette_.sun, inside);
    }

    [[nodiscard]] Rgb landscape(double x, double y) const {
        Rgb color = blend(palette_.sky, palette_.horizon, 1.5 * y / height_);
        color = blend(color, palette_.sun, inDisc(x, y, sunX_, 0.38, 0.13));
        if (y < height_ / 2) return color;
        for (const int hill : {0, 1, 2}) {
            const double ridge = 0.6 + 0.12 * hill + 0.09 * dice_.drift(100.3 * hill + (3 - 0.6 * hill) * x / height_);
            color = blend(color, blend(palette_.horizon, palette_.land, 0.4 + 0.3 * hill), y - ridge * height_);
        }
        return color;
    }

    Dice dice_;
    Palette palette_;
    double width_;
    double height_;
    double sunX_;
    bool portrait_;
};

std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string chunk(const char* type, const std::string& data) {
    const std::string content = type + data;
    return bigEndian(data.size()) + content + bigEndian(crc32_z(0, bytesOf(content), content.size()));
}

std::string deflated(const std::string& data) {
    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(data), data.size(), Z_BEST_SPEED);
    packed.resize(size);
    return packed;
}

std::string png(const Painter& painter, const Format& format) {
    std::string rows;
    for (int y = 0; y < format.height; ++y) {
        rows += '\0';  // The row is not filtered.
        for (int x = 0; x < format.width; ++x) {
            const Rgb color = painter.at(x, y);
            for (const int shift : {16, 8, 0}) rows += static_cast<char>(color >> shift);
        }
    }
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(format.width) + bigEndian(format.height) + eightBitRgb) +
           chunk("IDAT", deflated(rows)) + chunk("IEND", {});
}

const Format& formatOf(Picture kind) {
    return kFormats[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string pictureUrl(const Context& context, Picture kind, std::string_view subject) {
    return fmt::format("{}{}{}{:016x}.png", originOf(context.port), kPicturesPath, formatOf(kind).prefix,
                       Dice(subject).next());
}

Response servePicture(std::string_view path) {
    for (const Format& format : kFormats) {
        if (!path.starts_with(format.prefix)) continue;
        const Painter painter(path.substr(format.prefix.size()), format, &format == &formatOf(Picture::Account));
        return {.body = png(painter, format), .contentType = "image/png"};
    }
    return notFound();
}

}  // namespace tessavo::sample
