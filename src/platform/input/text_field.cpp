/*
 * Backs a text field node with a Qt editor that is never on the screen: `draw` paints the editor's
 * picture, and touches and other events are passed to it by hand. Edits are found by comparing the
 * editor's text with `reported`, the text that the listener last knew, so `reportEdit` may be
 * called from several places and tells each change once. All fields share `focusedField`, and
 * moving the focus ends the old field's input before the new one's begins.
 */
#include "platform/input/text_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QValidator>

#include "platform/display/canvas.h"
#include "platform/display/fonts.h"
#include "platform/input/input.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

// The box's margin, the line's side margins and `fitHeightToFont` all build on it.
constexpr int kPadding = 10;
constexpr double kCornerRadius = 10;

// Holds at most one field. It is changed before any listener hears of the change, so that
// `focused()` already gives the new answer.
Handle<TextField> focusedField;

Qt::Alignment toQt(Align align) {
    if (align == Align::Center) return Qt::AlignHCenter;
    // Without `AlignAbsolute`, Qt swaps left and right in a right-to-left layout.
    return Qt::AlignAbsolute | (align == Align::Left ? Qt::AlignLeft : Qt::AlignRight);
}

QPalette paletteFor(const TextField::Options& options) {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, toQt(options.color));
    palette.setColor(QPalette::PlaceholderText, toQt(options.color.withAlpha(options.hasBackground ? 0.42 : 0.6)));
    palette.setColor(QPalette::Highlight, toQt(rgb(52, 155, 255)));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// A one-line editor keeps a pasted line break or tab but draws a blank for it. This makes the text what the user sees.
class BlanksForBreaks : public QValidator {
public:
    // Changes the text in place and refuses nothing. One unit replaces one, so the length and the
    // cursor stay right.
    State validate(QString& text, int& /*cursor*/) const override {
        for (QChar& character : text) {
            if (QStringView(u"\t\n\v\f\r\u2028\u2029").contains(character)) character = u' ';
        }
        return Acceptable;
    }
};

// What turned `before` into `after`, given that the cursor stands behind the edit.
InputEvent describeEdit(const QString& before, const QString& after, int cursor) {
    // The tail is matched first and stops at the cursor, which settles repeated letters. When "aa"
    // becomes "aaa" with the cursor at 3, the tail is 0 and the head 2, so an "a" was added at 2.
    // With the cursor at 1, the tail is 2 and the "a" was added at 0.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype tail = 0;
    while (tail < std::min(shorter, after.size() - cursor) && before.rbegin()[tail] == after.rbegin()[tail]) ++tail;
    qsizetype head = 0;
    while (head < shorter - tail && before[head] == after[head]) ++head;
    // Two emoji may share their first unit and differ in the second. Stepping back keeps the pair
    // whole, as half of one can't be turned into UTF-8.
    if (head > 0 && after[head - 1].isHighSurrogate()) --head;
    return {.phase = InputPhase::Editing,
            .text = after.toStdString(),
            .startPosition = static_cast<int>(head),
            .numDeleted = static_cast<int>(before.size() - tail - head),
            .newCharacters = after.mid(head, after.size() - tail - head).toStdString()};
}

}  // namespace

// One of Qt's two editors, in a window of its own that never reaches the screen.
class TextField::Editor : public QObject {
public:
    explicit Editor(TextField& field) : field_(field) {
        const Options& options = field.options_;
        // Edits that arrive by no event of ours, from an input method or the context menu, are reported once complete.
        const auto reportSoon = [&field] { loop().after(field.lifetime(), 0ms, [&field] { field.reportEdit(); }); };
        // Qt lays out what a new editor shows in the application's font before it takes its own. Made the font of the
        // first one, that font spares the app the system's, which it shows nothing in but the editors' menus.
        const QFont font = qtFont(options.font, options.fontSize);
        [[maybe_unused]] static const bool isFontShared = [&font] {
            // Which forgets the fonts of the kinds of widget, such as that of the menus.
            const QFont menus = QApplication::font("QMenu");
            QApplication::setFont(font);
            QApplication::setFont(menus, "QMenu");
            return true;
        }();
        if (options.multiline) {
            widget.reset(box = new QPlainTextEdit);
            box->setReadOnly(!options.isEditable);
            box->setFrameStyle(QFrame::NoFrame);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->document()->setDocumentMargin(kPadding);
            box->viewport()->setAutoFillBackground(false);
            // Unlike `textEdited` below, this signal also follows `setPlainText`. `setText`
            // therefore updates `reported` itself.
            connect(box, &QPlainTextEdit::textChanged, this, reportSoon);
        } else {
            widget.reset(line = new QLineEdit);
            line->setReadOnly(!options.isEditable);
            line->setFrame(false);
            line->setValidator(&blanksForBreaks_);
            line->setAlignment(toQt(options.align) | Qt::AlignVCenter);
            if (options.hasBackground) line->setTextMargins(kPadding, 0, kPadding, 0);
            connect(line, &QLineEdit::textEdited, this, reportSoon);
        }
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        // Otherwise this unseen window would count as open and keep the app from quitting when its
        // last visible one closes.
        widget->setAttribute(Qt::WA_QuitOnClose, false);
        widget->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        widget->setFont(font);
        widget->setPalette(paletteFor(options));
        widget->resize(qRound(options.width), qRound(options.height));
        widget->installEventFilter(this);
        // Showing talks to the desktop. A single line can be painted without, and is shown when it gets the focus.
        if (box) widget->show();
    }

    // The widget is a member and dies after this body. Its last events and signals must not reach
    // an editor that is half gone.
    ~Editor() override {
        widget->removeEventFilter(this);
        widget->disconnect(this);
    }

    [[nodiscard]] QString text() const {
        if (line) return line->text();
        // The box's plain text would turn no-break spaces into blanks.
        QString raw = box->document()->toRawText();
        // Each separator is one unit, as is its line break, so the document's cursor positions are
        // also positions in this text.
        return raw.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
    // The part that takes mouse events: a scrolling box handles them in its viewport, not in the
    // outer widget.
    [[nodiscard]] QWidget& surface() const { return box ? *box->viewport() : *widget; }

    std::unique_ptr<QWidget> widget;
    QLineEdit* line = nullptr;
    QPlainTextEdit* box = nullptr;
    QString reported;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Qt asks for a repaint here, for example when the cursor blinks, and the node must then
        // be drawn again. The filter returns false so that Qt still handles the event.
        if (event->type() == QEvent::UpdateRequest) field_.invalidate();
        return false;
    }

    TextField& field_;
    BlanksForBreaks blanksForBreaks_;
};

TextField::TextField(Options options) : options_(std::move(options)), editor_(std::make_unique<Editor>(*this)) {
    setText(options_.text);
    setPlaceholder(options_.placeholder);
    onTouch([this](const TouchEvent& event) { return handleTouch(event); }).onTap({});
    if (QPlainTextEdit* box = editor_->box) {
        onWheel([box, lineHeight = options_.fontSize](Point distance) {
            QScrollBar* bar = box->verticalScrollBar();
            // A box scrolls by lines, not pixels: a distance of 60 at font size 20 moves it by 3.
            bar->setValue(bar->value() + qRound(distance.y / lineHeight));
            return true;
        });
    }
    lifetime().onEnd([this] {
        // Only the focused field gives up the focus here, and it does so without an `Ended` event.
        if (focusedField != Handle<TextField>(*this)) return;
        focusedField = {};
        setEditorFocus(false);
    });
}

TextField::~TextField() {
    clean();
}

QWidget& TextField::widget() const {
    return *editor_->widget;
}

std::string TextField::text() const {
    return editor_->text().toStdString();
}

TextField& TextField::setText(std::string_view text) {
    editor_->line ? editor_->line->setText(toQt(text)) : editor_->box->setPlainText(toQt(text));
    // Read back from the editor, which may store the text differently. As it now counts as
    // reported, a text set by the app raises no `Editing` event.
    editor_->reported = editor_->text();
    return setCursorPosition(INT_MAX);
}

TextField& TextField::setPlaceholder(std::string_view placeholder) {
    // The constructor passes `options_.placeholder` itself, so the text is copied before that
    // string is overwritten.
    const QString text = toQt(placeholder);
    options_.placeholder = text.toStdString();
    editor_->line ? editor_->line->setPlaceholderText(text) : editor_->box->setPlaceholderText(text);
    invalidate();
    return *this;
}

int TextField::cursorPosition() const {
    return editor_->line ? editor_->line->cursorPosition() : editor_->box->textCursor().position();
}

TextField& TextField::setCursorPosition(int position) {
    const QString text = editor_->text();
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    // A place inside a surrogate pair moves behind it: with one emoji after "a", position 2
    // becomes 3.
    if (position < text.size() && text[position].isLowSurrogate()) ++position;
    if (editor_->line) {
        editor_->line->setCursorPosition(position);
    } else {
        QTextCursor cursor = editor_->box->textCursor();
        cursor.setPosition(position);
        editor_->box->setTextCursor(cursor);
    }
    invalidate();
    return *this;
}

TextField& TextField::fitHeightToFont() {
    if (options_.multiline) return *this;
    options_.height = widget().fontMetrics().height() + 2 * kPadding;
    widget().resize(qRound(options_.width), qRound(options_.height));
    invalidate();
    return *this;
}

TextField* TextField::focused() {
    return focusedField.get();
}

void TextField::focus() {
    if (hasFocus()) return;
    dismissKeyboard();
    // The old field's `Ended` listener may have ended this field or focused another, and then this
    // one must not take the focus.
    if (!alive() || focused()) return;
    focusedField = *this;
    setEditorFocus(true);
    report(InputPhase::Began);
}

void TextField::dismissKeyboard() {
    // Emptied before anything is reported, so a listener that calls this again finds no field and
    // the calls don't go round in circles.
    const TextField* field = std::exchange(focusedField, {}).get();
    if (!field) return;
    field->setEditorFocus(false);
    field->report(InputPhase::Ended);
}

void TextField::setEditorFocus(bool focus) const {
    if (focus) widget().show();
    // The editor's window never becomes the active one, so the focus event is made by hand.
    QFocusEvent event(focus ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget(), &event);
    invalidate();
    onFocusChanged();
}

void TextField::send(QEvent& event) {
    if (!isShown()) return;
    loop().dispatch([&] {
        const int key = event.type() == QEvent::KeyPress ? static_cast<QKeyEvent&>(event).key() : 0;
        // In a one-line field, Return submits and never reaches the editor. In a box it goes on as
        // a line break.
        if (editor_->line && (key == Qt::Key_Return || key == Qt::Key_Enter)) return report(InputPhase::Submitted);
        QApplication::sendEvent(event.type() == QEvent::ContextMenu ? &editor_->surface() : &widget(), &event);
        invalidate();
        // Reports at once. The call that the editor's signal has queued then finds the text
        // unchanged and does nothing.
        reportEdit();
    });
}

void TextField::reportEdit() {
    const QString text = editor_->text();
    if (text == editor_->reported || !alive()) return;
    // `reported` moves on before the listener runs, so the listener may call `setText` without its
    // text being overwritten or reported.
    options_.onInput(describeEdit(std::exchange(editor_->reported, text), text, cursorPosition()));
}

bool TextField::handleTouch(const TouchEvent& event) {
    QEvent::Type type = event.isLast() ? QEvent::MouseButtonRelease : QEvent::MouseMove;
    if (event.phase == TouchPhase::Began) {
        const Millis sinceLast = loop().now() - std::exchange(lastPress_, loop().now());
        // With an interval of 400 ms, a second press after 200 ms is a double click, which selects
        // a word.
        const bool again = sinceLast < Millis(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        type = again ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
        input().setFocus(*this);
        focus();
    }
    // Listeners run by `focus()` may have ended the touch or moved its focus. The event still
    // counts as consumed.
    if (!input().hasFocus(*this)) return true;
    const Box box = localBounds();
    // Qt counts from the editor's top left corner, the node from its anchor. With the box's left
    // at -100, a local x of -40 becomes 60.
    const QPointF place = toQt(toLocal(event.position) - Point{box.left, box.top});
    // A move names no button of its own but has the left one held, which lets Qt extend the
    // selection. A release has none held.
    QMouseEvent mouse(type, place, place, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      event.isLast() ? Qt::NoButton : Qt::LeftButton, QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(&editor_->surface(), &mouse);
    invalidate();
    return true;
}

void TextField::draw(const Canvas& canvas) const {
    const QRectF box = toQt(localBounds());
    QPainter& painter = canvas.begin();
    if (options_.hasBackground) {
        painter.setBrush(toQt(rgb(245, 246, 248)));
        painter.setPen(QPen(toQt(hasFocus() ? rgb(52, 155, 255) : rgb(205, 209, 215)), 2));
        painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    }
    painter.save();
    painter.translate(box.topLeft());
    // `DrawChildren` alone leaves out the window's background, which would otherwise be painted
    // over the rounded box.
    widget().render(&painter, {}, {}, QWidget::DrawChildren);
    painter.restore();
}

}  // namespace tessavo
