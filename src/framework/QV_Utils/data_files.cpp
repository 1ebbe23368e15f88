/*
 * Judges the age of files in the app's folders and stores JSON values in them. Each function
 * resolves the name within its folder first, and reports trouble through its result: a state,
 * false or the caller's fallback.
 */
#include "framework/QV_Utils/data_files.h"

#include "framework/debug_print.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/loop/loop.h"

namespace tessavo {

FileState shouldUpdateFile(std::string_view name, Folder folder, std::int64_t cutoff) {
    const auto modified = modificationTime(device().pathOf(folder, name));
    if (!modified) return FileState::Missing;
    // The limit itself is stale: with a cutoff of 60, an age of 59 is fresh and 60 is not. A
    // modification time ahead of the clock gives a negative age, which is fresh for any cutoff
    // from 0 up.
    return loop().epochSeconds() - *modified < cutoff ? FileState::Fresh : FileState::Stale;
}

bool update_file(std::string_view name, Folder folder, std::int64_t cutoff) {
    return shouldUpdateFile(name, folder, cutoff) != FileState::Fresh;
}

bool writeDataFile(std::string_view name, JsonView value) {
    debugPrint("QV_Utils", "Write to file", name);
    const bool written = writeFile(device().pathOf(Folder::Documents, name), value.dump());
    if (!written) logLine(fmt::format("ERROR: Could not write {}", name));
    return written;
}

JsonValue loadDataFile(std::string_view name, JsonValue fallback, Folder folder) {
    const auto text = readFile(device().pathOf(folder, name));
    // A file that cannot be read gives the fallback without a log line; only a failed parse leaves
    // one.
    if (!text) return fallback;
    debugPrint("QV_Utils", fmt::format("loading: {}", name));
    if (auto value = JsonValue::parse(*text)) return std::move(*value);
    debugPrint("QV_Utils", fmt::format("Decode failed at {}: not JSON, or nested too deeply", name));
    return fallback;
}

}  // namespace tessavo
