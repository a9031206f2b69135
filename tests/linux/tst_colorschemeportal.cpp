/*
 * Tests ColorSchemePortal against FakeSettingsPortal on the session bus. start() must not block,
 * the initial value arrives later, and each SettingChanged updates prefersDark. The last test
 * checks that Theme follows the desktop's choice when one is set and the palette otherwise. Each
 * FakeSettingsPortal lives only within its test, so the portal name is free again for the next.
 */
#include "fakesettingsportal.h"

#include "platform/linux/colorschemeportal.h"
#include "screens/common/theme.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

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
        // Portal values: 1 maps to dark, 2 to light, and 0 or any other value to no preference.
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
        // With ReadOne one read suffices; without it the failed ReadOne and the Read fallback make
        // two.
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
        // One signal per change: light to dark, then dark to no preference.
        QCOMPARE(changes.size(), 2);
    }

    void withoutAPortalThereIsNoPreference()
    {
        ColorSchemePortal portal(QDBusConnection::sessionBus());
        QSignalSpy changes(&portal, &ColorSchemePortal::prefersDarkChanged);
        portal.start();
        // No portal answers, so there is nothing to wait for; the 200 ms only gives a late answer
        // or signal the chance to show.
        QTest::qWait(200);
        QCOMPARE(portal.prefersDark(), std::nullopt);
        QVERIFY(changes.isEmpty());
    }

    void themeFollowsThePreferenceElseThePalette()
    {
        Theme &theme = Theme::instance();
        QSignalSpy repaints(&theme, &Theme::changed);
        // Asking for the opposite of the palette guarantees a visible change, whichever palette
        // the test runs under.
        theme.setDesktopPrefersDark(!Theme::paletteIsDark());
        QCOMPARE(theme.isDark(), !Theme::paletteIsDark());
        QCOMPARE(repaints.size(), 1);
        theme.setDesktopPrefersDark(std::nullopt);
        QCOMPARE(theme.isDark(), Theme::paletteIsDark());
        // Clearing the preference falls back to the palette and repaints once more.
        QCOMPARE(repaints.size(), 2);
    }
};

QTEST_MAIN(TestColorSchemePortal)
#include "tst_colorschemeportal.moc"
