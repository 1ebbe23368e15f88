#include "platform/display/group.h"

#include <QImage>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/display/bands.h"
#include "platform/display/canvas.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"
#include "platform/loop/loop.h"
#include "platform/loop/workers.h"

namespace tessavo {
namespace {

// A screen's background lies at most this many groups deep in it; looking further would cost more than it saves.
constexpr int kBackgroundDepth = 2;
// What hides a large background, such as the rows of a list in a card, may lie deeper; it is looked for only above
// such a background.
constexpr int kDeeperLook = -2;
// A zoomed group is painted from its picture only where that saves more than it costs, and where the picture fits.
constexpr double kFewestLayerPixels = 150'000;
constexpr double kMostLayerPixels = 6e6;
constexpr double kLeastLayerScale = 0.05;
// A zoom that starts with its group at less than this share of its area at rest starts painting it directly.
constexpr double kLargestDirectStart = 0.2;

constexpr QImage::Format kLayerFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qsizetype kBytesPerPixel = 4;

// The memory of the last layer that was let go, cleared beside the app's thread for the next one that fits in it: the
// system takes milliseconds to hand over the memory for a new one, many times as long as clearing one. A page that
// zooms shut often needs what the page that zoomed open has let go, and a pop-up over a page what the page has. Only
// the app's thread keeps and takes it.
struct Spare {
    qsizetype bytes = 0;
    Job<std::shared_ptr<QImage>> memory;  // Nothing where it could not be taken back.
};

std::optional<Spare>& spareMemory() {
    static std::optional<Spare> spare;
    return spare;
}

// A layer's picture, on memory that may be larger.
struct Blank {
    std::shared_ptr<QImage> memory;
    QImage picture;
};

qsizetype bytesOf(QSize pixels) {
    return kBytesPerPixel * pixels.width() * pixels.height();
}

// A clear picture on the first bytes of `memory`, which it holds on to; on memory of its own where there is none.
Blank pictureOn(std::shared_ptr<QImage> memory, QSize pixels) {
    if (!memory) {
        memory = std::make_shared<QImage>(pixels, kLayerFormat);
        memory->fill(Qt::transparent);
    }
    // Read through a constant, since nothing else shares its pixels to be copied for.
    auto* data = const_cast<uchar*>(std::as_const(*memory).constBits());
    QImage picture(
        data, pixels.width(), pixels.height(), kBytesPerPixel * pixels.width(), kLayerFormat,
        [](void* held) { delete static_cast<std::shared_ptr<QImage>*>(held); }, new std::shared_ptr<QImage>(memory));
    return {std::move(memory), std::move(picture)};
}

// A clear picture of that size, made ready beside the app's thread.
Job<Blank> blankOfSize(QSize pixels) {
    auto& spare = spareMemory();
    if (!spare || spare->bytes < bytesOf(pixels))
        return Job<Blank>([pixels] { return pictureOn(nullptr, pixels); }, Queue::First);
    Job<std::shared_ptr<QImage>> memory = std::exchange(spare, std::nullopt)->memory;
    Job<Blank> blank([memory, pixels] { return pictureOn(memory.get(), pixels); },
                     memory.isReady() ? Queue::None : Queue::First);
    if (memory.isReady()) blank.get();
    return blank;
}

}  // namespace

struct Group::Layer {
    // Cleared beside the app's thread.
    std::optional<Job<Blank>> blank;
    std::uint64_t paintedDirectlyUntil = 0;  // The last frame of the zoom that paints the group directly.
    bool isBlankLate = false;                // Its clear picture was not ready for the zoom's first frame.
    std::shared_ptr<QImage> memory;          // What the picture lies on.
    QImage picture;
    Box area;  // In the group's own coordinates.
    Point pixelsPerUnit;
    std::uint64_t changes = 0;
    // Where the picture left out another that was still being prepared, it is painted again once that has arrived.
    std::optional<std::uint64_t> arrivals;
    int paintedRows = 0;  // From the top; a frame that paints it ahead of the one that shows it may leave the rest.
};

Group::Group() {
    lifetime().onEnd([this] {
        // While the children are still there to say where they were.
        damage();
        cleanChildren();
    });
}

Group::~Group() {
    clean();
    dropLayer();
}

void Group::dropLayer() const {
    if (layer_ && layer_->memory) {
        const qsizetype used = bytesOf(layer_->picture.size());
        const qsizetype bytes = layer_->memory->sizeInBytes();
        spareMemory().emplace(
            Spare{bytes, Job<std::shared_ptr<QImage>>([memory = std::move(layer_->memory),
                                                       picture = std::move(layer_->picture), used]() mutable {
                      // Taken back only where no copy of the picture is left to see it cleared.
                      picture = {};
                      if (memory.use_count() != 1) return std::shared_ptr<QImage>();
                      std::memset(memory->bits(), 0, used);
                      return std::move(memory);
                  })});
    }
    layer_.reset();
}

void Group::attach(std::unique_ptr<Node> node, std::size_t index) {
    if (!alive() || !node->alive()) {
        node->clean();
        loop().freeLater(std::move(node));
        return;
    }
    node->parent_ = this;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    (*children_.insert(children_.begin() + place, std::move(node)))->invalidate();
    if (!Stage::exists()) return;
    const Group* top = this;
    while (top->parent_) top = top->parent_;
    if (Stage& stage = Stage::current(); top == &stage.root_) stage.grown();
}

std::unique_ptr<Node> Group::release(Node& node) {
    node.damage();
    const auto place = std::find_if(children_.rbegin(), children_.rend(), [&](auto& c) { return c.get() == &node; });
    auto released = std::move(*place);
    children_.erase(std::next(place).base());
    released->parent_ = nullptr;
    return released;
}

void Group::insert(Node& node, std::size_t index) {
    if (node.parent_) attach(node.parent_->release(node), index);
}

void Group::cleanChildren() {
    while (!children_.empty()) {
        // Released first, since the child may be in the middle of its own clean-up.
        auto child = release(*children_.back());
        child->clean();
        loop().freeLater(std::move(child));
    }
}

Box Group::localBounds() const {
    std::optional<Box> all;
    for (const auto& child : children_) {
        const Box box = child->bounds();
        if (box.width() > 0 || box.height() > 0) all = all ? all->united(box) : box;
    }
    return all.value_or(Box{});
}

std::optional<std::size_t> Group::topmostThatFills(const Canvas& canvas, int depth, std::size_t first,
                                                   std::size_t end) const {
    for (std::size_t i = std::min(end, children_.size()); i-- > first;) {
        const Node& child = *children_[i];
        if (child.isPainted() && child.fills(child.enter(canvas), depth)) return i;
    }
    return std::nullopt;
}

std::optional<Box> Group::largestOpaqueArea(const Canvas& canvas, int depth, std::size_t first, std::size_t end) const {
    // Children that lie one on the next with the same left and right edges, such as the rows of a list, together cover
    // all that they span. A few such columns are followed at once, in whichever order their children come.
    constexpr std::size_t kColumns = 4;
    std::array<Box, kColumns> columns{};
    std::size_t count = 0;
    std::optional<Box> largest;
    const auto size = [](const Box& box) { return box.width() * box.height(); };
    for (std::size_t i = first; i < std::min(end, children_.size()); ++i) {
        const Node& child = *children_[i];
        if (!child.isPainted()) continue;
        const auto area = child.opaqueArea(child.enter(canvas), depth + 1);
        if (!area || area->width() <= 0 || area->height() <= 0) continue;
        Box covered = *area;
        for (std::size_t c = 0; c < count;) {
            const Box& column = columns[c];
            if (column.left != covered.left || column.right != covered.right || column.top > covered.bottom ||
                covered.top > column.bottom) {
                ++c;
                continue;
            }
            covered = covered.united(column);
            columns[c] = columns[--count];
        }
        if (count == kColumns) *std::ranges::min_element(columns, {}, size) = columns[--count];
        columns[count++] = covered;
        if (!largest || covered.contains(canvas.clip) || size(covered) > size(*largest)) largest = covered;
        if (largest->contains(canvas.clip)) break;
    }
    return largest;
}

std::optional<Box> Group::opaqueArea(const Canvas& canvas, int depth) const {
    if (depth >= kBackgroundDepth) return std::nullopt;
    const std::optional<Box> largest = largestOpaqueArea(canvas, depth);
    if (!largest || !isPaintedAsOne()) return largest;
    // Stretched from its picture, the group blends the pixels near its children's edges with what lies around them.
    const double edge = std::ceil(2 + 2 * std::max({1.0, std::abs(xScale()), std::abs(yScale())}));
    const Box inside{largest->left + edge, largest->top + edge, largest->right - edge, largest->bottom - edge};
    if (inside.width() <= 0 || inside.height() <= 0) return std::nullopt;
    return inside;
}

Node::Cover Group::coverOf(const Canvas& canvas, const Box& area) const {
    // Stretched from its picture, it blends its children's edges.
    if (isPaintedAsOne()) return Node::coverOf(canvas, area);
    for (std::size_t i = children_.size(); i-- > 0;) {
        const Node& child = *children_[i];
        if (!child.isPainted()) continue;
        if (const Cover cover = child.coverOf(child.enter(canvas), area); cover != Cover::Nothing) return cover;
    }
    return Cover::Nothing;
}

void Group::draw(const Canvas& canvas) const {
    if (isBeingScaled() && drawLayer(canvas)) return;
    // Kept only while the zoom is painted directly, since its picture is being made ready.
    if (!layer_ || !layer_->blank || !isBeingScaled()) dropLayer();
    drawChildren(canvas);
}

bool Group::startsSmall() const {
    return std::abs(xScale() * yScale()) < kLargestDirectStart;
}

bool Group::isPaintedDirectlyNext() const {
    return !layer_ || (layer_->picture.isNull() && Stage::current().frames() < layer_->paintedDirectlyUntil);
}

void Group::startedScaling() const {
    if (Stage::exists()) Stage::current().zoomBegun(*this);
}

void Group::stoppedScaling() const {
    if (layer_ && !layer_->picture.isNull()) invalidate();
}

void Group::drawChildren(const Canvas& canvas, std::size_t first, std::size_t end) const {
    end = std::min(end, children_.size());
    for (std::size_t i = topmostThatFills(canvas, 0, first, end).value_or(first); i < end; ++i) {
        const Node& child = *children_[i];
        const std::optional<Box> hidden = hiddenPart(i, canvas, end);
        if (!hidden) {
            child.paint(canvas);
            continue;
        }
        // Only around what a child further up covers with whole pixels of its own.
        paintAround(canvas, *hidden, [&](const Canvas& part) { child.paint(part); });
    }
}

std::optional<Box> Group::hiddenPart(std::size_t index, const Canvas& canvas, std::size_t end) const {
    // A large plain box, such as a page's background, or a group with one, under another one; looking further would
    // cost more than it saves.
    constexpr double kFewestHiddenPixels = 100'000;
    const auto size = [](const Box& box) { return box.width() * box.height(); };
    const Node& child = *children_[index];
    // A blurred group is blurred whole for each part in which it is painted.
    if (!child.isPainted() || dynamic_cast<const Snapshot*>(&child)) return std::nullopt;
    const auto own = child.opaqueArea(child.enter(canvas), 0);
    if (!own || size(own->intersected(canvas.clip)) < kFewestHiddenPixels) return std::nullopt;
    std::optional<Box> largest;
    double most = 0;
    for (std::size_t i = index + 1; i < end; ++i) {
        const Node& above = *children_[i];
        if (!above.isPainted()) continue;
        const auto area = above.opaqueArea(above.enter(canvas), kDeeperLook);
        if (!area || !area->overlaps(canvas.clip)) continue;
        // Painting around what lies beside the child, such as the next row of a list, would save nothing.
        const double hidden = size(area->intersected(*own).intersected(canvas.clip));
        if (hidden >= kFewestHiddenPixels && hidden > most) {
            largest = area->intersected(canvas.clip);
            most = hidden;
        }
    }
    return largest;
}

// A zoom would draw every letter and resample every picture anew in every frame, so the group is painted once at the
// scale that it has at rest, and that picture is stretched to the scale of the frame.
bool Group::drawLayer(const Canvas& canvas) const {
    if (!readyLayer(canvas)) return false;
    stretchPicture(canvas, layer_->area, layer_->picture);
    return true;
}

Group::Ahead Group::paintLayerAhead(const Canvas& canvas, std::chrono::steady_clock::time_point deadline) const {
    const auto isWhole = [this] { return layer_->paintedRows == layer_->picture.height(); };
    if (!isBeingScaled() || (layer_ && !layer_->picture.isNull() && isWhole())) return Ahead::None;
    // One that starts so small that its first frame paints it directly has its picture painted ahead of the next.
    if (startsSmall() && isPaintedDirectlyNext()) return Ahead::Later;
    if (!readyLayer(canvas, deadline) || !layer_ || layer_->picture.isNull()) return Ahead::None;
    return isWhole() ? Ahead::Whole : Ahead::InPart;
}

bool Group::readyLayer(const Canvas& canvas, std::optional<std::chrono::steady_clock::time_point> deadline) const {
    const bool isAhead = deadline.has_value();
    const Matrix& toPixels = canvas.toPixels;
    if (!toPixels.isUpright() || std::abs(xScale()) < kLeastLayerScale || std::abs(yScale()) < kLeastLayerScale)
        return false;
    const Point perUnit{std::abs(toPixels.a / xScale()), std::abs(toPixels.d / yScale())};
    const Box area = paintedBounds();
    const QSize pixels(qCeil(area.width() * perUnit.x), qCeil(area.height() * perUnit.y));
    const double count = 1.0 * pixels.width() * pixels.height();
    if (count < kFewestLayerPixels || count > kMostLayerPixels) return false;
    // A paint that is no frame, such as a picture of the screen, shows the group as the frames do, and makes no picture
    // of its own.
    if (!canvas.isFrame && (!layer_ || layer_->picture.isNull())) return false;
    // The zoom's first frame paints the group from a clear picture where one is ready, such as on what the last zoomed
    // group let go, unless the group starts so small that painting it directly costs less. Where none is ready, the
    // first frame paints it directly while one is cleared beside the app's thread, as the system takes milliseconds to
    // hand over the memory for a new one, and so does the second where that is still not ready. A frame of its own
    // before the zoom's first, which shows nothing, waits for the clear picture and paints on it.
    const std::uint64_t frame = Stage::current().frames();
    if (isAhead && startsSmall() && isPaintedDirectlyNext()) return false;
    if (!layer_) layer_ = std::make_unique<Layer>();
    if (layer_->picture.isNull() && !layer_->blank) {
        layer_->blank = blankOfSize(pixels);
        layer_->paintedDirectlyUntil = !layer_->blank->isReady() ? frame + 1 : startsSmall() ? frame : 0;
        layer_->isBlankLate = !layer_->blank->isReady();
    }
    if (isAhead) {
        layer_->paintedDirectlyUntil = 0;
        layer_->isBlankLate = false;
    }
    const bool isBlankNowReady =
        layer_->isBlankLate && frame == layer_->paintedDirectlyUntil && layer_->blank && layer_->blank->isReady();
    if (frame <= layer_->paintedDirectlyUntil && !isBlankNowReady) return false;
    const std::uint64_t arrivals = Stage::current().arrivals();
    // The scale at rest is worked out from the frame's, so it may differ in its last digits from one frame to the next.
    const auto isNear = [](double one, double other) { return std::abs(one - other) <= 1e-9 * std::abs(other); };
    if (layer_->picture.isNull() || layer_->changes != changes_ ||
        (layer_->arrivals && *layer_->arrivals != arrivals) || layer_->area != area ||
        !isNear(layer_->pixelsPerUnit.x, perUnit.x) || !isNear(layer_->pixelsPerUnit.y, perUnit.y)) {
        // A child that asks for another frame while it is painted, such as one that leaves a picture out, has the
        // picture made again in that frame.
        const std::uint64_t before = changes_;
        // The picture of the frame before is cleared and painted again in place, which is quicker than a new one.
        std::shared_ptr<QImage> memory = std::move(layer_->memory);
        QImage picture = std::exchange(layer_->picture, {});
        if (picture.size() == pixels) {
            picture.fill(Qt::transparent);
        } else {
            // Taken from the job first, so that the picture is its own and is not copied when it is painted.
            picture = {};
            Blank blank = layer_->blank ? std::exchange(layer_->blank, std::nullopt)->get() : Blank{};
            if (blank.picture.size() != pixels) blank = blankOfSize(pixels).get();
            memory = std::move(blank.memory);
            picture = std::move(blank.picture);
        }
        *layer_ = Layer{.memory = std::move(memory),
                        .picture = std::move(picture),
                        .area = area,
                        .pixelsPerUnit = perUnit,
                        .changes = before};
    }
    // Ahead of its frame, it is painted in bands of rows for as long as there is time; the frame paints what is left.
    constexpr int kBandsAhead = 8;
    QImage& picture = layer_->picture;
    const int band = isAhead ? std::max(1, (picture.height() + kBandsAhead - 1) / kBandsAhead) : picture.height();
    const Matrix toLayer{perUnit.x, 0, 0, perUnit.y, {-area.left * perUnit.x, -area.top * perUnit.y}};
    while (layer_->paintedRows < picture.height() && (!deadline || std::chrono::steady_clock::now() < *deadline)) {
        const int first = layer_->paintedRows;
        const int end = std::min(picture.height(), first + band);
        const std::uint64_t leftOut = picturesLeftOut();
        QPainter painter(&picture);
        painter.setRenderHints(canvas.painter.renderHints());
        // Clipped to whole rows of the picture, as a frame is, so that large fills and copies are spread over the
        // threads.
        painter.setClipRect(0, first, picture.width(), end - first);
        drawChildren({painter, toLayer, {0, 1.0 * first, 1.0 * picture.width(), 1.0 * end}, canvas.pixelScale});
        painter.end();
        layer_->paintedRows = end;
        if (picturesLeftOut() != leftOut) layer_->arrivals = arrivals;
    }
    return true;
}

std::optional<Box> Group::reach(const Matrix& toPixels) const {
    // Stretched from its picture, it blends its children's edges with what lies around them, as it did in the last
    // frame where its zoom has just stopped.
    if (isBeingScaled() || (layer_ && !layer_->picture.isNull())) return Node::reach(toPixels);
    std::optional<Box> all;
    for (const auto& child : children_) {
        if (!child->isPainted()) continue;
        if (const auto box = child->reach(toPixels * child->matrix())) all = all ? all->united(*box) : *box;
    }
    return all;
}

bool Group::hit(Point local, std::vector<Handle<Node>>& hits) {
    bool any = false;
    for (std::size_t i = children_.size(); i-- > 0;) any |= children_[i]->collectHits(local, hits);
    return any;
}

void Container::setSize(Size size) {
    invalidate();
    size_ = size;
    invalidate();
}

std::optional<Box> Container::reach(const Matrix& toPixels) const {
    const auto inside = Group::reach(toPixels);
    // Its children's pixels never leave it; the margin is for the rounding of its edges, which may have moved since
    // the last frame.
    if (!inside || !toPixels.isUpright()) return inside;
    return inside->intersected(toPixels.map(localBounds()).grown(1));
}

std::optional<Box> Container::clipOf(const Matrix& toPixels) const {
    // The whole pixels that it clips its children to.
    if (!toPixels.isUpright()) return std::nullopt;
    const Box bounds = toPixels.map(localBounds());
    return boxOf(snapped(bounds, bounds));
}

std::optional<Box> Container::opaqueArea(const Canvas& canvas, int depth) const {
    // What its children cover within the whole pixels that it clips them to.
    if (!canvas.toPixels.isUpright()) return std::nullopt;
    const auto inside = Group::opaqueArea(canvas, depth);
    if (!inside) return std::nullopt;
    const Box bounds = canvas.toPixels.map(localBounds());
    const Box clipped = inside->intersected(
        {1.0 * qRound(bounds.left), 1.0 * qRound(bounds.top), 1.0 * qRound(bounds.right), 1.0 * qRound(bounds.bottom)});
    if (clipped.width() <= 0 || clipped.height() <= 0) return std::nullopt;
    return clipped;
}

Node::Cover Container::coverOf(const Canvas& canvas, const Box& area) const {
    if (!canvas.toPixels.isUpright()) return Node::coverOf(canvas, area);
    // Its children are seen only within the whole pixels that it clips them to.
    const QRectF pixels = snapped(canvas.toPixels.map(localBounds()), canvas.visible);
    const Box inside{pixels.left(), pixels.top(), pixels.right(), pixels.bottom()};
    if (!inside.overlaps(area)) return Cover::Nothing;
    const Cover cover = Group::coverOf(canvas, area);
    return cover == Cover::Plain && !inside.contains(area) ? Cover::Other : cover;
}

void Container::draw(const Canvas& canvas) const {
    const QRect pixels = snapped(canvas.toPixels.map(localBounds()), canvas.clip);
    if (pixels.isEmpty()) return;
    canvas.painter.save();
    if (canvas.toPixels.isUpright()) {
        canvas.beginInPixels().setClipRect(pixels, Qt::IntersectClip);
    } else {
        canvas.begin().setClipRect(toQt(localBounds()), Qt::IntersectClip);
    }
    Canvas inside = canvas;
    const QRectF clip = pixels;
    inside.clip = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    const QRectF visible = snapped(canvas.toPixels.map(localBounds()), canvas.visible);
    inside.visible = {visible.left(), visible.top(), visible.right(), visible.bottom()};
    Group::draw(inside);
    canvas.painter.restore();
}

bool Container::hit(Point local, std::vector<Handle<Node>>& hits) {
    return localBounds().contains(local) && Group::hit(local, hits);
}

double Snapshot::blurReach() const {
    return std::max(options_.horizontal.size, options_.vertical.size);
}

Box Snapshot::paintedBounds() const {
    return Group::paintedBounds().grown(blurReach());
}

void Snapshot::draw(const Canvas& canvas) const {
    // The whole picture is blurred even when only a part of it is repainted, so that its edges stay as they are.
    const QRect pixels = snapped(canvas.toPixels.map(localBounds().grown(blurReach())), canvas.visible);
    if (pixels.isEmpty() || !QRectF(pixels).intersects(toQt(canvas.clip))) return;
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(canvas.painter.renderHints());
        Matrix toPicture = canvas.toPixels;
        toPicture.shift = toPicture.shift - Point{1.0 * pixels.x(), 1.0 * pixels.y()};
        Group::draw({painter, toPicture, {0, 0, 1.0 * pixels.width(), 1.0 * pixels.height()}, canvas.pixelScale});
    }
    const auto inPixels = [&](BlurPass pass) {
        return BlurPass{pass.size * canvas.pixelScale, pass.sigma * canvas.pixelScale};
    };
    picture = blurredAlong(picture, inPixels(options_.horizontal), Qt::Horizontal);
    canvas.beginInPixels().drawImage(pixels.topLeft(),
                                     blurredAlong(picture, inPixels(options_.vertical), Qt::Vertical));
}

}  // namespace tessavo
