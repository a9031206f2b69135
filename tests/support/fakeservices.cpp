/*
 * Lookups are answered from the maps a test fills, and authorization answers queue up until
 * answerAll.
 */
#include "fakeservices.h"

std::optional<QUrl> FakeBundle::urlForResource(const QString &name, const QString &extension) const
{
    // For name "ring" and extension "mp3" the key is "ring.mp3", and the URL is /bundle/ring.mp3.
    // Every lookup is logged, whether it is found or not.
    const QString file = name + QLatin1Char('.') + extension;
    lookups.append(file);
    if (!resources.contains(file)) {
        return std::nullopt;
    }
    return QUrl::fromLocalFile(QStringLiteral("/bundle/") + file);
}

std::optional<QByteArray> FakeBundle::imageData(const QString &name) const
{
    const auto it = images.constFind(name);
    return it == images.cend() ? std::nullopt : std::optional<QByteArray>(*it);
}

std::optional<QString> FakeBundle::infoString(const QString &key) const
{
    const auto it = info.constFind(key);
    return it == info.cend() ? std::nullopt : std::optional<QString>(*it);
}

void FakeTrackingAuthorization::answerAll(Status status)
{
    current = status;
    // The queue is taken out before answering, so a request made from inside an answer waits for
    // the next answerAll.
    const auto answers = std::exchange(pendingAnswers, {});
    for (const auto &answer : answers) {
        answer(status);
    }
}
