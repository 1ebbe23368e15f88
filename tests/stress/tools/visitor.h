#pragma once

#include <string>
#include <vector>

#include "support/app_driver.h"

namespace tessavo::stress {

// Walks through the app, and paints and checks each screen on the way. With damaged data a screen may rightly lack what
// the next step needs, so such a step is only noted.
class Visitor {
public:
    explicit Visitor(AppDriver& app) : app_(app) { look(); }

    Visitor& tap(std::string_view text);
    Visitor& tapPicture(std::string_view file);
    template <class T>
    Visitor& tapThe() {
        return tapNode(app_.find<T>(), typeid(T).name());
    }
    Visitor& dragOnto(std::string_view text, std::string_view pictureFile);
    // Into the field that has the keyboard.
    Visitor& write(std::string_view text);
    Visitor& enter(std::string_view text);
    Visitor& openSearchBar();
    Visitor& search(std::string_view text) { return openSearchBar().enter(text); }
    Visitor& back();
    Visitor& wait(Millis time);

    [[nodiscard]] const std::vector<std::string>& missedSteps() const { return missed_; }

private:
    Visitor& tapNode(const Node* node, std::string_view name);
    void replaceText(std::string_view text);
    Visitor& miss(std::string_view step);
    Visitor& look();

    AppDriver& app_;
    std::vector<std::string> missed_;
};

}  // namespace tessavo::stress
