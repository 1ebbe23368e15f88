#pragma once

#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// One white card of the introduction: a title, a text, and a picture or a button.
class card_help_card : public PopInObject {
public:
    enum class Topic { Search, Copy, Post };

    struct Options {
        double width = 80;
        double height = 150;
        Topic data = Topic::Search;
        Callback<> callBack;  // Of the last topic's button.
    };

    explicit card_help_card(Options options);
};

}  // namespace tessavo
