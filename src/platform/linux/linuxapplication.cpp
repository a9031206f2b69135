/*
 * Implements the application's platform services on Linux over D-Bus and the file system.
 * Background tasks live in a table keyed by increasing ids. Each task asks logind for a sleep
 * inhibitor asynchronously and holds the returned descriptor until the task ends or this object is
 * destroyed. The badge goes out as a launcher-entry Update signal on the session bus. The
 * alternate icon is persisted through a desktop entry override and a copy of the icon under the
 * user's data folder. The constructor reads that override back to restore the choice, and the
 * window icon follows the same state.
 */
#include "linuxapplication.h"

#include "platform/log.h"

#include "launcherentryadaptor.h"
#include "login1proxy.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariantMap>

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");

// The object path this object is exported at on the session bus; launcherAppUri names the desktop
// file that the badge applies to.
const QString launcherEntryPath = QStringLiteral("/com/calvento/Calvento/LauncherEntry");
const QString launcherAppUri = QStringLiteral("application://com.calvento.Calvento.desktop");

// Qt resource paths compiled into the application; the template is read only when no override
// exists yet.
const QString primaryIconResource = QStringLiteral(":/icons/AppIcon.svg");
const QString alternateIconResource = QStringLiteral(":/icons/AppIconAlt.svg");
const QString desktopEntryTemplate = QStringLiteral(":/packaging/com.calvento.Calvento.desktop");

const QByteArray mainGroup = QByteArrayLiteral("[Desktop Entry]");
const QByteArray iconKey = QByteArrayLiteral("Icon");
// Marks an override this application wrote from scratch, so restoring the primary icon may
// delete it instead of leaving a stale copy of the installed entry behind.
const QByteArray generatedKey = QByteArrayLiteral("X-Calvento-Generated");

// One key to set in one group of a generated entry; group is the bracketed header exactly as
// written in the file.
struct EntryText {
    QByteArray group;
    QByteArray key;
    QString value;
};

// The launcher's words while the discreet icon is chosen: those of any phone app.
const QList<EntryText> &discreetEntryTexts()
{
    // Built once, on the first call. The action groups are renamed only if the template has them,
    // since setKey returns the entry unchanged when a group other than the main one is absent.
    static const QList<EntryText> texts = {
        {mainGroup, "Name", QStringLiteral("Phone")},
        {mainGroup, "GenericName", QStringLiteral("Phone")},
        {mainGroup, "Comment", QStringLiteral("Calls")},
        {mainGroup, "Keywords", QStringLiteral("phone;call;calls;")},
        {"[Desktop Action immediate-emergency-call]", "Name", QStringLiteral("Urgent Call")},
        {"[Desktop Action trigger-fake-call]", "Name", QStringLiteral("Call")},
        {"[Desktop Action cancel-scheduled-call]", "Name", QStringLiteral("Cancel")},
    };
    return texts;
}

// A desktop entry value may not hold a line break or a bare backslash.
QByteArray escapedValue(const QString &value)
{
    QByteArray out;
    // Works on UTF-8 bytes: the bytes of multi-byte characters never equal these ASCII ones, so
    // they pass through untouched. A single backslash is written as two, and a line break becomes
    // a backslash followed by n.
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray keyOf(const QByteArray &line)
{
    // Everything before the first '=', trimmed, so "Icon = x" gives "Icon". Lines without '='
    // (headers, comments, blank lines) give an empty key, which no caller asks for.
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

// The value of `key` in the [Desktop Entry] group, unescaped only as far as this app escapes.
std::optional<QString> readKey(const QByteArray &entry, const QByteArray &key)
{
    // Tracks whether the last header seen was [Desktop Entry]; lines before any header count as
    // outside it, and the first matching key wins.
    bool inMain = false;
    for (const QByteArray &line : entry.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inMain = trimmed == mainGroup;
        } else if (inMain && keyOf(trimmed) == key) {
            const QByteArray raw = trimmed.mid(trimmed.indexOf('=') + 1).trimmed();
            QString value = QString::fromUtf8(raw);
            value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            return value;
        }
    }
    // A missing key, or an empty or unreadable file (readAll gives empty bytes), yields nullopt.
    return std::nullopt;
}

// Sets `key` in the [Desktop Entry] group; the other groups (the actions) keep their own keys.
QByteArray setKey(const QByteArray &entry, const QByteArray &key, const QString &value,
                  const QByteArray &group = mainGroup)
{
    // Splitting and rejoining on '\n' keeps every other line, and a trailing newline, as it was.
    QList<QByteArray> lines = entry.split('\n');
    const QByteArray replacement = key + '=' + escapedValue(value);
    bool inGroup = false;
    // Index of the first header of the target group; a missing key is inserted just below it.
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == group;
            if (inGroup && header < 0) {
                header = i;
            }
        } else if (inGroup && keyOf(trimmed) == key) {
            // Only the first occurrence in the group is replaced, and the function returns at
            // once.
            lines[i] = replacement;
            return lines.join('\n');
        }
    }
    // For example, an entry with no headers at all gets "[Desktop Entry]" prepended at index 0 and
    // the key inserted at index 1, ahead of the old first line.
    if (header < 0) {
        if (group != mainGroup) {
            return entry; // no such action: nothing to rename
        }
        lines.prepend(mainGroup);
        header = 0;
    }
    lines.insert(header + 1, replacement);
    return lines.join('\n');
}

std::optional<QString> writeAtomically(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and renames it over path on commit, so a reader never
    // sees a half-written entry or icon. The result is an error message, or nullopt on success.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QStringLiteral("Cannot create the folder of %1").arg(path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    }
    return std::nullopt;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which readKey treats as holding no keys.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool launchDetached(const QString &program, const QStringList &arguments)
{
    // An empty path means the program is not on PATH; it is then not started, and the call reports
    // false.
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

} // namespace

// m_launcher starts as launchDetached; setProcessLauncher swaps it in tests.
LinuxApplication::LinuxApplication(const QDBusConnection &sessionBus,
                                   const QDBusConnection &inhibitorBus, QObject *parent)
    : Application(parent)
    , m_sessionBus(sessionBus)
    , m_inhibitorBus(inhibitorBus)
    , m_login1(
          new OrgFreedesktopLogin1ManagerInterface(login1Service, login1Path, m_inhibitorBus, this))
    , m_launcherEntry(new LauncherEntryAdaptor(this))
    , m_launcher(launchDetached)
{
    // The badge's Update signal goes out from this object.
    if (m_sessionBus.isConnected()) {
        // Registration needs a connection; without one, setBadgeNumber logs a warning instead of
        // emitting.
        m_sessionBus.registerObject(launcherEntryPath, this);
    }
    // Without a QGuiApplication (a core-only process), the state stays Background and no focus
    // changes are followed.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_state =
            gui->applicationState() == Qt::ApplicationActive ? State::Active : State::Background;
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                &LinuxApplication::onApplicationStateChanged);
    }
    // The icon chosen in an earlier run lives on in the desktop entry override.
    const QByteArray entry = readAll(desktopEntryOverridePath());
    // Only an override whose Icon is exactly alternateIconPath() counts as the alternate icon; a
    // missing file or any other value leaves the primary one.
    if (readKey(entry, iconKey) == alternateIconPath()) {
        m_alternateIconName = alternateIcon;
    }
    applyWindowIcon();
}

LinuxApplication::~LinuxApplication()
{
    // Closing each held descriptor releases its sleep inhibitor; tasks still waiting on logind
    // hold -1 and have nothing to close.
    for (const Task &task : std::as_const(m_tasks)) {
        if (task.inhibitor >= 0) {
            ::close(task.inhibitor);
        }
    }
}

Application::BackgroundTaskId
LinuxApplication::beginBackgroundTask(const QString &name, std::function<void()> expirationHandler)
{
    Q_UNUSED(name) // logind shows the fixed "why" text, which reads better than a task name
    const BackgroundTaskId id = m_nextTask++;
    m_tasks.insert(id, Task{std::move(expirationHandler), -1});
    // Without a bus the task still exists and can be ended; it simply holds no inhibitor.
    if (!m_inhibitorBus.isConnected()) {
        reportInhibitorMissing(QStringLiteral("no system bus"));
        return id;
    }

    // Asks logind for a "sleep" inhibitor in "block" mode. The answer comes asynchronously, so the
    // caller never waits on the system bus. The watcher is parented to this object.
    auto *watcher = new QDBusPendingCallWatcher(
        m_login1->Inhibit(QStringLiteral("sleep"), QStringLiteral("Calvento"),
                          QStringLiteral("A call is scheduled"), QStringLiteral("block")),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                // An error reply is logged and leaves the task with no inhibitor (-1).
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    reportInhibitorMissing(reply.errorName());
                    return;
                }
                // A success re-arms the warning, so a later failure is logged again.
                m_inhibitorMissingReported = false;
                // Taking the descriptor out of the reply leaves this object its only owner.
                int fd = qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().value(0))
                             .takeFileDescriptor();
                const auto it = m_tasks.find(id);
                if (it == m_tasks.end()) {
                    // The task ended while logind was answering: let the machine sleep again.
                    if (fd >= 0) {
                        ::close(fd);
                    }
                    return;
                }
                // Only a descriptor of 0 or more counts as held; it is closed by endBackgroundTask
                // or the destructor.
                it->inhibitor = fd;
            });
    return id;
}

void LinuxApplication::endBackgroundTask(BackgroundTaskId task)
{
    // Unknown or already-ended ids are ignored, so ending a task twice does nothing the second
    // time.
    const auto it = m_tasks.find(task);
    if (it == m_tasks.end()) {
        return;
    }
    // Closing the last copy of the descriptor is how logind learns the inhibitor is released.
    if (it->inhibitor >= 0) {
        ::close(it->inhibitor);
    }
    // Erasing the entry is what the pending Inhibit reply checks before it closes a descriptor
    // that arrives late.
    m_tasks.erase(it);
}

double LinuxApplication::backgroundTimeRemaining() const
{
    return std::numeric_limits<double>::max();
}

int LinuxApplication::heldInhibitorCount() const
{
    // Counts only tasks whose reply has arrived with a descriptor; tasks that are still waiting,
    // or were denied, hold -1.
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(),
                             [](const Task &task) { return task.inhibitor >= 0; }));
}

void LinuxApplication::reportInhibitorMissing(const QString &reason)
{
    // Warns once per run of failures; the flag is cleared when an Inhibit call succeeds.
    if (m_inhibitorMissingReported) {
        return;
    }
    m_inhibitorMissingReported = true;
    Log::line(
        QStringLiteral("⚠️ Cannot keep the machine awake (%1): it may suspend while a call "
                       "is scheduled")
            .arg(reason));
}

void LinuxApplication::setBadgeNumber(int number)
{
    // Negative numbers clamp to 0: -3 stores 0 and sends count 0 with count-visible false, which
    // hides the badge. The stored value is kept even when nothing can be sent.
    m_badge = std::max(0, number);
    if (!m_sessionBus.isConnected()) {
        // The missing bus is logged on the first call only.
        if (!m_badgeBusMissingReported) {
            m_badgeBusMissingReported = true;
            Log::line(QStringLiteral("⚠️ No session bus: the badge is not shown"));
        }
        return;
    }
    QVariantMap properties;
    properties.insert(QStringLiteral("count"), QVariant::fromValue(qint64(m_badge)));
    properties.insert(QStringLiteral("count-visible"), m_badge > 0);
    // Emitted through the adaptor on the object registered at launcherEntryPath; launcherAppUri
    // tells the launcher which application the count belongs to.
    Q_EMIT m_launcherEntry->Update(launcherAppUri, properties);
}

void LinuxApplication::setAlternateIconName(const std::optional<QString> &name,
                                            std::function<void(std::optional<QString> error)> done)
{
    // done is optional; every exit path reports through this lambda exactly once.
    const auto finish = [&done](std::optional<QString> error) {
        if (done) {
            done(std::move(error));
        }
    };
    // Only alternateIcon is known; nullopt asks for the primary icon.
    if (name && *name != alternateIcon) {
        finish(QStringLiteral("There is no icon named \"%1\"").arg(*name));
        return;
    }
    // The files are written before any state changes, so a failed write leaves the name, the
    // window icon and the signal as they were.
    if (const auto error = writeDesktopEntry(name)) {
        finish(error);
        return;
    }
    // Computed before the assignment: choosing the current icon again still rewrites the entry and
    // the window icon, but emits nothing.
    const bool changed = m_alternateIconName != name;
    m_alternateIconName = name;
    applyWindowIcon();
    if (changed) {
        Q_EMIT iconNameChanged();
    }
    finish(std::nullopt);
}

QString LinuxApplication::iconName() const
{
    // The alternate icon is given as the path of its copied file, which is how the desktop entry
    // names it.
    return m_alternateIconName ? alternateIconPath() : primaryIconName;
}

std::optional<QString> LinuxApplication::writeDesktopEntry(const std::optional<QString> &name)
{
    const QString path = desktopEntryOverridePath();
    // exists tells a missing override apart from an empty one, since readAll gives empty bytes for
    // both.
    const bool exists = QFileInfo::exists(path);
    const QByteArray existing = readAll(path);

    if (!name) {
        if (!exists) {
            return std::nullopt;
        }
        // Only an override carrying the generated marker set to "true" is deleted, because it was
        // written whole from the template.
        if (readKey(existing, generatedKey) == QStringLiteral("true")) {
            if (!QFile::remove(path)) {
                return QStringLiteral("Cannot remove %1").arg(path);
            }
            return std::nullopt;
        }
        // The user's own override: only the icon goes back.
        return writeAtomically(path, setKey(existing, iconKey, primaryIconName));
    }

    // The icon copy is written first, and a failure returns before the entry is touched, so the
    // entry is only ever pointed at a file that exists.
    QFile icon(alternateIconResource);
    if (!icon.open(QIODevice::ReadOnly)) {
        return QStringLiteral("The icon \"%1\" is missing from the application").arg(*name);
    }
    if (const auto error = writeAtomically(alternateIconPath(), icon.readAll())) {
        return error;
    }
    // An existing override, whether the user's or one written earlier, keeps its texts and only
    // gets the new Icon line.
    QByteArray base = existing;
    if (!exists) {
        QFile entryTemplate(desktopEntryTemplate);
        if (!entryTemplate.open(QIODevice::ReadOnly)) {
            return QStringLiteral("The desktop entry is missing from the application");
        }
        // A fresh override starts from the bundled template and is marked as generated, so that
        // restoring the primary icon deletes it.
        base = setKey(entryTemplate.readAll(), generatedKey, QStringLiteral("true"));
        // Ours to word: with the discreet icon, the launcher says nothing of what the app is.
        for (const auto &[group, key, value] : discreetEntryTexts()) {
            base = setKey(base, key, value, group);
        }
    }
    return writeAtomically(path, setKey(base, iconKey, alternateIconPath()));
}

void LinuxApplication::applyWindowIcon()
{
    // setWindowIcon needs a QGuiApplication; a core-only process skips it.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return;
    }
    QGuiApplication::setWindowIcon(
        QIcon(m_alternateIconName ? alternateIconResource : primaryIconResource));
}

QString LinuxApplication::desktopEntryOverridePath()
{
    // GenericDataLocation is usually ~/.local/share. Under the XDG rules, an entry there with the
    // installed file's name takes precedence for this user.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications/") + desktopFileName;
}

QString LinuxApplication::alternateIconPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/calvento/icons/AppIconAlt.svg");
}

void LinuxApplication::openUrl(const QUrl &url, std::function<void(bool opened)> done)
{
    const auto finish = [&done](bool opened) {
        if (done) {
            done(opened);
        }
    };
    // Lowercased so that "HTTPS" matches too. Only these three schemes go to the desktop's
    // handler, and an invalid URL fails without trying.
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") ||
        scheme == QStringLiteral("mailto")) {
        finish(url.isValid() && QDesktopServices::openUrl(url));
        return;
    }
    if (scheme == QStringLiteral("shortcuts")) {
        const auto command = shortcutSettingsCommand(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
        // Needs both a known desktop and a launcher. A launcher that reports false, as for a
        // program not on PATH, falls through to the warning.
        if (command && m_launcher && m_launcher(command->program, command->arguments)) {
            finish(true);
            return;
        }
        Log::line(QStringLiteral("⚠️ No keyboard shortcut settings to open on this desktop"));
        finish(false);
        return;
    }
    Log::line(QStringLiteral("⚠️ Not opening a link with the scheme \"%1\"").arg(scheme));
    finish(false);
}

std::optional<LinuxApplication::Command>
LinuxApplication::shortcutSettingsCommand(const QString &currentDesktop)
{
    // "ubuntu:GNOME" gives ["ubuntu", "GNOME"]: "ubuntu" matches nothing, and GNOME yields
    // gnome-control-center keyboard. The first known name wins; an empty variable gives nullopt.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &desktop : desktops) {
        if (desktop.compare(QStringLiteral("GNOME"), Qt::CaseInsensitive) == 0) {
            return Command{QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")}};
        }
        if (desktop.compare(QStringLiteral("KDE"), Qt::CaseInsensitive) == 0) {
            return Command{QStringLiteral("systemsettings"), {QStringLiteral("kcm_keys")}};
        }
    }
    return std::nullopt;
}

void LinuxApplication::onApplicationStateChanged(Qt::ApplicationState qtState)
{
    // Qt on Linux reports only Active and Inactive: without focus the app is in the background.
    const State next = qtState == Qt::ApplicationActive ? State::Active : State::Background;
    // A repeated report of the same state emits nothing.
    if (next == m_state) {
        return;
    }
    m_state = next;
    // Each transition emits its pair in a fixed order: resign before background, and foreground
    // before active.
    if (next == State::Background) {
        Q_EMIT willResignActive();
        Q_EMIT didEnterBackground();
    } else {
        Q_EMIT willEnterForeground();
        Q_EMIT didBecomeActive();
    }
}
