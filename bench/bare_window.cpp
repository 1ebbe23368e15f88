#include <QApplication>
#include <QLabel>

// The yardstick for the app's start and memory: a window of the same size that shows one word.
class BareWindow : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        qInfo("frame painted");
    }
};

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    BareWindow window;
    window.setText("Hello");
    window.resize(640, 960);
    window.show();
    return QApplication::exec();
}
