#include "platform/display/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <tuple>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/display/text.h"

namespace tessavo {
namespace {

constexpr int kUnsized = 0;
// Which font has a letter does not depend on the size, so fallbacks are found at a single size, whose fonts stay loaded
// with all that Qt has found for them.
constexpr double kFindingSize = 20;
constexpr qsizetype kMostFallbacks = 3;
constexpr std::size_t kMostTexts = 4096;

struct FoundFonts {
    std::map<std::pair<std::string, int>, QFont, std::less<>> sized;
    std::map<std::tuple<std::string, int, QStringList>, QFont> withFallbacks;
    std::map<std::pair<std::string, QString>, QStringList> fallbacks;  // Empty where the plain font is right.
};

FoundFonts& found() {
    // Never freed: a font must not be destroyed after the application object has been.
    static auto& fonts = *new FoundFonts;
    return fonts;
}

QFont load(const std::string& name) {
    QFont font;
    if (!name.empty()) {
        const auto path = device().pathOf(Folder::Resources, "fonts/" + name + ".ttf");
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path.string()));
        if (id < 0) logLine("WARNING: Font not found: " + name);
        font.setFamily(QFontDatabase::applicationFontFamilies(id).value(0));
        font.setWeight(name.ends_with("-Bold") ? QFont::Bold : name.ends_with("-Light") ? QFont::Light : QFont::Normal);
        // At a light weight, the usual fallback for Arabic is a typewriter face.
        if (font.weight() == QFont::Light) font.setFamilies({font.family(), "Noto Sans Arabic"});
    }
    // Unhinted text has the same measures at every scale, so a layout holds on every screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

int pixelsOf(double size) {
    return qRound(std::clamp(size, 1.0, 1000.0));
}

const QFont& unsized(std::string_view name) {
    const auto [family, isNew] = found().sized.try_emplace({std::string(name), kUnsized});
    if (isNew) family->second = load(std::string(name));
    return family->second;
}

// The glyphs that a font gives a text, by font, in a fixed order.
using Glyphs = std::vector<std::tuple<QString, QList<quint32>, QList<QPointF>>>;

Glyphs glyphsOf(const QTextLayout& layout) {
    Glyphs glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs.emplace_back(run.rawFont().familyName(), run.glyphIndexes(), run.positions());
    std::sort(glyphs.begin(), glyphs.end(), [](const auto& one, const auto& other) {
        const auto place = [](const auto& run) {
            const QPointF first = std::get<2>(run).value(0);
            return std::tuple(std::get<0>(run), first.y(), first.x());
        };
        return place(one) < place(other);
    });
    return glyphs;
}

void layOutInOneLine(QTextLayout& layout) {
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(1e6);
    layout.endLayout();
}

Glyphs glyphsOf(const QFont& font, QStringView text) {
    QTextLayout layout(text.toString(), font);
    layOutInOneLine(layout);
    return glyphsOf(layout);
}

bool isPlain(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar letter) { return letter.unicode() < 0x80; });
}

// What is found out about a text: the fonts that Qt falls back to for its letters, in an order in which naming
// them gives each letter the font that it has without them, and the glyphs that it has without them. No fonts where
// none is needed or no order would do.
struct Finding {
    QStringList others;
    Glyphs plain;
};

QStringList familiesOf(const QFont& font) {
    return font.families().isEmpty() ? QStringList{font.family()} : font.families();
}

Finding findFallbacks(const QFont& font, QStringView text) {
    const QString letters = text.toString();
    QTextLayout layout(letters, font);
    layOutInOneLine(layout);
    Finding finding{.plain = glyphsOf(layout)};
    const QStringList own = familiesOf(font);
    std::map<QString, QRawFont> fonts;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!own.contains(family) && fonts.try_emplace(family, run.rawFont()).second) finding.others.push_back(family);
    }
    if (finding.others.isEmpty() || finding.others.size() > kMostFallbacks) return {{}, finding.plain};
    // The letters that come from other fonts, with the font that each comes from.
    std::vector<std::pair<char32_t, QString>> borrowed;
    for (qsizetype at = 0; at < letters.size(); ++at) {
        const bool isPair = letters[at].isHighSurrogate() && at + 1 < letters.size();
        const char32_t letter = isPair ? QChar::surrogateToUcs4(letters[at], letters[at + 1]) : letters[at].unicode();
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(at), isPair ? 2 : 1);
        if (!runs.isEmpty() && fonts.contains(runs.front().rawFont().familyName()))
            borrowed.emplace_back(letter, runs.front().rawFont().familyName());
        at += isPair ? 1 : 0;
    }
    // Qt tries the named fonts in order, so none may come before the font of a letter that it also has.
    const auto suits = [&](const QStringList& order) {
        return std::all_of(borrowed.begin(), borrowed.end(), [&](const auto& entry) {
            const auto& [letter, family] = entry;
            for (const QString& earlier : order) {
                if (earlier == family) return true;
                if (fonts.at(earlier).supportsCharacter(letter)) return false;
            }
            return true;
        });
    };
    std::sort(finding.others.begin(), finding.others.end());
    do {
        if (suits(finding.others)) return finding;
    } while (std::next_permutation(finding.others.begin(), finding.others.end()));
    return {{}, finding.plain};
}

// Qt takes two fonts with the same first family and as many families for one another, and gives the second the
// fallbacks of whichever came first. So each list of fallbacks of a font makes a list of a length of its own, filled
// up with the font's first family, in which Qt looks for a letter without finding one that it did not find there
// before.
QFont named(std::string_view name, QFont font, const QStringList& others) {
    // Each font's lists, for every thread.
    static std::mutex mutex;
    static auto& known = *new std::map<std::string, std::vector<QStringList>, std::less<>>;
    qsizetype number = 0;
    {
        const std::scoped_lock lock(mutex);
        auto& lists = known[std::string(name)];
        const auto list = std::find(lists.begin(), lists.end(), others);
        number = list - lists.begin();
        if (list == lists.end()) lists.push_back(others);
    }
    QStringList families = familiesOf(font);
    const qsizetype length = families.size() + kMostFallbacks + number;
    families += others;
    while (families.size() < length) families.push_back(families.front());
    font.setFamilies(families);
    return font;
}

// The fonts to name for a text; none where the plain font is right, or where naming them would change a glyph. The
// order follows from the letters that each font has, and the glyphs show whether Qt agrees.
QStringList fallbacksIn(std::string_view name, const QFont& font, QStringView text) {
    const Finding finding = findFallbacks(font, text);
    if (finding.others.isEmpty() || glyphsOf(named(name, font, finding.others), text) != finding.plain) return {};
    return finding.others;
}

// A font as another thread may use it: a copy of its own, which shares nothing with the app's thread.
QFont copyOf(const QFont& font) {
    QFont copy;
    copy.setFamilies(familiesOf(font));
    copy.setWeight(font.weight());
    copy.setHintingPreference(font.hintingPreference());
    copy.setStyleStrategy(font.styleStrategy());
    copy.setPixelSize(font.pixelSize());
    return copy;
}

void handBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Finds fallback fonts on a thread of its own. Qt keeps what it learns about the system's fonts for each font and
// script on each thread, and learning it means matching the system's fonts one by one until one has the letter: up to
// tens of milliseconds for an emoji or a mathematical letter. For the fonts that the app names, this thread learns all
// of it for the letters that belong to no script in particular (symbols, emoji, decorative alphabets) once the first
// frame is on the screen, so that a text of such letters costs the app's thread a wait for its shaping alone. Other
// texts are done on the app's thread, which would otherwise wait for this one to learn their scripts, except for those
// that the app has said it will show: a second thread finds their fallbacks meanwhile, so that they cost nothing.
class Finder {
public:
    Finder() = default;
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    void add(std::string_view name, std::span<const std::string> texts) {
        names_.emplace(name);
        for (const std::string& text : texts) {
            if (const QString letters = QString::fromStdString(text); !isPlain(letters))
                toPrepare_.emplace(std::string(name), letters);
        }
    }

    // Starts the thread, unless it has already started, and has it learn the fonts' fallbacks.
    void start() {
        if (thread_ || names_.empty()) return;
        for (const std::string& name : names_) {
            // A letter that no font has makes Qt try every fallback font.
            tasks_.push_back(
                [font = copyOf(qtFont(name, kFindingSize))] { glyphsOf(font, QString::fromUcs4(U"\U0010FFFD")); });
        }
        std::vector<std::tuple<std::string, QFont, QString>> texts;
        for (const auto& [name, text] : toPrepare_) texts.emplace_back(name, copyOf(qtFont(name, kFindingSize)), text);
        // What Qt loads for the texts' alphabets belongs to the thread that does them and goes with it, and the memory
        // that it took is handed back to the system.
        preparer_.reset(QThread::create([this, texts = std::move(texts)] {
            const std::unique_ptr<QThread> work(QThread::create([&] { prepare(texts); }));
            work->start();
            work->wait();
            handBackFreedMemory();
        }));
        preparer_->start();
        thread_.reset(QThread::create([this] { serve(); }));
        thread_->start();
        qAddPostRoutine([] { finder().end(); });
    }

    // Nothing unless the thread is running and has learnt the font for all of the text's letters, or the text is one
    // of those to prepare and is done.
    std::optional<QStringList> find(std::string_view name, const QFont& font, QStringView text) {
        if (!thread_ || !names_.contains(name)) return std::nullopt;
        const std::pair key(std::string(name), text.toString());
        {
            const std::scoped_lock lock(mutex_);
            if (const auto found = prepared_.find(key); found != prepared_.end()) return found->second;
        }
        // Qt lays out Latin letters and combining marks with the same fallbacks as the letters of no script.
        for (const char32_t letter : text.toUcs4())
            if (QChar::script(letter) > QChar::Script_Latin) return std::nullopt;
        std::packaged_task<QStringList()> task([name = std::string(name), font = copyOf(font), text = text.toString()] {
            return fallbacksIn(name, font, text);
        });
        auto result = task.get_future();
        {
            const std::scoped_lock lock(mutex_);
            if (isEnding_) return std::nullopt;
            tasks_.emplace_front([&task] { task(); });
        }
        waiting_.notify_one();
        return result.get();
    }

    // Waits for the task in hand and ends the thread, before Qt's fonts go.
    void end() {
        {
            const std::scoped_lock lock(mutex_);
            isEnding_ = true;
            tasks_.clear();
        }
        waiting_.notify_one();
        if (thread_) thread_->wait();
        if (preparer_) preparer_->wait();
    }

    static Finder& finder() {
        // Never freed, as the thread may still be waiting when the program ends without the application object.
        static auto& finder = *new Finder;
        return finder;
    }

private:
    // Finds the fallbacks of each text, and measures it at the sizes that fitting it into a box may try, from the
    // size at which they are found down to half of it, so that fitting it costs the app's thread no fonts.
    void prepare(const std::vector<std::tuple<std::string, QFont, QString>>& texts) {
        for (const auto& [name, font, text] : texts) {
            QStringList fallbacks = fallbacksIn(name, font, text);
            {
                const std::scoped_lock lock(mutex_);
                if (isEnding_) return;
                prepared_.try_emplace({name, text}, fallbacks);
            }
            const std::string letters = text.toStdString();
            for (double size = kFindingSize; size >= kFindingSize / 2; --size) {
                QFont sized = font;
                sized.setPixelSize(pixelsOf(size));
                measureAhead({.text = letters, .font = name, .fontSize = size},
                             fallbacks.isEmpty() ? sized : named(name, sized, fallbacks));
                const std::scoped_lock lock(mutex_);
                if (isEnding_) return;
            }
        }
    }

    void serve() {
        while (true) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, [this] { return isEnding_ || !tasks_.empty(); });
                if (isEnding_) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    // Only the app's thread uses these two.
    std::set<std::string, std::less<>> names_;
    std::set<std::pair<std::string, QString>> toPrepare_;
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<QThread> preparer_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> tasks_;
    std::map<std::pair<std::string, QString>, QStringList> prepared_;  // What was found for the texts to prepare.
    bool isEnding_ = false;
};

const QStringList& fallbacksFor(std::string_view name, QStringView text) {
    auto& known = found().fallbacks;
    if (known.size() >= kMostTexts) known.clear();
    const auto [entry, isNew] = known.try_emplace({std::string(name), text.toString()});
    if (isNew) {
        const QFont font = qtFont(name, kFindingSize);
        std::optional<QStringList> fallbacks = Finder::finder().find(name, font, text);
        entry->second = fallbacks ? *std::move(fallbacks) : fallbacksIn(name, font, text);
    }
    return entry->second;
}

}  // namespace

QFont qtFont(std::string_view name, double size) {
    auto& fonts = found().sized;
    const int pixels = pixelsOf(size);
    const auto [sized, isNew] = fonts.try_emplace({std::string(name), pixels});
    if (isNew) {
        sized->second = unsized(name);
        sized->second.setPixelSize(pixels);
    }
    return sized->second;
}

QFont qtFontFor(std::string_view name, double size, QStringView text) {
    // The system's font is Qt's own choice, and its fallbacks with it.
    if (name.empty() || isPlain(text)) return qtFont(name, size);
    const QStringList& fallbacks = fallbacksFor(name, text);
    if (fallbacks.isEmpty()) return qtFont(name, size);
    const int pixels = pixelsOf(size);
    const auto [font, isNew] = found().withFallbacks.try_emplace({std::string(name), pixels, fallbacks});
    if (isNew) font->second = named(name, qtFont(name, size), fallbacks);
    return font->second;
}

void prepareFallbacks(Font font, std::span<const std::string> texts) {
    Finder::finder().add(font, texts);
}

void loadRemainingFonts() {
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(device().pathOf(Folder::Resources, "fonts"), error)) {
        if (file.path().extension() == ".ttf") unsized(file.path().stem().string());
    }
    // Loading a font would make the finder's thread forget what it has learnt, so it starts once all are loaded.
    Finder::finder().start();
}

}  // namespace tessavo
