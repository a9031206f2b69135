// The Linux services as main builds them, on the tests' private session bus: the ring tone
// follows the ringtone chosen in the settings, at start and whenever it changes.
#include "app/platform.h"
#include "screens/settings/settingsview.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Preferences of its own, even when run by hand.
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void init() { QFile::remove(PreferencesStore::defaultFilePath()); }

    void ringToneFollowsTheChosenRingtone_data()
    {
        QTest::addColumn<std::optional<QString>>("atStart"); // stored before the app starts
        QTest::addColumn<QStringList>("written");            // written while it runs
        QTest::addColumn<RingTone::Choice>("choice");
        using Choice = RingTone::Choice;
        QTest::newRow("nothing stored")
            << std::optional<QString>() << QStringList() << Choice::System;
        QTest::newRow("classic at start")
            << std::optional(QStringLiteral("classic")) << QStringList() << Choice::Classic;
        QTest::newRow("garbage at start")
            << std::optional(QStringLiteral("bells")) << QStringList() << Choice::System;
        QTest::newRow("classic chosen")
            << std::optional<QString>() << QStringList{QStringLiteral("classic")}
            << Choice::Classic;
        QTest::newRow("system chosen again")
            << std::optional(QStringLiteral("classic")) << QStringList{QStringLiteral("system")}
            << Choice::System;
        QTest::newRow("garbage written")
            << std::optional<QString>()
            << QStringList{QStringLiteral("classic"), QStringLiteral("bells")} << Choice::System;
    }

    void ringToneFollowsTheChosenRingtone()
    {
        QFETCH(std::optional<QString>, atStart);
        QFETCH(QStringList, written);
        if (atStart) {
            PreferencesStore before(PreferencesStore::defaultFilePath());
            before.setString(SettingsView::ringtoneChoiceKey, *atStart);
            before.flush();
        }
        Platform platform;
        for (const QString &value : std::as_const(written)) {
            platform.preferences.setString(SettingsView::ringtoneChoiceKey, value);
        }
        QTEST(platform.ringTone.choice(), "choice");
    }

private:
    QTemporaryDir m_config;
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
