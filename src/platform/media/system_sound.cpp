/*
 * Loads sound files into clips and plays them through Qt's media player. A clip keeps its source,
 * and every play makes a voice with its own player, so plays of one clip can overlap. When no
 * output device is found, a silent voice stands in. Both kinds of voice report their end through a
 * loop timer, so the callback runs after `play` has returned.
 */
#include "platform/media/system_sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/device/files.h"
#include "platform/loop/loop.h"

namespace tessavo {
namespace {

struct Source {
    QUrl file;
    std::optional<QByteArray> content;  // Without it, the player reads the file as it goes.
};

// Qt warns on the console when it finds no sound server, which is nothing to warn of here.
bool hasSoundDevice() {
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    // The handler counts for the whole program, so the usual one goes back right after the query.
    qInstallMessageHandler(usual);
    return found;
}

class SilentVoice final : public Voice {
public:
    SilentVoice(int loops, Callback<> onEnd) {
        // A negative count means looping for ever, so no end is reported for it.
        if (loops >= 0) loop().after(lifetime_, 0ms, std::move(onEnd));
    }

    void setVolume(double /*volume*/) override {}

private:
    OwnedLifetime lifetime_;
};

class PlayerVoice final : public Voice {
public:
    PlayerVoice(const Source& source, int loops, double volume, Callback<> onEnd) : onEnd_(std::move(onEnd)) {
        setVolume(volume);
        player_.setAudioOutput(&speaker_);
        // Qt counts plays, while `loops` counts repeats: 0 plays once and 2 plays three times.
        player_.setLoops(loops < 0 ? QMediaPlayer::Infinite : loops + 1);
        // An error counts as an end too, so whoever waits for a sound that cannot be played still
        // hears back.
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &receiver_, [this] { reportEnd(); });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &receiver_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) reportEnd();
                         });
        if (source.content) {
            // QByteArray shares its data between copies, so voices of one clip do not each
            // duplicate the sound.
            buffer_.setData(*source.content);
            buffer_.open(QIODevice::ReadOnly);
            player_.setSourceDevice(&buffer_, source.file);
        } else {
            player_.setSource(source.file);
        }
        player_.play();
    }

    void setVolume(double volume) override { speaker_.setVolume(static_cast<float>(volume)); }

private:
    // Through the loop, since the player must not die inside its own signal.
    void reportEnd() { loop().after(lifetime_, 0ms, std::exchange(onEnd_, {})); }

    // Emptied by the first report, so that an error followed by the end of the media does not pass
    // it on twice.
    Callback<> onEnd_;
    // The buffer and the speaker stand before the player, and so outlive it while it still uses
    // them.
    QBuffer buffer_;
    QAudioOutput speaker_;
    QMediaPlayer player_;
    QObject receiver_;  // Goes before the player, so that a dying player is not heard.
    OwnedLifetime lifetime_;
};

class SystemClip final : public Clip {
public:
    explicit SystemClip(Source source) : source_(std::move(source)) {}

    std::unique_ptr<Voice> play(int loops, double volume, Callback<> onEnd) override {
        // Asked at every play, so a device that is plugged in later serves the next sound.
        if (!hasSoundDevice()) return std::make_unique<SilentVoice>(loops, std::move(onEnd));
        return std::make_unique<PlayerVoice>(source_, loops, volume, std::move(onEnd));
    }

private:
    Source source_;
};

class SystemSoundOutput final : public SoundOutput {
public:
    std::shared_ptr<Clip> load(const std::filesystem::path& file, Loading loading) override {
        if (!fileExists(file)) return nullptr;
        Source source{QUrl::fromLocalFile(QString::fromStdString(file.string()))};
        if (loading == Loading::Whole) source.content = QByteArray::fromStdString(readFile(file).value_or(""));
        return std::make_shared<SystemClip>(std::move(source));
    }
};

}  // namespace

std::shared_ptr<SoundOutput> makeSystemSoundOutput() {
    return std::make_shared<SystemSoundOutput>();
}

}  // namespace tessavo
