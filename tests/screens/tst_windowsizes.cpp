/*
 * Checks the layout of the main screen and the call window at several window sizes. Every named
 * control or text item that is shown must lie inside the window, or inside the scrollable height
 * for scrolled content. Caller names holding markup must be drawn as plain text. The main screen
 * is loaded through a small inline QML host around ContentView, bound to a ScreenFixture's state.
 * The call window appears when an incoming call is reported to a LinuxCallProvider driven by a
 * ManualRunLoop.
 */
#include "screenfixture.h"

#include "audiotestexit.h"
#include "manualrunloop.h"
#include "quickitems.h"

#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/ringtone.h"
#include "screens/call/callwindowview.h"
#include "screens/common/theme.h"
#include "screens/main/contentview.h"
#include "screens/selection/callerselectionsheet.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Forty characters, the longest name a caller can be given.
const QString longName = QStringLiteral("Maximilienne-Charlotte de La Rochefoucau");
const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:9/a.png\">Eve");

const QByteArray hostQml = "import QtQuick\nimport Calvento.Main\nItem {\n    id: host\n"
                           "    required property ContentViewState screenState\n"
                           "    anchors.fill: parent\n"
                           "    ContentView { contentView: host.screenState }\n}\n";

// Walks up the whole meta-object chain comparing class names, so any subclass of
// QQuickAbstractButton counts as a control.
bool isControl(const QQuickItem *item)
{
    for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()) == "QQuickAbstractButton") {
            return true;
        }
    }
    return false;
}

// Maps the item's own bounds into scene coordinates, which for these windows are window
// coordinates, so they can be compared with a rectangle starting at 0,0.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every named control and text shown lies inside `area` (a little slack for antialiasing).
void checkInside(const QList<QQuickItem *> &items, const QRectF &area, const QString &where)
{
    for (const QQuickItem *item : items) {
        // Only items that have an objectName, are shown, and are either a control or have a text
        // property get checked. Unnamed layout items are skipped, so a control is covered only
        // once it has a name.
        if (item->objectName().isEmpty() || !QuickItems::isShown(item) ||
            (!isControl(item) && item->metaObject()->indexOfProperty("text") < 0)) {
            continue;
        }
        const QRectF rect = sceneRect(item);
        // One pixel of slack on every side: an item at x = -0.5 passes, one at x = -1.5 fails. The
        // message gives the place, the name and the geometry.
        QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(rect),
                 qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6")
                                .arg(where, item->objectName())
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
    }
}

} // namespace

// Both windows at the sizes people use: phones, a laptop, a wide screen, and a screen at twice
// the scale (1000 pixels high, 500 logical).
class TestWindowSizes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Pins the font scale and the light theme so the measured sizes do not depend on the
        // machine's settings.
        Theme::instance().setFontScaleOverride(1.0);
        Theme::instance().setDark(false);
    }

    void sizes()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("390x844") << QSize(390, 844);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1280x800") << QSize(1280, 800);
        // The height is 500 logical pixels less 48, that is 452.
        QTest::newRow("scale 2 on 1000 high") << QSize(400, 500 - 48);
    }

    // Both layout tests share the same rows.
    void mainScreenFits_data() { sizes(); }
    void mainScreenFits()
    {
        QFETCH(QSize, size);
        ScreenFixture f;
        // The markup string is given as a custom name so that a card shows it; the cardName check
        // below looks for it.
        f.names.setCustomName(markup, 1);
        {
            QQmlEngine engine;
            QQuickWindow window;
            window.resize(size);
            const std::unique_ptr<QQuickItem> root = QuickItems::show(
                engine, window, hostQml,
                {{QStringLiteral("screenState"), QVariant::fromValue(&f.screen())}});
            QVERIFY(root);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Lets queued events run before any geometry is read.
            QCoreApplication::processEvents();
            const QRectF area(0, 0, size.width(), size.height());
            const auto items = QuickItems::allItems(root.get());
            const auto named = [&](const QString &name) {
                return QuickItems::find(root.get(), name);
            };

            // Activate and Settings are always in sight; the content scrolls between them.
            QQuickItem *activate = named(QStringLiteral("activateButton"));
            QVERIFY(area.contains(sceneRect(activate)));
            QVERIFY(area.contains(sceneRect(named(QStringLiteral("settingsButton")))));
            // Wide windows keep a column.
            QVERIFY(activate->width() <= Theme::maximumContentWidth);
            // The button must be centred within one pixel; at 1366 wide its centre must be between
            // 682 and 684.
            QVERIFY(qAbs(sceneRect(activate).center().x() - size.width() / 2.0) < 1);

            // Scrolled through, every named control comes into the window above the bar.
            auto *scroller = named(QStringLiteral("mainScroller"));
            const double bar = named(QStringLiteral("bottomBar"))->height();
            // Content inside the scroller may sit below the window until scrolled, so it is
            // checked against the full content height measured from the scroller's top in the
            // scene.
            const QRectF reachable(0, 0, size.width(),
                                   scroller->property("contentHeight").toDouble() +
                                       sceneRect(scroller).y());
            const QList<QQuickItem *> content = QuickItems::allItems(scroller);
            checkInside(content, reachable, QStringLiteral("scrolled content"));
            // The content may be shorter than the scroller by at most the bar's height: with a 60
            // pixel bar and a 700 pixel scroller, the content must be at least 640 high.
            QVERIFY(scroller->property("contentHeight").toDouble() -
                        scroller->property("height").toDouble() >=
                    -bar);
            // Everything outside the scroller, and not the scroller itself, must fit in the window
            // as it stands.
            QList<QQuickItem *> fixed;
            for (auto *item : items) {
                if (!content.contains(item) && item != scroller) {
                    fixed << item;
                }
            }
            checkInside(fixed, area, QStringLiteral("main window"));

            // A name holding markup is drawn as typed.
            bool drawn = false;
            for (auto *item : items) {
                if (item->objectName() == QStringLiteral("cardName") &&
                    item->property("text").toString() == markup) {
                    QCOMPARE(item->property("textFormat").toInt(), 0 /* Text.PlainText */);
                    drawn = true;
                }
            }
            QVERIFY(drawn);

            // The sheets open inside the window too.
            auto *screen =
                root->childItems().value(0)->property("contentView").value<ContentView *>();
            screen->activateCall();
            // A fixed wait instead of polling, so the sheet has time to open before its items are
            // measured.
            QTest::qWait(400);
            QQuickItem *countdown = named(QStringLiteral("countdownSheet"));
            QVERIFY(countdown);
            checkInside(QuickItems::allItems(countdown), area, QStringLiteral("countdown sheet"));
            // Cancels the countdown before opening the custom delay sheet, so only one sheet is
            // checked at a time.
            screen->cancelCall();
            screen->selectDelay(ContentView::customSlot());
            QTest::qWait(400);
            QQuickItem *customDelay = named(QStringLiteral("customDurationSheet"));
            QVERIFY(customDelay);
            checkInside(QuickItems::allItems(customDelay), area,
                        QStringLiteral("custom delay sheet"));
        }
    }

    void callWindowFits_data() { sizes(); }
    void callWindowFits()
    {
        QFETCH(QSize, size);
        // The recent-calls file goes in a temporary folder, which is removed when the test ends.
        QTemporaryDir folder;
        ManualRunLoop runLoop;
        CallAudioRoute route;
        RingTone ringTone;
        RecentCalls recentCalls(folder.filePath(QStringLiteral("recent-calls.json")));
        CallWindowView view;
        LinuxCallProvider provider(runLoop, route, ringTone, recentCalls, view);
        // Runs once with the longest allowed name and once with the markup name.
        for (const QString &name : {longName, markup}) {
            CallUpdate update;
            update.remoteHandle =
                CallHandle{CallHandle::Type::PhoneNumber, QStringLiteral("+33612345678")};
            update.localizedCallerName = name;
            provider.reportNewIncomingCall(QUuid::createUuid(), update, {});
            // Runs the work queued by the report, which brings up the call window.
            runLoop.runPending();
            QQuickWindow *window = view.window();
            QVERIFY(window);
            window->resize(size);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(50);
            const QRectF area(0, 0, size.width(), size.height());
            auto *callerName = window->findChild<QQuickItem *>(QStringLiteral("callerName"));
            QCOMPARE(callerName->property("text").toString(), name);
            QCOMPARE(callerName->property("textFormat").toInt(), 0 /* Text.PlainText */);
            // The name has to be shown whole and in no more than two lines.
            QVERIFY2(!callerName->property("truncated").toBool(), "the name is cut");
            QVERIFY2(callerName->property("lineCount").toInt() <= 2, "the name takes three lines");
            checkInside(QuickItems::allItems(window->contentItem()), area,
                        QStringLiteral("ringing"));

            // Invoking the clicked signal runs the button's handlers as a click would, without
            // pointer input.
            window->findChild<QObject *>(QStringLiteral("answerButton"))
                ->metaObject()
                ->invokeMethod(window->findChild<QObject *>(QStringLiteral("answerButton")),
                               "clicked");
            runLoop.runPending();
            QTest::qWait(50);
            QVERIFY(window->findChild<QQuickItem *>(QStringLiteral("endButton"))->isVisible());
            checkInside(QuickItems::allItems(window->contentItem()), area,
                        QStringLiteral("in call"));
            window->findChild<QObject *>(QStringLiteral("endButton"))
                ->metaObject()
                ->invokeMethod(window->findChild<QObject *>(QStringLiteral("endButton")),
                               "clicked");
            // Moves the run loop forward so work timed after ending the call runs before the next
            // name's call is reported.
            runLoop.advance(5.0);
        }
    }
};

int main(int argc, char **argv)
{
    // The software scene graph backend lets the windows render without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    TestWindowSizes test;
    // Flushes output and leaves with the test status, skipping teardown at exit.
    exitAfterAudioTests(QTest::qExec(&test, argc, argv));
}

#include "tst_windowsizes.moc"
