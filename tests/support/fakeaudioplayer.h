#pragma once

#include "platform/audioplayer.h"

#include <QList>
#include <QStringList>

class FakeAudioPlayerFactory;

// A player that plays nothing: it records what it is told, and the test ends the recording.
class FakeAudioPlayer final : public AudioPlayer
{
public:
    FakeAudioPlayer(FakeAudioPlayerFactory &factory, const QUrl &url);
    ~FakeAudioPlayer() override;

    void setDelegate(AudioPlayerDelegate *delegate) override { m_delegate = delegate; }
    void setNumberOfLoops(int loops) override { numberOfLoops = loops; }
    void setVolume(float value) override { volume = value; }
    bool prepareToPlay() override;
    bool play() override;
    void stop() override;
    [[nodiscard]] bool isPlaying() const override { return playing; }
    [[nodiscard]] QUrl url() const override { return m_url; }

    // The recording reached its end, or could not be decoded.
    void finish(bool successfully = true);
    void failDecoding(const std::optional<QString> &error);

    int numberOfLoops = -99;
    float volume = -1.0f;
    bool prepared = false;
    bool playing = false;

private:
    FakeAudioPlayerFactory &m_factory;
    QUrl m_url;
    AudioPlayerDelegate *m_delegate = nullptr;
};

class FakeAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    std::unique_ptr<AudioPlayer> createPlayer(const QUrl &url, QString *error) override;
    void preparePlayer(const QUrl &url) override { preparedUrls.append(url); }

    // Players for these file names fail to open with this text.
    QStringList unreadable;
    QString openError = QStringLiteral("The file could not be opened");

    // Every player ever made, in order; entries go null when the player is destroyed.
    QList<FakeAudioPlayer *> players;
    // "prepare conversation_mom.mp3", "play ...", "stop ...", "destroy ..."
    QStringList events;
    // The recordings announced ahead, in order.
    QList<QUrl> preparedUrls;

    [[nodiscard]] FakeAudioPlayer *live() const;
};
