/*
 * Tests the shared control kit against KitHost.qml, loaded from the test data directory into an
 * offscreen 400x800 window. Host owns the engine, window and root item, finds children by object
 * name, and reads the root's `log`, which records each activation by control name. Two static
 * helpers check ancestry and whether a focus ring is visible. Every slot builds a fresh Host.
 * initTestCase fixes the font scale override at 1.0, and typeSizesFollowTheDesktopTextSize lifts
 * it and then sets it back.
 */
#include "quickitems.h"

#include "screens/common/theme.h"

#include <QAccessible>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

struct Host {
    Host()
    {
        window.resize(400, 800);
        // One of each kit control in front, and a sheet with a two-page stack; every activation
        // is written to `log` by the control's name.
        root = QuickItems::show(
            engine, window,
            QUrl::fromLocalFile(QStringLiteral(CALVENTO_SCREENS_TEST_DATA "/KitHost.qml")));
        // The window is only activated when the QML loaded, so key clicks sent to it can reach the
        // focused control.
        if (root) {
            window.requestActivate();
        }
    }

    [[nodiscard]] QQuickItem *find(const QString &name) const
    {
        // Returns null when loading failed or no descendant has that name.
        return root ? root->findChild<QQuickItem *>(name) : nullptr;
    }
    // Reads the root without a null check, so it needs a Host whose QML loaded.
    [[nodiscard]] QStringList log() const { return root->property("log").toStringList(); }
    // Walks up the parent chain starting with the item itself, so the ancestor counts as inside
    // itself.
    [[nodiscard]] static bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
    {
        for (; item; item = item->parentItem()) {
            if (item == ancestor) {
                return true;
            }
        }
        return false;
    }
    // QML instances report class names such as FocusRing_QMLTYPE_n, hence the prefix match. The
    // first child that matches decides the result, and a control with no such child reports false.
    [[nodiscard]] static bool ringShown(QQuickItem *control)
    {
        for (auto *child : control->childItems()) {
            if (QByteArray(child->metaObject()->className()).startsWith("FocusRing")) {
                return child->isVisible();
            }
        }
        return false;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

} // namespace

// The kit's controls offscreen: every way to activate them, what assistive technology sees,
// the focus ring, and a sheet that keeps the keyboard inside it.
class TestKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // With the scale pinned at 1.0, sizes do not depend on the desktop font, until the
        // type-size test changes it.
        Theme::instance().setFontScaleOverride(1.0);
    }

    void everyWayToActivateDoesWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name :
             {"primary", "capsule", "symbol", "round", "navigation", "link", "switch"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void everyWayToActivateDoesWhatAClickDoes()
    {
        QFETCH(QString, control);
        Host h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QQuickItem *item = h.find(control);
        QVERIFY(item);

        // The symbol control opens the sheet (as the sheet test shows), and an open sheet blocks
        // presses in front. So the sheet is closed after every activation.
        QuickItems::click(item);
        QCOMPARE(h.log(), QStringList{control});
        h.find(QStringLiteral("sheet"))->setProperty("open", false);

        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // Focus goes back to the root first, so each key starts from a fresh tab focus on the
            // control, and its focus ring can be checked every time.
            h.root->forceActiveFocus();
            item->forceActiveFocus(Qt::TabFocusReason);
            QVERIFY(item->hasActiveFocus());
            QVERIFY2(Host::ringShown(item), "no focus ring");
            QTest::keyClick(&h.window, key);
            h.find(QStringLiteral("sheet"))->setProperty("open", false);
        }
        // One click plus three keys makes four entries.
        QCOMPARE(h.log().size(), 4);

        // The fifth activation goes through the accessible action, and it must log the same
        // control name.
        QVERIFY(QuickItems::pressAccessibly(item));
        QCOMPARE(h.log().size(), 5);
        QCOMPARE(h.log().last(), control);
    }

    void switchesExposeTheirState()
    {
        Host h;
        QQuickItem *row = h.find(QStringLiteral("switch"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row);
        // The switch row reports itself as a checkable checkbox. toggleAction checks it, and the
        // default press then unchecks it.
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QVERIFY(accessible->state().checkable);
        QVERIFY(!accessible->state().checked);
        QVERIFY(QuickItems::pressAccessibly(row, QAccessibleActionInterface::toggleAction()));
        QVERIFY(row->property("checked").toBool());
        QVERIFY(accessible->state().checked);
        QVERIFY(QuickItems::pressAccessibly(row));
        QVERIFY(!row->property("checked").toBool());
    }

    void labelsAndFieldsShowTextAsTyped()
    {
        Host h;
        QQuickItem *label = h.find(QStringLiteral("label"));
        // A textFormat of 0 is plain text, so markup in a label is shown as typed.
        QCOMPARE(label->property("textFormat").toInt(), 0 /* Text.PlainText */);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 label->property("text").toString());

        QAccessibleInterface *field =
            QAccessible::queryAccessibleInterface(h.find(QStringLiteral("field")));
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Caller name"));
        QVERIFY(field->textInterface());
        // Reads the field's whole content through the text interface, from 0 up to characterCount.
        QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                 QStringLiteral("Mom"));
    }

    void anOpenSheetKeepsTheKeyboardAndPressesInside()
    {
        Host h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QQuickItem *sheet = h.find(QStringLiteral("sheet"));
        h.find(QStringLiteral("symbol"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&h.window, Qt::Key_Space);
        QVERIFY(sheet->property("open").toBool());
        QAccessibleInterface *dialog =
            QAccessible::queryAccessibleInterface(h.find(QStringLiteral("sheetPanel")));
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Settings"));

        QSet<QQuickItem *> reached;
        // Twelve tabs go several times around the sheet's focusable controls. Every stop must lie
        // inside the sheet.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&h.window, Qt::Key_Tab);
            QQuickItem *focused = h.window.activeFocusItem();
            QVERIFY2(Host::isInside(focused, sheet), qPrintable(focused->objectName()));
            reached.insert(focused);
        }
        // "Close", the row and the switch, over and over.
        QVERIFY(reached.contains(h.find(QStringLiteral("aboutRow"))));
        QVERIFY(reached.contains(h.find(QStringLiteral("sheetSwitch"))));

        // Nothing in front takes a press while the sheet is up.
        QVERIFY(QuickItems::pressAccessibly(h.find(QStringLiteral("primary"))));
        QCOMPARE(h.log(), QStringList{QStringLiteral("symbol")});

        // Escape closes it from any control inside, and the focus goes back.
        h.find(QStringLiteral("sheetSwitch"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&h.window, Qt::Key_Escape);
        QVERIFY(!sheet->property("open").toBool());
        // Focus returns to "symbol", the control that opened the sheet. QTRY allows the return to
        // land after the key event.
        QTRY_VERIFY(h.find(QStringLiteral("symbol"))->hasActiveFocus());
    }

    void theStackPushesAndGoesBack()
    {
        Host h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QQuickItem *sheet = h.find(QStringLiteral("sheet"));
        sheet->setProperty("open", true);
        QQuickItem *stack = h.find(QStringLiteral("stack"));
        QVERIFY(QuickItems::pressAccessibly(h.find(QStringLiteral("aboutRow"))));
        // The push and the pop are waited on with QTRY, since depth settles only once the stack
        // has finished.
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(page->objectName(), QStringLiteral("aboutPage"));
        QQuickItem *back = page->findChild<QQuickItem *>(QStringLiteral("backButton"));
        QVERIFY(back && back->isVisible());
        QVERIFY(QuickItems::pressAccessibly(back));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);

        auto *first = stack->property("currentItem").value<QQuickItem *>();
        // The first page of the stack hides its back button and offers "closeButton", which closes
        // the whole sheet.
        QVERIFY(!first->findChild<QQuickItem *>(QStringLiteral("backButton"))->isVisible());
        QVERIFY(QuickItems::pressAccessibly(
            first->findChild<QQuickItem *>(QStringLiteral("closeButton"))));
        QVERIFY(!sheet->property("open").toBool());
    }

    void typeSizesFollowTheDesktopTextSize()
    {
        Theme &theme = Theme::instance();
        // An override of 0 lets the desktop font set the scale.
        theme.setFontScaleOverride(0);
        const QFont original = QGuiApplication::font();
        QFont large = original;
        large.setPointSizeF(20);
        QGuiApplication::setFont(large);
        // 20 points against the usual 10 doubles the design sizes, so body text goes from 17 to 34
        // and captions from 12 to 24.
        QCOMPARE(theme.fontBody(), 34);
        QCOMPARE(theme.fontCaption(), 24);
        QFont small = original;
        small.setPointSizeF(8);
        QGuiApplication::setFont(small);
        // Smaller desktop text never shrinks the design below its own sizes.
        QCOMPARE(theme.fontBody(), 17);
        // The font and the override are restored, so later tests again see a fixed scale of 1.0.
        QGuiApplication::setFont(original);
        theme.setFontScaleOverride(1.0);
    }
};

QTEST_MAIN(TestKit)
#include "tst_kit.moc"
