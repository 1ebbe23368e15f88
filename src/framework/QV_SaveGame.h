#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/save_record.h"

namespace tessavo {

// Keeps the save record in one JSON file among the documents.
class QV_SaveGame {
public:
    explicit QV_SaveGame(std::string fileName = {}) : fileName_(std::move(fileName)) {}

    void initialize(std::string fileName) { *this = QV_SaveGame(std::move(fileName)); }

    // Writes the whole record. A failure is logged and leaves the old file.
    void saveGame(const SaveRecord& state);

    // Merges the file over the record. A file that cannot be read as a record is set aside under another name.
    void loadGame(SaveRecord& state);

private:
    void setAside();

    std::string fileName_;
    // While a damaged file could not be moved away, saving would destroy it.
    bool damagedFileInPlace_ = false;
};

// A scrambling into three digits a byte, reversible for any UTF-8 text without NUL. The save file does not use it.
std::string obfuscatestring(std::string_view text);
// Nothing for a text that `obfuscatestring` cannot have made.
std::optional<std::string> deobfuscatestring(std::string_view digits);

}  // namespace tessavo
