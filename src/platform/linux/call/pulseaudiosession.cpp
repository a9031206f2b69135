#include "pulseaudiosession.h"

#include <QtGlobal>

std::optional<QString> PulseAudioSession::setCategory(Category category, Mode mode, int options)
{
    Q_UNUSED(options) // mixing is the sound server's default on Linux
    const QString role = roleFor(category, mode);
    if (!qputenv(roleVariable, role.toUtf8())) {
        return QStringLiteral("Cannot set the audio role \"%1\"").arg(role);
    }
    return std::nullopt;
}

QString PulseAudioSession::roleFor(Category category, Mode mode)
{
    if (category == Category::PlayAndRecord || mode == Mode::VoiceChat) {
        return QStringLiteral("phone");
    }
    return QStringLiteral("music");
}
