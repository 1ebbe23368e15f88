#include "platform/display/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <filesystem>
#include <map>

#include "platform/device/device.h"
#include "platform/device/log.h"

namespace tessavo {
namespace {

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

}  // namespace

QFont qtFont(std::string_view name, double size) {
    // Never freed: a font must not be destroyed after the application object has been.
    static auto& fonts = *new std::map<std::pair<std::string, int>, QFont>;
    constexpr int kUnsized = 0;
    const int pixels = qRound(std::clamp(size, 1.0, 1000.0));
    const auto [sized, isNew] = fonts.try_emplace({std::string(name), pixels});
    if (isNew) {
        const auto [family, isNewFamily] = fonts.try_emplace({std::string(name), kUnsized});
        if (isNewFamily) family->second = load(std::string(name));
        sized->second = family->second;
        sized->second.setPixelSize(pixels);
    }
    return sized->second;
}

}  // namespace tessavo
