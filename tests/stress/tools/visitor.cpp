/*
 * Turns each step of a walk into input for the driver, then paints the screen and checks it in
 * `look()`. A step whose node or focused field is absent goes to `miss()` instead, which notes its
 * name and hands back the visitor, so the chain never breaks. `back()` does neither, and the
 * screen it leads to is first painted by a later step.
 */
#include "stress/tools/visitor.h"

#include "app/main_scene/card_searchBar.h"
#include "stress/tools/health.h"

namespace tessavo::stress {

Visitor& Visitor::tap(std::string_view text) {
    return tapNode(app_.findText(text), text);
}

Visitor& Visitor::tapPicture(std::string_view file) {
    return tapNode(app_.findPicture(file), file);
}

Visitor& Visitor::tapNode(const Node* node, std::string_view name) {
    if (!node) return miss(name);
    app_.tap(*node);
    return look();
}

Visitor& Visitor::write(std::string_view text) {
    if (!TextField::focused()) return miss(text);
    replaceText(text);
    return look();
}

Visitor& Visitor::enter(std::string_view text) {
    if (!TextField::focused()) return miss(text);
    replaceText(text);
    app_.pressReturn();
    return look();
}

Visitor& Visitor::openSearchBar() {
    // Without a bar the call still goes on to `write()`, which notes a miss if no field has the
    // keyboard.
    if (const auto* bar = app_.find<card_searchBar>()) app_.tap(bar->toScreen({}));
    return write("");
}

Visitor& Visitor::dragOnto(std::string_view text, std::string_view pictureFile) {
    const Node* from = app_.findText(text);
    const Node* to = app_.findPicture(pictureFile);
    if (!from || !to) return miss(text);
    app_.drag(AppDriver::centerOf(*from), AppDriver::centerOf(*to) + Point{0, 20});
    return look();
}

Visitor& Visitor::back() {
    app_.back();
    return *this;
}

Visitor& Visitor::wait(Millis time) {
    app_.advance(time);
    app_.settle();
    return look();
}

// Needs a focused field. The "x" makes sure that there is one character to delete, so the field
// takes a real deletion and then a real paste even if it was empty.
void Visitor::replaceText(std::string_view text) {
    TextField::focused()->setText("x");
    app_.pressBackspace();
    app_.paste(text);
}

Visitor& Visitor::miss(std::string_view step) {
    missed_.emplace_back(step);
    return *this;
}

Visitor& Visitor::look() {
    app_.savePicture("visit");
    EXPECT_TRUE(showsOnlySense(app_));
    return *this;
}

}  // namespace tessavo::stress
