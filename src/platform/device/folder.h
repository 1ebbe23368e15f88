#pragma once

namespace tessavo {

enum class Folder {
    Documents,  // Stays across runs and updates.
    Temporary,  // A cache that the system may clear.
    Resources,  // The read-only files that ship with the app.
};

}  // namespace tessavo
