#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <array>
#include <atomic>
#include <future>
#include <thread>

#include "platform/device/device.h"
#include "platform/display/bands.h"
#include "platform/display/fonts.h"
#include "platform/display/outlines.h"
#include "platform/display/scenes.h"
#include "platform/display/scroll_view.h"
#include "platform/display/table_view.h"
#include "platform/loop/clock.h"
#include "platform/loop/workers.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

using testing::ElementsAre;

// What may change between two frames.
struct Change {
    const char* name;
    void (*apply)(Rect& shape, Text& label);
};
const Change changes[] = {
    {"moved", [](Rect& shape, Text&) { shape.setPosition(shape.x() + 37.3, shape.y() + 11.6); }},
    {"faded", [](Rect& shape, Text&) { shape.setAlpha(0.4); }},
    {"removed", [](Rect& shape, Text&) { shape.clean(); }},
    {"shortened", [](Rect&, Text& label) { label.setText("W"); }},
};

// The frame painted whole, as a window that had lost its pixels would paint it.
QImage whole() {
    const Size size = stage().screen().size;
    QImage frame(qRound(size.width), qRound(size.height), QImage::Format_RGB32);
    QPainter painter(&frame);
    stage().paint(painter, {0, 0, size.width, size.height});
    return frame;
}

class Display : public testing::Test {
protected:
    QImage picture() {
        const std::string path = app.folder() / "screen.png";
        EXPECT_TRUE(stage().savePicture(path));
        return QImage(QString::fromStdString(path));
    }

    // A download whose left half is red and whose right half is blue.
    static ImageFill saveHalves(QSize size, const std::string& file, const char* format = nullptr) {
        QImage halves(size, QImage::Format_RGB32);
        halves.fill(Qt::red);
        QPainter(&halves).fillRect(size.width() / 2, 0, size.width() / 2, size.height(), Qt::blue);
        const ImageFill download{file, Folder::Temporary};
        const auto path = device().pathOf(download.folder, download.file);
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(halves.save(QString::fromStdString(path), format));
        return download;
    }

    // Over a plain scene, as painted, a page of eight rows that take their time, which begins to zoom open from
    // `scale`.
    std::vector<Shape*> zoomSlowPage(double scale);

    // Paints `frames` frames 50 ms apart, with the next of the changes before every third, and expects each to equal
    // the frame painted whole.
    void expectEachFrameWhole(Rect& shape, Text& label, int frames) {
        for (int step = 1; step <= frames; ++step) {
            SCOPED_TRACE(step);
            if (step % 3 == 0) changes[(step / 3) - 1].apply(shape, label);
            app.advance(50ms);
            app.paint();
            EXPECT_EQ(*app.frame(), whole());
        }
    }

    ScreenDriver app;
    Group& layer = stage().sceneLayer().add<Group>();
};

TEST_F(Display, AGroupIsAsLargeAsItsChildrenAndIsPlacedByItsEdges) {
    layer.add<Rect>({100, 40}).setAnchor(0, 0);
    layer.add<Rect>({20, 60}).setRotation(90).setPosition(200, 10);
    layer.setScale(2).setLeft(10).setBottom(500);

    EXPECT_NEAR(layer.width(), 230, 1e-9);
    EXPECT_NEAR(layer.right(), 470, 1e-9);
    EXPECT_NEAR(layer.top(), 420, 1e-9);
}

TEST_F(Display, PaintsInOrderWithClippingTintAndAlpha) {
    layer.add<Rect>({640, 960}).fill({0, 0, 1}).setPosition(320, 480);
    auto& window = layer.add<Container>({100, 100});
    window.setPosition(100, 100);
    window.add<Rect>({400, 400}).fill({1, 0, 0});
    layer.add<Rect>({100, 100}).setAlpha(0.5).setPosition(400, 100);
    layer.add<Image>({setup.icon_pack + "Search.png", 200, 200}).tint({0, 1, 0}).setPosition(320, 600);

    const QImage screen = picture();
    EXPECT_EQ(screen.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(160, 100), qRgb(0, 0, 255));
    EXPECT_NEAR(qRed(screen.pixel(400, 100)), 127, 2);
    int green = 0;
    for (int x = 220; x < 420; ++x) green += qGreen(screen.pixel(x, 590)) > 240 && qRed(screen.pixel(x, 590)) == 0;
    EXPECT_GT(green, 0);
}

// Each pass of a snapshot's blur spreads the picture along its own axis only, and nearly evenly over its length.
TEST_F(Display, ASnapshotBlursAcrossAndDownInPassesOfTheirOwn) {
    const BlurPass pass{.size = 4, .sigma = 140};
    layer.add<Snapshot>({.horizontal = pass}).add<Rect>({2, 40}).setPosition(200, 480);
    layer.add<Snapshot>({.vertical = pass}).add<Rect>({40, 2}).setPosition(440, 480);

    const QImage screen = picture();
    EXPECT_NEAR(qRed(screen.pixel(201, 480)), 255 * 2 / 5, 3);
    EXPECT_NEAR(qRed(screen.pixel(202, 480)), 255 / 5, 3);
    EXPECT_EQ(qRed(screen.pixel(203, 480)), 0);
    EXPECT_EQ(qRed(screen.pixel(200, 501)), 0);
    EXPECT_NEAR(qRed(screen.pixel(440, 481)), 255 * 2 / 5, 3);
    EXPECT_NEAR(qRed(screen.pixel(440, 482)), 255 / 5, 3);
    EXPECT_EQ(qRed(screen.pixel(440, 483)), 0);
    EXPECT_EQ(qRed(screen.pixel(461, 480)), 0);
}

// Tall shapes are painted in bands, and those between the corners as parts of a plain rectangle.
TEST_F(Display, ATranslucentCardHasRoundCornersAndNoSeams) {
    layer.add<Rect>({640, 960}).fill(kWhite.withAlpha(0.2)).setPosition(320, 480);
    layer.add<Rect>({400, 801, 60}).fill(kWhite.withAlpha(0.5)).stroke({1, 0, 0}, 8).setPosition(320, 480.3);

    const QImage screen = picture();
    for (const int x : {50, 120, 320}) {
        for (int y = 145; y < 815; ++y) ASSERT_EQ(screen.pixel(x, y), screen.pixel(x, 480)) << x << ", " << y;
    }
    EXPECT_EQ(screen.pixel(120, 480), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(320, 880), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(124, 84), screen.pixel(50, 84));
}

// Where only a part of a tall card is painted again, its rows are drawn as in a whole frame, also those near its
// corners.
TEST_F(Display, APartOfATallCardIsPaintedAsInTheWholeFrame) {
    layer.add<Rect>({400.6, 801, 60}).fill({1, 1, 1}).setPosition(320.55, 480.3);
    auto& dot = layer.add<Rect>({10, 10}).fill({1, 0, 0});
    app.paint();
    for (int y = 120; y < 200; y += 7) {
        SCOPED_TRACE(y);
        dot.setPosition(120.4, y + 0.5);
        app.paint();
        EXPECT_EQ(*app.frame(), whole());
    }
}

// A large box under another one is painted only around it, and what lies between them shows once it moves away.
TEST_F(Display, ABoxUnderAnotherIsPaintedOnlyAroundIt) {
    layer.add<Rect>({640, 960}).fill({1, 0, 0}).setPosition(320, 480);
    layer.add<Rect>({640, 100}).fill(Color{0, 1, 0}.withAlpha(0.5)).setPosition(320, 480);
    auto& cover = layer.add<Rect>({500, 700});
    cover.fill({0, 0, 1}).setPosition(320.4, 480.6);
    const auto expectBlend = [](QRgb pixel) {
        EXPECT_NEAR(qRed(pixel), 128, 1);
        EXPECT_NEAR(qGreen(pixel), 128, 1);
        EXPECT_EQ(qBlue(pixel), 0);
    };
    app.paint();
    EXPECT_EQ(app.frame()->pixel(320, 480), qRgb(0, 0, 255));
    EXPECT_EQ(app.frame()->pixel(320, 50), qRgb(255, 0, 0));
    expectBlend(app.frame()->pixel(30, 480));
    cover.setX(800);
    app.paint();
    EXPECT_EQ(app.frame()->pixel(320, 100), qRgb(255, 0, 0));
    expectBlend(app.frame()->pixel(320, 480));
    EXPECT_EQ(*app.frame(), whole());
}

// Keeps the thread at work for longer than a frame may build before it paints.
void workForAFrame() {
    for (const auto start = threadWorkTime(); threadWorkTime() - start < 10ms;) {
    }
}

TEST_F(Display, AFrameAfterMuchBuildingLeavesItsPaintingToTheNextAsTheWindowPacesThem) {
    constexpr auto kPaced = ScreenDriver::Pictures::AsTheyArrive;
    auto& box = layer.add<Rect>({200, 200}).fill({1, 0, 0}).setPosition(320, 480);
    auto& built = layer.add<Group>();
    app.paint(kPaced);
    const auto expectLeftToTheNext = [&](Point place) {
        const QImage shown = *app.frame();
        workForAFrame();
        built.add<Rect>({100, 100}).fill({0, 0, 1}).setPosition(place.x, place.y);
        app.paint(kPaced);
        EXPECT_EQ(*app.frame(), shown);
        EXPECT_TRUE(stage().needsPaint());
    };
    expectLeftToTheNext({100, 100});
    // A change after little work is shown at once, also where nothing has come onto the stage.
    box.setX(420);
    app.paint(kPaced);
    EXPECT_EQ(app.frame()->pixel(100, 100), qRgb(0, 0, 255));
    EXPECT_EQ(app.frame()->pixel(500, 480), qRgb(255, 0, 0));
    EXPECT_EQ(*app.frame(), whole());
    expectLeftToTheNext({500, 100});
    // The next one waits as well where much work has come meanwhile, such as the replies to what was built, but a
    // third in a row never does.
    const QImage shown = *app.frame();
    workForAFrame();
    built.add<Rect>({100, 100}).fill({0, 1, 0}).setPosition(500, 800);
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), shown);
    workForAFrame();
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), whole());
    // Much work that brings nothing new onto the stage, as a box that moves, is shown at once too.
    workForAFrame();
    box.setX(320);
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), whole());
}

// A box that takes its time to paint, as a row full of letters does.
class SlowRect : public Rect {
public:
    using Rect::Rect;

protected:
    void draw(const Canvas& canvas) const override {
        for (const auto start = threadWorkTime(); threadWorkTime() - start < 2ms;) {
        }
        Rect::draw(canvas);
    }
};

std::vector<Shape*> Display::zoomSlowPage(double scale) {
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    app.paint(ScreenDriver::Pictures::AsTheyArrive);
    auto& page = layer.add<Group>();
    page.add<Rect>({600, 900}).fill({0.9, 0.9, 0.8});
    std::vector<Shape*> rows;
    for (int row = 0; row < 8; ++row) rows.push_back(&page.add<SlowRect>({500, 80}));
    for (int row = 0; row < 8; ++row) rows[row]->fill({1, 0, 0}).setY(110 * row - 385);
    page.setPosition(320, 480).setScale(scale);
    page.to({.scale = 1, .time = 400ms});
    return rows;
}

// A page that begins to zoom has its picture painted by frames of their own that leave the device as it is, a part of
// it in each, so that the frame that first shows the zoom stretches it and paints little else. What changes inside it
// meanwhile is painted anew.
TEST_F(Display, APageThatBeginsToZoomIsPaintedAheadByFramesThatWait) {
    constexpr auto kPaced = ScreenDriver::Pictures::AsTheyArrive;
    const std::vector<Shape*> rows = zoomSlowPage(0.6);
    const QImage before = *app.frame();
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), before);
    EXPECT_TRUE(stage().needsPaint());
    rows[2]->fill({0, 0, 1});
    int painted = 1;
    for (; *app.frame() == before && painted < 8; ++painted) app.paint(kPaced);
    // One may wait for what was built, and three more for the picture.
    EXPECT_LE(painted, 5) << "No more than a few frames in a row wait";
    EXPECT_EQ(*app.frame(), whole());
    // The middle of the third row, at the zoom's scale, in the frame's pixels.
    const Box visible = stage().visibleArea();
    const Point blue{(320 - visible.left) * stage().pixelScale(),
                     (480 + 0.6 * (110 * 2 - 385) - visible.top) * stage().pixelScale()};
    EXPECT_EQ(app.frame()->pixel(qRound(blue.x), qRound(blue.y)), qRgb(0, 0, 255));
    // The frames of the zoom that follow show it at once.
    app.advance(100ms);
    app.paint(kPaced);
    EXPECT_NE(*app.frame(), before);
    EXPECT_EQ(*app.frame(), whole());
}

// One that starts so small that its first frame paints it directly has its picture painted by the frames after that.
TEST_F(Display, APageThatBeginsToZoomFromSmallIsPaintedAheadAfterItsFirstFrame) {
    constexpr auto kPaced = ScreenDriver::Pictures::AsTheyArrive;
    zoomSlowPage(0.3);
    const QImage before = *app.frame();
    for (int frame = 0; frame < 2 && *app.frame() == before; ++frame) app.paint(kPaced);
    EXPECT_NE(*app.frame(), before) << "The first frame shows it, after one that may wait for what was built";
    const QImage first = *app.frame();
    app.advance(100ms);
    int painted = 0;
    for (; *app.frame() == first && painted < 8; ++painted) app.paint(kPaced);
    EXPECT_GE(painted, 2) << "The next frames paint its picture ahead";
    EXPECT_LE(painted, 4) << "No more than a few frames in a row wait";
    EXPECT_EQ(*app.frame(), whole());
    app.advance(100ms);
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), whole());
}

// Under a veil that fades, a scene that has stayed as it was is painted into a picture by frames of their own that
// leave the device as it is, a part in each, and the frames that follow show the veil over that picture.
TEST_F(Display, ThePictureOfASceneUnderAFadingVeilIsPaintedByFramesThatWait) {
    constexpr auto kPaced = ScreenDriver::Pictures::AsTheyArrive;
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    std::vector<Shape*> rows;
    for (int row = 0; row < 8; ++row) rows.push_back(&layer.add<SlowRect>({500, 80}));
    for (int row = 0; row < 8; ++row) rows[row]->fill({1, 0, 0}).setPosition(320, 95 + 110 * row);
    auto& veil = stage().overlayLayer().add<Rect>({640, 960});
    veil.fill({0, 0, 0, 0.5}).setPosition(320, 480).setAlpha(0.1);
    app.paint(kPaced);
    veil.to({.alpha = 1, .time = 400ms});
    // The scene changes with the veil, and then stays as it is.
    rows[2]->fill({0, 0, 1});
    app.advance(20ms);
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), whole());
    app.advance(20ms);
    const QImage before = *app.frame();
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), before);
    EXPECT_TRUE(stage().needsPaint());
    int painted = 1;
    for (; *app.frame() == before && painted < 8; ++painted) app.paint(kPaced);
    EXPECT_LE(painted, 4) << "No more than a few frames in a row wait";
    EXPECT_EQ(*app.frame(), whole());
    for (int frame = 0; frame < 3; ++frame) {
        app.advance(20ms);
        app.paint(kPaced);
        EXPECT_EQ(*app.frame(), whole()) << frame;
    }
}

// So is a scene under something small over it, such as a bar, in the frames after the one that waited for it to be
// built; what changes in it afterwards shows too.
TEST_F(Display, AJustBuiltSceneIsPaintedByFramesThatWait) {
    constexpr auto kPaced = ScreenDriver::Pictures::AsTheyArrive;
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    stage().overlayLayer().add<Rect>({640, 60}).fill({0.9, 0.9, 0.9}).setPosition(320, 930);
    app.paint(kPaced);
    app.paint(kPaced);
    stage().awaitSparePictures();
    const QImage before = *app.frame();
    workForAFrame();
    auto& page = layer.add<Group>();
    std::vector<Shape*> rows;
    for (int row = 0; row < 8; ++row) rows.push_back(&page.add<SlowRect>({500, 80}));
    for (int row = 0; row < 8; ++row) rows[row]->fill({1, 0, 0}).setPosition(320, 60 + 105 * row);
    int painted = 0;
    for (; *app.frame() == before && painted < 8; ++painted) app.paint(kPaced);
    EXPECT_GE(painted, 3) << "The frame after the one that waited for the building waits too";
    EXPECT_LE(painted, 5) << "No more than a few frames in a row wait";
    EXPECT_EQ(*app.frame(), whole());
    rows[3]->fill({0, 0, 1});
    app.paint(kPaced);
    EXPECT_EQ(*app.frame(), whole());
}

// A box that counts the times that it is painted.
class CountedRect : public Rect {
public:
    using Rect::Rect;
    inline static int paints = 0;

protected:
    void draw(const Canvas& canvas) const override {
        ++paints;
        Rect::draw(canvas);
    }
};

// A page that has slid in over the scene and another page, while the frames painted the scene from a picture of
// itself, is not painted again by the frames of a pop-up that opens over it with a fading veil: they show a copy of the
// device instead.
TEST_F(Display, APageAtRestUnderAPopUpIsShownFromACopyOfTheDevice) {
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    layer.add<Rect>({200, 120, 16}).fill({1, 0, 0}).setPosition(200, 300);
    app.paint();
    const auto slideIn = [&](Group& page) {
        page.setPosition(960, 480).to({.x = 320, .time = 200ms});
        for (int frame = 0; frame < 6; ++frame) {
            app.advance(50ms);
            app.paint();
            stage().awaitSparePictures();
        }
        EXPECT_EQ(*app.frame(), whole());
    };
    // One that the scene shows through, and one that hides it.
    auto& first = stage().overlayLayer().add<Group>();
    first.add<Rect>({640, 960}).fill({0.9, 0.9, 0.8, 0.9});
    slideIn(first);
    auto& page = stage().overlayLayer().add<Group>();
    page.add<CountedRect>({640, 960}).fill({0.8, 0.9, 0.9});
    page.add<Rect>({300, 80, 12}).fill({0, 0, 1}).setY(-300);
    slideIn(page);

    auto& veil = stage().overlayLayer().add<Rect>({640, 960});
    veil.fill(kBlack.withAlpha(0.5)).setPosition(320, 480).setAlpha(0.2);
    veil.to({.alpha = 1, .time = 200ms});
    auto& popUp = stage().overlayLayer().add<Group>();
    popUp.add<Rect>({400, 300, 24}).fill({0.5, 0.6, 0.4});
    popUp.setPosition(320, 480).setScale(0.5).to({.scale = 1, .time = 200ms});
    for (int frame = 0; frame < 4; ++frame) {
        const int paints = CountedRect::paints;
        app.paint();
        EXPECT_EQ(CountedRect::paints, paints) << frame;
        EXPECT_EQ(*app.frame(), whole()) << frame;
        app.advance(40ms);
    }
}

// The same for a group with a large background, such as a screen under a page that covers most of it.
TEST_F(Display, AGroupUnderAnotherIsPaintedOnlyAroundWhatHidesIt) {
    auto& below = layer.add<Group>();
    below.add<Rect>({640, 960}).fill({1, 0, 0}).setPosition(320, 480);
    below.add<Rect>({100, 100}).fill({0, 1, 0}).setPosition(320, 480);
    auto& above = layer.add<Group>();
    above.add<Rect>({500, 700}).fill({0, 0, 1}).setPosition(320.4, 480.6);
    above.setPosition(10, 20);
    app.paint();
    EXPECT_EQ(app.frame()->pixel(330, 500), qRgb(0, 0, 255));
    EXPECT_EQ(app.frame()->pixel(320, 60), qRgb(255, 0, 0));
    EXPECT_EQ(app.frame()->pixel(50, 480), qRgb(255, 0, 0));
    above.setX(800);
    app.paint();
    EXPECT_EQ(app.frame()->pixel(320, 480), qRgb(0, 255, 0));
    EXPECT_EQ(*app.frame(), whole());
}

// Rows that lie one on the next in a box that clips them, as in a list, hide what lies under them together, but not
// where one is missing nor where they reach out of the box.
TEST_F(Display, WhatAColumnOfRowsHidesInAClippingBoxIsLeftOutButNotAroundIt) {
    layer.add<Rect>({640, 960}).fill({1, 0, 0}).setPosition(320, 480);
    auto& list = layer.add<Container>({600, 600});
    list.setPosition(320, 480);
    list.add<Rect>({600, 600}).fill({0, 0, 1});
    auto& rows = list.add<Group>();
    // Added out of order, as rows are that come into view from above.
    for (const int row : {5, 6, 7, 8, 9, 3, 2, 1, 0}) rows.add<Rect>({600, 100}).fill({0, 1, 0}).setY(100 * row - 350);
    app.paint();
    EXPECT_EQ(app.frame()->pixel(320, 80), qRgb(255, 0, 0));
    EXPECT_EQ(app.frame()->pixel(320, 880), qRgb(255, 0, 0));
    EXPECT_EQ(app.frame()->pixel(320, 530), qRgb(0, 0, 255));
    EXPECT_EQ(app.frame()->pixel(320, 600), qRgb(0, 255, 0));
    rows.setY(-37);
    app.paint();
    EXPECT_EQ(app.frame()->pixel(320, 493), qRgb(0, 0, 255));
    EXPECT_EQ(app.frame()->pixel(320, 600), qRgb(0, 255, 0));
    EXPECT_EQ(app.frame()->pixel(320, 880), qRgb(255, 0, 0));
    EXPECT_EQ(*app.frame(), whole());
}

TEST_F(Display, APictureIsFlippedAndCutRoundWhateverItsFileIsCalled) {
    const ImageFill download = saveHalves({64, 64}, "download.png", "jpg");
    layer.add<Circle>({100}).fillImage(download).setPosition(100, 100);
    layer.add<Circle>({100}).fillImage(download).setScale(-1, 1).setPosition(400, 100);
    layer.add<Rect>({200, 200}).fillImage(download).setRotation(180).setPosition(100, 400);

    // Flipped after it was given its picture, or before.
    layer.add<Rect>({100, 100}).fillImage(download).tint({0.5, 1, 0.8}).setScale(-1, 1).setPosition(160, 750);
    auto& flipped = layer.add<Rect>({100, 100});
    flipped.setScale(-1, 1);
    flipped.fillImage(download).tint({0.5, 1, 0.8}).setPosition(480, 750);

    const QImage screen = picture();
    EXPECT_GT(qRed(screen.pixel(30, 100)), 240);
    EXPECT_EQ(screen.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_GT(qBlue(screen.pixel(330, 100)), 240);
    EXPECT_GT(qBlue(screen.pixel(10, 310)), 240);
    EXPECT_GT(qBlue(screen.pixel(130, 750)), 200);
    EXPECT_EQ(screen.copy(110, 700, 100, 100), screen.copy(430, 700, 100, 100));
}

// Resampling it would hold up a frame, so the frame leaves it out and owes the next one.
TEST_F(Display, APictureAsLargeAsTheScreenIsPreparedForTheFrameAfter) {
    const ImageFill download = saveHalves({900, 1200}, "large.png");
    layer.add<Rect>({640, 960}).fillImage(download).setPosition(320, 480);

    app.paint();
    EXPECT_TRUE(stage().needsPaint());
    const QImage screen = picture();
    EXPECT_FALSE(stage().needsPaint());
    EXPECT_EQ(screen.pixel(318, 480), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(322, 480), qRgb(0, 0, 255));
    EXPECT_EQ(screen.pixel(639, 959), qRgb(0, 0, 255));
}

TEST_F(Display, LargeLettersFollowTheirTextColourAndScale) {
    auto& text = layer.add<Text>({.text = "I", .font = FONT_TITLE, .fontSize = 200, .color = {1, 0, 0}});
    text.setPosition(320, 480);
    EXPECT_EQ(picture().pixel(320, 480), qRgb(255, 0, 0));
    text.setColor({0, 1, 0}).setScale(0.8);
    EXPECT_EQ(picture().pixel(320, 480), qRgb(0, 255, 0));
    text.setText("O");
    EXPECT_EQ(picture().pixel(320, 480), qRgb(0, 0, 0));
}

// Large letters are filled as outlines beside the app's thread, and must come out as Qt itself would draw them.
TEST_F(Display, LargeLettersFilledBesideLookAsQtDrawsThem) {
    struct Case {
        const char* text;
        double size;
        double width;
        QPointF corner;
        double indent;  // Where the lines begin, as a centred text's do.
    };
    for (const Case& text :
         {Case{"Trending Tags", 90, 2000, {7.41, 5.17}, 3.3}, Case{"مرحبا بالعالم", 80, 2000, {7.41, 5.17}, 3.3},
          Case{"Two lines of it, wrapped", 70, 500, {7.41, 5.17}, 3.3}, Case{"ᑎEᗯ ᑭOᔕT!", 100, 2000, {7.41, 5.17}, 3.3},
          Case{"OK", 90, 2000, {-224.381, -3.57}, 240.13}}) {
        SCOPED_TRACE(text.text);
        const QString letters = QString::fromUtf8(text.text);
        QTextLayout layout(letters, qtFontFor(FONT_TITLE, text.size, letters));
        QTextOption flow(Qt::AlignLeft | Qt::AlignAbsolute);
        flow.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        flow.setTextDirection(Qt::LayoutDirectionAuto);
        flow.setUseDesignMetrics(true);
        layout.setTextOption(flow);
        std::vector<QTextLine> lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(text.width);
            line.setPosition({text.indent, 1.2 * text.size * static_cast<double>(lines.size()) + 9.3});
            lines.push_back(line);
        }
        layout.endLayout();
        const QPointF corner = text.corner;
        const double scale = 1.37;
        const auto blank = [] {
            QImage picture(1200, 500, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            return picture;
        };
        const auto hints = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
        QImage drawn = blank();
        {
            QPainter painter(&drawn);
            painter.setRenderHints(hints);
            painter.setTransform(QTransform::fromScale(scale, scale));
            painter.setPen(QColor(200, 30, 90));
            for (const QTextLine& line : lines) line.draw(&painter, corner);
        }
        // The outlines are read on the app's thread and filled on another one.
        const auto outlines = outlinesOf(lines, corner, Outlining::Now);
        ASSERT_TRUE(outlines);
        QImage filled = blank();
        std::thread([&] { fillOutlines(filled, hints, scale, *outlines, QColor(200, 30, 90)); }).join();
        EXPECT_NE(drawn, blank());
        EXPECT_EQ(filled, drawn);
    }
}

// A frame leaves out large letters that are still being filled beside it, and the frame after they are ready shows
// them.
TEST_F(Display, LargeLettersStillBeingFilledShowInTheFrameAfterTheyAreReady) {
    // Every thread of the app's own is kept busy until the frame has been painted.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> busy = 0;
    std::vector<Job<bool>> blockers;
    for (int i = 0; i < 16; ++i) {
        blockers.emplace_back(
            [&busy, released] {
                ++busy;
                released.wait();
                return true;
            },
            Queue::First);
        for (int wait = 0; wait < 100 && busy <= i; ++wait) std::this_thread::sleep_for(2ms);
        if (busy <= i) break;
    }
    layer.add<Rect>({640, 960}).fill(kWhite).setPosition(320, 480);
    layer.add<Text>({.text = "I", .font = FONT_TITLE, .fontSize = 200, .color = {1, 0, 0}}).setPosition(320, 480);
    app.paint(ScreenDriver::Pictures::AsTheyArrive);
    EXPECT_EQ(app.frame()->pixel(320, 480), qRgb(255, 255, 255));
    EXPECT_TRUE(stage().needsPaint());
    release.set_value();

    Stage::awaitPictures();
    const auto changed = stage().changedPixels();
    ASSERT_TRUE(changed);
    EXPECT_LT(changed->width(), 600);
    app.paint(ScreenDriver::Pictures::AsTheyArrive);
    EXPECT_EQ(app.frame()->pixel(320, 480), qRgb(255, 0, 0));
    EXPECT_EQ(*app.frame(), whole());
}

TEST_F(Display, LargeEmbossedLettersHaveTheirHighlightBelowRightAndTheirShadowAboveLeft) {
    auto& text = layer.add<Text>({.text = "I",
                                  .font = FONT_TITLE,
                                  .fontSize = 200,
                                  .color = {0, 1, 0},
                                  .emboss = EmbossColors{.highlight = {1, 0, 0}, .shadow = {0, 0, 1}}});
    text.setPosition(320, 480).setScale(1.1);
    const QImage screen = picture();
    ASSERT_EQ(screen.pixel(320, 480), qRgb(0, 255, 0));
    // The first pixel past each edge of the stem that is not wholly the letter's.
    const auto edge = [&](int step, int y) {
        int x = 320;
        while (screen.pixel(x, y) == qRgb(0, 255, 0)) x += step;
        return screen.pixel(x, y);
    };
    EXPECT_GT(qRed(edge(1, 480)), qBlue(edge(1, 480)));
    EXPECT_GT(qBlue(edge(-1, 480)), qRed(edge(-1, 480)));
}

TEST_F(Display, AMissingPictureWarnsOnceAndDrawsNothing) {
    for (int i = 0; i < 2; ++i) layer.add<Image>({"nowhere.png", 100, 100});
    EXPECT_EQ(picture().pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_THAT(std::exchange(app.logged, {}), testing::Contains("WARNING: Picture not found: nowhere.png").Times(1));
}

// A frame repaints only where something has changed, and must end up as the same frame painted whole: where a node
// was and where it is, also when it lies inside a picture that is worked out as one.
TEST_F(Display, AFramePaintedInPartEqualsTheSameFramePaintedWhole) {
    for (const bool isBlurred : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.name) + (isBlurred ? " inside a blurred group" : ""));
            layer.cleanChildren();
            layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
            layer.add<Rect>({300, 40}).fill({0, 1, 0}).setPosition(320, 900);
            Group& holder =
                isBlurred ? layer.add<Snapshot>({.horizontal = {6, 3}, .vertical = {6, 3}}) : layer.add<Group>();
            auto& shape = holder.add<Rect>({120, 80, 16});
            shape.fill({1, 0, 0}).stroke(kWhite, 3).setPosition(200.4, 300.7);
            auto& label = holder.add<Text>({.text = "WWWWWW", .fontSize = 40});
            label.setPosition(420, 500);
            app.paint();

            change.apply(shape, label);
            const auto changed = stage().changedPixels();
            ASSERT_TRUE(changed);
            EXPECT_FALSE(changed->overlaps(Box{0, 850, 640, 960})) << "The far part is painted again";
            app.paint();
            EXPECT_EQ(*app.frame(), whole());
        }
    }
}

// A list that is dragged keeps to whole pixels, and each frame moves what the one before showed of it, unless that
// would differ from painting it again, as over a gradient.
TEST_F(Display, AListThatIsDraggedLooksInEveryFrameAsPaintedWhole) {
    struct Case {
        const char* name;
        bool isOverAGradient = false;
        bool hasAHeaderOverItsTop = false;
        bool hasAButtonOverIt = false;
        bool losesARowOnTheWay = false;
        bool hasAFadingRow = false;
    };
    for (const Case& situation : {Case{.name = "alone"}, Case{.name = "over a gradient", .isOverAGradient = true},
                                  Case{.name = "under a header", .hasAHeaderOverItsTop = true},
                                  Case{.name = "under a button", .hasAButtonOverIt = true},
                                  Case{.name = "losing a row", .losesARowOnTheWay = true},
                                  Case{.name = "with a fading row", .hasAFadingRow = true}}) {
        SCOPED_TRACE(situation.name);
        layer.cleanChildren();
        auto& ground = layer.add<Rect>({640, 960});
        ground.setPosition(320, 480);
        if (situation.isOverAGradient) {
            ground.fillGradient({{0.1, 0.2, 0.3}, {0.4, 0.1, 0.1}});
        } else {
            ground.fill({0.1, 0.2, 0.3});
        }
        auto& view = layer.add<ScrollView>({.width = 600, .height = 700});
        view.setPosition(320, 480);
        std::vector<Shape*> cards;
        for (int row = 0; row < 30; ++row) {
            auto& card = view.content().add<Rect>({560, 90, 20});
            card.fill({0.9, 0.9, 0.95, 0.8}).setPosition(300, 50 + (100 * row));
            cards.push_back(&card);
            view.content()
                .add<Text>({.text = "Row " + std::to_string(row), .fontSize = 30})
                .setPosition(200, 50 + (100 * row));
        }
        if (situation.hasAHeaderOverItsTop) layer.add<Rect>({640, 160}).fill({0, 0, 0, 0.5}).setPosition(320, 150);
        if (situation.hasAButtonOverIt) layer.add<Circle>({30}).fill({1, 0.5, 0, 0.7}).setPosition(500, 700);
        app.paint();
        app.press({320, 760});
        for (int step = 1; step <= 16; ++step) {
            SCOPED_TRACE(step);
            // Before it moves, where the frame before showed them.
            if (situation.losesARowOnTheWay && step == 8) cards[6]->clean();
            if (situation.hasAFadingRow) cards[6]->setAlpha(1 - (step / 20.0));
            app.moveTo({320, 760 - (23.7 * step)});
            app.advance(16ms);
            app.paint();
            EXPECT_EQ(*app.frame(), whole());
        }
        app.release();
        for (int frame = 0; frame < 30; ++frame) {
            app.advance(16ms);
            app.paint();
        }
        EXPECT_EQ(*app.frame(), whole());
    }
}

// A list that cleans the rows that leave it as it scrolls, and builds those that come in, still moves its pixels on the
// device: a frame paints what comes into view, not the rows that it moves.
TEST_F(Display, AListThatCleansTheRowsThatLeaveItMovesTheOthers) {
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    auto& table = layer.add<TableView>({.width = 640, .height = 800, .buildRow = [](Group& row, std::size_t index) {
                                            row.add<CountedRect>({600, 90}).fill({0.9, 0.9, 0.95});
                                            row.add<Text>({.text = "Row " + std::to_string(index), .fontSize = 30});
                                        }});
    table.setPosition(320, 520);
    table.setRows(60, 100);
    app.paint();
    app.press({320, 800});
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        const int paints = CountedRect::paints;
        app.moveTo({320, 800 - (30.0 * step)});
        app.advance(16ms);
        app.paint();
        EXPECT_LE(CountedRect::paints - paints, 2);
        EXPECT_EQ(*app.frame(), whole());
    }
    app.release();
}

// A zoomed group is painted from a picture of itself at rest, which is made again when something inside it changes.
TEST_F(Display, AZoomedGroupShowsWhatChangesInsideIt) {
    // Two pages side by side zoom alike, and one of them changes before the zoom, the other one halfway through it.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        layer.cleanChildren();
        layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
        std::vector<std::pair<Rect*, Text*>> parts;
        for (const double left : {0.0, 320.0}) {
            auto& page = layer.add<Group>();
            page.add<Rect>({280, 600}).fill({0.9, 0.9, 0.8}).setPosition(160, 480);
            auto& shape = page.add<Rect>({120, 80, 16});
            shape.fill({1, 0, 0}).stroke(kWhite, 3).setPosition(100.4, 300.7);
            auto& label = page.add<Text>({.text = "WWWWW", .fontSize = 40, .color = kBlack});
            label.setPosition(160, 500);
            page.setX(left).setScale(0.5);
            page.to({.scale = 1, .time = 400ms});
            parts.emplace_back(&shape, &label);
        }
        change.apply(*parts[1].first, *parts[1].second);
        // The zoom's first two frames paint the pages directly, while their pictures are made ready.
        for (int frame = 0; frame < 3; ++frame) {
            app.advance(50ms);
            app.paint();
        }
        change.apply(*parts[0].first, *parts[0].second);
        app.advance(50ms);
        app.paint();
        const QImage frame = whole();
        EXPECT_EQ(*app.frame(), frame) << "A frame painted in part differs from the frame painted whole";
        EXPECT_EQ(frame.copy(0, 0, 320, 960), frame.copy(320, 0, 320, 960));
    }
}

// A page that zooms after another one has closed paints on the picture that the first let go, which holds nothing of
// the first page any more.
TEST_F(Display, AZoomAfterAnotherShowsNothingOfTheOneBefore) {
    struct Page {
        const char* name;
        Size size;
        Size red;
    };
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    // A red page is followed by one of its size, and by a smaller one, which paints on a part of what it let go.
    for (const Page& shown : {Page{"red", {500, 700}, {500, 700}}, Page{"of its size", {500, 700}, {100, 100}},
                              Page{"red again", {500, 700}, {500, 700}}, Page{"smaller", {300, 500}, {60, 60}}}) {
        SCOPED_TRACE(shown.name);
        const bool isRed = shown.red.width == shown.size.width;
        auto& page = layer.add<Group>();
        page.add<Rect>({shown.size.width, shown.size.height}).fill(kClear);
        page.add<Rect>({shown.red.width, shown.red.height}).fill({1, 0, 0});
        page.setPosition(320, 480).setScale(0.5);
        page.to({.scale = 1, .time = 300ms});
        for (int step = 0; step < 4; ++step) {
            app.advance(50ms);
            app.paint();
            // Between the square and the page's edge, where a red page is red.
            const QRgb pixel = app.frame()->pixel(app.frame()->width() / 2, app.frame()->height() * 4 / 10);
            EXPECT_EQ(qRed(pixel) > 200, isRed) << step;
            EXPECT_EQ(*app.frame(), whole()) << step;
        }
        app.advance(1s);
        app.paint();
        page.clean();
        app.paint();
    }
}

// A picture that a frame has left out, as it was still being prepared, has only its own place painted again once it
// arrives, and a node that has gone by then has none.
TEST_F(Display, APictureThatArrivesRepaintsOnlyWhereItWasLeftOut) {
    // So large that reading them takes longer than the first frame.
    const ImageFill download = saveHalves({2400, 3600}, "larger.png");
    const ImageFill another = saveHalves({2400, 3600}, "gone.png");
    layer.add<Rect>({640, 960}).fill(kWhite).setPosition(320, 480);
    layer.add<Text>({.text = "Beside", .fontSize = 30}).setPosition(320, 100);
    layer.add<Rect>({480, 720}).fillImage(download).setPosition(320, 560);
    auto& gone = layer.add<Rect>({480, 720}).fillImage(another).setPosition(320, 380);
    app.paint(ScreenDriver::Pictures::AsTheyArrive);
    gone.clean();
    app.paint(ScreenDriver::Pictures::AsTheyArrive);

    Stage::awaitPictures();
    const auto changed = stage().changedPixels();
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->contains(Box{80, 200, 560, 920}));
    EXPECT_GT(changed->top, 150);
    app.paint(ScreenDriver::Pictures::AsTheyArrive);
    EXPECT_EQ(*app.frame(), whole());
    EXPECT_EQ(app.frame()->pixel(200, 560), qRgb(255, 0, 0));
}

// A picture that was still being prepared when a zoomed group's picture was painted shows in the frame after it
// arrives.
TEST_F(Display, AZoomedGroupShowsAPictureThatArrivesDuringTheZoom) {
    // So large that reading it takes longer than the frames before the wait.
    const ImageFill download = saveHalves({2400, 3600}, "larger.png");
    auto& page = layer.add<Group>();
    page.add<Rect>({640, 960}).fillImage(download).setPosition(320, 480);
    page.setScale(0.5);
    page.to({.scale = 1, .time = 400ms});
    for (int step = 0; step < 3; ++step) {
        app.advance(50ms);
        app.paint();
    }
    // The first frame that paints the page's picture at rest stretches the file, and the next asks for it resampled.
    for (int step = 0; step < 2; ++step) {
        Stage::awaitPictures();
        app.paint();
    }
    EXPECT_EQ(app.frame()->pixel(50, 100), qRgb(255, 0, 0));
}

// A page that zooms open over the scene hides it, and the scene is painted only around what the page covers whole.
// A large picture is stretched on several threads at once, each painting its own rows of the frame.
TEST_F(Display, APictureStretchedOnSeveralThreadsLooksAsOnOne) {
    QImage picture(400, 700, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor::fromHsv((x * 7 + y * 3) % 360, 200, 255, (x + y) % 256));
    }
    const Box area{0, 0, 400, 700};
    const Matrix toPixels{1.37, 0, 0, 1.41, {33.3, 17.6}};
    const Box clip{20, 40, 560, 1010};
    const auto stretched = [&](bool onOneThread) {
        QImage frame(600, 1100, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setClipRect(covered(clip));
        const Canvas canvas{painter, toPixels, clip, 1, 0.8};
        if (onOneThread) {
            drawInBands(canvas, area, 3, [&](QPainter& inBand, QRect) { inBand.drawImage(toQt(area), picture); });
        } else {
            stretchPicture(canvas, area, picture);
        }
        return frame;
    };
    EXPECT_EQ(stretched(false), stretched(true));
}

// A large translucent fill, such as the dim under a pop-up, is blended on several threads, each its own rows.
// A frame whose every pixel differs from its neighbours.
QImage patterned(QSize size) {
    QImage frame(size, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    return frame;
}

TEST_F(Display, ATranslucentFillOnSeveralThreadsLooksAsOnOne) {
    const QRect pixels(13, 27, 571, 1049);
    const Box clip{10, 20, 590, 1090};
    for (const auto& [color, alpha] : {std::pair(QColor(0, 0, 0, 170), 1.0), std::pair(QColor(200, 40, 90), 0.45)}) {
        const auto filled = [&](bool onOneThread) {
            QImage frame = patterned({600, 1100});
            QPainter painter(&frame);
            painter.setClipRect(covered(clip));
            if (onOneThread) {
                painter.setOpacity(alpha);
                painter.fillRect(pixels, color);
            } else {
                fillInBands({painter, {}, clip, 1, alpha}, pixels, color);
            }
            return frame;
        };
        EXPECT_EQ(filled(false), filled(true));
    }
}

TEST_F(Display, APictureCopiedOnSeveralThreadsLooksAsDrawn) {
    const QImage picture = patterned({700, 1200}).mirrored(true, false);
    const QRect part(31, 17, 560, 1050);
    const Box clip{10, 20, 590, 1090};
    const auto copied = [&](bool onOneThread) {
        QImage frame = patterned({600, 1100});
        QPainter painter(&frame);
        painter.setClipRect(covered(clip));
        if (onOneThread) {
            painter.drawImage(QPoint(4, 25), picture, part);
        } else {
            copyInBands({painter, {}, clip, 1, 1}, {4, 25}, picture, part);
        }
        return frame;
    };
    EXPECT_EQ(copied(false), copied(true));

    // A translucent one, faded as well, is blended as Qt blends it.
    QImage translucent(700, 1200, QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y) {
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, qRgba(x % 256, y % 256, 80, (x * y) % 256));
    }
    translucent.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto blended = [&](bool onOneThread) {
        QImage frame = patterned({600, 1100});
        QPainter painter(&frame);
        painter.setClipRect(covered(clip));
        painter.setOpacity(0.7);
        if (onOneThread) {
            painter.drawImage(QPoint(-40, 25), translucent);
        } else {
            copyPicture({painter, {}, clip, 1, 0.7}, {-40, 25}, translucent);
        }
        return frame;
    };
    EXPECT_EQ(blended(false), blended(true));
}

TEST_F(Display, APageThatZoomsOverTheSceneShowsWhatChangesAroundIt) {
    auto& background = layer.add<Rect>({640, 960});
    background.setPosition(320, 480);
    layer.add<Text>({.text = "WWWWWWWW", .fontSize = 60, .color = kWhite}).setPosition(320, 480);
    auto& page = stage().overlayLayer().add<Group>();
    page.add<Rect>({640, 960}).fill(kClear);
    page.add<Rect>({600, 900}).fill({0.9, 0.9, 0.8});
    page.add<Text>({.text = "WWWWWW", .fontSize = 40, .color = kBlack}).setY(-180);
    page.setPosition(320, 480).setScale(0.5);
    page.to({.scale = 1, .time = 400ms});
    const Size size = stage().screen().size;
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        // What lies below the page changes in every frame, so a pixel of it that showed through would be stale.
        background.fill({0.1 * step, 0.2, 0.9 - 0.1 * step});
        app.paint();
        QImage frame(qRound(size.width), qRound(size.height), QImage::Format_RGB32);
        frame.fill(Qt::magenta);
        QPainter painter(&frame);
        stage().paint(painter, {0, 0, size.width, size.height});
        painter.end();
        EXPECT_EQ(*app.frame(), frame);
        app.advance(50ms);
    }
}

// While a cover fades in over the scenes, as the topmost part of their layer, or over a page that floats above them,
// the frames copy what lies under it from a picture of it wherever they can, and each change under it shows.
TEST_F(Display, WhatChangesUnderAFadingCoverShows) {
    struct Case {
        const char* name;
        Group* cover;
        bool isOnAPage;
    };
    for (const Case& under : {Case{"over the scenes", &stage().overlayLayer(), false},
                              Case{"in the scenes' layer", &stage().sceneLayer(), false},
                              Case{"over a page", &stage().overlayLayer(), true}}) {
        SCOPED_TRACE(under.name);
        layer.cleanChildren();
        layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
        auto& beside = layer.add<Rect>({60, 60}).fill({0, 1, 0});
        beside.setPosition(20, 100);
        Group& holder = under.isOnAPage ? stage().overlayLayer().add<Group>() : layer;
        if (under.isOnAPage) holder.add<Rect>({560, 800, 24}).fill({0.5, 0.5, 0.4}).setPosition(340, 520);
        auto& shape = holder.add<Rect>({120, 80, 16});
        shape.fill({1, 0, 0}).stroke(kWhite, 3).setPosition(200.4, 300.7);
        auto& label = holder.add<Text>({.text = "WWWWWW", .fontSize = 40});
        label.setPosition(420, 500);
        auto& cover = under.cover->add<Rect>({640, 960});
        cover.fill(kBlack.withAlpha(0.6)).setPosition(320, 480).setAlpha(0.01);
        cover.to({.alpha = 1, .time = 900ms});
        app.paint();
        // Each change comes after frames in which what lies under the cover stayed as it was, so that its picture was
        // made and used.
        expectEachFrameWhole(shape, label, 14);
        beside.setPosition(beside.x() + 7.5, beside.y());
        expectEachFrameWhole(shape, label, 2);
        // The frame that the cover leaves shows what changed under it meanwhile.
        beside.setY(beside.y() + 9.5);
        cover.clean();
        app.paint();
        EXPECT_EQ(*app.frame(), whole());
        if (under.isOnAPage) holder.clean();
    }
}

// A page that opens over the scene with a cover over the whole screen is painted over what the frame before left on
// the device, where that shows what lies below as it is; and where something below has changed, that is painted too.
TEST_F(Display, WhatOpensOverTheSceneIsPaintedOverWhatTheFrameBeforeShowed) {
    struct Case {
        const char* name;
        void (*before)(Rect& scene, Group& page, Group& note);  // Between the last frame and the one that opens it.
    };
    for (const Case& opening : {
             Case{"as it was", [](Rect&, Group&, Group&) {}},
             Case{"with the scene changed", [](Rect&scene, Group&, Group&) { scene.setX(scene.x() + 13.5); }},
             Case{"with the page below changed", [](Rect&, Group&page, Group&) { page.setAlpha(0.5); }},
             Case{"with the page below gone", [](Rect&, Group&page, Group&) { page.clean(); }},
             Case{"after a note over everything", [](Rect&, Group&, Group&note) { note.clean(); }},
         }) {
        SCOPED_TRACE(opening.name);
        layer.cleanChildren();
        layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
        auto& scene = layer.add<Rect>({200, 120, 16});
        scene.fill({1, 0, 0}).setPosition(200, 300);
        auto& page = stage().overlayLayer().add<Group>();
        page.add<Rect>({300, 300}).fill({0.9, 0.9, 0.8}).setPosition(420, 700);
        auto& mark = page.add<Rect>({40, 40});
        mark.fill({0, 0, 1}).setPosition(400, 650);
        auto& note = stage().systemLayer().add<Group>();
        note.add<Rect>({200, 60}).fill({0, 1, 0}).setPosition(320, 900);
        if (std::string_view(opening.name) != "after a note over everything") note.clean();
        app.paint();
        app.paint();
        // As after a moment at rest, so that the device's pixels can be kept for the frames that follow.
        stage().awaitSparePictures();

        opening.before(scene, page, note);
        const bool isPageLeft = std::string_view(opening.name) != "with the page below gone";
        auto& cover = stage().overlayLayer().add<Rect>({640, 960});
        cover.fill(kBlack.withAlpha(0.3)).setPosition(320, 480);
        auto& opened = stage().overlayLayer().add<Group>();
        opened.add<Rect>({400, 600, 24}).fill({0.5, 0.6, 0.4});
        opened.add<Text>({.text = "WWWW", .fontSize = 40, .color = kBlack}).setY(-200);
        opened.setPosition(320, 480).setScale(0.5);
        app.paint();
        EXPECT_EQ(*app.frame(), whole());
        opened.setScale(0.75);
        app.paint();
        EXPECT_EQ(*app.frame(), whole());
        // What changes below while it goes on opening shows too.
        scene.setX(scene.x() - 5.5);
        if (isPageLeft) mark.fill({1, 1, 0});
        opened.setScale(0.9);
        app.paint();
        EXPECT_EQ(*app.frame(), whole());
        stage().overlayLayer().cleanChildren();
    }
}

// What is built under a veil that hides the scenes whole, as a change of scenes does, shows as the veil lifts, and so
// does what changes after.
TEST_F(Display, WhatIsBuiltUnderAWholeVeilShowsAsItLifts) {
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    auto& veil = stage().sceneLayer().add<Rect>({640, 960});
    Rect* built = nullptr;
    veil.fill(kBlack).setPosition(320, 480).setAlpha(0.5);
    veil.to({.alpha = 1, .time = 300ms, .onComplete = [&] {
                 built = &layer.add<Rect>({200, 200});
                 built->fill({1, 0, 0}).setPosition(320, 480);
                 veil.to({.alpha = 0, .time = 400ms});
             }});
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        if (step == 10) built->setX(200);
        app.advance(50ms);
        app.paint();
        EXPECT_EQ(*app.frame(), whole());
    }
    ASSERT_TRUE(built);
    EXPECT_GT(qRed(app.frame()->pixel(200, 480)), 100);
}

// A new scene built under a veil that hides the old one whole, in the frame in which the veil changes, is painted
// into the picture under it over several frames; the veil's first frames show all of it, and what changes meanwhile,
// also where the veil hides the new scene for some frames before it lifts.
TEST_F(Display, ANewSceneUnderAWholeVeilShowsWholeAsItLifts) {
    for (const int waits : {0, 3}) {
        SCOPED_TRACE(waits);
        layer.cleanChildren();
        layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
        auto& veil = stage().sceneLayer().add<Rect>({640, 960});
        veil.fill(kBlack).setPosition(320, 480);
        app.paint();
        stage().invalidate();
        app.paint();
        layer.cleanChildren();
        layer.add<Rect>({640, 960}).fill({0.3, 0.2, 0.1}).setPosition(320, 480);
        // Across the middle of the screen, over each of the parts in which the picture is painted.
        auto& built = layer.add<Rect>({200, 400});
        built.fill({1, 0, 0}).setPosition(320, 480);
        veil.fill({0, 0, 0.02});
        for (int step = 0; step < waits; ++step) {
            app.paint();
            EXPECT_EQ(*app.frame(), whole());
            built.setY(step % 2 == 0 ? 150 : 800);
        }
        veil.to({.alpha = 0, .time = 400ms});
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(step);
            if (step == 2) built.setX(250);
            app.paint();
            EXPECT_EQ(*app.frame(), whole());
            app.advance(50ms);
        }
        veil.clean();
    }
}

TEST_F(Display, AZoomThatIsStoppedLeavesItsGroupPaintedDirectly) {
    layer.add<Rect>({640, 960}).fill({0.1, 0.2, 0.3}).setPosition(320, 480);
    auto& page = layer.add<Group>();
    page.add<Rect>({500, 600}).fill({0.9, 0.9, 0.8}).setPosition(320, 480);
    page.add<Text>({.text = "WWWWWW", .fontSize = 40, .color = kBlack}).setPosition(320, 500);
    page.setScale(0.5);
    page.to({.scale = 1, .time = 400ms});
    for (const Millis step : {50ms, 50ms}) {
        app.advance(step);
        app.paint();
    }
    page.stopTransitions();
    app.paint();
    EXPECT_EQ(*app.frame(), whole());
}

TEST_F(Display, NothingWakesOrPaintsOnceTheTransitionsAreOver) {
    auto& box = layer.add<Rect>({10, 10});
    box.to({.x = 100, .time = 300ms});
    app.advance(1s);
    app.savePicture("idle");

    box.setX(100);
    EXPECT_FALSE(stage().needsPaint());
    EXPECT_EQ(loop().nextDue(), std::nullopt);
}

TEST_F(Display, ANewerTransitionTakesOverAndATagCancels) {
    auto& box = layer.add<Rect>({10, 10});
    std::vector<std::string> completed;
    const Lifetime tag = app.lifetime().child();
    box.to({.x = 100, .y = 100, .time = 400ms, .onComplete = [&] { completed.emplace_back("older"); }});
    box.to({.x = -50, .time = 100ms, .onComplete = [&] { completed.emplace_back("newer"); }});
    box.to(
        {.alpha = 0, .time = 200ms, .delay = 150ms, .tag = tag, .onComplete = [&] { completed.emplace_back("tag"); }});

    app.advance(100ms);
    EXPECT_THAT(completed, ElementsAre("newer"));
    tag.end();
    app.advance(300ms);

    EXPECT_THAT(completed, ElementsAre("newer", "older"));
    EXPECT_EQ(box.position(), (Point{-50, 100}));
    EXPECT_EQ(box.alpha(), 1);
}

TEST_F(Display, EasingCurvesAreTheOnesThatTheyName) {
    EXPECT_DOUBLE_EQ(ease(Easing::OutQuad, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(ease(Easing::InQuart, 0.5), 0.0625);
    EXPECT_NEAR(ease(Easing::OutCirc, 0.1), 0.436, 0.001);
    EXPECT_GT(ease(Easing::OutBack, 0.8), 1);
}

TEST_F(Display, TextWrapsAndFitsWhateverItsScript) {
    const Text::Options line{.text = "golden hour", .font = FONT, .fontSize = 40};
    const Size one = Text::measure(line);
    Text::Options wrapped = line;
    wrapped.width = one.width - 5;
    EXPECT_DOUBLE_EQ(Text::measure(wrapped).height, 2 * one.height);
    EXPECT_DOUBLE_EQ(Text::measure({.text = "سفر 旅 🌍 \xFF", .font = FONT, .fontSize = 40}).height, one.height);
    EXPECT_FALSE(Text({.text = "سفر 旅 🌍 𝔞 ⠀\n👩‍👩‍👧", .font = FONT}).lacksGlyphs());
    EXPECT_TRUE(Text({.text = "a\n\U0010FFFD", .font = FONT}).lacksGlyphs());

    EXPECT_EQ(largestFittingSize(line, {.width = one.width}), 40);
    EXPECT_EQ(largestFittingSize(line, {.width = one.width * 0.51}), 20);
    EXPECT_EQ(largestFittingSize(line, {.width = 1}), std::nullopt);
}

// Fitting begins its search at a guess, which must not change the size that stepping down one by one finds.
TEST_F(Display, FittingFindsTheSizeThatSteppingDownWould) {
    const auto steppedDown = [](Text::Options text, TextLimits limits) -> std::optional<double> {
        for (const double start = text.fontSize; text.fontSize > 0; --text.fontSize) {
            const Size size = Text::measure(text);
            if (size.width <= limits.width.value_or(HUGE_VAL) && size.height <= limits.height.value_or(HUGE_VAL))
                return text.fontSize;
            if (start - text.fontSize > 200) break;
        }
        return std::nullopt;
    };
    const Text::Options line{.text = "#travelphotography", .font = FONT_TITLE, .fontSize = 44.5};
    Text::Options paragraph{.text = "Sunsets, beaches and old towns: the tags that posts about them use most",
                            .font = FONT,
                            .fontSize = 60,
                            .width = 300};
    const Text::Options arabic{.text = "سفر حول العالم", .font = FONT, .fontSize = 70};
    for (const auto& [text, limits] :
         std::vector<std::pair<Text::Options, TextLimits>>{{line, {.width = 300}},
                                                           {line, {.width = 151.3}},
                                                           {line, {.width = 40}},
                                                           {line, {.width = 2}},
                                                           {line, {.height = 20}},
                                                           {line, {.width = 280, .height = 30}},
                                                           {paragraph, {.height = 200}},
                                                           {paragraph, {.height = 90}},
                                                           {arabic, {.width = 120}},
                                                           {arabic, {.width = 500}}}) {
        SCOPED_TRACE(text.text + " in " + std::to_string(limits.width.value_or(0)) + " x " +
                     std::to_string(limits.height.value_or(0)));
        EXPECT_EQ(largestFittingSize(text, limits), steppedDown(text, limits));
    }
}

// Naming the fonts that a text falls back to must not change a single pixel of it, whatever the size or alphabet.
TEST_F(Display, LettersFromOtherFontsLookAsTheyDoWithoutNamingTheirFonts) {
    const auto drawn = [](const QFont& font, const QString& text) {
        QImage picture(900, 60, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine().setLineWidth(picture.width());
        layout.endLayout();
        QPainter painter(&picture);
        layout.draw(&painter, {0, 0});
        return picture;
    };
    // The fonts for symbols, emoji and decorative letters are found beside this thread, for other letters on it,
    // unless the text is one of those that the app has said it will show.
    const std::array<std::string, 1> shown{"ᑎEᗯ ᑭOᔕT!"};
    prepareFallbacks("Comfortaa-Regular", shown);
    loadRemainingFonts();
    EXPECT_GT(qtFontFor("Comfortaa-Regular", 20, u"ᑎEᗯ").families().size(), 1);
    EXPECT_GT(qtFontFor("Comfortaa-Regular", 20, u"(｡◕‿◕｡)").families().size(), 1);
    for (const Font font : {Font("Comfortaa-Regular"), Font("Comfortaa-Light"), Font("Arvo-Bold")}) {
        for (const char* text :
             {"ᑎEᗯ ᑭOᔕT!", "𝓝𝓮𝔀 𝓹𝓸𝓼𝓽 𝔄𝔟 ℭ", "Ⓐⓑ 🅷🅰🅿🅿🆈", "New 🎀 (｡◕‿◕｡) ツ", "سفر golden 旅 ɐqɔ", "plain",
              // Letters that more than one of the fonts have.
              "‿", "ᕕ( ᐛ )ᕗ", "(｡◕‿◕｡)"}) {
            for (const double size : {20.0, 33.0}) {
                const QString letters = QString::fromUtf8(text);
                EXPECT_EQ(drawn(qtFontFor(font, size, letters), letters), drawn(qtFont(font, size), letters))
                    << font << " " << text << " " << size;
            }
        }
    }
}

TEST_F(Display, AParagraphLeavesNoLetterOrTwoAloneOnItsLastLine) {
    const Text::Options line{.text = "すべてのパーツを削除しますか？", .font = FONT, .fontSize = 26};
    const Size whole = Text::measure(line);
    Text::Options wrapped = line;
    wrapped.width = whole.width - 1.5 * line.fontSize;  // Left alone, the last line would hold "か？".
    const Text& text = layer.add<Text>(wrapped);
    EXPECT_DOUBLE_EQ(text.height(), 2 * whole.height);
    EXPECT_DOUBLE_EQ(text.width(), *wrapped.width);
    EXPECT_LT(text.lineBounds().width(), 0.6 * whole.width);
}

TEST_F(Display, ATableHoldsOnlyTheRowsInView) {
    auto& table = layer.add<TableView>({.width = 640, .height = 400, .buildRow = [](Group& row, std::size_t i) {
                                            row.add<Text>({.text = std::to_string(i)});
                                        }});
    table.setRows(10'000, 150);
    EXPECT_THAT(app.texts(), ElementsAre("0", "1", "2"));
    table.scrollToEnd();
    EXPECT_THAT(app.texts(), ElementsAre("9997", "9998", "9999"));
    table.setRows(1, 150);
    EXPECT_THAT(app.texts(), ElementsAre("0"));
}

TEST_F(Display, ScenesFadeThroughBlackAndAreDroppedWhenLeft) {
    for (const std::string name : {"first", "second"}) {
        scenes().define(name, [name](const SceneParams& params) {
            auto scene = std::make_unique<Group>();
            scene->add<Text>({.text = name + (params.empty() ? "" : params.at("tab"))});
            return scene;
        });
    }
    int shown = 0;
    scenes().shown.listen(app.lifetime(), [&] { ++shown; });
    scenes().gotoScene("first");
    scenes().gotoScene("second", {.params = {{"tab", " lists"}}, .fade = 50ms});

    app.advance(49ms);
    EXPECT_THAT(app.texts(), ElementsAre("first"));
    app.advance(1ms);
    EXPECT_THAT(app.texts(), ElementsAre("second lists"));
    EXPECT_EQ(shown, 1);
    app.advance(50ms);
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace tessavo
