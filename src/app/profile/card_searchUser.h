/*
 * Sets up the general SearchField for entering an account. The constructor passes the caller's
 * options on and fixes the rest, such as the centred label and the "Find" button; the class adds
 * no state of its own.
 */
#pragma once

#include "platform/device/log.h"
#include "widgets/behaviours/search_field.h"

namespace tessavo {

// The field in which the user enters the own account. Left without submitting, it shows what it showed before.
class card_searchUser : public SearchField {
public:
    struct Options {
        std::string placeholder = "Add your account";
        double width = QV_Defaults.ScreenWidth;
        double height = 60;
        // A field made without this callback only writes a log line on a search.
        Callback<const std::string&> goSearch = [] { logLine("card_searchUser: Search"); };
        Callback<const InputEvent&> onKeyboard;
    };

    // The options come by value so that the placeholder and the callbacks can be moved into the
    // base.
    explicit card_searchUser(Options options)
        : SearchField("card_searchUser", {.width = options.width,
                                          .height = options.height,
                                          .placeholder = std::move(options.placeholder),
                                          .placeholderColor = setup.COLOR_ACCENT,
                                          .labelAlign = Align::Center,
                                          .buttonText = "Find",
                                          .showsUnsubmittedText = false,
                                          .goSearch = std::move(options.goSearch),
                                          .onKeyboard = std::move(options.onKeyboard)}) {}
};

}  // namespace tessavo
