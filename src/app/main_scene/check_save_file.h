#pragma once

#include "framework/save_record.h"

namespace tessavo {

// Gives each key that the screens rely on a value of the right type, and empties the suggestions of the last run.
void checkSaveFile(SaveRecord& record);

}  // namespace tessavo
