#include "framework/ScreenObject.h"

namespace tessavo {

ScreenObject::ScreenObject(std::string_view className, bool unique_object)
    : instanceNumber_(QVG.countInstance(className)),
      id_((unique_object ? std::to_string(instanceNumber_) + "_" : "").append(className)) {}

}  // namespace tessavo
