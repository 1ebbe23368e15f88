#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace tessavo {

// The sample server's made-up data has folders of its own, so that it never mixes with a real account's.
enum class Profile { Live, Sample };

// Gives a variable's value, or an empty text.
using Environment = std::function<std::string(const char* name)>;
std::string processEnvironment(const char* name);

// The device that this desktop stands for. A `dataFolder` replaces the per-user folders and holds the cache too.
// Nothing is created before a file is written.
Device::Config desktopConfig(Profile profile, const std::filesystem::path& dataFolder = {},
                             const Environment& environment = processEnvironment);

// Keeps a second copy of the app off a data folder, which it creates. The system lets go of the lock when the process
// ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // One line for the user when the folder is in use or cannot be opened.
    [[nodiscard]] const std::optional<std::string>& problem() const { return problem_; }

private:
    int descriptor_ = -1;
    std::optional<std::string> problem_;
};

}  // namespace tessavo
