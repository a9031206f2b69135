#pragma once

#include "platform/audioplayer.h"

class CallAudioRoute;

// Makes MediaAudioPlayers, refusing up front what would fail or crash later: a file that is
// missing or unreadable, or a machine with no audio output to play on.
class MediaAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    // `route` (may be null) scales every player's volume for earpiece or speaker.
    explicit MediaAudioPlayerFactory(CallAudioRoute *route = nullptr);

    std::unique_ptr<AudioPlayer> createPlayer(const QUrl &url, QString *error) override;
    // Makes the player now and hands it out when `url` is asked for next.
    void preparePlayer(const QUrl &url) override;

private:
    // Whether a player for `url` can be made, else the reason in `error`.
    [[nodiscard]] static bool check(const QUrl &url, QString *error);

    CallAudioRoute *m_route;
    std::unique_ptr<AudioPlayer> m_prepared;
};
