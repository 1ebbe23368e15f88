/*
 * Defines the shared globals; without a translation object, a key translates to itself.
 */
#include "framework/QV_Globals.h"

namespace tessavo {

QV_Globals QVG;

std::string QV_Globals::translate(std::string_view key) const {
    return translation ? translation->translate(key) : std::string(key);
}

}  // namespace tessavo
