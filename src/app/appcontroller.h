#pragma once

#include "appdelegate.h"
#include "calventoapp.h"
#include "notificationmanager.h"
#include "trackingmanager.h"

#include "analytics/analyticsmanager.h"
#include "app/launcher/applicationrequesthandler.h"
#include "callers/contactnamemanager.h"
#include "engine/fakecallmanager.h"
#include "intents/appintenthandler.h"

#include <QObject>

#include <memory>

class ContentView;
class SettingsView;
class Platform;
class QQmlApplicationEngine;
class QQuickWindow;
class RunLoopTimer;

// The running application: the long-lived managers, built in the order start-up needs, the
// one window, and every request that reaches the app from outside.
class AppController final : public QObject, public ApplicationRequestHandler
{
    Q_OBJECT

public:
    static inline const QUrl mainWindowSource = QUrl(QStringLiteral("qrc:/Calvento/App/Main.qml"));

    explicit AppController(Platform &platform, QObject *parent = nullptr);
    ~AppController() override;

    // The delegate's launch; `forAction` when the process was started to run a shortcut action.
    void launch(bool forAction);
    // For an app started to run a request: without a window, it leaves once its calls are done.
    void leaveWhenDone() { m_leaveWhenDone = true; }
    // Creates the window; `visible` false keeps it hidden until the user asks for it.
    bool loadWindow(bool visible);
    // The one QML engine of the process, for the main window and the call window; made when
    // either is first needed.
    [[nodiscard]] QQmlApplicationEngine &qmlEngine();

    // ApplicationRequestHandler
    void activate() override;
    void open(const QStringList &urls) override;
    void triggerFakeCall(ContactOption contact, DelayOption delay) override;
    void immediateEmergencyCall() override;
    void cancelScheduledCall() override;

    [[nodiscard]] FakeCallManager *engine() const { return m_engine.get(); }

private:
    void ensureCallManager();
    // Without a window on screen (closed, or never opened by an app started for a request), the
    // app stays only while a call is on its way or on screen.
    void quitIfDone();
    void quitNowIfDone();
    // Shortcut actions arrive as the continuation of a shortcut activity.
    void continueShortcut(const QString &intentIdentifier);
    // The call window's "Message": the desktop confirms the reply as a phone would.
    void confirmMessageSent(const QString &callerName, const QString &reply);

    Platform &m_platform;
    ContactNameManager m_contactNames;
    AnalyticsManager m_analytics;
    NotificationManager m_notificationManager;
    TrackingManager m_trackingManager;
    std::unique_ptr<CalventoApp> m_app;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<FakeCallManager> m_engine;
    std::unique_ptr<AppIntentHandler> m_intents;
    // The main screen's state, shown by the window; made with the window.
    std::unique_ptr<ContentView> m_contentView;
    std::unique_ptr<SettingsView> m_settings;
    std::unique_ptr<QQmlApplicationEngine> m_qml;
    QQuickWindow *m_window = nullptr;
    bool m_windowClosed = false;
    bool m_leaveWhenDone = false;
    std::shared_ptr<RunLoopTimer> m_quitCheck;
};
