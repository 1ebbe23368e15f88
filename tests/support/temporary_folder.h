#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/device/desktop.h"

namespace tessavo {

// An empty folder that is removed, with all that it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tessavo-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    // A device that keeps its documents and its cache here and has the built resources.
    [[nodiscard]] Device::Config deviceConfig(std::string language = "en") const {
        Device::Config config = desktopConfig(Profile::Live, path_);
        config.language = std::move(language);
        return config;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tessavo
