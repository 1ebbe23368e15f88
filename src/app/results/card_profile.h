#pragma once

#include "client/records/search.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// The head of an account's result: its picture and its three counts. It takes no touches.
class card_profile : public PopInObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 85;
        std::string username;
        std::string profilepic;  // An address; without one only the ring is seen.
        bool verified = false;
        Metrics metrics;
        bool unique_object = true;
    };

    explicit card_profile(const Options& options);
};

}  // namespace tessavo
