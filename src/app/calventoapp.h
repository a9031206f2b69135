#pragma once

#include <QObject>
#include <QString>

#include <functional>

class AnalyticsManager;
class Application;
class AudioSession;
class FakeCallManager;
class NotificationManager;
class TrackingManager;

// The application's start-up and the outside events it routes: the start-up audio and
// notification settings, a URL handed to the application, and becoming active.
class CalventoApp : public QObject
{
    Q_OBJECT

public:
    struct Services {
        AudioSession &audioSession;
        NotificationManager &notificationManager;
        TrackingManager &trackingManager;
        Application &application;
        // Read on first need: the engine is built at launch, after this object.
        std::function<FakeCallManager *()> callManager;
        // May be null: nothing is recorded then.
        AnalyticsManager *analytics = nullptr;
    };

    // seconds between an emergency URL and its call
    static constexpr double emergencyURLDelay = 2.0;
    // Index of the emergency caller among the built-in callers.
    static constexpr int emergencyCallerIndex = 3;

    // Runs the start-up steps in order: playback audio session, then notification permission.
    explicit CalventoApp(const Services &services, QObject *parent = nullptr);

    // A URL whose text contains "emergency" (case-sensitive) has the emergency caller ring two
    // seconds later; any other is ignored. Takes the text as it arrived rather than a QUrl,
    // which would lower the case of the scheme and host ("Emergency" must not match). Returns
    // whether a call was scheduled.
    bool openURL(const QString &absoluteString);

private:
    void configureStartupAudioSession();
    void requestNotificationPermission();

    Services m_services;
};
