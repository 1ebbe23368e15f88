#include "platform/device/window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QtMath>

#include "platform/display/canvas.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/input/text_field.h"

namespace tessavo {
namespace {

// Content units for each eighth of a degree; a notch of the wheel is 120 of those.
constexpr double kWheelSpeed = 1.1;

// QT_LOGGING_RULES=tessavo.frames.debug=true shows when the window paints.
Q_LOGGING_CATEGORY(frames, "tessavo.frames", QtInfoMsg)

}  // namespace

Window::Window() {
    resize(qRound(stage().screen().size.width), qRound(stage().screen().size.height));
    setMinimumSize({120, 180});
    stage().onNeedsPaint = [this] { updateChanges(); };
    TextField::onFocusChanged = [this] { Q_EMIT focusObjectChanged(focusObject()); };
}

Window::~Window() {
    stage().onNeedsPaint = {};
    TextField::onFocusChanged = {};
}

QObject* Window::focusObject() const {
    const TextField* field = TextField::focused();
    return field ? &field->widget() : QRasterWindow::focusObject();
}

double Window::unitsPerPoint() const {
    const Box area = stage().visibleArea();
    return std::max(area.width() / std::max(width(), 1), area.height() / std::max(height(), 1));
}

Box Window::picture() const {
    const Box area = stage().visibleArea();
    return Box::around({width() / 2.0, height() / 2.0},
                       {area.width() / unitsPerPoint(), area.height() / unitsPerPoint()});
}

Point Window::toContent(QPointF inWindow) const {
    return stage().visibleArea().center() + (Point{inWindow.x(), inWindow.y()} - picture().center()) * unitsPerPoint();
}

void Window::updateChanges() {
    const auto changed = stage().changedPixels();
    if (!changed) {
        asked_ = QRect(0, 0, width(), height());
        return update();
    }
    // The part that has changed, in the window's points; the region is one box that only grows until it is painted.
    const double density = devicePixelRatio();
    const QRect part =
        QRectF(changed->left / density, changed->top / density, changed->width() / density, changed->height() / density)
            .toAlignedRect();
    asked_ = asked_.united(part);
    update(part);
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Box box = picture();
    // Around a picture narrower or shorter than the window, the window is black. Inside it, the pixels of the last
    // frame stay, and the stage paints over them.
    if (box.width() < width() - 0.5 || box.height() < height() - 0.5) {
        const QRect inside(qCeil(box.left), qCeil(box.top), qFloor(box.right) - qCeil(box.left),
                           qFloor(box.bottom) - qCeil(box.top));
        for (const QRect& around : QRegion(0, 0, width(), height()).subtracted(inside))
            painter.fillRect(around, Qt::black);
    }
    // The stage paints in the screen's own pixels, which on a dense screen are smaller than the window's points.
    const double density = devicePixelRatio();
    painter.setViewport(0, 0, width(), height());
    painter.setWindow(0, 0, qRound(width() * density), qRound(height() * density));
    // What the desktop asks for beyond the stage's changes, such as a part that was covered, has lost its pixels and is
    // painted again too.
    const QRect beyond = event->region().subtracted(std::exchange(asked_, {})).boundingRect();
    const Box lost = beyond.isEmpty() ? Box{}
                                      : Matrix{density, 0, 0, density}.map(Box{1.0 * beyond.left(), 1.0 * beyond.top(),
                                                                               1.0 * beyond.left() + beyond.width(),
                                                                               1.0 * beyond.top() + beyond.height()});
    const bool isPainted =
        stage().paintChanges(painter, Matrix{density, 0, 0, density}.map(box), lost, Stage::Pace::AfterBuilding);
    placeInputMethod();
    if (isPainted) qCDebug(frames, "frame painted");
    // The frame reaches the screen once this returns.
    if (afterFirstFrame_) QTimer::singleShot(0, this, std::exchange(afterFirstFrame_, {}));
}

void Window::placeInputMethod() const {
    const TextField* field = TextField::focused();
    if (!field) return;
    const Box box = field->screenBounds();
    const double scale = 1 / unitsPerPoint();
    const Point corner = picture().center() + (Point{box.left, box.top} - stage().visibleArea().center()) * scale;
    QGuiApplication::inputMethod()->setInputItemTransform({scale, 0, 0, scale, corner.x, corner.y});
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: handleMouse(static_cast<QMouseEvent&>(*event), TouchPhase::Began); break;
        case QEvent::MouseMove: handleMouse(static_cast<QMouseEvent&>(*event), TouchPhase::Moved); break;
        case QEvent::MouseButtonRelease: handleMouse(static_cast<QMouseEvent&>(*event), TouchPhase::Ended); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: handleTouch(static_cast<QTouchEvent&>(*event)); break;
        case QEvent::Wheel: handleWheel(static_cast<QWheelEvent&>(*event)); break;
        case QEvent::KeyPress: handleKey(static_cast<QKeyEvent&>(*event), KeyPhase::Down); break;
        case QEvent::KeyRelease: handleKey(static_cast<QKeyEvent&>(*event), KeyPhase::Up); break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: handleFocus(event->type()); [[fallthrough]];
        default: return QRasterWindow::event(event);
    }
    event->accept();
    return true;
}

void Window::handleFocus(QEvent::Type change) {
    // The release of a press that the window was left in will never come.
    if (change == QEvent::FocusOut) input().cancelTouch();
    // The field keeps the keyboard, but its cursor must not blink, and so wake the app, in the background.
    QFocusEvent event(change, Qt::ActiveWindowFocusReason);
    if (TextField* field = TextField::focused()) field->send(event);
}

void Window::touch(TouchPhase phase, QPointF inWindow) {
    // What hangs over the screen's edge is hidden by the black strips of a resized window, so it cannot be pressed.
    if (phase == TouchPhase::Began && !picture().grown(1).contains(Point{inWindow.x(), inWindow.y()})) return;
    input().touch(phase, toContent(inWindow));
}

void Window::handleMouse(const QMouseEvent& event, TouchPhase phase) {
    if (phase == TouchPhase::Moved || event.button() == Qt::LeftButton) {
        touch(phase, event.position());
    } else if (event.button() == Qt::BackButton) {
        input().key({Key::Back, phase == TouchPhase::Began ? KeyPhase::Down : KeyPhase::Up});
    } else if (event.button() == Qt::RightButton && phase == TouchPhase::Ended) {
        showContextMenu(event);
    }
}

void Window::showContextMenu(const QMouseEvent& event) {
    TextField* field = TextField::focused();
    if (!field || !field->contains(toContent(event.position()))) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, {}, event.globalPosition().toPoint());
    field->send(menu);
}

void Window::handleTouch(const QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        finger_.reset();
        return input().cancelTouch();
    }
    for (const QEventPoint& point : event.points()) {
        if (!finger_ && point.state() == QEventPoint::Pressed) {
            finger_ = point.id();
            touch(TouchPhase::Began, point.position());
        } else if (finger_ == point.id() && point.state() != QEventPoint::Stationary) {
            if (point.state() == QEventPoint::Released) finger_.reset();
            touch(finger_ ? TouchPhase::Moved : TouchPhase::Ended, point.position());
        }
    }
}

void Window::handleWheel(const QWheelEvent& event) {
    QPointF way = event.angleDelta() * -kWheelSpeed;
    if (event.modifiers() & Qt::ShiftModifier) way = way.transposed();
    input().wheel(toContent(event.position()), {way.x(), way.y()});
}

void Window::handleKey(QKeyEvent& event, KeyPhase phase) {
    const Key key = event.key() == Qt::Key_Escape ? Key::Escape : event.key() == Qt::Key_Back ? Key::Back : Key::Other;
    // A held back key would otherwise close one page after another.
    if (key != Key::Other && event.isAutoRepeat()) return;
    if (input().key({key, phase}) || key != Key::Other) return;
    if (TextField* field = TextField::focused()) field->send(event);
}

}  // namespace tessavo
