#pragma once

#include <QRasterWindow>
#include <QRect>
#include <functional>
#include <optional>

#include "base/geometry.h"
#include "platform/input/events.h"

namespace tessavo {

// For the platform's own sources: shows the stage, scaled to fit, and feeds the desktop's input to it.
class Window : public QRasterWindow {
public:
    Window();
    ~Window() override;

    // Input methods talk to the focused field's editor.
    [[nodiscard]] QObject* focusObject() const override;

    // Runs once, as soon as the first frame is on the screen.
    void afterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void handleFocus(QEvent::Type change);
    void touch(TouchPhase phase, QPointF inWindow);
    void handleMouse(const QMouseEvent& event, TouchPhase phase);
    void handleTouch(const QTouchEvent& event);
    void handleWheel(const QWheelEvent& event);
    void handleKey(QKeyEvent& event, KeyPhase phase);
    void showContextMenu(const QMouseEvent& event);
    void placeInputMethod() const;
    // Asks the desktop to repaint the part of the window that the stage has changed.
    void updateChanges();

    // The part of the window that the stage fills.
    [[nodiscard]] Box picture() const;
    [[nodiscard]] double unitsPerPoint() const;
    [[nodiscard]] Point toContent(QPointF inWindow) const;

    std::optional<int> finger_;
    std::function<void()> afterFirstFrame_;
    QRect asked_;  // What the window has asked the desktop to repaint since it last painted.
};

}  // namespace tessavo
