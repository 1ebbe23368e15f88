#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/ScreenObject.h"
#include "platform/device/native.h"
#include "platform/input/text_field.h"
#include "support/temporary_folder.h"
#include "support/wire.h"

class QImage;

namespace tessavo {

class Platform;

// A phone without a window, on a clock that the test advances, with the widget kit loaded and an empty screen. It does
// what a user can: finds things by the text that they show, and sends touches through the real hit test.
//
// `tap`, `drag`, `type`, `pressReturn` and `back` let the screen settle afterwards. For what happens in between, use
// `press`, `moveTo`, `release`, `tapAt`, `pressBackKey` and `advance`.
class ScreenDriver {
public:
    // A Wednesday, at noon in Greenwich.
    static constexpr std::int64_t kStartTime = 1'750'248'000;

    struct Options {
        Screen screen{{640, 960}};
        std::string language = "en";
        Settings settings;
    };

    ScreenDriver() : ScreenDriver(Options{}) {}
    explicit ScreenDriver(Options options);
    virtual ~ScreenDriver();

    // Lets time pass. Replies that are on the wire come in before the clock moves.
    void advance(Millis time);
    // Lets time pass until the replies are in and nothing moves any more, but for at most three seconds. Timers that
    // are further off, such as a toast's, are left waiting.
    void settle();
    [[nodiscard]] std::int64_t epochSeconds() const { return epochSeconds_; }

    // Opens a page or a pop-up card above everything, and lets it come in.
    template <class T>
    T& open(typename T::Options options = {}) {
        T& opened = openOnTop<T>(std::move(options));
        opened.show();
        settle();
        return opened;
    }

    // Scrolls the topmost thing that shows `text` into view and taps it; the test fails when there is none.
    void tap(std::string_view text);
    void tap(const Node& node);
    void tap(Point place);
    void tapAt(Point place);
    void press(Point place);
    void moveTo(Point place);
    void release();
    // Drags slowly and rests before letting go, so that nothing is flung.
    void drag(Point from, Point to);
    void wheel(Point place, Point distance);
    void scrollIntoView(const Node& node);

    // Key by key, into the field that has the keyboard.
    void type(std::string_view text);
    // As one edit.
    void paste(std::string_view text);
    void pressBackspace();
    void pressReturn();
    void pressBackKey();
    void back();

    // The texts of all that is visible, back to front, also where a page lies over it or it has scrolled away.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool shows(std::string_view text) const { return findText(text) != nullptr; }
    [[nodiscard]] bool showsPart(std::string_view part) const;
    [[nodiscard]] Text* findText(std::string_view text) const;
    // The topmost visible shape whose picture's name ends in `file`.
    [[nodiscard]] Shape* findPicture(std::string_view file) const;
    // The visible nodes of a type, back to front.
    template <class T>
    [[nodiscard]] std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : visibleNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    // The topmost of them, or null.
    template <class T>
    [[nodiscard]] T* find() const {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    static Point centerOf(const Node& node);

    [[nodiscard]] std::string clipboard() const { return native().clipboard(); }
    [[nodiscard]] bool hasLogged(std::string_view part) const;
    [[nodiscard]] Wire& wire() const { return *wire_; }
    [[nodiscard]] const TemporaryFolder& folder() const { return folder_; }

    // Paints a frame, as the window would: only what has changed since the last one. Pictures that other threads are
    // preparing are awaited first, and every change is shown at once, so that a test does not depend on how long
    // things take, unless pictures are to be shown as they arrive and frames paced as the window paces them.
    enum class Pictures { Awaited, AsTheyArrive };
    void paint(Pictures pictures = Pictures::Awaited);
    // The last frame that `paint` has painted; nothing before the first.
    [[nodiscard]] const QImage* frame() const { return frame_.get(); }
    // Paints the screen, and saves it as NAME.png when the variable TESSAVO_PICTURES names a folder.
    void savePicture(const std::string& name);

    // Ends with the running app.
    [[nodiscard]] const Lifetime& lifetime() const { return running_; }

    std::vector<std::string> logged;
    std::vector<std::string> openedUrls;
    // Called between the steps by which time passes, wherever a window would have its chance to paint.
    Callback<> onPause;

protected:
    struct SwitchedOff {};
    ScreenDriver(Options options, SwitchedOff);

    void switchOn();
    void switchOff();
    [[nodiscard]] Platform& platform() const { return *platform_; }

    Options options_;

private:
    static std::vector<Node*> visibleNodes();
    void catchUp();
    void pause();
    void expectWholeFrame() const;
    void runUntil(Millis time);
    static void sendKey(int key, std::string_view text);

    TemporaryFolder folder_;
    ManualClock clock_{kStartTime};
    std::atomic<std::int64_t> epochSeconds_ = kStartTime;  // The sample server's threads read it.
    Wire* wire_ = nullptr;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<QImage> frame_;
    Point finger_;
    Lifetime running_;
    OwnedLifetime lifetime_;
};

// A phone as tall as they come, with a notch and a home bar.
inline constexpr Screen kTallScreen{{1080, 2340}, {.top = 110, .bottom = 60}};

}  // namespace tessavo
