#include "platform/linux/colorschemeportal.h"
#include "screens/common/theme.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// The settings portal as far as the colour scheme goes, on its own connection to the test's
// private bus. `hasReadOne` false plays a portal from before ReadOne existed.
class FakeSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakeSettingsPortal(uint colorScheme, bool hasReadOne)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("fake-portal")))
        , m_colorScheme(colorScheme)
        , m_hasReadOne(hasReadOne)
    {
        m_bus.registerObject(ColorSchemePortal::path, this,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        m_registered = m_bus.registerService(ColorSchemePortal::service);
    }
    ~FakeSettingsPortal() override
    {
        m_bus.unregisterService(ColorSchemePortal::service);
        m_bus.unregisterObject(ColorSchemePortal::path);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    [[nodiscard]] bool isRegistered() const { return m_registered; }

    void change(uint colorScheme)
    {
        m_colorScheme = colorScheme;
        QDBusMessage signal =
            QDBusMessage::createSignal(ColorSchemePortal::path, ColorSchemePortal::interface,
                                       QStringLiteral("SettingChanged"));
        signal << ColorSchemePortal::appearanceNamespace << ColorSchemePortal::colorSchemeKey
               << QVariant::fromValue(QDBusVariant(m_colorScheme));
        m_bus.send(signal);
    }

    int reads = 0;

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &settingNamespace, const QString &key)
    {
        ++reads;
        if (!m_hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return value(settingNamespace, key);
    }
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        ++reads;
        // The old method wraps the value once more.
        return QDBusVariant(QVariant::fromValue(value(settingNamespace, key)));
    }

private:
    QDBusVariant value(const QString &settingNamespace, const QString &key)
    {
        if (settingNamespace != ColorSchemePortal::appearanceNamespace ||
            key != ColorSchemePortal::colorSchemeKey) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(m_colorScheme);
    }

    QDBusConnection m_bus;
    uint m_colorScheme;
    bool m_hasReadOne;
    bool m_registered = false;
};

} // namespace

// The desktop's dark preference, read from a fake settings portal on the private bus.
class TestColorSchemePortal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsThePreferenceAtStart_data()
    {
        QTest::addColumn<uint>("colorScheme");
        QTest::addColumn<bool>("hasReadOne");
        // 1 dark, 0 light, -1 no preference
        QTest::addColumn<int>("prefersDark");
        QTest::newRow("dark") << 1u << true << 1;
        QTest::newRow("light") << 2u << true << 0;
        QTest::newRow("no preference") << 0u << true << -1;
        QTest::newRow("unknown value") << 7u << true << -1;
        QTest::newRow("dark, from a portal with Read only") << 1u << false << 1;
    }

    void readsThePreferenceAtStart()
    {
        QFETCH(uint, colorScheme);
        QFETCH(bool, hasReadOne);
        QFETCH(int, prefersDark);
        FakeSettingsPortal fake(colorScheme, hasReadOne);
        QVERIFY(fake.isRegistered());
        ColorSchemePortal portal(QDBusConnection::sessionBus());
        portal.start();
        QCOMPARE(portal.prefersDark(), std::nullopt); // never waits for the portal
        QTRY_COMPARE(fake.reads, hasReadOne ? 1 : 2);
        const auto shown = [&portal] {
            return portal.prefersDark() ? int(*portal.prefersDark()) : -1;
        };
        QTRY_COMPARE(shown(), prefersDark);
    }

    void followsChangesWhileRunning()
    {
        FakeSettingsPortal fake(ColorSchemePortal::PreferLight, true);
        ColorSchemePortal portal(QDBusConnection::sessionBus());
        portal.start();
        QTRY_COMPARE(portal.prefersDark(), std::optional<bool>(false));

        QSignalSpy changes(&portal, &ColorSchemePortal::prefersDarkChanged);
        fake.change(ColorSchemePortal::PreferDark);
        QTRY_COMPARE(portal.prefersDark(), std::optional<bool>(true));
        fake.change(ColorSchemePortal::NoPreference);
        QTRY_COMPARE(portal.prefersDark(), std::nullopt);
        QCOMPARE(changes.size(), 2);
    }

    void withoutAPortalThereIsNoPreference()
    {
        ColorSchemePortal portal(QDBusConnection::sessionBus());
        QSignalSpy changes(&portal, &ColorSchemePortal::prefersDarkChanged);
        portal.start();
        QTest::qWait(200);
        QCOMPARE(portal.prefersDark(), std::nullopt);
        QVERIFY(changes.isEmpty());
    }

    void themeFollowsThePreferenceElseThePalette()
    {
        Theme &theme = Theme::instance();
        QSignalSpy repaints(&theme, &Theme::changed);
        theme.setDesktopPrefersDark(!Theme::paletteIsDark());
        QCOMPARE(theme.isDark(), !Theme::paletteIsDark());
        QCOMPARE(repaints.size(), 1);
        theme.setDesktopPrefersDark(std::nullopt);
        QCOMPARE(theme.isDark(), Theme::paletteIsDark());
        QCOMPARE(repaints.size(), 2);
    }
};

QTEST_MAIN(TestColorSchemePortal)
#include "tst_colorschemeportal.moc"
