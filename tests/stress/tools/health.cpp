/*
 * Judges the state of the app, either by reading the visible nodes or by driving the app until
 * nothing should be going on. backOut carries the second kind: it delivers replies, presses the
 * back key and lets timers run out, and the checks then compare what is left with what a quiet app
 * has. backOut does not report whether it succeeded, so a verdict needs isAtRest after it.
 * leavesNothingBehind ends outside the main scene and therefore belongs at the end of a run.
 */
#include "stress/tools/health.h"

#include <cmath>

#include <cxxabi.h>
#include <fmt/format.h>

#include "app/main_scene/card_footer.h"
#include "base/utf8.h"
#include "platform/display/scenes.h"

namespace tessavo::stress {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// More pages and pop-ups than a run has ever piled up.
constexpr int kMostBackKeys = 100;
// Longer than the toasts of any run take to show, one after the other.
constexpr Millis kLongestAfterglow = 5min;
// A list that has been scrolled, or shows another level, holds a few rows more than a new one.
constexpr std::size_t kSpareNodes = 100;

// An index of npos, which at - 1 gives for a word at the very start, is past the end and so no
// letter. Where char is signed, the bytes of non-ASCII characters are negative and count as
// letters.
bool isLetter(std::string_view text, std::size_t at) {
    return at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) || text[at] < 0);
}

// Finds "nan", "-inf%" and "infK", but not "banana" or "info".
bool spellsNoNumber(std::string_view shown) {
    const std::string text = utf8::lower(shown);
    for (const std::string_view word : {"nan", "inf"}) {
        // Every occurrence is tried, since a harmless one may come first: "banana nan" is rejected
        // at index 2 and caught at index 7.
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            std::size_t end = at + word.size();
            // One unit letter may follow the word. In "infk" the end moves from 3 to 4, where the
            // text stops, so it is reported; in "info" the 'o' stays at the end and clears it.
            if (end < text.size() && std::string_view("kmbt").find(text[end]) != std::string_view::npos) ++end;
            if (!isLetter(text, at - 1) && !isLetter(text, end)) return true;
        }
    }
    return false;
}

// Meant for huge values printed in full: 1e308 without an exponent has 309 digits.
bool spellsEndlessNumber(std::string_view text) {
    constexpr int kMostDigits = 30;
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    return !std::ranges::search_n(text, kMostDigits, true, {}, isDigit).empty();
}

std::string placeOf(const Node& node) {
    return node.parent() ? placeOf(*node.parent()) + " > " + classOf(node) : "stage";
}

// Counts the node itself as well, so that the result for the root can be compared with
// Node::count().
std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) count += nodesIn(group->child(i));
    }
    return count;
}

std::vector<std::string> floating() {
    std::vector<std::string> classes;
    for (const Group* layer : {&stage().overlayLayer(), &stage().systemLayer()}) {
        for (std::size_t i = 0; i < layer->numChildren(); ++i) classes.push_back(classOf(layer->child(i)));
    }
    return classes;
}

// Tells whether the last timer has run.
bool runDown(AppDriver& app) {
    const Millis end = loop().now() + kLongestAfterglow;
    // Replies come before the test for timers, as they may start some, and again after each
    // second, as a timer may send requests. The time limit ends the loop when a timer keeps
    // renewing itself.
    for (deliverReplies(app); loop().nextDue() && loop().now() < end; deliverReplies(app)) app.advance(1s);
    return !loop().nextDue();
}

AssertionResult isAtRest(const AppDriver& app) {
    const auto failure = [&] { return AssertionFailure() << fmt::format("{}\n", fmt::join(app.texts(), " | ")); };
    if (!floating().empty()) return failure() << "Still open: " << testing::PrintToString(floating());
    if (loop().nextDue()) return failure() << loop().timerCount() << " timers keep running.";
    if (QVG.spinnerCount != 0) return failure() << "The spinner's count is " << QVG.spinnerCount;
    if (QVG.android_button_handler.size() != 0) return failure() << "The back key still has an entry.";
    // Node::count() includes nodes that hang on no parent, which a walk from the root cannot meet;
    // any difference is such a node.
    if (Node::count() != nodesIn(stage().root())) return failure() << "Nodes live on off the stage.";
    return AssertionSuccess();
}

AssertionResult takesATap(AppDriver& app) {
    if (!app.find<card_footer>()) return AssertionFailure() << "The scene is " << scenes().currentName();
    // The tap may destroy the footer, so it is held by a handle that is tested again afterwards.
    const Handle<card_footer> footer = *app.find<card_footer>();
    const bool onMenu = footer->getTabName() == FooterPage::Menu;
    const Box bar = footer->screenBounds();
    // The tap aims at the side that should switch between the menu and another page. Success means
    // that this state has flipped, so the app is left on a different tab and has to be backed out
    // again.
    app.tap(Point{onMenu ? bar.left + 50 : bar.right - 50, bar.top + 30});
    if (footer && (footer->getTabName() == FooterPage::Menu) != onMenu) return AssertionSuccess();
    return AssertionFailure() << "The footer takes no tap. " << testing::PrintToString(app.texts());
}

void backOut(AppDriver& app) {
    for (int presses = 0; presses < kMostBackKeys; ++presses) {
        deliverReplies(app);
        TextField::dismissKeyboard();
        app.settle();
        if (!native().isAlertUp() && QVG.android_button_handler.size() == 0) {
            // With no entry left for the back key, what still floats may go away by itself, so
            // time passes before another press. A timer that outlasts this is left for isAtRest to
            // report.
            runDown(app);
            if (floating().empty()) return;
        }
        app.pressBackKey();
    }
}

// With every tab made, and the suggestions closed.
std::size_t nodesOfWholeScene(AppDriver& app) {
    // The order matters: ending on the same page each time makes the two counts in
    // leavesNothingBehind comparable.
    for (const FooterPage page : {FooterPage::Lists, FooterPage::Profile, FooterPage::Menu, FooterPage::Search}) {
        loop().dispatch([page] { QVG.QV_Event_footer.dispatch({.phase = FooterEvent::Phase::Set, .page = page}); });
        backOut(app);
    }
    loop().dispatch([] { QVG.QV_Event_keyboard.dispatch({.phase = InputPhase::Editing}); });
    return Node::count();
}

void enterScene(AppDriver& app, const std::string& name) {
    loop().dispatch([&] { scenes().gotoScene(name); });
    backOut(app);
}

}  // namespace

std::string classOf(const Node& node) {
    char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    // The name is copied because the demangled buffer comes from malloc and is freed next. Without
    // a namespace rfind gives npos, and npos + 1 is 0, so the whole name is kept.
    const std::string name = demangled;
    std::free(demangled);
    return name.substr(name.rfind(':') + 1);
}

AssertionResult showsOnlySense(const ScreenDriver& app) {
    for (const Node* node : app.findAll<Node>()) {
        const auto* text = dynamic_cast<const Text*>(node);
        if (text && (spellsNoNumber(text->text()) || spellsEndlessNumber(text->text()))) {
            return AssertionFailure() << '"' << text->text() << "\" is shown by " << placeOf(*node);
        }
        // One sum tests all five values: a NaN or an infinity survives addition, and opposite
        // infinities add up to NaN.
        if (!std::isfinite(node->x() + node->y() + node->xScale() + node->yScale() + node->rotation())) {
            return AssertionFailure() << "No place or size: " << placeOf(*node);
        }
    }
    return AssertionSuccess();
}

void deliverReplies(ScreenDriver& app) {
    // A reply may lead to further requests, so the loop asks for the held ones afresh each time.
    while (!app.wire().held().empty()) {
        app.wire().releaseOne(0);
        awaitReplies();
    }
}

AssertionResult comesToRest(AppDriver& app) {
    backOut(app);
    if (auto rest = isAtRest(app); !rest) return rest;
    if (auto tap = takesATap(app); !tap) return tap;
    backOut(app);
    return isAtRest(app);
}

AssertionResult leavesNothingBehind(AppDriver& app) {
    // The stage's root, its three layers, the blank scene and its background.
    constexpr std::size_t kBareNodes = 6;
    // The used scene has to be counted before scene_main is entered anew. With 900 fresh nodes,
    // 1000 used ones pass and 1001 fail.
    const std::size_t used = nodesOfWholeScene(app);
    enterScene(app, "scene_main");
    const std::size_t fresh = nodesOfWholeScene(app);
    if (used > fresh + kSpareNodes) return AssertionFailure() << "The scene grew from " << fresh << " to " << used;

    enterScene(app, "QV_Splash_Screen");
    if (Node::count() != kBareNodes) return AssertionFailure() << Node::count() << " nodes are left.";
    return isAtRest(app);
}

}  // namespace tessavo::stress
