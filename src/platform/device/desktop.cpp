/*
 * Works out from the environment and the program's location which folders and language the app
 * uses, and locks the data folder against a second copy. desktopConfig() only computes paths; the
 * folder is created when a FolderLock is made on it. Variables are read through the Environment
 * function that is passed in, so a caller can supply its own values.
 */
#include "platform/device/desktop.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/files.h"

namespace tessavo {
namespace {

namespace fs = std::filesystem;

fs::path homeFolder(const Environment& environment) {
    if (fs::path home = environment("HOME"); !home.empty()) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

fs::path userFolder(const Environment& environment, const char* variable, const char* belowHome) {
    const fs::path chosen = environment(variable);
    // A relative value counts as unset: XDG_DATA_HOME set to `data` still gives `.local/share`
    // below the home folder.
    return chosen.is_absolute() ? chosen : homeFolder(environment) / belowHome;
}

fs::path resourceFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "resources";
    const fs::path installed = programFolder.parent_path() / "share/tessavo/resources";
    // A program at /usr/bin/tessavo finds /usr/share/tessavo/resources. When neither folder
    // exists, the answer is the one beside the program.
    return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

std::string preferredLanguage(const Environment& environment) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        // `de_DE.UTF-8` gives `de`, and the list `pt:en` gives `pt`.
        const std::string code = locale.substr(0, locale.find_first_of("_-.@:"));
        // Either name ends the search, so with LANGUAGE unset, LC_ALL=C gives `en` even when LANG
        // is `de_DE`.
        if (code == "C" || code == "POSIX") break;
        if (!code.empty()) return code;
    }
    return "en";
}

}  // namespace

std::string processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, which is what getenv() gives for an
    // unset variable.
    return value ? value : "";
}

Device::Config desktopConfig(Profile profile, const fs::path& dataFolder, const Environment& environment) {
    Device::Config config{.documents = dataFolder,
                          .temporary = dataFolder / "cache",
                          .resources = resourceFolder(),
                          .language = preferredLanguage(environment)};
    if (dataFolder.empty()) {
        const char* name = profile == Profile::Live ? "tessavo" : "tessavo-sample";
        config.documents = userFolder(environment, "XDG_DATA_HOME", ".local/share") / name;
        config.temporary = userFolder(environment, "XDG_CACHE_HOME", ".cache") / name;
    }
    return config;
}

FolderLock::FolderLock(const fs::path& folder) {
    // Locking the folder itself leaves no file behind.
    if (makePrivateFolder(folder)) descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The descriptor is also still -1 when the folder could not be made, so this covers both
    // failures.
    if (descriptor_ < 0) {
        problem_ = "cannot open the data folder " + folder.string();
    } else if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        problem_ = "another copy is already running on the data folder " + folder.string();
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace tessavo
