#pragma once

namespace tessavo {

enum class Align { Left, Center, Right };

}  // namespace tessavo
