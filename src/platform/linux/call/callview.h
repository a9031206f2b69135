#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The incoming-call window as the call provider drives it. The screens make the window; the
// provider only tells it what to show and hears what the user asks for, and decides what each
// request does.
class CallView
{
public:
    enum class Phase { Idle, Ringing, Active, Ended };
    enum class Request { Answer, Decline, HangUp, Hold, ToggleMute, ToggleSpeaker };

    CallView() = default;
    CallView(const CallView &) = delete;
    CallView &operator=(const CallView &) = delete;
    virtual ~CallView() = default;

    // Makes the window, hidden, unless it exists; why not when it cannot be made.
    [[nodiscard]] virtual std::optional<QString> prepare() = 0;
    // Makes the native window of a prepared one, so that ringing only has to show it.
    virtual void realize() = 0;
    // The caller as the call's own data gives it; `relationship` chooses the avatar's look.
    virtual void showCaller(const QString &name, const QString &number,
                            const QString &relationship) = 0;
    virtual void setPhase(Phase phase) = 0;
    virtual void setDurationSeconds(qint64 seconds) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setSpeakerOn(bool on) = 0;
    // The application's own icon (PNG); empty for the drawn one.
    virtual void setIconData(const QByteArray &png) = 0;
    // Full screen on a phone, a window of its own on a desktop; always on top and raised.
    virtual void show(bool fullScreen) = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isVisible() const = 0;

    void setRequestHandler(std::function<void(Request)> handler) { m_handler = std::move(handler); }

protected:
    void request(Request which) const
    {
        if (m_handler) {
            m_handler(which);
        }
    }

private:
    std::function<void(Request)> m_handler;
};
