/*
 * Sets the sound server's media role through the environment variable before Qt connects to the
 * server. After that, only a request for the role already set succeeds.
 */
#include "pulseaudiosession.h"

#include <QtGlobal>

std::optional<QString> PulseAudioSession::setCategory(Category category, Mode mode, int options)
{
    Q_UNUSED(options) // mixing is the sound server's default on Linux
    const QString role = roleFor(category, mode);
    // Once connected, asking for the same role is a silent success and any other role is an error.
    if (s_isConnected) {
        const QString current = qEnvironmentVariable(roleVariable);
        if (current == role) {
            return std::nullopt;
        }
        return QStringLiteral("The audio role cannot change to \"%1\" once sound has been played")
            .arg(role);
    }
    if (!qputenv(roleVariable, role.toUtf8())) {
        return QStringLiteral("Cannot set the audio role \"%1\"").arg(role);
    }
    return std::nullopt;
}

QString PulseAudioSession::roleFor(Category category, Mode mode)
{
    // A recording category or the voice chat mode gives "phone"; every other pair gives "music".
    if (category == Category::PlayAndRecord || mode == Mode::VoiceChat) {
        return QStringLiteral("phone");
    }
    return QStringLiteral("music");
}

void PulseAudioSession::noteConnecting()
{
    s_isConnected = true;
}
