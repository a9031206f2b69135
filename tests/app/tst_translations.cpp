// The screens in the user's language: with LANG=fr the program's French translation is chosen
// and the main screen shows it.
#include "../screens/screenfixture.h"

#include "quickitems.h"

#include "app/localetranslator.h"
#include "screens/main/contentview.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// Every text drawn under `item`, shown or not.
QStringList textsUnder(QQuickItem *item)
{
    // An item counts as drawing text when its meta-object has a font property; its text property
    // is then read, and an item of that kind with no text adds an empty string rather than being
    // left out.
    QStringList texts;
    for (QQuickItem *child : QuickItems::allItems(item)) {
        if (child->metaObject()->indexOfProperty("font") >= 0) {
            texts.append(child->property("text").toString());
        }
    }
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void frenchFromTheUsersLocale()
    {
        // The test relies on being started with this exact LANG. Under any other value it fails
        // here instead of checking the screens in the wrong language.
        QCOMPARE(qgetenv("LANG"), QByteArray("fr_FR.UTF-8"));
        LocaleTranslator translator;
        // The translator is installed before the engine and screen are created, so their texts are
        // made with the French translation already in place.
        QVERIFY(translator.install());

        ScreenFixture f;
        QQmlEngine engine;
        const std::unique_ptr<QObject> root =
            QuickItems::create(engine, mainScreenHost,
                               {{QStringLiteral("screenState"), QVariant::fromValue(&f.screen())}});
        auto *item = qobject_cast<QQuickItem *>(root.get());
        QVERIFY(item);

        const QStringList texts = textsUnder(item);
        QVERIFY2(texts.contains(QStringLiteral("Qui vous appelle ?")),
                 qPrintable(texts.join(u'|')));
        // The English source must also be absent, which catches a screen that shows both strings
        // at once.
        QVERIFY(!texts.contains(QStringLiteral("Who's calling you?")));
        // Texts made in C++ follow too.
        QCOMPARE(f.screen().countdown()->statusText(), QStringLiteral("Appel en cours…"));
    }

    void englishWhereThereIsNoTranslation()
    {
        LocaleTranslator translator;
        // For Japanese, install() returns false. The test reads that as the case where no
        // translation exists and the English texts stay.
        QVERIFY(!translator.install(QLocale(QLocale::Japanese)));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
