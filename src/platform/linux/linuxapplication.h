#pragma once

#include "platform/application.h"

#include <QDBusConnection>
#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

class LauncherEntryAdaptor;
class OrgFreedesktopLogin1ManagerInterface;

// The application on a Linux desktop or phone: a background task keeps the machine from
// suspending through a logind sleep inhibitor, the badge is the launcher's
// com.canonical.Unity.LauncherEntry count, the state follows window focus, links open through
// the desktop, and the alternate icon changes the window icon and the user's desktop entry.
class LinuxApplication final : public Application
{
    Q_OBJECT

public:
    static inline const QString desktopFileName = QStringLiteral("com.calvento.Calvento.desktop");
    static inline const QString primaryIconName = QStringLiteral("com.calvento.Calvento");
    static inline const QString alternateIcon = QStringLiteral("AppIconAlt");

    // What a "shortcuts://" link starts: a program looked up on PATH, with fixed arguments.
    struct Command {
        QString program;
        QStringList arguments;
        friend bool operator==(const Command &, const Command &) = default;
    };
    using ProcessLauncher =
        std::function<bool(const QString &program, const QStringList &arguments)>;

    // The badge goes to `sessionBus`; logind is asked on `inhibitorBus`, which is the system bus
    // everywhere but in tests.
    LinuxApplication(const QDBusConnection &sessionBus, const QDBusConnection &inhibitorBus,
                     QObject *parent = nullptr);
    ~LinuxApplication() override;

    [[nodiscard]] State state() const override { return m_state; }

    BackgroundTaskId beginBackgroundTask(const QString &name,
                                         std::function<void()> expirationHandler) override;
    void endBackgroundTask(BackgroundTaskId task) override;
    // Nothing suspends a Linux process, so the time is unlimited.
    [[nodiscard]] double backgroundTimeRemaining() const override;

    void setBadgeNumber(int number) override;
    [[nodiscard]] int badgeNumber() const override { return m_badge; }

    [[nodiscard]] bool supportsAlternateIcons() const override { return true; }
    [[nodiscard]] std::optional<QString> alternateIconName() const override
    {
        return m_alternateIconName;
    }
    void setAlternateIconName(const std::optional<QString> &name,
                              std::function<void(std::optional<QString> error)> done) override;
    // The icon now in use as a themed name or a path, for what shows the app's icon elsewhere
    // (notifications), so that the discreet icon stays discreet there too.
    [[nodiscard]] QString iconName() const;

    void openUrl(const QUrl &url, std::function<void(bool opened)> done = {}) override;

    // The keyboard-shortcut settings of the desktops named in XDG_CURRENT_DESKTOP's form
    // ("ubuntu:GNOME"), if one of them is known.
    [[nodiscard]] static std::optional<Command>
    shortcutSettingsCommand(const QString &currentDesktop);
    // Replaces the detached start of programs (tests).
    void setProcessLauncher(ProcessLauncher launcher) { m_launcher = std::move(launcher); }

    // "$XDG_DATA_HOME/applications/com.calvento.Calvento.desktop".
    [[nodiscard]] static QString desktopEntryOverridePath();
    // Where the alternate icon is copied so that the desktop entry can name it by path.
    [[nodiscard]] static QString alternateIconPath();

    // Background tasks whose sleep inhibitor logind has handed over and that are still held.
    [[nodiscard]] int heldInhibitorCount() const;

Q_SIGNALS:
    void iconNameChanged();

private Q_SLOTS:
    void onApplicationStateChanged(Qt::ApplicationState qtState);

private:
    struct Task {
        std::function<void()> expirationHandler; // kept: Linux never takes the time back
        int inhibitor = -1;
    };

    void reportInhibitorMissing(const QString &reason);
    [[nodiscard]] std::optional<QString> writeDesktopEntry(const std::optional<QString> &name);
    void applyWindowIcon();

    QDBusConnection m_sessionBus;
    QDBusConnection m_inhibitorBus;
    OrgFreedesktopLogin1ManagerInterface *m_login1;
    LauncherEntryAdaptor *m_launcherEntry;
    State m_state = State::Background;
    QHash<BackgroundTaskId, Task> m_tasks;
    BackgroundTaskId m_nextTask = 1;
    bool m_inhibitorMissingReported = false;
    bool m_badgeBusMissingReported = false;
    int m_badge = 0;
    std::optional<QString> m_alternateIconName;
    ProcessLauncher m_launcher;
};
