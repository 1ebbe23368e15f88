#pragma once

#include <string_view>

namespace tessavo {

// Counts the users of the system's spinner, which stays up until the last of them is done. The tag is for the log.
void setActivityIndicator(bool on, std::string_view callerTag = "QV_Utils");
void killActivityIndicator(std::string_view callerTag = "QV_Utils");

}  // namespace tessavo
