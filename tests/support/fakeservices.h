/*
 * Each double implements one platform interface with public fields that a test sets to steer the
 * answers or reads to check what was asked. None of them touches the real system. The audio
 * session and file access doubles log their calls and return preset results, haptics only counts,
 * and the device reports fixed strings. Tracking authorization holds each request's callback until
 * the test answers it.
 */
#pragma once

// Small doubles for the services that only need to record what they were asked.

#include "platform/audiosession.h"
#include "platform/bundle.h"
#include "platform/device.h"
#include "platform/fileaccess.h"
#include "platform/haptics.h"
#include "platform/trackingauthorization.h"

#include <QList>
#include <QMap>
#include <QUrl>

#include <tuple>

class FakeAudioSession final : public AudioSession
{
public:
    // Every call is logged even when error is set, and the same preset error is returned to each
    // call until the test clears it.
    std::optional<QString> setCategory(Category category, Mode mode, int options) override
    {
        calls.append({category, mode, options});
        return error;
    }
    std::optional<QString> error;
    QList<std::tuple<Category, Mode, int>> calls;
};

class FakeHaptics final : public Haptics
{
public:
    void vibrate() override { ++vibrations; }
    void notifySuccess() override { ++successes; }
    int vibrations = 0;
    int successes = 0;
};

// Resources named "name.extension" map to URLs under a made-up folder; nothing is read.
class FakeBundle final : public Bundle
{
public:
    [[nodiscard]] std::optional<QUrl> urlForResource(const QString &name,
                                                     const QString &extension) const override;
    [[nodiscard]] std::optional<QByteArray> imageData(const QString &name) const override;
    [[nodiscard]] std::optional<QString> infoString(const QString &key) const override;

    QStringList resources; // "conversation_mom.mp3", ...
    QMap<QString, QByteArray> images;
    QMap<QString, QString> info;
    // It is mutable because urlForResource is const yet logs each lookup.
    mutable QStringList lookups; // "name.extension", in order
};

class FakeFileAccess final : public FileAccess
{
public:
    bool startAccessing(const QUrl &url) override
    {
        events.append(QStringLiteral("start ") + url.fileName());
        // Access always starts, so code that checks the result never takes its failure branch
        // here.
        return true;
    }
    void stopAccessing(const QUrl &url) override
    {
        events.append(QStringLiteral("stop ") + url.fileName());
    }
    QStringList events;
};

class FakeDevice final : public Device
{
public:
    [[nodiscard]] QString systemName() const override { return name; }
    [[nodiscard]] QString systemVersion() const override { return version; }
    [[nodiscard]] QString model() const override { return modelName; }
    QString name = QStringLiteral("Linux");
    QString version = QStringLiteral("12");
    QString modelName = QStringLiteral("Test Machine");
};

class FakeTrackingAuthorization final : public TrackingAuthorization
{
public:
    [[nodiscard]] Status status() const override { return current; }
    void requestAuthorization(std::function<void(Status)> answer) override
    {
        ++requests;
        // The callback is not run here, and status() keeps returning current until answerAll
        // changes it.
        pendingAnswers.append(std::move(answer));
    }
    // Answers every open request, as the user would.
    void answerAll(Status status);

    Status current = Status::NotDetermined;
    int requests = 0;
    QList<std::function<void(Status)>> pendingAnswers;
};
