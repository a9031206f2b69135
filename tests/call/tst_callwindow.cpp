// The incoming-call window driven as a user would: clicks and keys on the real QML window
// (offscreen), with the provider on a virtual clock and a delegate that records every callback.
#include "audiotestexit.h"
#include "manualrunloop.h"

#include "platform/linux/call/appicon.h"
#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/ringtone.h"
#include "platform/log.h"
#include "screens/call/callscreen.h"
#include "screens/call/callwindowview.h"
#include "screens/common/theme.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The unformatted number used by most tests; the window shows it as "+33 6 12 34 56 78".
const QString momNumber = QStringLiteral("+33612345678");

// Answers every action as the engine would, unless told to refuse answers.
class RecordingDelegate final : public CallProviderDelegate
{
public:
    // Each callback appends one word to events, so a test compares the whole sequence of calls, in
    // order, with one list.
    void providerDidReset() override { events << QStringLiteral("reset"); }
    void performAnswerCallAction(const CallAction &action) override
    {
        events << QStringLiteral("answer");
        // ids records the call each answer, end or hold targets. Mute adds no id, so ids can be
        // shorter than events.
        ids << action.callUUID();
        // With failAnswers set the answer is failed instead of fulfilled; the refused-answer test
        // uses this to see the screen end without audio.
        failAnswers ? action.fail() : action.fulfill();
    }
    void performEndCallAction(const CallAction &action) override
    {
        events << QStringLiteral("end");
        ids << action.callUUID();
        action.fulfill();
    }
    void performSetHeldCallAction(const CallAction &action) override
    {
        // Hold carries a flag: true is logged as "held", false as "unheld". Remind Me and a chosen
        // reply both arrive here as "held".
        events << (action.flag() ? QStringLiteral("held") : QStringLiteral("unheld"));
        ids << action.callUUID();
        action.fulfill();
    }
    void performSetMutedCallAction(const CallAction &action) override
    {
        // Mute is recorded and fulfilled but adds no id to ids.
        events << (action.flag() ? QStringLiteral("mute on") : QStringLiteral("mute off"));
        action.fulfill();
    }
    void didActivateAudioSession() override { events << QStringLiteral("activate"); }
    void didDeactivateAudioSession() override { events << QStringLiteral("deactivate"); }

    // Callback words in arrival order, such as "answer", then "activate".
    QStringList events;
    QList<QUuid> ids;
    // Off by default, so answers succeed unless a test turns this on before clicking.
    bool failAnswers = false;
};

// Members are built in declaration order: the folder before the recent-calls path, and the run
// loop, route, ring tone, recent calls and view before the provider that takes them. The delegate
// is declared after the provider and is attached in the constructor body, once everything exists.
struct Fixture {
    Fixture() { provider.setDelegate(&delegate); }

    // Reports a new call under a fresh id and runs pending work, so that on return the window is
    // up and the result is in reportResults. The default arguments give the built-in family
    // caller.
    QUuid report(const QString &name = QStringLiteral("Mom"), const QString &number = momNumber,
                 const QString &relationship = QStringLiteral("Family"))
    {
        const QUuid id = QUuid::createUuid();
        CallUpdate update;
        update.remoteHandle = CallHandle{CallHandle::Type::PhoneNumber, number};
        update.localizedCallerName = name;
        update.callerRelationship = relationship;
        provider.reportNewIncomingCall(id, update, [this](std::optional<QString> error) {
            // Each report adds one entry: "ok" on success, or else the error text.
            reportResults << error.value_or(QStringLiteral("ok"));
        });
        // ManualRunLoop runs nothing by itself; without this step, the completion and anything the
        // provider posted would wait.
        runLoop.runPending();
        return id;
    }

    QQuickItem *item(const char *name) const
    {
        // Returns null before any window exists, so callers may look for an item before a report
        // has been made.
        if (!view.window()) {
            return nullptr;
        }
        return view.window()->findChild<QQuickItem *>(QLatin1String(name));
    }

    QString text(const char *name) const
    {
        QQuickItem *found = item(name);
        // "<missing>" rather than an empty string, so that a missing item can never pass for a
        // label with empty text.
        return found ? found->property("text").toString() : QStringLiteral("<missing>");
    }

    void click(const char *name)
    {
        QQuickItem *button = item(name);
        // A hidden or missing button fails here; QVERIFY2 returns from this helper only, and the
        // test slot goes on.
        QVERIFY2(button && button->isVisible(), name);
        const QPointF centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(view.window(), Qt::LeftButton, {}, centre.toPoint());
        // Runs the callbacks the click posted, so the delegate has heard of it by the time click
        // returns.
        runLoop.runPending();
    }

    QTemporaryDir folder;
    LogCapture log;
    // A virtual clock: time moves only through runPending and advance, which lets timeouts and
    // call durations be checked to the second without waiting.
    ManualRunLoop runLoop;
    CallAudioRoute route;
    RingTone ringTone;
    RecentCalls recentCalls{folder.filePath(QStringLiteral("recent-calls.json"))};
    CallWindowView view;
    LinuxCallProvider provider{runLoop, route, ringTone, recentCalls, view};
    RecordingDelegate delegate;
    // One entry per report, in order.
    QStringList reportResults;
};

} // namespace

class TestCallWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringingShowsTheCaller_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownNumber");
        QTest::addColumn<bool>("numberLineVisible");
        QTest::addColumn<QString>("initial");

        QTest::newRow("built-in caller")
            << QStringLiteral("Mom") << momNumber << QStringLiteral("Mom")
            << QStringLiteral("+33 6 12 34 56 78") << true << QStringLiteral("M");
        // The accented lowercase first letter gives the upper-case initial "É".
        QTest::newRow("renamed caller")
            << QStringLiteral("élodie") << QStringLiteral("+33145678900")
            << QStringLiteral("élodie") << QStringLiteral("+33 1 45 67 89 00") << true
            << QStringLiteral("É");
        // With no name, the formatted number takes the name line and the number line is hidden.
        // The initial is then "+", the first character shown.
        QTest::newRow("no name: the number stands alone")
            << QString() << QStringLiteral("+15551234567") << QStringLiteral("+1 555 123 4567")
            << QStringLiteral("+1 555 123 4567") << false << QStringLiteral("+");
    }

    void ringingShowsTheCaller()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        Fixture f;
        // Only name and number feed the report; the other columns are expected values, read by
        // QTEST through their column names.
        f.report(name, number);

        QCOMPARE(f.reportResults, QStringList{QStringLiteral("ok")});
        QQuickWindow *window = f.view.window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f.text("statusLine"), QStringLiteral("Incoming call"));
        QTEST(f.text("callerName"), "shownName");
        QTEST(f.text("callerNumber"), "shownNumber");
        QTEST(f.item("callerNumber")->isVisible(), "numberLineVisible");
        QTEST(f.view.screen()->initial(), "initial");
        QVERIFY(f.ringTone.isRinging());
        for (const char *button :
             {"answerButton", "declineButton", "remindButton", "messageButton"}) {
            QVERIFY2(f.item(button)->isVisible(), button);
        }
        // While ringing, the in-call End button stays hidden.
        QVERIFY(!f.item("endButton")->isVisible());
        // Ringing alone reaches no delegate callback.
        QCOMPARE(f.delegate.events, QStringList());
    }

    // A scheduled call's window is made ahead, hidden with its caller; ringing shows that one.
    void aScheduledCallWaitsInAHiddenWindow()
    {
        Fixture f;
        CallUpdate update;
        update.remoteHandle = CallHandle{CallHandle::Type::PhoneNumber, momNumber};
        update.localizedCallerName = QStringLiteral("Mom");
        update.callerRelationship = QStringLiteral("Family");
        // Preparing builds the window hidden and reports nothing, so there is no ring, no delegate
        // call, and the screen's phase stays Idle.
        f.provider.prepareIncomingCall(update);

        QQuickWindow *prepared = f.view.window();
        QVERIFY(prepared);
        QVERIFY(!prepared->isVisible());
        QVERIFY(!f.ringTone.isRinging());
        QCOMPARE(f.text("callerName"), QStringLiteral("Mom"));
        QCOMPARE(f.view.screen()->phase(), CallScreen::Phase::Idle);
        QCOMPARE(f.delegate.events, QStringList());

        f.report(QStringLiteral("Dr. Martin"), QStringLiteral("+33698765432"));
        // The same window object is reused, now holding the reported caller's details instead of
        // the prepared ones.
        QCOMPARE(f.view.window(), prepared);
        QVERIFY(QTest::qWaitForWindowExposed(prepared));
        QCOMPARE(f.text("callerName"), QStringLiteral("Dr. Martin"));
        QVERIFY(f.ringTone.isRinging());

        // Preparing the next call leaves the one on screen as it is.
        f.provider.prepareIncomingCall(update);
        QCOMPARE(f.text("callerName"), QStringLiteral("Dr. Martin"));
        QVERIFY(prepared->isVisible());
    }

    // The avatar follows the relationship the call carries, not the number: a renamed or
    // custom caller with a built-in's number keeps its own look.
    void avatarFollowsTheRelationshipGiven_data()
    {
        QTest::addColumn<QString>("relationship");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::addColumn<QString>("symbol");

        // Every row uses the same number, so only the relationship can decide the avatar.
        QTest::newRow("doctor on mom's number")
            << QStringLiteral("Doctor") << QColor(0x00, 0x7a, 0xff) << QColor(0x32, 0xad, 0xe6)
            << QStringLiteral("stethoscope");
        QTest::newRow("family") << QStringLiteral("Family") << QColor(0xff, 0x2d, 0x55)
                                << QColor(0xaf, 0x52, 0xde) << QStringLiteral("house.fill");
        QColor grayFaded(0x8e, 0x8e, 0x93);
        grayFaded.setAlpha(0xcc);
        // Custom's end colour is its start colour with alpha 0xcc.
        QTest::newRow("custom recording") << QStringLiteral("Custom") << QColor(0x8e, 0x8e, 0x93)
                                          << grayFaded << QStringLiteral("person.fill");
        // Matching is case-sensitive: "family" gets the same look as Custom, not Family's.
        QTest::newRow("other case is another text")
            << QStringLiteral("family") << QColor(0x8e, 0x8e, 0x93) << grayFaded
            << QStringLiteral("person.fill");
    }

    void avatarFollowsTheRelationshipGiven()
    {
        QFETCH(QString, relationship);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        QFETCH(QString, symbol);
        Fixture f;
        f.report(QStringLiteral("Someone"), momNumber, relationship);
        CallScreen *screen = f.view.screen();
        QCOMPARE(screen->relationship(), relationship);
        QCOMPARE(screen->avatarStart(), start);
        QCOMPARE(screen->avatarEnd(), end);
        QCOMPARE(screen->categorySymbol(), symbol);
    }

    void everyControlHasAnAccessibleName()
    {
        Fixture f;
        f.report();
        const QStringList expected{QStringLiteral("Remind Me"), QStringLiteral("Message"),
                                   QStringLiteral("Decline"),   QStringLiteral("Answer"),
                                   QStringLiteral("Mute"),      QStringLiteral("Speaker"),
                                   QStringLiteral("Keypad"),    QStringLiteral("End")};
        QStringList names;
        for (const char *button : {"remindButton", "messageButton", "declineButton", "answerButton",
                                   "muteButton", "speakerButton", "keypadButton", "endButton"}) {
            QVERIFY2(f.item(button), button);
            QObject *attached = nullptr;
            // An attached Accessible property shows up as a child object whose class name contains
            // "Accessible". If several match, the last one found is used.
            for (QObject *child : f.item(button)->children()) {
                if (QByteArray(child->metaObject()->className()).contains("Accessible")) {
                    attached = child;
                }
            }
            QVERIFY2(attached, button);
            names << attached->property("name").toString();
        }
        // The expected names follow the order of the button list above.
        QCOMPARE(names, expected);
    }

    // Stealth mode or the discreet icon: nothing of the ringing window names the app, neither
    // its title (Qt appends the application's display name to it) nor its badge nor what a
    // screen reader hears. Neither: the app names itself as before.
    void discreetCallsNameNoApp_data()
    {
        QTest::addColumn<bool>("stealth");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("badgeIcon");
        QTest::addColumn<QString>("displayName");
        const QString app = QStringLiteral("Calvento");
        const QString phone = QStringLiteral("Phone");
        const QString plainIcon = QStringLiteral("image://calvento/AppIcon");
        const QString discreetIcon = QStringLiteral("image://calvento/AppIconAlt");
        // Only the plain row names the app in the title, badge and display name. Every other row
        // gives "Mom", "Phone", the alternate icon and an empty display name.
        QTest::newRow("plain") << false << false << QStringLiteral("Call — Mom") << app << plainIcon
                               << app;
        QTest::newRow("stealth mode")
            << true << false << QStringLiteral("Mom") << phone << discreetIcon << QString();
        QTest::newRow("discreet icon")
            << false << true << QStringLiteral("Mom") << phone << discreetIcon << QString();
        QTest::newRow("both") << true << true << QStringLiteral("Mom") << phone << discreetIcon
                              << QString();
    }
    void discreetCallsNameNoApp()
    {
        QFETCH(bool, stealth);
        QFETCH(bool, icon);
        QFETCH(QString, badge);
        // Set before the window exists, because the test checks that the name is cleared and later
        // restored.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Calvento"));
        Fixture f;
        f.report();
        QQuickWindow *window = f.view.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The icon's cache key is taken before switching, so a replaced window icon shows as a
        // different key.
        const qint64 appIcon = window->icon().cacheKey();
        f.view.setStealthMode(stealth);
        f.view.setDiscreetIcon(icon);

        QTEST(window->title(), "title");
        QTEST(QGuiApplication::applicationDisplayName(), "displayName");
        QQuickItem *source = f.item("callSource");
        QVERIFY(source);
        QStringList texts;
        // The badge text is gathered from children that have a font property; exactly one text,
        // the expected badge, must be found.
        for (QQuickItem *child : source->childItems()) {
            if (child->metaObject()->indexOfProperty("font") >= 0) {
                texts << child->property("text").toString();
            }
        }
        QCOMPARE(texts, QStringList{badge});
        // The source of the first child item is compared, as text, with the expected badge icon
        // URL.
        QTEST(source->childItems().value(0)->property("source").toUrl().toString(), "badgeIcon");
        // The window icon changes exactly when stealth mode or the discreet icon is on, and stays
        // as it was when both are off.
        QCOMPARE(window->icon().cacheKey() != appIcon, stealth || icon);

        // Every accessible name and text in the window.
        QStringList heard;
        // std::function lets the lambda call itself. It walks every QObject child, not only visual
        // items, so attached accessibility objects are reached too.
        const std::function<void(QObject *)> collect = [&](QObject *object) {
            for (QObject *child : object->children()) {
                if (QByteArray(child->metaObject()->className()).contains("Accessible")) {
                    heard << child->property("name").toString();
                }
                if (child->metaObject()->indexOfProperty("text") >= 0) {
                    heard << child->property("text").toString();
                }
                collect(child);
            }
        };
        collect(window);
        // "Call from " plus the badge must be heard somewhere; in stealth mode, for example, that
        // is "Call from Phone".
        QVERIFY(heard.contains(QStringLiteral("Call from ") + badge));
        if (stealth || icon) {
            for (const QString &text : std::as_const(heard)) {
                QVERIFY2(!text.contains(QStringLiteral("Calvento")), qPrintable(text));
            }
        }

        // Back to plain, the app's name comes back.
        f.view.setStealthMode(false);
        f.view.setDiscreetIcon(false);
        // Turning both off restores the display name set at the start, and the title again carries
        // "Call — Mom".
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Calvento"));
        QCOMPARE(window->title(), QStringLiteral("Call — Mom"));
    }

    void answeredCallControlsReachTheDelegateInOrder()
    {
        Fixture f;
        const QUuid id = f.report();
        QVERIFY(QTest::qWaitForWindowExposed(f.view.window()));

        f.click("answerButton");
        // The answer is fulfilled first and the audio activated after it, in that order.
        QCOMPARE(f.delegate.events,
                 QStringList({QStringLiteral("answer"), QStringLiteral("activate")}));
        QCOMPARE(f.delegate.ids.value(0), id);
        QVERIFY(!f.ringTone.isRinging());
        // The status line becomes the call timer, starting at 00:00 when the call is answered.
        QCOMPARE(f.text("statusLine"), QStringLiteral("00:00"));
        QVERIFY(f.item("endButton")->isVisible());
        QVERIFY(!f.item("answerButton")->isVisible());
        QVERIFY(!f.item("keypadButton")->isEnabled());

        // Advancing the virtual clock by 65 seconds shows 01:05 without any waiting; the
        // recent-call entry later stores the same 65.
        f.runLoop.advance(65.0);
        QCOMPARE(f.text("statusLine"), QStringLiteral("01:05"));

        f.click("muteButton");
        QVERIFY(f.view.screen()->isMuted());
        f.click("muteButton");
        QVERIFY(!f.view.screen()->isMuted());

        // The starting speaker state is read rather than assumed. One click must flip it and apply
        // the gain that matches the new route.
        const bool speaker = f.route.isSpeakerOn();
        f.click("speakerButton");
        QCOMPARE(f.route.isSpeakerOn(), !speaker);
        QCOMPARE(f.route.gain(),
                 speaker ? CallAudioRoute::earpieceGain : CallAudioRoute::speakerGain);

        f.click("endButton");
        // The mute clicks reach the delegate but the speaker does not; ending gives "end" followed
        // by "deactivate".
        QCOMPARE(f.delegate.events,
                 QStringList({QStringLiteral("answer"), QStringLiteral("activate"),
                              QStringLiteral("mute on"), QStringLiteral("mute off"),
                              QStringLiteral("end"), QStringLiteral("deactivate")}));
        QCOMPARE(f.text("statusLine"), QStringLiteral("Call ended"));
        // The ended screen stays visible until closeDelay has passed on the virtual clock.
        QVERIFY(f.view.window()->isVisible());
        f.runLoop.advance(LinuxCallProvider::closeDelay);
        QVERIFY(!f.view.window()->isVisible());

        const auto entries = f.recentCalls.entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].name, QStringLiteral("Mom"));
        QCOMPARE(entries[0].number, momNumber);
        QVERIFY(entries[0].answered);
        // The duration is whole seconds of talk time: the 65 seconds advanced above.
        QCOMPARE(entries[0].durationSeconds, 65);
    }

    void ringingActions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("events");

        const QStringList end{QStringLiteral("end")};
        const QStringList held{QStringLiteral("held")};
        // A key of 0 marks a row that clicks buttons; an empty button marks a row that presses a
        // key.
        QTest::newRow("Decline") << QStringLiteral("declineButton") << 0 << end;
        QTest::newRow("Remind Me") << QStringLiteral("remindButton") << 0 << held;
        // "+" joins buttons clicked in turn: Message opens the replies and reply1 sends one, which
        // reaches the delegate as a hold, not an end.
        QTest::newRow("Message, a reply") << QStringLiteral("messageButton+reply1") << 0 << held;
        QTest::newRow("Escape declines") << QString() << int(Qt::Key_Escape) << end;
        QTest::newRow("Enter answers")
            << QString() << int(Qt::Key_Return)
            << QStringList({QStringLiteral("answer"), QStringLiteral("activate")});
    }

    void ringingActions()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        Fixture f;
        const QUuid id = f.report();
        QQuickWindow *window = f.view.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        if (!button.isEmpty()) {
            for (const QString &each : button.split(QLatin1Char('+'))) {
                f.click(each.toLatin1().constData());
            }
        } else {
            // Keys go only to the active window, so the window is activated and the test waits for
            // that first.
            window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key(key));
            f.runLoop.runPending();
        }
        QTEST(f.delegate.events, "events");
        // Whatever the action, the first recorded id is that of the reported call.
        QCOMPARE(f.delegate.ids.value(0), id);
    }

    // "Message" offers the ready replies; one declines the call and says which was sent, and
    // backing out (Cancel, Escape) leaves the call ringing. "Remind Me" is told before the
    // decline, while the call is still the one on screen.
    void messageAndRemindMeSayWhatWasChosen()
    {
        Fixture f;
        QSignalSpy messages(&f.view, &CallWindowView::messageChosen);
        QSignalSpy reminders(&f.view, &CallWindowView::remindMeChosen);
        f.report();
        QQuickWindow *window = f.view.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!f.item("replies")->isVisible());

        f.click("messageButton");
        QVERIFY(f.item("replies")->isVisible());
        QVERIFY(!f.item("answerButton")->isVisible());
        // Opening the replies hides Answer and moves focus to the first reply; Cancel gives the
        // focus back to Answer.
        QVERIFY(f.item("reply0")->hasActiveFocus());
        QCOMPARE(f.item("reply2")->property("text").toString(), QStringLiteral("On my way."));
        f.click("cancelReply");
        QVERIFY(!f.item("replies")->isVisible());
        QVERIFY(f.item("answerButton")->hasActiveFocus());

        f.click("messageButton");
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Escape closes the open replies without declining; the delegate hears nothing at all.
        QTest::keyClick(window, Qt::Key_Escape);
        f.runLoop.runPending();
        QVERIFY(!f.item("replies")->isVisible());
        QVERIFY(f.delegate.events.isEmpty());

        f.click("messageButton");
        f.click("reply0");
        // A chosen reply arrives as a hold, and messageChosen carries the caller's name and the
        // reply text.
        QCOMPARE(f.delegate.events, QStringList{QStringLiteral("held")});
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first(),
                 (QVariantList{QStringLiteral("Mom"),
                               QStringLiteral("Can't talk now. I'll call you back.")}));
        QCOMPARE(reminders.count(), 0);

        // Once the close delay has passed, a new report takes over the same window.
        f.runLoop.advance(LinuxCallProvider::closeDelay);
        f.report(QStringLiteral("Office"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        f.click("remindButton");
        QCOMPARE(reminders.count(), 1);
        // Remind Me is also a hold, and it fires remindMeChosen once.
        QCOMPARE(f.delegate.events, (QStringList{QStringLiteral("held"), QStringLiteral("held")}));
    }

    void closingTheWindowDeclinesAndNeverBlocksQuitting()
    {
        Fixture f;
        f.report();
        QQuickWindow *window = f.view.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A refused close would also stop the application from quitting.
        QVERIFY(window->close());
        f.runLoop.runPending();
        // Closing the ringing window ends the call, as Decline would.
        QCOMPARE(f.delegate.events, QStringList{QStringLiteral("end")});
        f.runLoop.advance(LinuxCallProvider::closeDelay);
        // The ended window still accepts a close after the delay, and it can still show the next
        // call.
        QVERIFY(window->close());

        f.report(QStringLiteral("Office"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(f.text("callerName"), QStringLiteral("Office"));
    }

    void unansweredCallGivesUpAfterItsTimeout()
    {
        Fixture f;
        f.report(QStringLiteral("Office"), QStringLiteral("+33198765432"));
        // 0.1 seconds before the timeout nothing has happened yet; the last 0.1 seconds crosses it
        // exactly.
        f.runLoop.advance(LinuxCallProvider::unansweredTimeout - 0.1);
        QCOMPARE(f.delegate.events, QStringList());
        QVERIFY(f.ringTone.isRinging());

        f.runLoop.advance(0.1);
        QCOMPARE(f.delegate.events, QStringList{QStringLiteral("end")});
        QVERIFY(!f.ringTone.isRinging());
        const auto entries = f.recentCalls.entries();
        QCOMPARE(entries.size(), 1);
        // A call that times out is stored as unanswered, with zero duration.
        QVERIFY(!entries[0].answered);
        QCOMPARE(entries[0].durationSeconds, 0);
    }

    void endTransactionEndsTheShownCallOnly()
    {
        Fixture f;
        const QUuid id = f.report();
        f.click("answerButton");
        f.delegate.events.clear();

        // The result is preset to a text, so a callback that never ran would be noticed.
        std::optional<QString> unknownResult = QStringLiteral("not called");
        f.provider.requestTransaction(CallTransaction{{EndCallAction{QUuid::createUuid()}}},
                                      [&](std::optional<QString> error) { unknownResult = error; });
        f.runLoop.runPending();
        // An unknown id fails with a message starting "No call" and reaches no delegate callback.
        QVERIFY(unknownResult.has_value() && unknownResult->startsWith(QStringLiteral("No call")));
        QCOMPARE(f.delegate.events, QStringList());

        std::optional<QString> result = QStringLiteral("not called");
        f.provider.requestTransaction(CallTransaction{{EndCallAction{id}}},
                                      [&](std::optional<QString> error) { result = error; });
        f.runLoop.runPending();
        // nullopt is success; the shown call ends and its audio is deactivated.
        QCOMPARE(result, std::nullopt);
        QCOMPARE(f.delegate.events,
                 QStringList({QStringLiteral("end"), QStringLiteral("deactivate")}));
    }

    void refusedAnswerEndsTheScreenWithoutAudio()
    {
        Fixture f;
        f.delegate.failAnswers = true;
        f.report();
        f.click("answerButton");
        // Only "answer": a failed answer never activates the audio, and the screen goes straight
        // to Ended.
        QCOMPARE(f.delegate.events, QStringList{QStringLiteral("answer")});
        QCOMPARE(f.view.screen()->phase(), CallScreen::Phase::Ended);
    }

    void newReportReplacesTheCallOnScreen()
    {
        Fixture f;
        f.report(QStringLiteral("Mom"));
        f.report(QStringLiteral("Dr. Martin"), QStringLiteral("+33145678900"));
        QCOMPARE(f.text("callerName"), QStringLiteral("Dr. Martin"));
        // The second report replaces the first at once, and the screen stays in Ringing.
        QCOMPARE(f.view.screen()->phase(), CallScreen::Phase::Ringing);
        f.runLoop.advance(LinuxCallProvider::closeDelay);
        // The window stays up past closeDelay because the new call is still ringing, and exactly
        // one entry is stored.
        QVERIFY(f.view.window()->isVisible());
        QCOMPARE(f.recentCalls.entries().size(), 1);
    }

    void phoneNumbersAreFormattedForReading_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French mobile") << momNumber << QStringLiteral("+33 6 12 34 56 78");
        QTest::newRow("French national")
            << QStringLiteral("0145678900") << QStringLiteral("01 45 67 89 00");
        // A number that is already spaced comes back unchanged.
        QTest::newRow("already spaced")
            << QStringLiteral("+33 6 11 22 33 44") << QStringLiteral("+33 6 11 22 33 44");
        // Brackets and dashes are dropped, and the digits after +1 are grouped 3-3-4.
        QTest::newRow("North America")
            << QStringLiteral("+1 (555) 123-4567") << QStringLiteral("+1 555 123 4567");
        // A number from a country not handled here is returned exactly as given.
        QTest::newRow("other country kept")
            << QStringLiteral("+4930123456") << QStringLiteral("+4930123456");
        QTest::newRow("not a number kept")
            << QStringLiteral("sip:mom@example.org") << QStringLiteral("sip:mom@example.org");
        // An empty number gives an empty string.
        QTest::newRow("empty") << QString() << QString();
    }

    void phoneNumbersAreFormattedForReading()
    {
        QFETCH(QString, number);
        QTEST(CallScreen::formatPhoneNumber(number), "expected");
    }

    void durationsAreFormattedLikeAPhone_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start") << qint64(0) << QStringLiteral("00:00");
        QTest::newRow("under a minute") << qint64(59) << QStringLiteral("00:59");
        QTest::newRow("minutes") << qint64(754) << QStringLiteral("12:34");
        QTest::newRow("last before an hour") << qint64(3599) << QStringLiteral("59:59");
        // Hours appear only from 3600 seconds on, with no leading zero: 3600 gives 1:00:00, and
        // 37230 = 10*3600 + 20*60 + 30 gives 10:20:30.
        QTest::newRow("an hour") << qint64(3600) << QStringLiteral("1:00:00");
        QTest::newRow("hours") << qint64(37230) << QStringLiteral("10:20:30");
        // A negative duration shows as 00:00.
        QTest::newRow("clock went back") << qint64(-5) << QStringLiteral("00:00");
    }

    void durationsAreFormattedLikeAPhone()
    {
        QFETCH(qint64, seconds);
        QTEST(CallScreen::formatDuration(seconds), "expected");
    }

    void recentCallsSurviveABadFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("kept");
        // With empty contents no file is written, and the calls folder is not created either.
        QTest::newRow("missing") << QByteArray() << 0;
        QTest::newRow("garbage") << QByteArray("\x00\xff{not json", 11) << 0;
        QTest::newRow("object, not list") << QByteArray(R"({"time": 1})") << 0;
        QTest::newRow("one good entry")
            << QByteArray(R"([{"time":"2026-12-12T10:00:00Z","name":"Mom","number":"+336",)"
                          R"("result":"missed","duration":0}])")
            << 1;
    }

    void recentCallsSurviveABadFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, kept);
        QTemporaryDir folder;
        // The subfolder exists only when a file is written, so the missing row also checks that
        // append succeeds before the folder exists.
        const QString path = folder.filePath(QStringLiteral("calls/recent-calls.json"));
        if (!contents.isEmpty()) {
            QDir().mkpath(folder.filePath(QStringLiteral("calls")));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        LogCapture log;
        RecentCalls calls(path);
        RecentCalls::Entry entry{QDateTime(QDate(2026, 12, 13), QTime(8, 30), Qt::UTC),
                                 QStringLiteral("Office"), QStringLiteral("+33198765432"), true,
                                 31};
        // Whatever the file held, append succeeds and the new entry comes last; only a well-formed
        // entry survives from the old file.
        QVERIFY(calls.append(entry));
        const auto entries = calls.entries();
        QCOMPARE(entries.size(), kept + 1);
        QCOMPARE(entries.last(), entry);
    }

    void recentCallsKeepOnlyTheNewest()
    {
        QTemporaryDir folder;
        RecentCalls calls(folder.filePath(QStringLiteral("recent-calls.json")));
        const QDateTime start(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
        // maximumEntries + 3 calls are appended one second apart. The three oldest are dropped, so
        // the first one kept is start + 3 seconds.
        for (int i = 0; i < RecentCalls::maximumEntries + 3; ++i) {
            calls.append({start.addSecs(i), QStringLiteral("Mom"), momNumber, false, 0});
        }
        const auto entries = calls.entries();
        QCOMPARE(entries.size(), RecentCalls::maximumEntries);
        QCOMPARE(entries.first().time, start.addSecs(3));
    }

    // Not a check: pictures of the window for a person to look at, when asked for.
    // A name of any length takes at most two lines and is then cut short; Answer and Decline
    // stay inside the window, at a desktop's size and a phone's. The whole name stays what a
    // screen reader hears.
    void longNamesNeverHideTheButtons_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QSize>("size");
        // Three lengths at two window sizes give six rows.
        for (const int length : {40, 600, 5000}) {
            QTest::addRow("%d characters, desktop", length) << length << QSize(400, 720);
            QTest::addRow("%d characters, phone", length) << length << QSize(360, 640);
        }
    }
    void longNamesNeverHideTheButtons()
    {
        QFETCH(int, length);
        QFETCH(QSize, size);
        QString name;
        // The phrase is repeated, then cut to exactly length characters.
        while (name.size() < length) {
            name += QStringLiteral("Grandmother Ada ");
        }
        name.truncate(length);
        Fixture f;
        f.report(name);
        QQuickWindow *window = f.view.window();
        window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A resize can take effect later, so the size is polled; the short wait then lets the
        // layout settle.
        QTRY_COMPARE(window->size(), size);
        QTest::qWait(50);

        QQuickItem *label = f.item("callerName");
        QVERIFY(label);
        QVERIFY(label->property("lineCount").toInt() <= 2);
        // The text property keeps the whole name even when it is drawn cut short.
        QCOMPARE(label->property("text").toString(), name);
        const QRectF inside(QPointF(0, 0), QSizeF(window->size()));
        for (const char *button : {"answerButton", "declineButton"}) {
            QQuickItem *item = f.item(button);
            QVERIFY2(item && item->isVisible(), button);
            const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Each button must lie inside the window and must not overlap the name label's
            // rectangle.
            QVERIFY2(inside.contains(area), button);
            QVERIFY2(!area.intersects(
                         label->mapRectToScene(QRectF(0, 0, label->width(), label->height()))),
                     button);
        }
    }

    // The window follows the app's scheme, which follows the desktop's dark preference.
    void followsTheDarkScheme()
    {
        // Theme is a shared instance, so the test puts it back to light before it ends.
        Theme::instance().setDark(true);
        Fixture f;
        f.report();
        QQuickWindow *window = f.view.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Lightness runs from 0 to 255: below 60 counts as dark and above 200 as light, and the
        // colour follows the switch back without a new window.
        QVERIFY(window->color().lightness() < 60);
        Theme::instance().setDark(false);
        QVERIFY(window->color().lightness() > 200);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void screenshots()
    {
        const QString folder = qEnvironmentVariable("CALVENTO_SHOTS_DIR");
        if (folder.isEmpty()) {
            QSKIP("set CALVENTO_SHOTS_DIR to save pictures of the call window");
        }
        QFETCH(bool, dark);
        Theme::instance().setDark(dark);
        QDir().mkpath(folder);
        // The app icon, rendered at 256 pixels, is saved beside the window pictures.
        QVERIFY(AppIcon::render(256).save(folder + QStringLiteral("/app-icon.png")));
        const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png");
        Fixture f;
        f.report(QStringLiteral("Mom"));
        QVERIFY(QTest::qWaitForWindowExposed(f.view.window()));
        QTest::qWait(300);
        QVERIFY(f.view.window()->grabWindow().save(folder + QStringLiteral("/ringing") + suffix));
        f.click("answerButton");
        // 83 seconds on the virtual clock, so the in-call picture shows a running timer of 01:23.
        f.runLoop.advance(83.0);
        QTest::qWait(400);
        QVERIFY(f.view.window()->grabWindow().save(folder + QStringLiteral("/in-call") + suffix));
        // Back to light, so later tests do not start in the dark scheme.
        Theme::instance().setDark(false);
    }
};

int main(int argc, char **argv)
{
    // The offscreen platform has no GPU context to render with.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // Set for the whole run; the naming checks look for this name in the window.
    QGuiApplication::setApplicationName(QStringLiteral("Calvento"));
    TestCallWindow test;
    // The test result is handed to exitAfterAudioTests rather than returned from main.
    exitAfterAudioTests(QTest::qExec(&test, argc, argv));
}

#include "tst_callwindow.moc"
