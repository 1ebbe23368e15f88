#include "platform/display/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/device/device.h"
#include "platform/device/log.h"

namespace tessavo {
namespace {

constexpr int kUnsized = 0;
// Which font has a letter does not depend on the size, so fallbacks are found at a single size, whose fonts stay loaded
// with all that Qt has found for them.
constexpr double kFindingSize = 20;
constexpr qsizetype kMostFallbacks = 3;
constexpr std::size_t kMostTexts = 4096;

struct FoundFonts {
    std::map<std::pair<std::string, int>, QFont, std::less<>> sized;
    std::map<std::tuple<std::string, int, QStringList>, QFont> withFallbacks;
    std::map<std::pair<std::string, QString>, QStringList> fallbacks;  // Empty where the plain font is right.
};

FoundFonts& found() {
    // Never freed: a font must not be destroyed after the application object has been.
    static auto& fonts = *new FoundFonts;
    return fonts;
}

QFont load(const std::string& name) {
    QFont font;
    if (!name.empty()) {
        const auto path = device().pathOf(Folder::Resources, "fonts/" + name + ".ttf");
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path.string()));
        if (id < 0) logLine("WARNING: Font not found: " + name);
        font.setFamily(QFontDatabase::applicationFontFamilies(id).value(0));
        font.setWeight(name.ends_with("-Bold") ? QFont::Bold : name.ends_with("-Light") ? QFont::Light : QFont::Normal);
        // At a light weight, the usual fallback for Arabic is a typewriter face.
        if (font.weight() == QFont::Light) font.setFamilies({font.family(), "Noto Sans Arabic"});
    }
    // Unhinted text has the same measures at every scale, so a layout holds on every screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

int pixelsOf(double size) {
    return qRound(std::clamp(size, 1.0, 1000.0));
}

const QFont& unsized(std::string_view name) {
    const auto [family, isNew] = found().sized.try_emplace({std::string(name), kUnsized});
    if (isNew) family->second = load(std::string(name));
    return family->second;
}

// The glyphs that a font gives a text, by font, in a fixed order.
using Glyphs = std::vector<std::tuple<QString, QList<quint32>, QList<QPointF>>>;

Glyphs glyphsOf(const QFont& font, QStringView text) {
    QTextLayout layout(text.toString(), font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(1e6);
    layout.endLayout();
    Glyphs glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs.emplace_back(run.rawFont().familyName(), run.glyphIndexes(), run.positions());
    std::sort(glyphs.begin(), glyphs.end(), [](const auto& one, const auto& other) {
        const auto place = [](const auto& run) {
            const QPointF first = std::get<2>(run).value(0);
            return std::tuple(std::get<0>(run), first.y(), first.x());
        };
        return place(one) < place(other);
    });
    return glyphs;
}

bool isPlain(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar letter) { return letter.unicode() < 0x80; });
}

// The fonts that Qt falls back to for the text, in an order that gives the text the same glyphs when they are named;
// empty when none is needed or no order gives the same glyphs.
QStringList findFallbacks(const QFont& font, QStringView text) {
    const Glyphs plain = glyphsOf(font, text);
    QStringList own = font.families();
    if (own.isEmpty()) own.push_back(font.family());
    QStringList others;
    for (const auto& run : plain) {
        const QString& family = std::get<0>(run);
        if (!own.contains(family) && !others.contains(family)) others.push_back(family);
    }
    if (others.isEmpty() || others.size() > kMostFallbacks) return {};
    // Qt tries the named fonts in order, so one that also has a letter of a later one must come after it.
    std::sort(others.begin(), others.end());
    do {
        QFont named = font;
        named.setFamilies(own + others);
        if (glyphsOf(named, text) == plain) return others;
    } while (std::next_permutation(others.begin(), others.end()));
    return {};
}

const QStringList& fallbacksFor(std::string_view name, QStringView text) {
    auto& known = found().fallbacks;
    if (known.size() >= kMostTexts) known.clear();
    const auto [entry, isNew] = known.try_emplace({std::string(name), text.toString()});
    if (isNew) entry->second = findFallbacks(qtFont(name, kFindingSize), text);
    return entry->second;
}

}  // namespace

QFont qtFont(std::string_view name, double size) {
    auto& fonts = found().sized;
    const int pixels = pixelsOf(size);
    const auto [sized, isNew] = fonts.try_emplace({std::string(name), pixels});
    if (isNew) {
        sized->second = unsized(name);
        sized->second.setPixelSize(pixels);
    }
    return sized->second;
}

QFont qtFontFor(std::string_view name, double size, QStringView text) {
    // The system's font is Qt's own choice, and its fallbacks with it.
    if (name.empty() || isPlain(text)) return qtFont(name, size);
    const QStringList& fallbacks = fallbacksFor(name, text);
    if (fallbacks.isEmpty()) return qtFont(name, size);
    const int pixels = pixelsOf(size);
    const auto [font, isNew] = found().withFallbacks.try_emplace({std::string(name), pixels, fallbacks});
    if (isNew) {
        font->second = qtFont(name, size);
        QStringList families = font->second.families();
        if (families.isEmpty()) families.push_back(font->second.family());
        font->second.setFamilies(families + fallbacks);
    }
    return font->second;
}

void loadRemainingFonts() {
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(device().pathOf(Folder::Resources, "fonts"), error)) {
        if (file.path().extension() == ".ttf") unsized(file.path().stem().string());
    }
}

}  // namespace tessavo
