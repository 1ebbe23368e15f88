#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "platform/device/folder.h"
#include "platform/display/node.h"

class QImage;

namespace tessavo {

struct Gradient {
    // The way from the first colour to the second.
    enum class Direction { Down, Up, Right, Left };

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

// A picture file, stretched over a shape. Of a resource, the "@2x" or "@4x" variant is taken where it is sharper.
struct ImageFill {
    std::string file;
    Folder folder = Folder::Resources;
    double scaleX = 1;  // Above 1, only the middle of the picture is stretched across the shape.
    double blur = 0;    // In content units.
};

// A filled outline; white until it is filled otherwise.
class Shape : public Node {
public:
    Shape& fill(Color color);
    Shape& fillGradient(Gradient gradient);
    Shape& fillImage(ImageFill image);
    // Multiplies a picture's colours, which recolours a white one.
    Shape& tint(Color color);
    // A line along the outline, half inside and half outside of it.
    Shape& stroke(Color color, double width);
    // Darkens the fill towards the edges, from `radius` (0 to 1) of the way out.
    Shape& vignette(double radius);
    Shape& setSize(double width, double height);

    // The colour of a plain fill, or the tint of a picture.
    [[nodiscard]] Color color() const { return color_; }
    [[nodiscard]] const ImageFill* image() const { return std::get_if<ImageFill>(&paint_); }
    [[nodiscard]] Box localBounds() const override { return anchored(size_); }

protected:
    Shape(Size size, double cornerRadius);

    void draw(const Canvas& canvas) const override;
    [[nodiscard]] std::optional<Box> opaqueArea(const Canvas& canvas, int depth) const override;
    [[nodiscard]] Cover coverOf(const Canvas& canvas, const Box& area) const override;
    [[nodiscard]] Box paintedPixels(const Matrix& toPixels) const override;

private:
    [[nodiscard]] bool isPlainBox(const Matrix& toPixels) const;
    void drawOutline(const Canvas& canvas) const;
    void drawPicture(const Canvas& canvas, const ImageFill& image) const;
    void drawVignette(const Canvas& canvas) const;
    void shows(const Canvas& canvas, const QImage& picture) const;
    void readPictureAhead() const;

    Size size_;
    double cornerRadius_;
    std::variant<std::monostate, Gradient, ImageFill> paint_;
    Color color_ = kWhite;
    Color strokeColor_;
    double strokeWidth_ = 0;
    std::optional<double> vignette_;
    std::int64_t fileVersion_ = 0;
    mutable std::optional<Size> shownPixels_;  // Of a picture, when it was last painted.
    mutable std::int64_t shownPicture_ = 0;    // The key of the picture that was last painted.
};

class Rect : public Shape {
public:
    struct Options {
        double width = 0;
        double height = 0;
        double radius = 0;  // Of the corners.
    };
    explicit Rect(Options options) : Shape({options.width, options.height}, options.radius) {}
};

class Circle : public Shape {
public:
    struct Options {
        double radius = 0;
    };
    explicit Circle(Options options) : Shape({2 * options.radius, 2 * options.radius}, HUGE_VAL) {}
};

// A picture file at a given size, or at its own. A missing file logs one warning and draws nothing.
class Image : public Shape {
public:
    struct Options {
        std::string file;
        std::optional<double> width;
        std::optional<double> height;
        Folder folder = Folder::Resources;
    };
    explicit Image(Options options);
};

// Straight lines from point to point, relative to the node's origin. It takes no input.
class Line : public Node {
public:
    struct Options {
        std::vector<Point> points;
        Color color = kWhite;
        double strokeWidth = 1;
    };
    explicit Line(Options options);

    Line& setColor(Color color);
    [[nodiscard]] Color color() const { return options_.color; }
    [[nodiscard]] const std::vector<Point>& points() const { return options_.points; }
    [[nodiscard]] Box localBounds() const override { return bounds_; }

protected:
    void draw(const Canvas& canvas) const override;
    bool hit(Point /*local*/, std::vector<Handle<Node>>& /*hits*/) override { return false; }

private:
    Options options_;
    Box bounds_;
};

}  // namespace tessavo
