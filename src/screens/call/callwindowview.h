#pragma once

#include "callscreen.h"

#include "platform/linux/call/callview.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

// The incoming-call window: `CallWindow.qml` drawing a `CallScreen`, made in the application's
// QML engine the first time a call is prepared.
class CallWindowView final : public QObject, public CallView
{
    Q_OBJECT

public:
    static inline const QUrl windowSource =
        QUrl(QStringLiteral("qrc:/Calvento/Call/CallWindow.qml"));

    // `engine` gives the engine to make the window in; without one the view makes its own.
    explicit CallWindowView(std::function<QQmlEngine *()> engine = {}, QObject *parent = nullptr);
    ~CallWindowView() override;

    // CallView
    [[nodiscard]] std::optional<QString> prepare() override;
    void realize() override;
    void showCaller(const QString &name, const QString &number,
                    const QString &relationship) override;
    void setPhase(Phase phase) override;
    void setDurationSeconds(qint64 seconds) override { m_screen.setDurationSeconds(seconds); }
    void setMuted(bool muted) override { m_screen.setMuted(muted); }
    void setSpeakerOn(bool on) override { m_screen.setSpeakerOn(on); }
    void setIconData(const QByteArray &png) override;
    void show(bool fullScreen) override;
    void hide() override;
    [[nodiscard]] bool isVisible() const override;

    // The engine the window is made in; until the window exists.
    void setEngineSource(std::function<QQmlEngine *()> engine)
    {
        m_engineSource = std::move(engine);
    }
    // Deletes the window, as before its engine goes.
    void releaseWindow();

    // In stealth mode, or while the discreet icon is chosen, the call names no app: the window
    // shows "Phone" and the discreet icon, and its title is the caller alone.
    void setStealthMode(bool on);
    void setDiscreetIcon(bool on);

    [[nodiscard]] CallScreen *screen() { return &m_screen; }
    // Null until the first call was prepared.
    [[nodiscard]] QQuickWindow *window() const { return m_window; }

Q_SIGNALS:
    // "Remind Me" was chosen on the ringing call; the call is then declined.
    void remindMeChosen();
    // "Message" sent `reply` to `callerName`; the call is then declined.
    void messageChosen(const QString &callerName, const QString &reply);

private:
    void applyDiscreet();
    void applyWindowIcon();

    std::function<QQmlEngine *()> m_engineSource;
    std::unique_ptr<QQmlEngine> m_ownEngine;
    CallScreen m_screen;
    // Shared with the window's image provider, which the engine owns.
    std::shared_ptr<QByteArray> m_iconData = std::make_shared<QByteArray>();
    QQuickWindow *m_window = nullptr;
    bool m_stealthMode = false;
    bool m_discreetIcon = false;
    // The application's display name while a discreet one replaces it.
    std::optional<QString> m_displayName;
};
