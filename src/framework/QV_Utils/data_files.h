#pragma once

#include <cstdint>
#include <string_view>

#include "base/json.h"
#include "framework/QV_Utils/time_format.h"
#include "platform/device/folder.h"

// Files by their name in one of the app's folders. `fileExists`, for a full path, is in "platform/device/files.h".
namespace tessavo {

enum class FileState { Missing = -1, Fresh = 0, Stale = 1 };

// A file is fresh while it was modified less than `cutoff` seconds ago.
FileState shouldUpdateFile(std::string_view name, Folder folder = Folder::Temporary,
                           std::int64_t cutoff = kSecondsPerDay);

// Whether the file is stale or missing.
bool update_file(std::string_view name, Folder folder = Folder::Temporary, std::int64_t cutoff = kSecondsPerDay);

// Replaces a file among the documents with the value's JSON text. A failure is logged and leaves the old file.
bool writeDataFile(std::string_view name, JsonView value);

// The file's content, or `fallback` when it is missing or not JSON.
JsonValue loadDataFile(std::string_view name, JsonValue fallback = {}, Folder folder = Folder::Documents);

}  // namespace tessavo
