#pragma once

#include <QAudioFormat>
#include <QObject>
#include <QUrl>

#include <optional>

class QAudioDecoder;
class QAudioSink;
class QIODevice;
class QSoundEffect;

// Sounds of the desktop's sound theme, looked up as the freedesktop sound themes are: the named
// theme, the themes it inherits, then "freedesktop", each in every data folder in turn
// ($XDG_DATA_HOME first, then $XDG_DATA_DIRS), under sounds/THEME/stereo/ then sounds/THEME/.
namespace SoundTheme {

// The name GNOME, KDE and Linux phones give their ringtone.
inline const QString ringtoneName = QStringLiteral("phone-incoming-call");
inline const QString fallbackTheme = QStringLiteral("freedesktop");

// The theme the desktop's settings files name: KDE's kdeglobals on KDE, GTK's settings.ini
// elsewhere; "ocean" on KDE and "freedesktop" elsewhere when they name none. GNOME keeps its
// choice in dconf, which cannot be read cheaply; its default is "freedesktop" too.
[[nodiscard]] QString desktopTheme();

// The file of `sound` in `theme`, or nothing when no theme of its chain has it.
[[nodiscard]] std::optional<QString> find(const QString &sound, const QString &theme);

// The desktop's ringtone, if its theme (or "freedesktop") is installed.
[[nodiscard]] inline std::optional<QString> ringtone()
{
    return find(ringtoneName, desktopTheme());
}

} // namespace SoundTheme

// The ring tone, looping from the moment a call is reported until it is answered or ends: the
// ringtone of the desktop's sound theme, so that it sounds like the desktop's own calls, or our
// classic tone when that is chosen or the desktop has none. Its level is the system's: the stream
// plays at full volume and the sound server scales it.
class RingTone : public QObject
{
    Q_OBJECT

public:
    enum class Choice { System, Classic };

    explicit RingTone(QObject *parent = nullptr);
    ~RingTone() override;

    // Takes effect from the next call on: a call that rings keeps its sound.
    void setChoice(Choice choice);
    [[nodiscard]] Choice choice() const { return m_choice; }

    // Looks the sound up and loads it, so that start() only has to play it.
    void prepare();
    void start();
    // Stops, and lets go of the player: an answered call plays its recording with no second
    // player kept alive.
    void stop();
    // True from start to stop, also when there is nothing to play it on.
    [[nodiscard]] bool isRinging() const { return m_isRinging; }
    // Whether it has looked for an output to play on (and loaded the sound if there was one)
    // since it last stopped.
    [[nodiscard]] bool isPrepared() const { return m_prepared; }
    // The sound that rings (or will at the next start): the desktop's file or ours. Empty until
    // prepared.
    [[nodiscard]] QUrl sound() const { return m_sound; }
    // Whether a player is sounding it.
    [[nodiscard]] bool isSounding() const;

    static inline const QUrl classicSound =
        QUrl(QStringLiteral("qrc:/calvento/ringtone/ringtone.wav"));

private:
    // Looks the sound up and loads it; false when there is nothing to play it on.
    bool load();
    void loadClassic();
    void decode();
    void onDecoded();
    void play();
    void fallBack(const QString &reason);
    void dropDecoder();
    void release();

    Choice m_choice = Choice::System;
    QUrl m_sound;
    // Ours, a WAV file, plays on QSoundEffect; the theme's sound (Ogg Vorbis as a rule) is
    // decoded into m_samples and looped into m_sink. Only one of the two is ever loaded.
    QSoundEffect *m_effect = nullptr;
    QAudioDecoder *m_decoder = nullptr;
    QIODevice *m_samples = nullptr;
    QAudioSink *m_sink = nullptr;
    QAudioFormat m_format;
    bool m_isRinging = false;
    bool m_prepared = false;
    bool m_reportedSilence = false;
};
