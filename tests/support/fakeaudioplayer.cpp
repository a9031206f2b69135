/*
 * Each fake player logs its calls into its factory's shared event list as a verb plus the URL's
 * file name, so a test can read the order of prepare, play, stop and destroy across players. The
 * factory keeps a raw pointer to every player it made, and a player's destructor nulls its own
 * slot, which lets live() return the newest player still alive.
 */
#include "fakeaudioplayer.h"

FakeAudioPlayer::FakeAudioPlayer(FakeAudioPlayerFactory &factory, const QUrl &url)
    : m_factory(factory)
    , m_url(url)
{
}

FakeAudioPlayer::~FakeAudioPlayer()
{
    m_factory.events.append(QStringLiteral("destroy ") + m_url.fileName());
    // The destructor writes through the factory reference, so the factory has to outlive its
    // players. The slot is set to null rather than removed so that indexes into players stay
    // stable.
    const auto index = m_factory.players.indexOf(this);
    if (index >= 0) {
        m_factory.players[index] = nullptr;
    }
}

bool FakeAudioPlayer::prepareToPlay()
{
    prepared = true;
    m_factory.events.append(QStringLiteral("prepare ") + m_url.fileName());
    return true;
}

bool FakeAudioPlayer::play()
{
    playing = true;
    m_factory.events.append(QStringLiteral("play ") + m_url.fileName());
    return true;
}

void FakeAudioPlayer::stop()
{
    playing = false;
    m_factory.events.append(QStringLiteral("stop ") + m_url.fileName());
}

void FakeAudioPlayer::finish(bool successfully)
{
    playing = false;
    if (m_delegate) {
        m_delegate->audioPlayerDidFinishPlaying(this, successfully);
    }
}

void FakeAudioPlayer::failDecoding(const std::optional<QString> &error)
{
    playing = false;
    if (m_delegate) {
        m_delegate->audioPlayerDecodeErrorDidOccur(this, error);
    }
}

std::unique_ptr<AudioPlayer> FakeAudioPlayerFactory::createPlayer(const QUrl &url, QString *error)
{
    if (unreadable.contains(url.fileName())) {
        if (error) {
            *error = openError;
        }
        return nullptr;
    }
    auto player = std::make_unique<FakeAudioPlayer>(*this, url);
    players.append(player.get());
    return player;
}

FakeAudioPlayer *FakeAudioPlayerFactory::live() const
{
    for (auto it = players.crbegin(); it != players.crend(); ++it) {
        if (*it) {
            return *it;
        }
    }
    return nullptr;
}
