/*
 * Tests LinuxApplication against a real D-Bus session bus, which stands in for both of the buses
 * its constructor takes: the first for the badge, the second for logind. A disconnected
 * connection, m_noBus, stands for a bus that is absent. FakeLogin1 answers sleep-inhibitor
 * requests on a second, private connection, so its requests come from a different sender than the
 * app's. LogCapture collects what the app logs, and UrlSink receives the URLs that
 * QDesktopServices would hand to the desktop. Before each test, init() deletes the desktop-entry
 * override and the alternate icon and unsets XDG_CURRENT_DESKTOP, so every test starts from the
 * same files and environment.
 */
#include "fakelogin1.h"

#include "platform/linux/linuxapplication.h"
#include "platform/log.h"

#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <limits>
#include <memory>

namespace {

// The name must be the same in initTestCase, which opens the private connection, and in
// cleanupTestCase, which closes it.
const QString fakeConnectionName = QStringLiteral("fake-server");
// Upper bound, in milliseconds, for two beginBackgroundTask calls when logind cannot answer.
// Starting a task must not wait on a reply that never comes.
constexpr qint64 neverBlocksMilliseconds = 2000;

// Stands in for the desktop's URL handlers.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    // Every URL that QDesktopServices handed over, in the order it arrived. An empty list means
    // nothing reached the desktop.
    QList<QUrl> opened;

public Q_SLOTS:
    // setUrlHandler is given this slot by its name as a string, "open". If the slot is renamed, no
    // URL reaches the sink and the test sees nothing opened.
    void open(const QUrl &url) { opened.append(url); }
};

// Hears the launcher's badge signal on the test bus, with the types it arrived in.
class LauncherEntryListener : public QObject
{
    Q_OBJECT

public:
    // Only `sender`'s updates: apps of other tests, run at the same time, share the test bus.
    LauncherEntryListener(QDBusConnection bus, QString sender)
        : m_bus(std::move(bus))
        , m_sender(std::move(sender))
    {
        // The empty path matches the signal from any object path. The SLOT signature must match
        // onUpdate exactly, or no update is delivered.
        m_bus.connect(m_sender, QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                      QStringLiteral("Update"), this, SLOT(onUpdate(QDBusMessage)));
    }
    // Disconnects with the same arguments that were used to connect, so the match made in the
    // constructor is removed when the listener goes away.
    ~LauncherEntryListener() override
    {
        m_bus.disconnect(m_sender, QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                         QStringLiteral("Update"), this, SLOT(onUpdate(QDBusMessage)));
    }
    // Keeps whole messages rather than decoded values, so the test can check the D-Bus signature
    // and the exact type of each property.
    QList<QDBusMessage> updates;

public Q_SLOTS:
    void onUpdate(const QDBusMessage &message) { updates.append(message); }

private:
    QDBusConnection m_bus;
    QString m_sender;
};

// Returns the marker "<missing>" when the file cannot be opened. Data rows use the same marker to
// say that no file should exist.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, because the override path's folder may not exist yet on a
// fresh test machine.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A desktop entry as a user might write it, with their own Name, Exec flags and an extra action.
// It lets the tests check that switching icons changes only the Icon line.
const QByteArray usersOwnEntry = QByteArrayLiteral("[Desktop Entry]\n"
                                                   "Type=Application\n"
                                                   "Name=My Calvento\n"
                                                   "Exec=calvento --my-flag %u\n"
                                                   "Icon=my-own-icon\n"
                                                   "Actions=emergency;\n"
                                                   "\n"
                                                   "[Desktop Action emergency]\n"
                                                   "Name=Emergency\n"
                                                   "Icon=dialog-warning\n");

} // namespace

class TestLinuxApplication : public QObject
{
    Q_OBJECT

private:
    // Starts as an unconnected connection. initTestCase replaces it with a second connection to
    // the session bus, which is what gives the fake logind and the badge listener a sender of
    // their own.
    QDBusConnection m_fakeBus{QString()};
    // Never connected. Passing it as either bus makes the app behave as if that bus were missing.
    const QDBusConnection m_noBus{QString()};

    // Passed as both the session bus and the system bus, so the app's logind calls go to wherever
    // FakeLogin1 registered on the same bus daemon.
    static QDBusConnection sessionBus() { return QDBusConnection::sessionBus(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Without a session bus, every bus-based test would fail for reasons that have nothing to
        // do with LinuxApplication, so the whole suite is skipped instead.
        if (!QDBusConnection::sessionBus().isConnected()) {
            QSKIP("needs a session bus: run under scripts/with-services");
        }
        m_fakeBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, fakeConnectionName);
        QVERIFY(m_fakeBus.isConnected());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(fakeConnectionName); }

    // Runs before each test. Files left by an earlier test or run would otherwise change what the
    // app reads on construction and what the "before" data rows assume.
    void init()
    {
        QFile::remove(LinuxApplication::desktopEntryOverridePath());
        QFile::remove(LinuxApplication::alternateIconPath());
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    // Beginning a task sends one inhibit request, whose fields are what, who, why and mode joined
    // by '|'. The inhibitor is held until endBackgroundTask, and nothing is logged. QTRY is needed
    // because logind's reply arrives asynchronously.
    void backgroundTaskHoldsASleepInhibitorUntilEnded()
    {
        FakeLogin1 login1(m_fakeBus);
        QVERIFY(login1.isRegistered());
        LogCapture log;
        LinuxApplication app(sessionBus(), sessionBus());

        const auto task =
            app.beginBackgroundTask(QStringLiteral("com.calvento.callScheduling"), [] {});
        QVERIFY(task != Application::invalidBackgroundTask);
        QTRY_COMPARE(app.heldInhibitorCount(), 1);
        QCOMPARE(login1.requests,
                 QStringList{QStringLiteral("sleep|Calvento|A call is scheduled|block")});
        QCOMPARE(login1.heldInhibitors(), 1);

        app.endBackgroundTask(task);
        // The app drops its own count at once on end, while the fake only sees the release later,
        // hence the plain QCOMPARE here and the QTRY on the next line.
        QCOMPARE(app.heldInhibitorCount(), 0);
        QTRY_COMPARE(login1.heldInhibitors(), 0);
        QVERIFY(log.lines().isEmpty());
    }

    // The first task ends before its reply arrives, yet both requests are still sent. Only the
    // second task's inhibitor stays held. The one granted late for the first must be released on
    // arrival, leaving exactly one on each side.
    void taskEndedBeforeLogindAnswersReleasesTheInhibitor()
    {
        FakeLogin1 login1(m_fakeBus);
        LinuxApplication app(sessionBus(), sessionBus());
        const auto first = app.beginBackgroundTask(QStringLiteral("first"), [] {});
        const auto second = app.beginBackgroundTask(QStringLiteral("second"), [] {});
        QVERIFY(first != second);
        app.endBackgroundTask(first);

        QTRY_COMPARE(login1.requests.size(), 2);
        QTRY_COMPARE(app.heldInhibitorCount(), 1);
        QTRY_COMPARE(login1.heldInhibitors(), 1);
        app.endBackgroundTask(second);
        QTRY_COMPARE(login1.heldInhibitors(), 0);
    }

    // In the first row the second bus is connected, but no FakeLogin1 is registered in this test,
    // so the call fails with ServiceUnknown. In the second row, m_noBus means there is no bus to
    // call at all.
    void withoutLogindTasksCarryOnWithOneLine_data()
    {
        QTest::addColumn<bool>("systemBus");
        QTest::addColumn<QString>("line");
        QTest::newRow("logind missing")
            << true
            << QStringLiteral("⚠️ Cannot keep the machine awake "
                              "(org.freedesktop.DBus.Error.ServiceUnknown): it may suspend while a "
                              "call is scheduled");
        QTest::newRow("no system bus")
            << false
            << QStringLiteral(
                   "⚠️ Cannot keep the machine awake (no system bus): it may suspend "
                   "while a call is scheduled");
    }

    void withoutLogindTasksCarryOnWithOneLine()
    {
        QFETCH(bool, systemBus);
        QFETCH(QString, line);
        LogCapture log;
        // When systemBus is false, the second bus is m_noBus and the app cannot reach logind at
        // all.
        LinuxApplication app(sessionBus(), systemBus ? sessionBus() : m_noBus);
        QElapsedTimer clock;
        clock.start();
        const auto first = app.beginBackgroundTask(QStringLiteral("first"), [] {});
        const auto second = app.beginBackgroundTask(QStringLiteral("second"), [] {});
        QVERIFY(first != Application::invalidBackgroundTask);
        QVERIFY(second != first);
        // Two tasks still yield a single warning line, and both tasks get valid, distinct handles,
        // so callers carry on as if inhibiting had worked.
        QTRY_COMPARE(log.lines(), QStringList{line});
        QCOMPARE_LT(clock.elapsed(), neverBlocksMilliseconds);
        app.endBackgroundTask(first);
        app.endBackgroundTask(second);
        app.endBackgroundTask(second); // ending twice is harmless
        // Lets queued events run before checking that ending the tasks, including the repeated
        // end, logged nothing more.
        QTest::qWait(50);
        QCOMPARE(log.lines(), QStringList{line});
        // With no inhibitor possible, the remaining background time reads as the largest double
        // rather than a limit.
        QCOMPARE(app.backgroundTimeRemaining(), std::numeric_limits<double>::max());
    }

    // count is qlonglong because the property must travel as a 64-bit integer. A negative number
    // is stored and sent as 0 and hidden, so -3 gives count 0 and count-visible false.
    void badgeSignalCarriesTheCount_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<qlonglong>("count");
        QTest::addColumn<bool>("visible");
        QTest::newRow("one") << 1 << 1LL << true;
        QTest::newRow("many") << 42 << 42LL << true;
        QTest::newRow("cleared") << 0 << 0LL << false;
        QTest::newRow("negative reads as none") << -3 << 0LL << false;
    }

    void badgeSignalCarriesTheCount()
    {
        QFETCH(int, number);
        QFETCH(qlonglong, count);
        QFETCH(bool, visible);
        // Filters on the app's unique bus name. The app sends on sessionBus(), so baseService() is
        // its sender, and other apps on the shared bus are ignored.
        LauncherEntryListener listener(m_fakeBus, sessionBus().baseService());
        LinuxApplication app(sessionBus(), m_noBus);

        app.setBadgeNumber(number);
        QCOMPARE(app.badgeNumber(), int(count));
        // Each setBadgeNumber emits exactly one Update signal.
        QTRY_COMPARE(listener.updates.size(), 1);
        const QDBusMessage update = listener.updates.constFirst();
        // The signal carries the app's URI as a string, followed by a dictionary of variants.
        QCOMPARE(update.signature(), QStringLiteral("sa{sv}"));
        QCOMPARE(update.arguments().value(0).toString(),
                 QStringLiteral("application://com.calvento.Calvento.desktop"));
        // The dictionary arrives still marshalled inside a QDBusArgument and has to be
        // demarshalled before its values can be read.
        const QVariantMap properties =
            qdbus_cast<QVariantMap>(update.arguments().value(1).value<QDBusArgument>());
        QCOMPARE(properties.value(QStringLiteral("count")).metaType(),
                 QMetaType::fromType<qlonglong>());
        QCOMPARE(properties.value(QStringLiteral("count")).toLongLong(), count);
        QCOMPARE(properties.value(QStringLiteral("count-visible")).metaType(),
                 QMetaType::fromType<bool>());
        QCOMPARE(properties.value(QStringLiteral("count-visible")).toBool(), visible);
    }

    // Two changes without a session bus give one warning, not one per call. The number is still
    // tracked, so badgeNumber reads back the last value set.
    void badgeWithoutSessionBusLogsOnce()
    {
        LogCapture log;
        LinuxApplication app(m_noBus, m_noBus);
        app.setBadgeNumber(1);
        app.setBadgeNumber(0);
        QCOMPARE(app.badgeNumber(), 0);
        QCOMPARE(log.lines(),
                 QStringList{QStringLiteral("⚠️ No session bus: the badge is not shown")});
    }

    // opened is the answer passed to the callback, handedToDesktop says whether the URL reached
    // QDesktopServices, launched is the program and its arguments joined by spaces, and line is
    // the expected log line or empty for none.
    void openUrlHandsOnOnlyWhatItShould_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("handedToDesktop");
        QTest::addColumn<QString>("launched");
        QTest::addColumn<QString>("line");

        QTest::newRow("web page") << QUrl(QStringLiteral("https://calvento.app/support"))
                                  << QString() << true << true << QString() << QString();
        QTest::newRow("plain web page") << QUrl(QStringLiteral("http://calvento.app/terms"))
                                        << QString() << true << true << QString() << QString();
        QTest::newRow("mail") << QUrl(QStringLiteral("mailto:support@calvento.app")) << QString()
                              << true << true << QString() << QString();
        // XDG_CURRENT_DESKTOP can hold a colon-separated list, and GNOME is still recognised as
        // one entry of "ubuntu:GNOME".
        QTest::newRow("shortcuts on GNOME")
            << QUrl(QStringLiteral("shortcuts://")) << QStringLiteral("ubuntu:GNOME") << true
            << false << QStringLiteral("gnome-control-center keyboard") << QString();
        QTest::newRow("shortcuts on KDE")
            << QUrl(QStringLiteral("shortcuts://")) << QStringLiteral("KDE") << true << false
            << QStringLiteral("systemsettings kcm_keys") << QString();
        QTest::newRow("shortcuts elsewhere")
            << QUrl(QStringLiteral("shortcuts://")) << QStringLiteral("XFCE") << false << false
            << QString()
            << QStringLiteral("⚠️ No keyboard shortcut settings to open on this desktop");
        // The sink is registered for "file" and "calvento" too, so these rows prove the app
        // refuses those schemes itself, before QDesktopServices is ever reached.
        QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/passwd")) << QString()
                                    << false << false << QString()
                                    << QStringLiteral("⚠️ Not opening a link with the scheme "
                                                      "\"file\"");
        QTest::newRow("our own scheme")
            << QUrl(QStringLiteral("calvento://emergency")) << QString() << false << false
            << QString()
            << QStringLiteral("⚠️ Not opening a link with the scheme \"calvento\"");
    }

    void openUrlHandsOnOnlyWhatItShould()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, desktop);
        QFETCH(bool, opened);
        QFETCH(bool, handedToDesktop);
        QFETCH(QString, launched);
        QFETCH(QString, line);

        UrlSink sink;
        // Routes every scheme the rows use, refused ones included, into the sink, so nothing
        // launches a real browser or mail client and every hand-on shows up in sink.opened.
        for (const auto *scheme : {"http", "https", "mailto", "file", "calvento"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
        }
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        LogCapture log;
        LinuxApplication app(m_noBus, m_noBus);
        QStringList launches;
        // Records the launch instead of starting a process. Returning true reports that the
        // program started.
        app.setProcessLauncher([&](const QString &program, const QStringList &arguments) {
            launches << (QStringList{program} + arguments).join(QLatin1Char(' '));
            return true;
        });

        std::optional<bool> answer;
        // answer is checked right after this call with no waiting, so the callback must run before
        // openUrl returns.
        app.openUrl(url, [&](bool result) { answer = result; });
        // Unregisters the handlers before any QCOMPARE can return early, so no handler is left
        // pointing at the sink on the stack.
        for (const auto *scheme : {"http", "https", "mailto", "file", "calvento"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }

        QCOMPARE(answer, std::optional<bool>(opened));
        QCOMPARE(sink.opened, handedToDesktop ? QList<QUrl>{url} : QList<QUrl>{});
        QCOMPARE(launches, launched.isEmpty() ? QStringList{} : QStringList{launched});
        QCOMPARE(log.lines(), line.isEmpty() ? QStringList{} : QStringList{line});
    }

    // If the settings program fails to start, the answer is false and the log shows the same line
    // as on a desktop with no known settings program.
    void shortcutSettingsThatCannotStartAreReported()
    {
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        LogCapture log;
        LinuxApplication app(m_noBus, m_noBus);
        app.setProcessLauncher([](const QString &, const QStringList &) { return false; });
        std::optional<bool> answer;
        app.openUrl(QUrl(QStringLiteral("shortcuts://")), [&](bool result) { answer = result; });
        QCOMPARE(answer, std::optional<bool>(false));
        QCOMPARE(log.lines(), QStringList{QStringLiteral(
                                  "⚠️ No keyboard shortcut settings to open on this desktop")});
    }

    // Row one: choosing the primary icon when no override exists writes nothing. The other rows
    // rewrite a user's own override by replacing only its Icon value, with the alternate icon's
    // path or with the primary icon name.
    void alternateIconRewritesTheDesktopEntry_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<QByteArray>("after");

        const QByteArray none = QByteArrayLiteral("<missing>");
        QByteArray ownWithAlternate = usersOwnEntry;
        ownWithAlternate.replace("Icon=my-own-icon",
                                 "Icon=" + LinuxApplication::alternateIconPath().toUtf8());
        QByteArray ownWithPrimary = usersOwnEntry;
        ownWithPrimary.replace("Icon=my-own-icon", "Icon=com.calvento.Calvento");

        QTest::newRow("primary with no override leaves none") << none << false << none;
        QTest::newRow("the user's own override keeps all but the icon")
            << usersOwnEntry << true << ownWithAlternate;
        QTest::newRow("primary on the user's own override")
            << usersOwnEntry << false << ownWithPrimary;
    }

    void alternateIconRewritesTheDesktopEntry()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, alternate);
        QFETCH(QByteArray, after);
        const QString path = LinuxApplication::desktopEntryOverridePath();
        if (before != "<missing>") {
            writeFile(path, before);
        }
        LinuxApplication app(m_noBus, m_noBus);
        // The outer optional stays empty if the callback never runs. The inner one is empty when
        // it ran and reported no error.
        std::optional<std::optional<QString>> error;
        app.setAlternateIconName(alternate ? std::optional(LinuxApplication::alternateIcon)
                                           : std::nullopt,
                                 [&](std::optional<QString> e) { error = e; });
        // Expects the callback to have run before setAlternateIconName returned, and to have
        // reported no error.
        QCOMPARE(error, std::optional<std::optional<QString>>(std::optional<QString>()));
        QCOMPARE(readFile(path), after);
    }

    // Choosing the alternate icon writes an override entry and the icon file, changes the window
    // icon, and survives a new instance. Choosing the primary icon again removes the entry the app
    // wrote.
    void alternateIconRoundTrip()
    {
        const QString path = LinuxApplication::desktopEntryOverridePath();
        {
            LinuxApplication app(m_noBus, m_noBus);
            QCOMPARE(app.alternateIconName(), std::nullopt);
            QCOMPARE(app.iconName(), QStringLiteral("com.calvento.Calvento"));
            QSignalSpy iconChanged(&app, &LinuxApplication::iconNameChanged);
            const qint64 before = QGuiApplication::windowIcon().cacheKey();
            app.setAlternateIconName(LinuxApplication::alternateIcon, {});
            // The repeated choice must not emit iconNameChanged a second time; the count of one
            // below checks this.
            app.setAlternateIconName(LinuxApplication::alternateIcon, {});
            QCOMPARE(app.alternateIconName(), std::optional(LinuxApplication::alternateIcon));
            QCOMPARE(app.iconName(), LinuxApplication::alternateIconPath());
            QCOMPARE(iconChanged.size(), 1);
            QVERIFY(QGuiApplication::windowIcon().cacheKey() != before);
            // Renders, so the SVG support and the artwork both ship.
            QVERIFY(!QGuiApplication::windowIcon().pixmap(32).isNull());
        }
        // With no user override to start from, the app writes a full entry of its own, with its
        // plain Exec line and the alternate icon's path as Icon.
        const QByteArray written = readFile(path);
        QVERIFY(written.startsWith("[Desktop Entry]\n"));
        QVERIFY(written.contains("\nExec=calvento %u\n"));
        QVERIFY(
            written.contains("\nIcon=" + LinuxApplication::alternateIconPath().toUtf8() + '\n'));
        // The alternate icon written to disk is an XML file, which is what the SVG check below
        // renders.
        QCOMPARE(readFile(LinuxApplication::alternateIconPath()).left(5), QByteArray("<?xml"));
        // What the launcher shows of the entry names no app and gives nothing away.
        for (const QByteArray &line : written.split('\n')) {
            const QByteArray key = line.left(line.indexOf('='));
            if (key == "Name" || key == "GenericName" || key == "Comment" || key == "Keywords") {
                for (const char *giveAway : {"calvento", "fake", "prank", "escape", "excuse"}) {
                    QVERIFY2(!line.toLower().contains(giveAway), line.constData());
                }
            }
        }
        QVERIFY(written.contains("\nName=Phone\n"));
        QVERIFY(written.contains("\nComment=Calls\n"));
        QVERIFY(written.contains("[Desktop Action trigger-fake-call]\nName=Call\n"));

        // The next start finds the choice again; restoring the primary icon removes what it wrote.
        LinuxApplication next(m_noBus, m_noBus);
        // A fresh instance reads the choice back from the override file on construction.
        QCOMPARE(next.alternateIconName(), std::optional(LinuxApplication::alternateIcon));
        next.setAlternateIconName(std::nullopt, {});
        QCOMPARE(next.alternateIconName(), std::nullopt);
        // Because the app wrote this entry itself, going back to the primary icon deletes the file
        // rather than rewriting its Icon line.
        QVERIFY(!QFile::exists(path));
    }

    // A name that is not one of the app's icons is refused through the callback with an error, and
    // neither the state nor the disk changes.
    void unknownIconNameAnswersWithAnError()
    {
        LinuxApplication app(m_noBus, m_noBus);
        std::optional<QString> error;
        app.setAlternateIconName(QStringLiteral("../../evil"), [&](auto e) { error = e; });
        QCOMPARE(error,
                 std::optional<QString>(QStringLiteral("There is no icon named \"../../evil\"")));
        QCOMPARE(app.alternateIconName(), std::nullopt);
        QVERIFY(!QFile::exists(LinuxApplication::desktopEntryOverridePath()));
    }

    // The failed write is reported through the callback with an error that starts with "Cannot
    // write ", and the alternate icon stays unset.
    void unwritableOverrideAnswersWithAnError()
    {
        // A folder where the file should be makes the write fail.
        QVERIFY(QDir().mkpath(LinuxApplication::desktopEntryOverridePath()));
        LinuxApplication app(m_noBus, m_noBus);
        std::optional<QString> error;
        app.setAlternateIconName(LinuxApplication::alternateIcon, [&](auto e) { error = e; });
        QVERIFY(error.has_value());
        QVERIFY(error->startsWith(QStringLiteral("Cannot write ")));
        QCOMPARE(app.alternateIconName(), std::nullopt);
        // rmdir succeeds only on an empty folder, so this also confirms that nothing was written
        // inside it.
        QVERIFY(QDir().rmdir(LinuxApplication::desktopEntryOverridePath()));
    }

    // The app starts in Background with no window. Gaining focus emits foreground then active.
    // Focus moving between its own windows emits nothing. Becoming inactive emits resign then
    // background, once.
    void stateFollowsWindowFocusWithoutRepeats()
    {
        LinuxApplication app(m_noBus, m_noBus);
        QCOMPARE(app.state(), Application::State::Background); // no window yet
        QStringList events;
        connect(&app, &Application::willResignActive, this,
                [&] { events << QStringLiteral("resign"); });
        connect(&app, &Application::didEnterBackground, this,
                [&] { events << QStringLiteral("background"); });
        connect(&app, &Application::willEnterForeground, this,
                [&] { events << QStringLiteral("foreground"); });
        connect(&app, &Application::didBecomeActive, this,
                [&] { events << QStringLiteral("active"); });

        {
            QWindow window;
            window.resize(100, 100);
            window.show();
            window.requestActivate();
            QTRY_COMPARE(app.state(), Application::State::Active);
            QCOMPARE(events, (QStringList{QStringLiteral("foreground"), QStringLiteral("active")}));

            QWindow other;
            other.resize(100, 100);
            other.show();
            other.requestActivate();
            QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
            QCOMPARE(events.size(), 2); // focus moving between our windows changes nothing
        }
        // The offscreen platform never takes focus away, so the test reports what a window
        // manager's focus-out makes Qt report; a repeat changes nothing.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        // The second, identical state change must emit no further events, which the four-event
        // list below checks.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(app.state(), Application::State::Background);
        QCOMPARE(events, (QStringList{QStringLiteral("foreground"), QStringLiteral("active"),
                                      QStringLiteral("resign"), QStringLiteral("background")}));
    }
};

// QTEST_MAIN builds the GUI application object that QWindow, focusWindow and windowIcon need.
QTEST_MAIN(TestLinuxApplication)
#include "tst_linuxapplication.moc"
