/*
 * Finds the font size at which a text fits a given space, and measures texts at a given size. The
 * fitting functions build on one another: a caption is turned into a fit, the shape of its room
 * decides which side limits it, and a general search finds the size. The measuring functions share
 * a helper that prints the result while debugging is on and passes it through.
 */
#include "framework/QV_Utils/text_metrics.h"

#include <stdexcept>

#include "framework/debug_print.h"

namespace tessavo {
namespace {

double reported(std::string_view text, double length) {
    if (QVG.DEBUG) debugPrint("QV_Utils", fmt::format("text:[{}], requires height: {:.0f}", text, length));
    return length;
}

}  // namespace

double calculate_fontsize(const FontFit& fit) {
    Text::Options text{.text = fit.text, .font = fit.font, .fontSize = fit.fontSize, .align = fit.align};
    // The width plays one of two parts. With a height it is where the text wraps; without one it
    // is passed to the search below as the limit.
    if (fit.height) text.width = fit.width;
    if (fit.embossedText) text.emboss = EmbossColors{};
    const auto size = largestFittingSize(text, {fit.height ? std::nullopt : fit.width, fit.height});
    if (!size && !fit.safeCheck) throw std::length_error("Text too long for text_width/height");
    // An empty `size` differs from every font size, so falling back to 1 is printed as well.
    if (size != fit.fontSize) {
        debugPrint("QV_Utils", fmt::format("calculate_fontsize: start_size:[{}], fitted_size:[{}]", fit.fontSize,
                                           size.value_or(1)));
    }
    return size.value_or(1);
}

double captionFontSize(FontFit fit, Size room) {
    // A room of 200 by 50 limits the text by its width. A square one counts as upright and limits
    // it by its height.
    if (room.height < room.width) {
        fit.width = room.width;
    } else {
        fit.height = room.height;
    }
    return calculate_fontsize(fit);
}

Text::Options fittedCaption(Text::Options caption, Size room) {
    // The text is copied into the fit, not moved, because the caption itself is returned
    // afterwards.
    caption.fontSize = captionFontSize(
        {.text = caption.text, .font = caption.font, .fontSize = caption.fontSize, .align = caption.align}, room);
    caption.width = room.width;
    return caption;
}

double get_text_height(std::string text, double fontSize, Font font, double width) {
    const Text::Options options{
        .text = std::move(text), .font = font, .fontSize = fontSize, .width = width, .align = Align::Center};
    // Reads the text from `options`, as the parameter has been moved from.
    return reported(options.text, Text::measure(options).height);
}

double get_text_width(std::string text, double fontSize, Font font, std::optional<double> height) {
    const Text::Options options{
        .text = std::move(text), .font = font, .fontSize = fontSize, .height = height, .align = Align::Center};
    return reported(options.text, Text::measure(options).width);
}

}  // namespace tessavo
