/*
 * Builds the incoming-call window from QML on demand and relays the CallView calls to a CallScreen
 * it owns, which the window receives as its "screen" property. prepare must run first: it picks
 * the engine, registers the icon image provider and makes the window. Until then the methods that
 * touch m_window do nothing. The icon bytes live in one shared buffer, read by both the image
 * provider and the window icon. Stealth mode and the discreet icon drive one discreet state, which
 * also blanks the application display name.
 */
#include "callwindowview.h"

#include "platform/linux/call/appicon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>

#include <memory>
#include <utility>

namespace {

// The window's icon when the application gave none in its configuration, in pixels.
constexpr int windowIconSize = 128;

const QString imageProviderName = QStringLiteral("calvento");
const QString alternateIconName = QStringLiteral("AppIconAlt");
const QString alternateIconResource = QStringLiteral(":/icons/AppIconAlt.svg");

// The discreet icon at `size` pixels; our own drawing if the application ships none.
QImage alternateIcon(int size)
{
    // A missing or unreadable resource reads as a null image, which selects the drawn icon.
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
    explicit AppIconProvider(std::shared_ptr<const QByteArray> configured)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_configured(std::move(configured))
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // The requested width sets the side of the square, and with no requested size it is 128
        // pixels. A configured image comes back at its own size, whatever was asked.
        const int side = requestedSize.isValid() ? requestedSize.width() : windowIconSize;
        QImage image;
        if (id == alternateIconName) {
            image = alternateIcon(side);
        } else {
            // Reads the view's current bytes through the shared pointer, so icon data set after
            // registration is still used.
            image = QImage::fromData(*m_configured);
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
    std::shared_ptr<const QByteArray> m_configured;
};

CallScreen::Phase screenPhase(CallView::Phase phase)
{
    // Idle, and any value not listed here, maps to Idle.
    switch (phase) {
    case CallView::Phase::Ringing:
        return CallScreen::Phase::Ringing;
    case CallView::Phase::Active:
        return CallScreen::Phase::Active;
    case CallView::Phase::Ended:
        return CallScreen::Phase::Ended;
    case CallView::Phase::Idle:
        break;
    }
    return CallScreen::Phase::Idle;
}

} // namespace

CallWindowView::CallWindowView(std::function<QQmlEngine *()> engine, QObject *parent)
    : QObject(parent)
    , m_engineSource(std::move(engine))
{
    connect(&m_screen, &CallScreen::answerRequested, this, [this] { request(Request::Answer); });
    connect(&m_screen, &CallScreen::declineRequested, this, [this] { request(Request::Decline); });
    connect(&m_screen, &CallScreen::hangUpRequested, this, [this] { request(Request::HangUp); });
    // Told before the decline, while the call is still the one on screen.
    connect(&m_screen, &CallScreen::remindRequested, this, [this] {
        Q_EMIT remindMeChosen();
        request(Request::Hold);
    });
    // The caller's name is read from the screen before the request is made.
    connect(&m_screen, &CallScreen::messageRequested, this, [this](const QString &reply) {
        Q_EMIT messageChosen(m_screen.callerName(), reply);
        request(Request::Hold);
    });
    connect(&m_screen, &CallScreen::muteToggleRequested, this,
            [this] { request(Request::ToggleMute); });
    connect(&m_screen, &CallScreen::speakerToggleRequested, this,
            [this] { request(Request::ToggleSpeaker); });
}

CallWindowView::~CallWindowView()
{
    releaseWindow();
}

std::optional<QString> CallWindowView::prepare()
{
    // A second prepare while a window exists does nothing and reports success.
    if (m_window) {
        return std::nullopt;
    }
    // qGuiApp would be a bad cast when the program made a QCoreApplication only.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ||
        !QGuiApplication::primaryScreen()) {
        return QStringLiteral("No screen to show the call on");
    }
    QQmlEngine *engine = m_engineSource ? m_engineSource() : nullptr;
    if (!engine) {
        // The view's own engine is made once and kept, so later prepares reuse it and its image
        // provider.
        if (!m_ownEngine) {
            m_ownEngine = std::make_unique<QQmlEngine>();
            // The modules are linked in, their qmldir files in the resources.
            m_ownEngine->addImportPath(QStringLiteral("qrc:/"));
        }
        engine = m_ownEngine.get();
    }
    // Registered once per engine. The engine takes ownership of the provider, which shares the
    // view's icon buffer.
    if (!engine->imageProvider(imageProviderName)) {
        engine->addImageProvider(imageProviderName, new AppIconProvider(m_iconData));
    }
    QQmlComponent component(engine, windowSource);
    // Qt 6.4 crashes creating from a component that failed to load.
    if (component.isError()) {
        return QStringLiteral("The call window could not be made: %1").arg(component.errorString());
    }
    QObject *object = component.createWithInitialProperties(
        {{QStringLiteral("screen"), QVariant::fromValue(&m_screen)}});
    m_window = qobject_cast<QQuickWindow *>(object);
    // A root object that is not a QQuickWindow is deleted and reported. m_window stays null, so
    // the next prepare tries again.
    if (!m_window) {
        delete object;
        return QStringLiteral("The call window could not be made: %1").arg(component.errorString());
    }
    // C++ ownership stops the engine's garbage collector from deleting the window, which
    // releaseWindow deletes instead.
    QQmlEngine::setObjectOwnership(m_window, QQmlEngine::CppOwnership);
    // A call must not hide behind whatever the user was doing.
    m_window->setFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    applyWindowIcon();
    return std::nullopt;
}

void CallWindowView::releaseWindow()
{
    // The pointer is cleared as the window is deleted, so the next prepare makes a new window.
    delete std::exchange(m_window, nullptr);
}

void CallWindowView::realize()
{
    if (m_window) {
        m_window->create();
    }
}

void CallWindowView::showCaller(const QString &name, const QString &number,
                                const QString &relationship)
{
    m_screen.showCaller(name, number, relationship);
}

void CallWindowView::setPhase(Phase phase)
{
    m_screen.setPhase(screenPhase(phase));
}

void CallWindowView::setIconData(const QByteArray &png)
{
    *m_iconData = png;
    // applyWindowIcon needs the window. Without one, the bytes wait in the shared buffer for
    // prepare.
    if (m_window) {
        applyWindowIcon();
    }
}

void CallWindowView::show(bool fullScreen)
{
    if (!m_window) {
        return;
    }
    if (fullScreen) {
        m_window->showFullScreen();
    } else {
        m_window->show();
    }
    // The window is raised and activated after showing, so it comes in front of other windows.
    m_window->raise();
    m_window->requestActivate();
}

void CallWindowView::hide()
{
    if (m_window) {
        m_window->hide();
    }
}

bool CallWindowView::isVisible() const
{
    return m_window && m_window->isVisible();
}

void CallWindowView::setStealthMode(bool on)
{
    m_stealthMode = on;
    applyDiscreet();
}

void CallWindowView::setDiscreetIcon(bool on)
{
    m_discreetIcon = on;
    applyDiscreet();
}

void CallWindowView::applyDiscreet()
{
    const bool discreet = m_stealthMode || m_discreetIcon;
    // Returning when nothing changed keeps the display name from being saved twice. For example,
    // turning on stealth saves the name, and then turning on the discreet icon changes nothing.
    // The name is restored only once both are off.
    if (discreet == m_screen.isDiscreet()) {
        return;
    }
    m_screen.setDiscreet(discreet);
    // Qt appends the application's display name to every window title (task bar, window
    // switcher); an empty one appends nothing.
    if (discreet && !m_displayName) {
        // The name is saved only when none is held, so the blank name is never stored over the
        // real one.
        m_displayName = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QLatin1String(""));
    } else if (!discreet && m_displayName) {
        QGuiApplication::setApplicationDisplayName(*std::exchange(m_displayName, std::nullopt));
    }
    if (m_window) {
        applyWindowIcon();
    }
}

void CallWindowView::applyWindowIcon()
{
    // Dereferences m_window, so every caller first checks that the window exists.
    QPixmap icon;
    if (m_screen.isDiscreet()) {
        icon = QPixmap::fromImage(alternateIcon(windowIconSize));
    } else if (m_iconData->isEmpty() || !icon.loadFromData(*m_iconData)) {
        icon = QPixmap::fromImage(AppIcon::render(windowIconSize));
    }
    m_window->setIcon(QIcon(icon));
}
