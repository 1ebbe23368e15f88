#pragma once

#include <QFont>
#include <string_view>

namespace tessavo {

// For the platform's own sources: the font of that name among the resources, loaded on first use. The empty name
// stands for the system's font.
QFont qtFont(std::string_view name, double size);

}  // namespace tessavo
