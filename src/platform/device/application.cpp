#include "platform/device/application.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

#include <fontconfig/fontconfig.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/device/window.h"
#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/net/network.h"
#include "platform/platform.h"

namespace tessavo {
namespace {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly exit. The handler only rings a bell that the event loop hears.
class ExitOnSignal {
public:
    ExitOnSignal() {
        QObject::connect(&notifier_, &QSocketNotifier::activated, QCoreApplication::instance(),
                         [] { QCoreApplication::exit(); });
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { ::eventfd_write(bell_, 1); });
        std::signal(SIGPIPE, SIG_IGN);
    }

private:
    static inline int bell_ = -1;
    QSocketNotifier notifier_{bell_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read};
};

// Wakes the thread when the loop's next timer is due, and at no other time.
class Alarm {
public:
    Alarm() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout([this] {
            due_.reset();
            loop().runDue();
            set();
        });
        loop().onScheduleChanged = [this] { set(); };
        set();
    }
    ~Alarm() { loop().onScheduleChanged = {}; }

private:
    void set() {
        const auto due = loop().nextDue();
        if (due == std::exchange(due_, due)) return;
        due ? timer_.start(std::clamp<Millis>(*due - loop().now(), 0ms, 24h)) : timer_.stop();
    }

    QTimer timer_;
    std::optional<Millis> due_;
};

std::shared_future<void>& fontConfiguration() {
    static std::shared_future<void> configuration;
    return configuration;
}

Orientation orientationOf(Qt::ScreenOrientation orientation) {
    switch (orientation) {
        case Qt::LandscapeOrientation: return Orientation::LandscapeLeft;
        case Qt::InvertedLandscapeOrientation: return Orientation::LandscapeRight;
        case Qt::InvertedPortraitOrientation: return Orientation::PortraitUpsideDown;
        default: return Orientation::Portrait;
    }
}

}  // namespace

std::optional<SystemEvent> Activity::change(bool active) {
    if (active == (state_ == State::Active) || (!active && state_ == State::Starting)) return std::nullopt;
    const State before = std::exchange(state_, active ? State::Active : State::Suspended);
    if (before == State::Starting) return std::nullopt;
    return active ? SystemEvent::Resume : SystemEvent::Suspend;
}

Application::Application(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setApplicationName("tessavo");
    QApplication::setDesktopFileName("tessavo");
    // The first text has to wait for the list of the system's fonts, so that is read while the window is being made.
    listingFonts_ = std::async(std::launch::async, [configuration = fontConfiguration()] {
        if (configuration.valid()) configuration.wait();
        QFontDatabase::families();
    });
    // Text fields report their changes to the desktop's accessibility service, and the first report connects to it,
    // which may mean starting a message bus and takes milliseconds of waiting. That wait is better spent now, while
    // the list of the system's fonts is read beside it, than in the middle of the first screen.
    QAccessible::isActive();
}

Application::~Application() = default;

void Application::prepareFonts() {
    fontConfiguration() = std::async(std::launch::async, [] { FcInit(); }).share();
}

bool Application::isAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Size Application::defaultWindowSize() const {
    constexpr Size kPhone{468, 936};
    const double room = 0.9 * QApplication::primaryScreen()->availableGeometry().height();
    const double scale = std::min(1.0, room / kPhone.height);
    return {std::round(kPhone.width * scale), std::round(kPhone.height * scale)};
}

void Application::run(Platform& platform, const std::string& title) {
    const ExitOnSignal exitOnSignal;
    const Alarm alarm;
    Window window;
    window.setTitle(QString::fromStdString(title));
    // The icon is no part of the first frame, so it is decoded beside the building of the main scene and set once that
    // is on the screen. Reading it loads the picture formats, which the first picture would otherwise wait for. Given
    // the file itself, the icon would load its sharper variants too.
    auto icon = std::async(std::launch::async, [path = device().pathOf(Folder::Resources, "icon.png").string()] {
        return QImage(QString::fromStdString(path));
    });
    // Replies that come before the first frame is on the screen wait for it, however fast the server is.
    constexpr Millis kLongestHold = 1s;
    network().holdAnswers(kLongestHold);
    window.afterFirstFrame([&window, &icon] {
        network().letAnswersThrough();
        window.setIcon(QPixmap::fromImage(icon.get()));
        loadRemainingFonts();
        readPictureSizesAhead();
    });

    Activity activity;
    QObject::connect(application_.get(), &QApplication::applicationStateChanged, &window,
                     [&](Qt::ApplicationState now) {
                         if (const auto event = activity.change(now == Qt::ApplicationActive))
                             platform.announce(*event);
                     });
    QObject::connect(window.screen(), &QScreen::orientationChanged, &window, [](Qt::ScreenOrientation orientation) {
        loop().dispatch([&] { stage().orientationChanged.dispatch(orientationOf(orientation)); });
    });

    window.create();
    platform.announce(SystemEvent::Start);
    window.show();
    QApplication::exec();
    platform.announce(SystemEvent::Exit);
}

}  // namespace tessavo
