/*
 * Stores the save record as JSON in the documents folder, and holds a separate pair of text
 * scramblers. Loading merges a readable file over the record and renames an unreadable one. If the
 * rename fails, a flag makes the next save try it again and hold back its write until the path is
 * clear. The scramblers share one shift function, called with opposite directions.
 */
#include "framework/QV_SaveGame.h"

#include <charconv>

#include <fmt/core.h>

#include "base/utf8.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/log.h"

namespace tessavo {
namespace {

namespace fs = std::filesystem;

// The record holds whole replies a few levels down, and whatever was saved has to load again.
constexpr int kDepthLimit = 2 * JsonValue::kDefaultDepthLimit;

constexpr int kShift = 47;
constexpr int kLargestByte = 255;
constexpr std::size_t kDigitsPerByte = 3;

// The shift's sign alternates from byte to byte, starting with `direction`.
int shifted(int byte, std::size_t position, int direction) {
    // With direction 1, byte 65 becomes 112 at position 0 and 18 at position 1.
    const int sum = byte + (position % 2 == 0 ? direction : -direction) * kShift;
    // The wrap is by 255, so 0 and 255 share a result: a NUL at position 1 becomes 208 and reads
    // back as 255. UTF-8 has no byte 255, so other text is unaffected.
    if (sum < 0) return sum + kLargestByte;
    return sum > kLargestByte ? sum - kLargestByte : sum;
}

bool isTaken(const fs::path& path) {
    std::error_code error;
    // With an error code argument, a query that fails answers false instead of throwing.
    return fs::exists(path, error);
}

// A stray byte costs one character, not the user's whole record.
std::optional<JsonValue> readRecord(const fs::path& path) {
    const auto text = readFile(path);
    auto stored = text ? JsonValue::parse(utf8::repaired(*text), kDepthLimit) : std::nullopt;
    if (!stored) return std::nullopt;
    const JsonView view = stored->view();
    // An empty array passes as a record without entries; a filled one or a plain value counts as
    // damaged.
    return view.isObject() || (view.isArray() && view.size() == 0) ? stored : std::nullopt;
}

}  // namespace

void QV_SaveGame::saveGame(const SaveRecord& state) {
    if (fileName_.empty()) return;
    if (damagedFileInPlace_) setAside();
    const fs::path path = device().pathOf(Folder::Documents, fileName_);
    // A flag that is still set skips the write, and the same log line reports it.
    if (damagedFileInPlace_ || !writeFile(path, state.view().dump()))
        logLine("ERROR: Could not write " + path.string());
}

void QV_SaveGame::loadGame(SaveRecord& state) {
    const fs::path path = device().pathOf(Folder::Documents, fileName_);
    if (!isTaken(path)) return;
    if (const auto stored = readRecord(path)) return state.merge(*stored);
    setAside();
}

void QV_SaveGame::setAside() {
    const fs::path path = device().pathOf(Folder::Documents, fileName_);
    std::string aside = path.string() + ".damaged";
    // Tries ".damaged", then ".damaged2" and so on, so that the rename does not replace a file
    // kept earlier.
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
    std::error_code error;
    fs::rename(path, aside, error);
    // Asks the disk rather than the error: what matters to a save is whether the path is still
    // occupied.
    damagedFileInPlace_ = isTaken(path);
    logLine(fmt::format("WARNING: Could not read {}; {}", path.string(), error ? error.message() : "kept as " + aside));
}

std::string obfuscatestring(std::string_view text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The padding keeps each group at three digits, which is how the reverse finds the bytes:
        // "Hi" becomes "119058".
        digits += fmt::format("{:03}", shifted(static_cast<unsigned char>(text[i]), i, 1));
    }
    return digits;
}

std::optional<std::string> deobfuscatestring(std::string_view digits) {
    if (digits.size() % kDigitsPerByte != 0) return std::nullopt;
    std::string text;
    for (; !digits.empty(); digits.remove_prefix(kDigitsPerByte)) {
        std::uint8_t byte = 0;
        const char* groupEnd = digits.data() + kDigitsPerByte;
        const auto [end, error] = std::from_chars(digits.data(), groupEnd, byte);
        // Refuses "256" as out of range for a byte, and "12a" because parsing stops before the
        // group's end.
        if (error != std::errc() || end != groupEnd) return std::nullopt;
        text += static_cast<char>(shifted(byte, text.size(), -1));
    }
    return text;
}

}  // namespace tessavo
