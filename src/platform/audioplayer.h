#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class AudioPlayer;

class AudioPlayerDelegate
{
public:
    virtual ~AudioPlayerDelegate() = default;
    virtual void audioPlayerDidFinishPlaying(AudioPlayer *player, bool successfully) = 0;
    virtual void audioPlayerDecodeErrorDidOccur(AudioPlayer *player,
                                                const std::optional<QString> &error) = 0;
};

// Plays one recording. Callbacks reach the delegate on the main thread.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    virtual void setDelegate(AudioPlayerDelegate *delegate) = 0;
    // 0 plays once; a negative number loops until stopped.
    virtual void setNumberOfLoops(int loops) = 0;
    virtual void setVolume(float volume) = 0;
    virtual bool prepareToPlay() = 0;
    virtual bool play() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    [[nodiscard]] virtual QUrl url() const = 0;
};

class AudioPlayerFactory
{
public:
    virtual ~AudioPlayerFactory() = default;
    // A player for the file at `url`, or nothing with the reason in `error`.
    virtual std::unique_ptr<AudioPlayer> createPlayer(const QUrl &url, QString *error) = 0;
    // A player for `url` will be asked for soon: a factory may make it now, off the moment it is
    // needed.
    virtual void preparePlayer(const QUrl &url) { (void)url; }
};
