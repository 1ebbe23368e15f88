#pragma once

#include "framework/ScreenObject.h"

namespace tessavo {

// Stands where a page's list is empty: a faint icon over a sentence that says how to fill it. Its origin is its top
// centre.
class EmptyNote : public Group {
public:
    struct Options {
        std::string icon;  // A file of the icon pack.
        std::string textKey;
        Color color = setup.COLOR_SUBTEXT;
    };

    explicit EmptyNote(const Options& options);
};

// The same in one or two lines, for a strip or a card. The caller sets its top.
Node& addEmptyLine(Group& parent, std::string_view textKey, double width);

}  // namespace tessavo
