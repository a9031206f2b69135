/*
 * Tests that the QML consent dialog follows a TrackingConsentPrompt and hands its answer back.
 * Each case builds the dialog from the resource into one shared, already shown window. It asks the
 * prompt, then answers by an invoked method, a key or an accessible press. It checks that the
 * prompt's callback gets the expected value and that the dialog hides. The engine and window live
 * across all test functions, so initTestCase must first add the import path and expose the window.
 */
#include "quickitems.h"

#include "screens/consent/trackingconsentprompt.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QUrl dialogUrl(QStringLiteral("qrc:/Calvento/Consent/TrackingConsentDialog.qml"));

} // namespace

// The dialog as the window will show it: it opens with the prompt and its answers reach it.
class TestTrackingConsentDialog : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;

    // Returns null, after logging the errors, when the component is not ready or creation fails,
    // and callers QVERIFY the result. The dialog keeps a pointer to the prompt, so the prompt must
    // outlive it. Both tests declare the dialog after the prompt, so the dialog is destroyed
    // first.
    std::unique_ptr<QObject> makeDialog(TrackingConsentPrompt &prompt)
    {
        QQmlComponent component(&m_engine, dialogUrl);
        if (!component.isReady()) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Passing the parent as an initial property puts the dialog inside the shared window's
        // content item at creation.
        std::unique_ptr<QObject> dialog(component.createWithInitialProperties(
            {{QStringLiteral("prompt"), QVariant::fromValue(&prompt)},
             {QStringLiteral("parent"), QVariant::fromValue(m_window.contentItem())}}));
        if (!dialog) {
            qWarning() << component.errors();
        }
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The shared controls' QML files live in the resources.
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_window.resize(640, 480);
        m_window.show();
        // Keys from QTest::keyClick go to this window, so it has to be exposed before any case
        // sends one.
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void answersReachThePrompt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allow") << QStringLiteral("accept") << true;
        QTest::newRow("don't allow") << QStringLiteral("reject") << false;
        QTest::newRow("escape means no") << QStringLiteral("escape") << false;
        // The focus starts on the answer that gives no consent.
        QTest::newRow("enter means no") << QStringLiteral("enter") << false;
        // "press" goes through QuickItems::pressAccessibly on the allow button instead of a key or
        // an invoked method.
        QTest::newRow("accessible press on allow") << QStringLiteral("press") << true;
    }

    void answersReachThePrompt()
    {
        QFETCH(QString, how);
        QFETCH(bool, allowed);
        TrackingConsentPrompt prompt;
        const auto dialog = makeDialog(prompt);
        QVERIFY(dialog);
        // The title comes from the prompt, and the dialog stays hidden until the prompt asks.
        QCOMPARE(dialog->property("title").toString(), prompt.title());
        QVERIFY(!dialog->property("visible").toBool());

        std::optional<bool> answer;
        prompt.ask([&](bool a) { answer = a; });
        // Opening follows the prompt's ask rather than happening inside the call, so the check
        // polls.
        QTRY_VERIFY(dialog->property("opened").toBool());
        const auto *allow = dialog->findChild<QObject *>(QStringLiteral("allowButton"));
        QVERIFY(allow);
        QCOMPARE(allow->property("text").toString(), QStringLiteral("Allow"));

        if (how == QStringLiteral("escape")) {
            QTest::keyClick(&m_window, Qt::Key_Escape);
        } else if (how == QStringLiteral("enter")) {
            QTest::keyClick(&m_window, Qt::Key_Return);
        } else if (how == QStringLiteral("press")) {
            QVERIFY(QuickItems::pressAccessibly(
                dialog->findChild<QQuickItem *>(QStringLiteral("allowButton"))));
        } else {
            // For the "allow" and "don't allow" rows, the text in the row is the name of the
            // dialog method to invoke. A row with a name the dialog lacks fails here.
            QVERIFY(QMetaObject::invokeMethod(dialog.get(), how.toLatin1().constData()));
        }
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, allowed);
        // The prompt must already be closed when the callback has run; the dialog may hide only
        // afterwards, hence the polling check on the next line.
        QVERIFY(!prompt.isOpen());
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // A question asked again opens the dialog again.
        prompt.ask({});
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Denying from the prompt side closes the question without the dialog, and the dialog must
        // follow by hiding.
        prompt.deny();
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // Here the prompt is already open when the dialog is created, so the dialog has to pick up the
    // prompt's current state and not only its later changes.
    void openPromptShowsAtOnce()
    {
        TrackingConsentPrompt prompt;
        prompt.ask({});
        const auto dialog = makeDialog(prompt);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        prompt.deny();
    }
};

QTEST_MAIN(TestTrackingConsentDialog)
#include "tst_trackingconsentdialog.moc"
