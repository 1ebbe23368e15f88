#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Nothing here throws: a failure is false or nothing.
namespace tessavo {

// Whether the path is a file that opens for reading.
bool fileExists(const std::filesystem::path& path);

std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces the file, making its folder if need be. The content goes to a temporary file that is synced and then
// renamed, so a failure or a crash leaves the old file whole. Only the owner can read it.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);

// In seconds since 1970.
std::optional<std::int64_t> modificationTime(const std::filesystem::path& path);

// Makes the folder and those above it. A folder that this makes is closed to other users.
bool makePrivateFolder(const std::filesystem::path& path);

}  // namespace tessavo
