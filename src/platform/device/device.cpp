/*
 * Turns the names that the app gives its files into paths, and holds the device's id and audio
 * state. Names in the documents and temporary folders become a single plain file name, with a
 * digest standing in where the given name won't do. The id is read from a file in the documents
 * folder, or made and stored there at the first request. Audio setters store the value and then
 * dispatch audioChanged.
 */
#include "platform/device/device.h"

#include <QCryptographicHash>
#include <QUuid>
#include <algorithm>

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace tessavo {
namespace {

constexpr std::size_t kLongestName = 120;
constexpr std::size_t kLongestExtension = 8;
constexpr std::size_t kIdLength = 32;
constexpr std::string_view kIdFile = "device_id";

bool isPlainCharacter(char c) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("._-@").find(c) != std::string_view::npos;
}

bool isPlainName(std::string_view name) {
    // Refusing a leading dot rules out `.` and `..`, and a slash is no plain character, so a plain
    // name is one entry directly in its folder.
    return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') &&
           std::ranges::all_of(name, isPlainCharacter);
}

std::string_view plainExtension(std::string_view name) {
    // Without a dot, rfind() gives npos, which min() cuts to the size, so the extension is empty.
    // The limit counts the dot: `.jpeg` has 5 characters.
    const auto extension = name.substr(std::min(name.rfind('.'), name.size()));
    return extension.size() <= kLongestExtension && std::ranges::all_of(extension, isPlainCharacter) ? extension : "";
}

// No plain name holds a "~", so a stand-in never meets one.
std::string safeName(std::string_view name) {
    if (isPlainName(name)) return std::string(name);
    const auto digest = QCryptographicHash::hash(QByteArrayView(name), QCryptographicHash::Sha256);
    // The same name gives the same digest, so a file is found again later. The result has at most
    // 1 + 64 + 8 = 73 characters.
    return "~" + digest.toHex().toStdString().append(plainExtension(name));
}

bool staysInside(std::string_view name) {
    const std::filesystem::path path(name);
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool isId(std::string_view text) {
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string loadOrMakeId(const std::filesystem::path& file) {
    if (auto stored = readFile(file); stored && isId(*stored)) return *stored;
    // Id128 writes 32 hexadecimal digits without braces or dashes, the form that isId() accepts at
    // the next start.
    std::string id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    if (!writeFile(file, id)) logLine("WARNING: Could not write " + file.string());
    return id;
}

}  // namespace

std::filesystem::path Device::pathOf(Folder folder, std::string_view name) const {
    // Resources may lie in subfolders, so `images/a.png` keeps its slash here but becomes a digest
    // in the other two folders.
    if (folder == Folder::Resources) return config_.resources / (staysInside(name) ? name : safeName(name));
    return (folder == Folder::Documents ? config_.documents : config_.temporary) / safeName(name);
}

const std::string& Device::id() const {
    // Kept after the first call, so the id holds for this run even when its file could not be
    // written.
    if (id_.empty()) id_ = loadOrMakeId(pathOf(Folder::Documents, kIdFile));
    return id_;
}

void Device::setMasterVolume(double volume) {
    // Stored before the dispatch, because listeners such as the mixer read it back.
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    audioChanged.dispatch();
}

void Device::setAudioMixMode(AudioMixMode mode) {
    audioMixMode_ = mode;
    audioChanged.dispatch();
}

}  // namespace tessavo
