#include "linuxcallprovider.h"

#include "appicon.h"
#include "callaudioroute.h"
#include "ringtone.h"

#include "platform/log.h"
#include "platform/runloop.h"
#include "screens/common/theme.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>

// Made by qt_add_qml_module; the module is linked statically without a plugin.
void qml_register_types_Calvento_Call();

namespace {

// The window's icon when the application gave none in its configuration, in pixels.
constexpr int windowIconSize = 128;

const QString alternateIconName = QStringLiteral("AppIconAlt");
const QString alternateIconResource = QStringLiteral(":/icons/AppIconAlt.svg");

// The discreet icon at `size` pixels; our own drawing if the application ships none.
QImage alternateIcon(int size)
{
    QImageReader reader(alternateIconResource);
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    return image.isNull() ? AppIcon::render(size) : image;
}

// "image://calvento/AppIcon" in the window: the icon of the configuration, else our own;
// "image://calvento/AppIconAlt": the discreet icon.
class AppIconProvider final : public QQuickImageProvider
{
public:
    explicit AppIconProvider(QByteArray configured)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_configured(std::move(configured))
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const int side = requestedSize.isValid() ? requestedSize.width() : windowIconSize;
        QImage image;
        if (id == alternateIconName) {
            image = alternateIcon(side);
        } else {
            image = QImage::fromData(m_configured);
            if (image.isNull()) {
                image = AppIcon::render(side);
            }
        }
        if (size) {
            *size = image.size();
        }
        return image;
    }

private:
    QByteArray m_configured;
};

} // namespace

LinuxCallProvider::LinuxCallProvider(RunLoop &runLoop, CallAudioRoute &route, RingTone &ringTone,
                                     RecentCalls &recentCalls, QObject *parent)
    : QObject(parent)
    , m_runLoop(runLoop)
    , m_route(route)
    , m_ringTone(ringTone)
    , m_recentCalls(recentCalls)
{
    connect(&m_screen, &CallScreen::answerRequested, this, &LinuxCallProvider::answer);
    connect(&m_screen, &CallScreen::declineRequested, this, &LinuxCallProvider::endCall);
    connect(&m_screen, &CallScreen::hangUpRequested, this, &LinuxCallProvider::endCall);
    connect(&m_screen, &CallScreen::heldRequested, this, &LinuxCallProvider::hold);
    connect(&m_screen, &CallScreen::muteToggleRequested, this, &LinuxCallProvider::toggleMute);
    connect(&m_screen, &CallScreen::speakerToggleRequested, this,
            &LinuxCallProvider::toggleSpeaker);
}

LinuxCallProvider::~LinuxCallProvider()
{
    m_ringTone.stop();
    delete m_window;
}

void LinuxCallProvider::setConfiguration(const CallProviderConfiguration &configuration)
{
    m_configuration = configuration;
}

std::optional<QUuid> LinuxCallProvider::currentCallUUID() const
{
    return m_call ? std::optional<QUuid>(m_call->id) : std::nullopt;
}

void LinuxCallProvider::reportNewIncomingCall(
    const QUuid &callUUID, const CallUpdate &update,
    std::function<void(std::optional<QString> error)> done)
{
    const auto answerLater = [this, done = std::move(done)](std::optional<QString> error) {
        m_runLoop.post([done, error] {
            if (done) {
                done(error);
            }
        });
    };
    if (const auto error = ensureWindow()) {
        answerLater(error);
        return;
    }
    if (m_call) {
        finishCall(); // the new call takes the screen; the old one is filed as it stands
    }
    if (m_closeTimer) {
        m_closeTimer->invalidate();
        m_closeTimer.reset();
    }

    const QString number = update.remoteHandle ? update.remoteHandle->value : QString();
    m_call = Call{callUUID, update.localizedCallerName, number, m_runLoop.now(), {}, false};
    m_screen.showCaller(update.localizedCallerName, number, update.callerRelationship);
    m_screen.setMuted(false);
    m_screen.setDurationSeconds(0);
    m_screen.setPhase(CallScreen::Phase::Ringing);
    m_ringTone.start();
    m_unansweredTimer =
        m_runLoop.scheduleTimer(unansweredTimeout, false, [self = QPointer(this), callUUID] {
            if (self && self->isCurrent(callUUID) && !self->m_call->answeredAt) {
                self->endCall();
            }
        });
    showWindow();
    answerLater(std::nullopt);
}

void LinuxCallProvider::prepareIncomingCall(const CallUpdate &update)
{
    if (ensureWindow()) {
        return; // reporting the call will say why; nothing will ring
    }
    m_ringTone.prepare();
    // A call still on screen keeps its window as it is; the next one fills it in as it rings.
    if (m_call || m_window->isVisible()) {
        return;
    }
    m_screen.showCaller(update.localizedCallerName,
                        update.remoteHandle ? update.remoteHandle->value : QString(),
                        update.callerRelationship);
    // The native window exists before it is first shown.
    m_window->create();
}

void LinuxCallProvider::requestTransaction(const CallTransaction &transaction,
                                           std::function<void(std::optional<QString> error)> done)
{
    std::optional<QString> error;
    if (transaction.actions.isEmpty()) {
        error = QStringLiteral("The transaction holds no action");
    }
    for (const EndCallAction &action : transaction.actions) {
        if (!isCurrent(action.callUUID)) {
            error = QStringLiteral("No call with id %1").arg(Log::uuid(action.callUUID));
        }
    }
    m_runLoop.post([done = std::move(done), error] {
        if (done) {
            done(error);
        }
    });
    if (!error) {
        endCall();
    }
}

std::optional<QString> LinuxCallProvider::ensureWindow()
{
    if (m_window) {
        return std::nullopt;
    }
    // qGuiApp would be a bad cast when the program made a QCoreApplication only.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ||
        !QGuiApplication::primaryScreen()) {
        return QStringLiteral("No screen to show the call on");
    }
    static const bool registered = [] {
        qml_register_types_Calvento_Call();
        Theme::registerQmlModule();
        return true;
    }();
    Q_UNUSED(registered)
    if (!m_qml) {
        m_qml = std::make_unique<QQmlEngine>();
        // The shared controls' QML files live in the resources.
        m_qml->addImportPath(QStringLiteral("qrc:/"));
        m_qml->addImageProvider(QStringLiteral("calvento"),
                                new AppIconProvider(m_configuration.iconTemplateImageData));
    }
    QQmlComponent component(m_qml.get(), windowSource);
    // Qt 6.4 crashes creating from a component that failed to load.
    if (component.isError()) {
        return QStringLiteral("The call window could not be made: %1").arg(component.errorString());
    }
    QObject *object = component.createWithInitialProperties(
        {{QStringLiteral("screen"), QVariant::fromValue(&m_screen)}});
    m_window = qobject_cast<QQuickWindow *>(object);
    if (!m_window) {
        delete object;
        return QStringLiteral("The call window could not be made: %1").arg(component.errorString());
    }
    QQmlEngine::setObjectOwnership(m_window, QQmlEngine::CppOwnership);
    // A call must not hide behind whatever the user was doing.
    m_window->setFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    applyWindowIcon();
    return std::nullopt;
}

void LinuxCallProvider::setDiscreet(bool discreet)
{
    m_screen.setDiscreet(discreet);
    if (m_window) {
        applyWindowIcon();
    }
}

void LinuxCallProvider::applyWindowIcon()
{
    QPixmap icon;
    if (m_screen.isDiscreet()) {
        icon = QPixmap::fromImage(alternateIcon(windowIconSize));
    } else if (m_configuration.iconTemplateImageData.isEmpty() ||
               !icon.loadFromData(m_configuration.iconTemplateImageData)) {
        icon = QPixmap::fromImage(AppIcon::render(windowIconSize));
    }
    m_window->setIcon(QIcon(icon));
}

void LinuxCallProvider::showWindow()
{
    const QScreen *display = QGuiApplication::primaryScreen();
    const bool isPhone = display && display->availableGeometry().width() < phoneScreenWidth;
    // A phone has an earpiece to hold to the ear; a desktop plays through its speakers.
    m_route.setSpeakerOn(!isPhone);
    m_screen.setSpeakerOn(!isPhone);
    if (isPhone) {
        m_window->showFullScreen();
    } else {
        m_window->show();
    }
    m_window->raise();
    m_window->requestActivate();
}

void LinuxCallProvider::answer()
{
    if (!m_call || m_call->answeredAt || m_screen.phase() != CallScreen::Phase::Ringing) {
        return;
    }
    m_ringTone.stop();
    m_unansweredTimer.reset();
    m_call->answeredAt = m_runLoop.now();
    m_screen.setPhase(CallScreen::Phase::Active);
    m_durationTimer = m_runLoop.scheduleTimer(durationTick, true, [self = QPointer(this)] {
        if (self) {
            self->updateDuration();
        }
    });

    const QUuid id = m_call->id;
    deliver([self = QPointer(this), id](CallProviderDelegate &delegate) {
        delegate.performAnswerCallAction(CallAction(
            CallAction::Kind::Answer, id, false, [self, id](CallAction::Outcome outcome) {
                if (!self || !self->isCurrent(id)) {
                    return;
                }
                if (outcome == CallAction::Outcome::Failed) {
                    self->finishCall();
                    return;
                }
                // Like a phone, the call's audio starts only once the answer went through.
                self->m_call->isAudioActive = true;
                self->deliver([](CallProviderDelegate &d) { d.didActivateAudioSession(); });
            }));
    });
}

void LinuxCallProvider::endCall()
{
    finishAndDeliver(CallAction::Kind::End);
}

void LinuxCallProvider::hold()
{
    finishAndDeliver(CallAction::Kind::SetHeld);
}

void LinuxCallProvider::finishAndDeliver(CallAction::Kind kind)
{
    if (!m_call || m_screen.phase() == CallScreen::Phase::Ended) {
        return;
    }
    const QUuid id = m_call->id;
    const bool hadAudio = m_call->isAudioActive;
    finishCall();
    deliver([id, hadAudio, kind, self = QPointer(this)](CallProviderDelegate &delegate) {
        const bool held = kind == CallAction::Kind::SetHeld;
        const CallAction action(kind, id, held, [self, hadAudio](CallAction::Outcome) {
            if (self && hadAudio) {
                self->deliver([](CallProviderDelegate &d) { d.didDeactivateAudioSession(); });
            }
        });
        if (held) {
            delegate.performSetHeldCallAction(action);
        } else {
            delegate.performEndCallAction(action);
        }
    });
}

void LinuxCallProvider::toggleMute()
{
    if (!m_call || m_screen.phase() != CallScreen::Phase::Active) {
        return;
    }
    const QUuid id = m_call->id;
    const bool muted = !m_screen.isMuted();
    m_screen.setMuted(muted);
    deliver([id, muted, self = QPointer(this)](CallProviderDelegate &delegate) {
        delegate.performSetMutedCallAction(CallAction(
            CallAction::Kind::SetMuted, id, muted, [self, id, muted](CallAction::Outcome outcome) {
                if (self && self->isCurrent(id) && outcome == CallAction::Outcome::Failed) {
                    self->m_screen.setMuted(!muted);
                }
            }));
    });
}

void LinuxCallProvider::toggleSpeaker()
{
    if (!m_call || m_screen.phase() != CallScreen::Phase::Active) {
        return;
    }
    m_route.setSpeakerOn(!m_route.isSpeakerOn());
    m_screen.setSpeakerOn(m_route.isSpeakerOn());
}

void LinuxCallProvider::finishCall()
{
    if (!m_call) {
        return;
    }
    m_ringTone.stop();
    m_unansweredTimer.reset();
    m_durationTimer.reset();
    const QDateTime endedAt = m_runLoop.now();
    RecentCalls::Entry entry;
    entry.time = m_call->reportedAt;
    entry.name = m_call->name;
    entry.number = m_call->number;
    entry.answered = m_call->answeredAt.has_value();
    entry.durationSeconds = m_call->answeredAt ? m_call->answeredAt->secsTo(endedAt) : 0;
    m_recentCalls.append(entry);
    m_call.reset();

    m_screen.setPhase(CallScreen::Phase::Ended);
    m_closeTimer = m_runLoop.scheduleTimer(closeDelay, false, [self = QPointer(this)] {
        if (!self || self->m_call) {
            return;
        }
        // Hidden, not closed: the last window closing would quit an app running without one.
        if (self->m_window) {
            self->m_window->hide();
        }
        self->m_screen.setPhase(CallScreen::Phase::Idle);
    });
}

void LinuxCallProvider::updateDuration()
{
    if (m_call && m_call->answeredAt) {
        m_screen.setDurationSeconds(m_call->answeredAt->secsTo(m_runLoop.now()));
    }
}

void LinuxCallProvider::deliver(std::function<void(CallProviderDelegate &)> callback)
{
    m_runLoop.post([self = QPointer(this), callback = std::move(callback)] {
        if (self && self->m_delegate) {
            callback(*self->m_delegate);
        }
    });
}
