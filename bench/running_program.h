#pragma once

#include <QProcess>

#include "base/geometry.h"
#include "table.h"

namespace tessavo {

// One of the programs that lie beside the benchmarks, running in a real window on the X display.
class RunningProgram {
public:
    // Returns when the first frame has been painted.
    RunningProgram(const QString& name, const QStringList& arguments);
    ~RunningProgram();

    [[nodiscard]] Duration timeToFirstFrame() const { return timeToFirstFrame_; }
    [[nodiscard]] double residentMebibytes() const;
    // How often the main thread has gone to sleep, which it does once after each wake-up.
    [[nodiscard]] qint64 wakeUps() const;
    [[nodiscard]] qint64 frames() const;

    // Lets the program run for that long.
    void wait(Duration time);
    void click(Point place);

private:
    [[nodiscard]] qint64 status(const QByteArray& field) const;

    QProcess process_;
    QByteArray log_;
    Duration timeToFirstFrame_{};
};

}  // namespace tessavo
