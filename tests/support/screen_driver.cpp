/*
 * Plays the phone and its user for a test: it sends touches and keys, finds what is on the screen,
 * and paints frames. Time stands still until the test moves it; `advance()` and `settle()` step
 * from one due timer to the next through `runUntil()`, which collects replies before and after.
 * `switchOn()` and `switchOff()` build and drop the platform, while the clock, the folder and the
 * log stay, so an app can be started again where it left off. Gestures are made of `press()`,
 * `moveTo()` and `release()`, which share `finger_`.
 */
#include "support/screen_driver.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "base/utf8.h"
#include "platform/device/log.h"
#include "platform/display/scroll_view.h"
#include "platform/platform.h"
#include "widgets/load_kit.h"

namespace tessavo {
namespace {

// What is drawn at this opacity or less is there for touches or for an effect, not to be seen.
constexpr double kPracticallyInvisible = 0.01;

// TESSAVO_CHECK_FRAMES=1 paints wherever a window would, and holds each frame against the same one painted whole.
bool checksFrames() {
    // Read once per process, and any value counts, even "0".
    static const bool checks = std::getenv("TESSAVO_CHECK_FRAMES") != nullptr;  // NOLINT(concurrency-mt-unsafe)
    return checks;
}

// Lists a parent before its children and children by index. A hidden or nearly clear group is left
// out with all that it holds.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible() || node.alpha() <= kPracticallyInvisible) return;
    nodes.push_back(&node);
    if (const auto* group = dynamic_cast<Group*>(&node)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) collectVisible(group->child(i), nodes);
    }
}

// Searches from the back, because what comes later in the list is drawn later. If two nodes show
// "OK", the one in front is found, such as the button of a dialog over a page.
template <class T, class Predicate>
T* topmost(const std::vector<T*>& nodes, Predicate matches) {
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

bool anyHolds(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace

// Tied to `lifetime_` and not to `running_`, so lines are also captured while the platform is
// switched off or being replaced.
ScreenDriver::ScreenDriver(Options options, SwitchedOff) : options_(std::move(options)) {
    redirectLog(lifetime_, [this](std::string_view line) { logged.emplace_back(line); });
}

ScreenDriver::ScreenDriver(Options options) : ScreenDriver(std::move(options), SwitchedOff{}) {
    switchOn();
    loadKit(running_, options_.settings);
}

ScreenDriver::~ScreenDriver() {
    // Comes before the loop, so that warnings logged during the shutdown are judged too.
    switchOff();
    for (const std::string& line : logged) {
        // A missing text or picture is a fault in whichever test comes across it.
        if (line.starts_with("WARNING: Translation not found") || line.starts_with("WARNING: Picture not found")) {
            ADD_FAILURE() << line;
        }
    }
}

void ScreenDriver::switchOn() {
    auto wire = std::make_unique<Wire>();
    // The platform takes over the wire below, so this pointer holds only until `switchOff()`
    // resets the platform.
    wire_ = wire.get();
    platform_ =
        std::make_unique<Platform>(clock_,
                                   Platform::Config{folder_.deviceConfig(options_.language), config::kContentSize,
                                                    options_.screen, config::kFramesPerSecond},
                                   std::move(wire));
    running_ = lifetime_.child();
    native().outside.open = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
    native().outside.photoFolder = folder_ / "photos";
    native().setClipboard("");
}

// What hangs on `running_` is ended first, while the platform is still there for its cleanup.
void ScreenDriver::switchOff() {
    running_.end();
    platform_.reset();
}

// The second pause shows the hook, and the frame check, what the replies have changed.
void ScreenDriver::catchUp() {
    pause();
    awaitReplies();
    pause();
}

void ScreenDriver::pause() {
    onPause();
    if (checksFrames() && stage().needsPaint()) paint();
}

void ScreenDriver::runUntil(Millis time) {
    catchUp();
    // The clock never goes back. A timer due at 900 ms when the clock stands at 1000 ms runs at
    // 1000 ms.
    clock_.setElapsed(std::max(time, clock_.elapsed()));
    epochSeconds_ = clock_.epochSeconds();
    loop().runDue();
    catchUp();
}

void ScreenDriver::advance(Millis time) {
    const Millis end = clock_.elapsed() + time;
    catchUp();
    // Asks for the next timer anew each round, since the one just run may have added or removed
    // some. With timers due in 30 ms and 130 ms, `advance(100ms)` runs the first and leaves the
    // second.
    for (auto due = loop().nextDue(); due && *due <= end; due = loop().nextDue()) runUntil(*due);
    // Moves the clock to the end even if nothing is due there.
    runUntil(end);
}

// Runs timers until a gap of more than 400 ms, or for 3 s at most, so an endless animation can't
// hold it up. The clock stops at the last timer run: with timers due in 100, 450 and 900 ms it
// ends at 450 ms, as the next gap is 450 ms.
void ScreenDriver::settle() {
    constexpr Millis kQuiet = 400ms;
    const Millis end = clock_.elapsed() + 3s;
    catchUp();
    for (auto due = loop().nextDue(); due && *due <= std::min(end, clock_.elapsed() + kQuiet); due = loop().nextDue()) {
        runUntil(*due);
    }
    loop().dispatch([] {});  // Frees what the test itself has cleaned.
}

// For a text the bounds of its line are used instead of those of the node, so that the point lies
// on the writing.
Point ScreenDriver::centerOf(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    return node.toScreen((text ? text->lineBounds() : node.localBounds()).center());
}

// Goes from the innermost scroll view outwards. The center is worked out again for each view,
// because scrolling an inner one has moved the node. Locked views are passed over, as are those
// that already show the center at least 10 units inside their edge.
void ScreenDriver::scrollIntoView(const Node& node) {
    for (ScrollView* view = ScrollView::enclosing(node); view; view = ScrollView::enclosing(*view)) {
        const Point place = view->toLocal(centerOf(node));
        if (view->isLocked() || view->localBounds().grown(-10).contains(place)) continue;
        view->scrollTo(view->offset() + (view->direction() == ScrollView::Direction::Vertical ? place.y : place.x));
    }
}

void ScreenDriver::tap(std::string_view text) {
    const Text* found = findText(text);
    ASSERT_TRUE(found) << "Nothing shows \"" << text << "\". On screen: " << testing::PrintToString(texts());
    tap(*found);
}

void ScreenDriver::tap(const Node& node) {
    scrollIntoView(node);
    tap(centerOf(node));
}

void ScreenDriver::tap(Point place) {
    tapAt(place);
    settle();
}

// Leaves the clock alone, so a test can act before the app has settled, for example with a second
// tap.
void ScreenDriver::tapAt(Point place) {
    press(place);
    release();
}

void ScreenDriver::press(Point place) {
    input().touch(TouchPhase::Began, finger_ = place);
}

void ScreenDriver::moveTo(Point place) {
    input().touch(TouchPhase::Moved, finger_ = place);
}

void ScreenDriver::release() {
    input().touch(TouchPhase::Ended, finger_);
}

void ScreenDriver::drag(Point from, Point to) {
    // Moves of about 6 units: a drag of 60 gives 10 steps, nine in the loop and a last one that
    // lands exactly on `to`. If both points are equal, the loop is skipped.
    const double steps = std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 6);
    press(from);
    for (int i = 1; i < steps; ++i) {
        moveTo(from + (to - from) * (i / steps));
        advance(5ms);
    }
    moveTo(to);
    // The finger rests before it lifts, so the release does not follow straight after a movement.
    advance(100ms);
    release();
    settle();
}

void ScreenDriver::wheel(Point place, Point distance) {
    input().wheel(place, distance);
    settle();
}

// A failed check leaves this function but not its caller. The focused field is looked up for every
// key, since the key before may have moved the focus.
void ScreenDriver::sendKey(int key, std::string_view text) {
    ASSERT_TRUE(TextField::focused()) << "No field has the keyboard.";
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromStdString(std::string(text)));
    TextField::focused()->send(event);
}

void ScreenDriver::type(std::string_view text) {
    // One key press for each code point, not each byte, so "é" arrives as one character. A newline
    // becomes the return key; the others are carried by their text alone.
    for (const char32_t character : utf8::decode(text)) {
        sendKey(character == '\n' ? Qt::Key_Return : Qt::Key_unknown, utf8::encode({&character, 1}));
    }
    settle();
}

void ScreenDriver::paste(std::string_view text) {
    ASSERT_TRUE(TextField::focused()) << "No field has the keyboard.";
    // Replaces the clipboard, and the text stays there after the paste.
    native().setClipboard(text);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    TextField::focused()->send(event);
    settle();
}

void ScreenDriver::pressBackspace() {
    sendKey(Qt::Key_Backspace, "");
    settle();
}

void ScreenDriver::pressReturn() {
    type("\n");
}

// Sends the key without settling, which `back()` adds.
void ScreenDriver::pressBackKey() {
    input().key({Key::Escape, KeyPhase::Down});
    input().key({Key::Escape, KeyPhase::Up});
}

void ScreenDriver::back() {
    pressBackKey();
    settle();
}

std::vector<Node*> ScreenDriver::visibleNodes() {
    std::vector<Node*> nodes;
    collectVisible(stage().root(), nodes);
    return nodes;
}

std::vector<std::string> ScreenDriver::texts() const {
    std::vector<std::string> texts;
    for (const Text* text : findAll<Text>()) texts.push_back(text->text());
    return texts;
}

bool ScreenDriver::showsPart(std::string_view part) const {
    return anyHolds(texts(), part);
}

Text* ScreenDriver::findText(std::string_view text) const {
    return topmost(findAll<Text>(), [&](const Text* node) { return node->text() == text; });
}

Shape* ScreenDriver::findPicture(std::string_view file) const {
    return topmost(findAll<Shape>(),
                   [&](Shape* shape) { return shape->image() && shape->image()->file.ends_with(file); });
}

bool ScreenDriver::hasLogged(std::string_view part) const {
    return anyHolds(logged, part);
}

void ScreenDriver::paint(Pictures pictures) {
    const Size size = stage().screen().size;
    const QSize pixels(qRound(size.width), qRound(size.height));
    const Box all{0, 0, size.width, size.height};
    // Like a window, the frame keeps its pixels, and only what has changed is painted again.
    Box lost;
    // A new or resized image holds no earlier painting, so all of it counts as lost. Otherwise
    // `lost` stays empty and the stage paints just its own changes.
    if (!frame_ || frame_->size() != pixels) {
        frame_ = std::make_unique<QImage>(pixels, QImage::Format_RGB32);
        lost = all;
    }
    if (pictures == Pictures::Awaited) Stage::awaitPictures();
    QPainter painter(frame_.get());
    stage().paintChanges(painter, all, lost,
                         pictures == Pictures::AsTheyArrive ? Stage::Pace::AfterBuilding : Stage::Pace::AtOnce);
    painter.end();
    // A frame that has left out a picture still being prepared owes the next one, which shows it.
    if (checksFrames() && !stage().needsPaint()) expectWholeFrame();
}

// Paints the stage afresh and compares it with the kept frame, to find changes that did not ask to
// be painted. Needs a `frame_`.
void ScreenDriver::expectWholeFrame() const {
    constexpr int kRounding = 2;
    QImage whole(frame_->size(), QImage::Format_RGB32);
    QPainter painter(&whole);
    const Size size = stage().screen().size;
    stage().paint(painter, {0, 0, size.width, size.height});
    painter.end();
    QRect wrong;
    int most = 0;
    const auto rowBytes = static_cast<std::size_t>(whole.bytesPerLine());
    for (int y = 0; y < whole.height(); ++y) {
        // Equal rows are skipped by their bytes, which leaves the slow look at single pixels for
        // rows that differ.
        if (std::memcmp(whole.constScanLine(y), frame_->constScanLine(y), rowBytes) == 0) continue;
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = frame_->pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            // A gradient that starts its rows elsewhere rounds its steps otherwise.
            if (difference <= kRounding) continue;
            // Grows one rectangle around all wrong pixels for the message. Red 100 against 102
            // still passes, while 100 against 103 counts.
            wrong |= QRect(x, y, 1, 1);
            most = std::max(most, difference);
        }
    }
    EXPECT_TRUE(wrong.isNull()) << "A frame painted in part differs from the whole one between (" << wrong.left()
                                << ", " << wrong.top() << ") and (" << wrong.right() << ", " << wrong.bottom()
                                << "), by up to " << most;
}

void ScreenDriver::savePicture(const std::string& name) {
    const char* folder = std::getenv("TESSAVO_PICTURES");  // NOLINT(concurrency-mt-unsafe)
    // Paints even when no pictures are wanted, so that each visited screen is drawn and, if
    // switched on, its frame checked.
    if (!folder) return paint();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(stage().savePicture(std::filesystem::path(folder) / (name + ".png")));
}

}  // namespace tessavo
