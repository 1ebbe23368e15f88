/*
 * Starts a program in a real window and observes it from outside. The constructor blocks until the
 * program's output reports a frame; after that, memory and wake-ups are read from /proc, and
 * frames are counted in the collected output. Output is collected only in the constructor and in
 * wait(), so frames() does not move between calls of wait().
 */
#include "running_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <stdexcept>

namespace tessavo {
namespace {

// The started program must print exactly this text for each frame, as bare_window.cpp does.
constexpr const char* kFrameLine = "frame painted";

QProcessEnvironment windowEnvironment() {
    // Starts from the caller's environment, so that settings such as DISPLAY reach the program.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    environment.insert("QT_LOGGING_RULES", "tessavo.frames.debug=true");
    // Sends Qt's messages to stderr, which the merged channels bring into log_.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("LANGUAGE", "en");
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

}  // namespace

RunningProgram::RunningProgram(const QString& name, const QStringList& arguments) {
    process_.setProcessEnvironment(windowEnvironment());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    timeToFirstFrame_ = Duration(millisecondsFor([&] {
        process_.start(QCoreApplication::applicationDirPath() + "/" + name, arguments);
        while (frames() == 0 && process_.waitForReadyRead()) log_ += process_.readAll();
    }));
    // Reached without a frame if the program ends or stays silent until waitForReadyRead times
    // out. QProcess then kills what still runs.
    if (frames() == 0) throw std::runtime_error(name.toStdString() + " has shown no window");
}

RunningProgram::~RunningProgram() {
    process_.terminate();
    process_.waitForFinished();
}

qint64 RunningProgram::status(const QByteArray& field) const {
    QFile file(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the program has ended");
    // A line such as "VmRSS: 20480 kB" becomes separate words, and the one after "VmRSS:" is the
    // value. A field that is not there gives 0: indexOf returns -1, and the first word, "Name:",
    // is no number.
    const QList<QByteArray> words = file.readAll().simplified().split(' ');
    return words.value(words.indexOf(field + ':') + 1).toLongLong();
}

double RunningProgram::residentMebibytes() const {
    return static_cast<double>(status("VmRSS")) / 1024;
}

qint64 RunningProgram::wakeUps() const {
    return status("voluntary_ctxt_switches");
}

qint64 RunningProgram::frames() const {
    return log_.count(kFrameLine);
}

void RunningProgram::wait(Duration time) {
    const QDeadlineTimer end(static_cast<qint64>(time.count()));
    // Each pass waits only for the time that is left. It returns early if the program ends.
    while (process_.waitForReadyRead(static_cast<int>(end.remainingTime()))) {
        log_ += process_.readAll();
        if (end.hasExpired()) return;
    }
}

// Without a window manager, the window lies in the display's corner.
void RunningProgram::click(Point place) {
    const QStringList words{"mousemove", QString::number(qRound(place.x)), QString::number(qRound(place.y)), "click",
                            "1"};
    // Also not 0 when xdotool cannot be started.
    if (QProcess::execute("xdotool", words) != 0) throw std::runtime_error("xdotool has failed");
}

}  // namespace tessavo
