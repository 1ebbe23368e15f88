#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/current.h"
#include "base/handle.h"
#include "base/signal.h"
#include "platform/display/group.h"

class QImage;
class QPainter;
class QRect;

namespace tessavo {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The device's screen, in pixels.
struct Screen {
    Size size;
    Insets safeInsets;  // What notches, round corners and system bars take.
};

// The root of the display list. The content area is scaled to fit the screen and centred on it; the strips beside it
// are visible too, so the visible area can begin at negative coordinates.
class Stage : public Current<Stage> {
public:
    Stage(Size content, Screen screen);
    ~Stage();

    // From back to front: the scenes, the objects that float above them (pages, pop-ups, covers), and what the system
    // itself shows (its spinner and alerts).
    [[nodiscard]] Group& sceneLayer() const { return sceneLayer_; }
    [[nodiscard]] Group& overlayLayer() const { return overlayLayer_; }
    [[nodiscard]] Group& systemLayer() const { return systemLayer_; }
    [[nodiscard]] Group& root() { return root_; }

    [[nodiscard]] const Screen& screen() const { return screen_; }
    void setScreen(Screen screen);
    // In content units.
    [[nodiscard]] Box visibleArea() const;
    // Pixels for each content unit.
    [[nodiscard]] double pixelScale() const;
    [[nodiscard]] Insets safeInsets() const;

    Signal<> resized;
    Signal<Orientation> orientationChanged;

    // Frames are painted only after something has changed, and while a picture that the last one left out is being
    // prepared. When that is ready, `onNeedsPaint` is called again. It is also called whenever the part of the window
    // that the next frame repaints grows.
    void invalidate();
    [[nodiscard]] bool isInvalidated() const { return isInvalidated_; }
    [[nodiscard]] bool needsPaint() const;
    Callback<> onNeedsPaint;
    // For a node that a frame has shown without a picture that is still being prepared: it is painted again once
    // pictures arrive.
    void awaitsPicture(const Node& node);
    void picturesArrived();
    // Counts the arrivals, so that a picture worked out from others knows when it has to be worked out again.
    [[nodiscard]] std::uint64_t arrivals() const { return arrivals_; }
    // Counts the window's frames.
    [[nodiscard]] std::uint64_t frames() const { return frames_; }
    // Waits until the pictures that the last frame left out are ready, so that the next one shows them.
    static void awaitPictures();
    // Waits until the memory that the next frames are to paint on is ready, as it is once the app has been at rest for
    // a moment.
    void awaitSparePictures() const;

    // Paints the visible area into `pixels` of the painter's device.
    void paint(QPainter& painter, const Box& pixels);
    // How a frame is paced: it shows every change at once, or, as the window's frames do, a frame that follows much
    // work since the one before, in which something came onto the stage, such as a page that has just been built,
    // leaves the device as it is and the changes to the next frame, so that no frame both builds and paints much.
    enum class Pace { AtOnce, AfterBuilding };
    // For the window, whose device holds the frame that this painted last: repaints what has changed since, and
    // `lost`, which the device no longer holds. False where it has left the changes to the next frame.
    bool paintChanges(QPainter& painter, const Box& pixels, const Box& lost = {}, Pace pace = Pace::AtOnce);
    // The pixels that `paintChanges` would repaint, in the device's coordinates; nothing when it repaints them all.
    [[nodiscard]] std::optional<Box> changedPixels() const;

    // Write the whole screen, or one node on a clear ground, to a picture file; false when that fails.
    bool savePicture(const std::string& path);
    [[nodiscard]] bool savePicture(const Node& node, const std::string& path) const;

private:
    friend class Group;
    friend class Node;

    void paint(QPainter& painter, const Box& pixels, const Box& area, bool isFrame);
    // Where something in the scenes' layer has changed: in its topmost part, such as a veil over the scene, or below.
    // Tells whether that is below the topmost part, where a picture of the scene may show it.
    bool sceneChanged(const Node* part);
    // Where something in one of the overlays has changed; nothing stands for all of them.
    void overlayChanged(const Node* part);
    // A picture of what has stayed as it was under what changes, for a frame that repaints much of `canvas`: the
    // scenes' layer, or all but its topmost part, and the overlays below those that have changed lately. Made anew
    // where something in it has changed; nothing where it is not worth it.
    const QImage* backdropFor(QPainter& painter, const Box& pixels, const Canvas& canvas);
    // A picture of what lies below the overlays that have come since the last frame, copied from the device where that
    // still shows it, but for what has changed since, which is painted again; false where it can't be.
    bool backdropFromDevice(QPainter& painter, const Box& pixels, const Canvas& canvas);
    // Paints again what has changed in the picture since it was painted, where that is not much of the frame, and its
    // rows that are still to be painted, or as many of them as `rows`; false where much has changed.
    bool readyBackdrop(const Box& pixels, std::optional<int> rows = std::nullopt);
    // Paints more of the picture's rows, until the deadline, for a frame that may leave the device as it is; false
    // where that frame waits, with rows left or after so long, so that the next frame shows the picture.
    bool paintBackdropAhead();
    // Paints `part` of the picture, in the frame's pixels, as the backdrop shows it.
    void paintBackdrop(QImage& picture, const QRect& part) const;
    // What lies below the overlays from `first` up to `end`, painted by `paintBelow` only around what they hide, and
    // then those overlays.
    void paintOverlaysOver(const Canvas& canvas, std::size_t first, std::size_t end, const auto& paintBelow) const;
    // The overlays from `first` up to `end`.
    void paintOverlays(const Canvas& canvas, std::size_t first, std::size_t end) const;
    static bool isShowing(const Group& layer);
    // How many of the overlays, from the bottom, the device shows with the scenes' layer as they are now, as the last
    // frame left them with nothing over them; nothing where it may show anything else.
    [[nodiscard]] std::optional<std::size_t> shownOnDevice(const Box& pixels) const;
    // Whether the overlays, from the bottom, are those.
    [[nodiscard]] bool overlaysBeginWith(const std::vector<const Node*>& overlays) const;
    // The part of the canvas that the overlays from `first` up to `end` hide, where that is much of it.
    [[nodiscard]] std::optional<Box> hiddenByOverlays(const Canvas& canvas, std::size_t first, std::size_t end) const;
    // Where a node has changed, in the pixels of the last frame: below the topmost part of the scenes' layer, or in
    // `overlay`, which is the overlays' layer where they all have; `moved` where the change is that node's place.
    void repaint(const Box& pixels, bool isBelowTop = false, const Node* overlay = nullptr,
                 const Node* moved = nullptr);
    struct Move;
    // Moves the pixels of a group that has moved on the device, where they are what a frame painted whole would show
    // there, and answers what is still to be painted, with `changed`, what else has changed; nothing where it can't.
    std::optional<Box> moveOnDevice(QPainter& painter, const Move& move, const std::optional<Box>& changed) const;
    // Adds the pixels of `area` in which the node paints something to `pixels`, as one box around them all.
    static void addPaintedIn(const Node& node, const Canvas& canvas, const Box& area, QRect& pixels);
    // Moves the places where the node and all inside it were last painted by `by`.
    static void notePixelsMoved(const Node& node, Point by);
    // Where a node has come into a group that lies on the stage.
    void grown() { hasGrown_ = true; }
    // Where a group has begun to zoom, so that its picture can be painted before the frame that first shows it.
    void zoomBegun(const Group& group) { zoomsBegun_.emplace_back(group); }
    // Paints the pictures of the groups that have begun to zoom since the last frame, for the next frame, where they
    // are worth it, for as long as a frame may; answers whether that took so long, or left so much, that this frame
    // leaves its changes to the next one.
    bool paintLayersAhead(QPainter& painter, const Box& pixels);
    [[nodiscard]] bool repaintsAll() const { return repaintsAll_; }

    Size content_;
    Screen screen_;
    std::uint64_t arrivals_ = 0;
    std::vector<Handle<const Node>> awaitingPictures_;
    std::uint64_t frames_ = 0;
    bool isInvalidated_ = true;
    // The window's last frame: where it went on the device, how the content was mapped there, and what has changed.
    Box frame_;
    Matrix toFrame_;
    std::optional<Box> changed_;
    // The first group that has moved since, apart from what else has changed: a frame that moves it by whole pixels
    // moves its pixels on the device and paints only what comes into view, where nothing but one colour lies under it.
    struct Move {
        Handle<const Node> node;
        const Group* parent = nullptr;
        Matrix before;  // Where it lay in the last frame, in the frame's pixels.
        Box reach;      // What it has changed, with all of the box that clips it.
        bool isMovable = false;
        // How far the places where it and what lies inside it were last painted have been moved with it so far, in
        // whole pixels, so that what changes inside it from then on is where the moved frame shows it.
        Point noted;
    };
    std::optional<Move> move_;
    bool repaintsAll_ = true;
    bool isBuilt_ = false;  // Once the layers below are.
    // The thread's time when the last frame was painted or left to the next, whether something has come onto the
    // stage since the last painted one.
    std::chrono::nanoseconds workSince_{};
    bool hasGrown_ = false;
    // That have waited for the pictures of zooms, or for the picture of the scene, in a row up to the last.
    int framesForLayers_ = 0;
    int framesForBackdrop_ = 0;
    int framesWaited_ = 0;               // In a row, for whatever reason.
    bool hasWaitedForBuilding_ = false;  // The last frame, for what had been built since the one before.
    bool isAfterBuilding_ = false;       // The frame being painted follows one that waited for what had been built.
    // While a frame that may wait for the picture of the scene is painted: when it begins to paint no more of its rows,
    // and whether it has left the rest to the next frame.
    std::optional<std::chrono::steady_clock::time_point> backdropDeadline_;
    bool isWaitingForBackdrop_ = false;
    // The groups that have begun to zoom since the last frame, and those whose pictures are still being painted ahead.
    std::vector<Handle<const Node>> zoomsBegun_;
    std::vector<Handle<const Node>> zoomsLater_;  // Those that the frame being painted paints directly.
    // Counts the changes to what the scenes show, and the times that the whole window has to be painted again.
    std::uint64_t sceneChanges_ = 0;
    std::uint64_t wholeRepaints_ = 0;
    std::uint64_t topSceneChanges_ = 0;   // Of the topmost part alone.
    std::uint64_t lastSceneChanges_ = 0;  // As the last frame found them.
    std::uint64_t lastButOneSceneChanges_ = 0;
    std::uint64_t lastTopSceneChanges_ = 0;
    std::size_t lowestChangedOverlay_ = Group::kOnTop;  // Since the last frame; none is on top.
    std::size_t lastChangedOverlay_ = Group::kOnTop;    // As the last frame found it.
    // What the last frame left on the device, where that was the scenes' layer and all of the overlays, and the changes
    // that they had then.
    struct OnDevice {
        Box frame;
        std::uint64_t sceneChanges = 0;
        std::uint64_t topSceneChanges = 0;
        std::uint64_t wholeRepaints = 0;
        std::vector<const Node*> overlays;
    };
    std::optional<OnDevice> onDevice_;
    // Where what the device shows of the scenes' layer, below its topmost part, and of those overlays has changed
    // since.
    std::optional<Box> changedOnDevice_;
    // The scene and the overlays that stayed as they were, as the last frames showed them, while something over them
    // changes.
    struct Backdrop;
    std::unique_ptr<Backdrop> backdrop_;
    // What the next one is painted on: the picture of the one before, or one made ready beside the app's thread, since
    // the system takes milliseconds to hand over the memory for a new one.
    struct SparePicture;
    std::unique_ptr<SparePicture> sparePicture_;
    Group root_;
    Group& sceneLayer_ = root_.add<Group>();
    Group& overlayLayer_ = root_.add<Group>();
    Group& systemLayer_ = root_.add<Group>();
};

inline Stage& stage() {
    return Stage::current();
}

}  // namespace tessavo
