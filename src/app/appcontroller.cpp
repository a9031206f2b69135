/*
 * Connects the platform services to the app. The constructor builds the name, analytics,
 * notification and tracking managers, the CalventoApp and the AppDelegate. The FakeCallManager and
 * the intent handler are made on first need by ensureCallManager, and the QML engine and main
 * window likewise on first use. Every call-state change or window visibility change queues a quit
 * check for the next turn. quit runs only when the window is closed, or, with no window, when
 * m_leaveWhenDone is set, and no call is pending, active or still shown.
 */
#include "appcontroller.h"

#include "platform.h"

#include "intents/cancelfakecallintent.h"
#include "intents/quickfakecallintent.h"
#include "intents/triggerfakecallintent.h"
#include "platform/log.h"
#include "platform/runloop.h"
#include "screens/common/theme.h"
#include "screens/guides/guides.h"
#include "screens/main/contentview.h"
#include "screens/settings/settingsview.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

AppController::AppController(Platform &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_contactNames(platform.preferences, platform.bus, platform.runLoop)
    , m_analytics(platform.preferences, platform.runLoop, platform.device, platform.bundle)
    , m_notificationManager(platform.notificationCenter, platform.application, platform.runLoop,
                            &m_analytics)
    , m_trackingManager(platform.tracking, platform.runLoop)
{
    // Start-up: the playback audio setting and the notification permission come first, then the
    // delegate's launch builds the engine, whose voice-call setting then holds.
    m_app = std::make_unique<CalventoApp>(CalventoApp::Services{
        platform.audioSession, m_notificationManager, m_trackingManager, platform.application,
        [this] { return m_engine.get(); }, &m_analytics});
    // The delegate's launch builds the engine through the passed function rather than owning it.
    m_delegate = std::make_unique<AppDelegate>(
        AppDelegate::Services{platform.application, platform.runLoop, m_notificationManager,
                              [this] { ensureCallManager(); }, &m_analytics});

    // Activating a desktop notification shows the main window, loading it first if needed.
    connect(&platform.presenter, &DesktopNotificationPresenter::activationRequested, this,
            [this] { activate(); });
    // The call window gets the QML engine lazily, so it is only created once a window needs it.
    platform.callWindow.setEngineSource([this] { return &qmlEngine(); });
    // Told while the declined call is still the engine's, which then schedules it again.
    connect(&platform.callWindow, &CallWindowView::remindMeChosen, this, [this] {
        if (m_engine) {
            m_engine->remindAfterCall();
        }
    });
    // A quick reply picked in the call window becomes a banner confirming the message.
    connect(&platform.callWindow, &CallWindowView::messageChosen, this,
            &AppController::confirmMessageSent);
}

AppController::~AppController()
{
    // The windows go before the screen state they show, and that before the engine it drives.
    m_platform.callWindow.setEngineSource({});
    // The call window lets go of the QML engine before m_qml is destroyed, and the screens go
    // before the engine they hold.
    m_platform.callWindow.releaseWindow();
    m_window = nullptr;
    m_qml.reset();
    m_contentView.reset();
    // The engine and the handler go before the managers they hold references to.
    m_intents.reset();
    m_engine.reset();
}

void AppController::ensureCallManager()
{
    // Idempotent: the engine and intent handler are built once, whichever of launch, window load
    // or shortcut comes first.
    if (m_engine) {
        return;
    }
    Platform &p = m_platform;
    m_engine = std::make_unique<FakeCallManager>(FakeCallManager::Services{
        p.runLoop, p.application, p.notificationCenter, p.bus, p.callProvider, p.callProvider,
        p.audioSession, p.audioPlayers, p.haptics, p.bundle, p.fileAccess});
    // Each call-state change may be the last call ending, so it queues a quit check.
    connect(m_engine.get(), &FakeCallManager::callStateChanged, this, &AppController::quitIfDone);
    connect(m_engine.get(), &FakeCallManager::reminderScheduled, this,
            [this](const QDateTime &scheduledDate) {
                // The reminder date reaches the screen only if the window has been loaded;
                // otherwise it is dropped.
                if (m_contentView) {
                    m_contentView->followScheduledCall(scheduledDate);
                }
            });
    // The handler keeps a reference to m_engine, which is why the destructor resets m_intents
    // first.
    m_intents = std::make_unique<AppIntentHandler>(*m_engine, p.notificationCenter, &m_analytics,
                                                   &m_contactNames);
}

void AppController::launch(bool forAction)
{
    AppDelegate::LaunchOptions options;
    if (forAction) {
        // A launch for an action presents itself as the trigger intent's user activity; a plain
        // launch leaves the type unset.
        options.userActivityType = TriggerFakeCallIntent::identifier;
    }
    m_delegate->didFinishLaunching(options);
}

QQmlApplicationEngine &AppController::qmlEngine()
{
    if (!m_qml) {
        // Light or dark as the desktop says, now and whenever it changes, in every window.
        Theme &theme = Theme::instance();
        // Connected before the portal starts, so the first value it reports already reaches the
        // theme.
        connect(
            &m_platform.colorScheme, &ColorSchemePortal::prefersDarkChanged, &theme,
            [this, &theme] { theme.setDesktopPrefersDark(m_platform.colorScheme.prefersDark()); });
        m_platform.colorScheme.start();
        m_qml = std::make_unique<QQmlApplicationEngine>();
        // The modules are linked in, their qmldir files in the resources.
        m_qml->addImportPath(QStringLiteral("qrc:/"));
    }
    return *m_qml;
}

bool AppController::loadWindow(bool visible)
{
    // A second call reports whether the first one produced a window. Because m_contentView stays
    // set, a failed load is not retried.
    if (m_contentView) {
        return m_window != nullptr;
    }
    // The screen drives the engine, which a window-first start has not made yet.
    ensureCallManager();
    m_contentView = std::make_unique<ContentView>(*m_engine, m_contactNames, m_platform.preferences,
                                                  m_platform.runLoop, &m_platform.fileAccess,
                                                  &m_platform.recordingCheck);
    m_settings = std::make_unique<SettingsView>(m_platform.preferences, m_platform.application,
                                                m_platform.haptics, m_platform.runLoop);
    Guides::instance().setServices(&m_platform.runLoop, &m_platform.application);
    QQmlApplicationEngine &engine = qmlEngine();
    // Must be set before load so the root window is created with these properties.
    engine.setInitialProperties(
        {{QStringLiteral("visible"), visible},
         {QStringLiteral("consentPrompt"), QVariant::fromValue(&m_platform.consentPrompt)},
         {QStringLiteral("contentView"), QVariant::fromValue(m_contentView.get())},
         {QStringLiteral("settings"), QVariant::fromValue(m_settings.get())}});
    engine.load(mainWindowSource);
    const auto roots = engine.rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        Log::line(QStringLiteral("❌ The window could not be created"));
        return false;
    }
    // A start with a hidden window counts as closed, so only the call state keeps the process
    // alive.
    m_windowClosed = !m_window->isVisible();
    connect(m_window, &QQuickWindow::visibleChanged, this, [this](bool shown) {
        m_windowClosed = !shown;
        quitIfDone();
    });
    return true;
}

void AppController::quitIfDone()
{
    // Looked at on the next turn: a call being replaced passes through idle on its way.
    m_platform.runLoop.post([self = QPointer(this)] {
        if (self) {
            self->quitNowIfDone();
        }
    });
}

void AppController::quitNowIfDone()
{
    // With a window, leave only once it is closed; without one, only when m_leaveWhenDone is set.
    if (m_window ? !m_windowClosed : !m_leaveWhenDone) {
        return;
    }
    // A pending or active call keeps the process alive; a later state change queues a new check.
    if (m_engine && (!m_engine->pendingCalls().isEmpty() || m_engine->activeCallUUID())) {
        return;
    }
    // The ended call stays on screen a moment; leave once it has gone.
    if (m_platform.callProvider.isShowingCall()) {
        // The check is repeated after closeDelay through quitIfDone, until the provider no longer
        // shows a call.
        m_quitCheck = m_platform.runLoop.scheduleTimer(LinuxCallProvider::closeDelay, false,
                                                       [self = QPointer(this)] {
                                                           if (self) {
                                                               self->quitIfDone();
                                                           }
                                                       });
        return;
    }
    QCoreApplication::quit();
}

void AppController::activate()
{
    // The first activation loads the window already visible; if the load fails, there is nothing
    // to show.
    if (!m_window && !loadWindow(true)) {
        return;
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void AppController::open(const QStringList &urls)
{
    for (const QString &url : urls) {
        // Each URL is handed on separately; whether it scheduled a call is not used here.
        m_app->openURL(url);
    }
}

void AppController::continueShortcut(const QString &intentIdentifier)
{
    // Builds the engine and intent handler before the delegate continues the activity, so the
    // callers below can dereference m_intents.
    ensureCallManager();
    m_delegate->continueUserActivity(intentIdentifier);
}

void AppController::confirmMessageSent(const QString &callerName, const QString &reply)
{
    // characters of the caller's name a notification shows before cutting it short
    constexpr qsizetype longestName = 40;
    QString name = callerName.trimmed();
    if (name.size() > longestName) {
        // For a 45-character name, the cut is 39. If the character at index 38 is a high
        // surrogate, the cut becomes 38, so no pair is split. With the ellipsis, the shown name is
        // at most 40 characters.
        qsizetype cut = longestName - 1;
        if (name.at(cut - 1).isHighSurrogate()) {
            --cut; // never half a character
        }
        name = name.left(cut).trimmed() + QStringLiteral("…");
    }
    NotificationRequest request;
    request.identifier = QStringLiteral("message_sent");
    request.content.title = tr("Message sent");
    // A name that is empty after trimming leaves just the reply as the body.
    request.content.body = name.isEmpty() ? reply : tr("To %1: %2").arg(name, reply);
    // Shown directly through the presenter as a banner, stamped with the run loop's current time.
    m_platform.presenter.show(DeliveredNotification{request, m_platform.runLoop.now()}, {},
                              NotificationPresentationOption::Banner);
}

void AppController::triggerFakeCall(ContactOption contact, DelayOption delay)
{
    // Each intent runs through the same path: shortcut continuation first, then perform on
    // m_intents, with its result discarded.
    continueShortcut(TriggerFakeCallIntent::identifier);
    TriggerFakeCallIntent intent;
    intent.contact = contact;
    intent.delay = delay;
    (void)intent.perform(*m_intents);
}

void AppController::immediateEmergencyCall()
{
    continueShortcut(QuickFakeCallIntent::identifier);
    (void)QuickFakeCallIntent().perform(*m_intents);
}

void AppController::cancelScheduledCall()
{
    continueShortcut(CancelFakeCallIntent::identifier);
    (void)CancelFakeCallIntent().perform(*m_intents);
}
