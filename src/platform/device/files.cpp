/*
 * Reads, replaces and dates whole files through Qt and POSIX calls, keeping no state between them.
 * Each function turns a failure into false or nullopt, so callers learn that something failed but
 * not why.
 */
#include "platform/device/files.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace tessavo {

namespace fs = std::filesystem;

bool fileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

std::optional<std::string> readFile(const fs::path& path) {
    QFile file(path);
    if (path.empty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.readAll();
    // `readAll` returns what it got even when reading breaks off, so only the error state tells a
    // cut-off read from a short file.
    if (file.error() != QFile::NoError) return std::nullopt;
    return content.toStdString();
}

bool writeFile(const fs::path& path, std::string_view content) {
    if (path.has_parent_path() && !makePrivateFolder(path.parent_path())) return false;
    const auto size = static_cast<qint64>(content.size());
    QSaveFile file(QFile::decodeName(path.c_str()));
    // `commit` does not notice a failure of its own flush or sync, so both are done here first.
    return file.open(QIODevice::WriteOnly) && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) == 0 &&
           file.write(content.data(), size) == size && file.flush() && ::fsync(file.handle()) == 0 && file.commit();
}

std::optional<std::int64_t> modificationTime(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtime;
}

bool makePrivateFolder(const fs::path& path) {
    std::error_code error;
    // The call is false for a folder that was there already, whose permissions then stay as they
    // are.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    return fs::is_directory(path, error);
}

}  // namespace tessavo
