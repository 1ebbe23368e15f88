#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/current.h"
#include "base/signal.h"
#include "platform/device/folder.h"

namespace tessavo {

enum class SystemEvent { Start, Suspend, Resume, Exit };

// Whether the app's sound silences that of other apps or mixes with it.
enum class AudioMixMode { Solo, Ambient };

// The machine as the app sees it: its folders, language and identity, and the events of the app's life on it.
class Device : public Current<Device> {
public:
    struct Config {
        std::filesystem::path documents;
        std::filesystem::path temporary;
        std::filesystem::path resources;
        std::string language = "en";
        std::string platformName = "linux";
    };

    explicit Device(Config config) : config_(std::move(config)) {}

    // No name can leave the folder. A resource's name may hold sub-folders; any other name that is not a plain file
    // name, or is too long for one, stands for a safe name of its own.
    [[nodiscard]] std::filesystem::path pathOf(Folder folder, std::string_view name) const;

    // The code of the preferred language, such as "de".
    [[nodiscard]] const std::string& language() const { return config_.language; }
    [[nodiscard]] const std::string& platformName() const { return config_.platformName; }

    // 32 random hexadecimal digits, made on first use and kept among the documents.
    [[nodiscard]] const std::string& id() const;

    // From 0 to 1.
    [[nodiscard]] double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);
    [[nodiscard]] AudioMixMode audioMixMode() const { return audioMixMode_; }
    void setAudioMixMode(AudioMixMode mode);

    Signal<SystemEvent> systemEvent;
    // The master volume or the mix mode has been set.
    Signal<> audioChanged;

private:
    Config config_;
    mutable std::string id_;
    double masterVolume_ = 1;
    AudioMixMode audioMixMode_ = AudioMixMode::Solo;
};

inline Device& device() {
    return Device::current();
}

}  // namespace tessavo
