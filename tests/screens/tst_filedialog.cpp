// The audio picker's file dialog opened on a real X display, as on a desktop without a portal:
// Qt's own dialog then needs QML modules that the offscreen tests never load, and a missing one
// brings the app down the moment the user asks to import a recording.
#include "screenfixture.h"

#include "quickitems.h"

#include "screens/main/audiopickerview.h"
#include "screens/main/contentview.h"
#include "screens/selection/callerselectionsheet.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// A window of its own, as the app's: the dialog finds its parent window when it is made.
const QByteArray hostQml =
    "import QtQuick\nimport Calvento.Main\nWindow {\n    id: host\n"
    "    required property ContentViewState screenState\n"
    "    width: 400; height: 800; visible: true\n"
    "    ContentView { anchors.fill: parent; contentView: host.screenState }\n"
    "}\n";

// The dialog's object in the QML tree, by the class QtQuick.Dialogs builds it on.
QObject *findDialog(QObject *root, const char *className)
{
    for (QObject *child : root->findChildren<QObject *>()) {
        if (child->inherits(className)) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

class TestFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs an X display: run under scripts/with-services");
        }
    }

    void importOpensTheFileDialog()
    {
        ScreenFixture f;
        QQmlEngine engine;
        const std::unique_ptr<QObject> root = QuickItems::create(
            engine, hostQml, {{QStringLiteral("screenState"), QVariant::fromValue(&f.screen())}});
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        f.screen().setShowingAudioPicker(true);
        f.screen().audioPicker()->setImporting(true);

        QObject *dialog = findDialog(root.get(), "QQuickFileDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Import audio file"));
        // Qt's own dialog is drawn in the window; its folder view is what needs the module.
        QTest::qWait(200);

        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!f.screen().audioPicker()->isImporting());
    }
};

int main(int argc, char *argv[])
{
    // ctest runs everything offscreen; this test wants the X server of scripts/with-services.
    const QByteArray display = qgetenv("CALVENTO_TEST_DISPLAY");
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    TestFileDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog.moc"
