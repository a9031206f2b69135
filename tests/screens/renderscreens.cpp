// Renders the main screen and its sheets to PNG files on the offscreen platform, in light and
// dark, normal and stealth, on the engine's doubles and a virtual clock; then the ringing call.
//
//   calvento-render-screens OUTPUT_DIR

#include "mainscreenhost.h"

#include "callers/contactnamemanager.h"
#include "manualrunloop.h"
#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/ringtone.h"
#include "quickitems.h"
#include "screens/call/callwindowview.h"
#include "screens/common/symbols.h"
#include "screens/common/theme.h"
#include "screens/guides/guides.h"
#include "screens/main/audiopickerview.h"
#include "screens/main/contentview.h"
#include "screens/main/customdurationpicker.h"
#include "screens/selection/callerselectionsheet.h"
#include "screens/settings/settingsview.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

// milliseconds for the sheets' slide and the fades to settle before a picture is taken
constexpr int settleTime = 600;

// Waits in real time, not on the virtual clock, by running a local event loop for settleTime ms.
// This lets timers, animations and rendering proceed before a grab.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(settleTime, &loop, &QEventLoop::quit);
    loop.exec();
}

// The scene's root item, for states that its views make.
QObject *sceneRoot = nullptr;

// The caller selection sheet's state, which the main screen's view makes.
CallerSelectionSheet &selectionOf(ContentView &)
{
    // The argument is unused. The sheet is found anywhere under the scene root and dereferenced
    // without a check, so sceneRoot must be the current scene and the sheet must already be shown.
    return *sceneRoot->findChild<CallerSelectionSheet *>();
}

// The tips screen's state, which the tips sheet's view makes.
TipsView &tipsOf(ContentView &)
{
    // Same precondition as selectionOf: the tips sheet must be shown so its view has made the
    // TipsView.
    return *sceneRoot->findChild<TipsView *>();
}

// A help page as the settings screen pushes it.
QByteArray guideHost(const char *page)
{
    // guideHost("TutorialView") ends in "initialItem: TutorialView {}" on a theme-coloured
    // background, the size of the main screen.
    return QByteArray("import QtQuick\nimport QtQuick.Controls\nimport Calvento.Common\n"
                      "import Calvento.Guides\nStackView {\n    width: 400; height: 800\n"
                      "    Rectangle { anchors.fill: parent; color: Theme.systemBackgroundColor }\n"
                      "    initialItem: ") +
           page + " {}\n}\n";
}

// Scenes with an empty host use the main screen host and need a prepare. The help pages give a
// host and no prepare.
struct Scene {
    QString name;
    std::function<void(ScreenFixture &, ContentView &)> prepare;
    // Another screen than the main one, drawn alone.
    QByteArray host = {};
    // Taps the named items in order once the screen has settled (pushed pages).
    QStringList taps = {};
};

// The first item named `objectName` under `from` that is visible itself.
QQuickItem *findItem(QQuickItem *from, const QString &objectName)
{
    // Several items can share an objectName, some on hidden pages, so the first visible one in
    // findAll's order is taken.
    for (QQuickItem *item : QuickItems::findAll(from, objectName)) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QGuiApplication exists, because the platform plugin and the scene graph backend
    // are chosen when it starts; this lets the tool render without a display or GPU.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    // Exactly one argument. A usage error exits with 2 and other setup errors exit with 1.
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: calvento-render-screens OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(app.arguments().at(1));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }

    // Each scene is rendered four times, light and dark, each normal and stealth.
    const QList<Scene> scenes = {
        {QStringLiteral("main"), [](ScreenFixture &, ContentView &) {}},
        {QStringLiteral("main-custom-delay"),
         [](ScreenFixture &, ContentView &screen) {
             // Chooses the custom slot, then sets and confirms 45 seconds in its picker, so the
             // main screen shows a custom delay.
             screen.selectDelay(ContentView::customSlot());
             screen.durationPicker()->setSelectedNumber(45);
             screen.durationPicker()->setSelectedUnit(CustomDurationPicker::Seconds);
             screen.durationPicker()->confirmDuration();
         }},
        {QStringLiteral("main-custom-audio"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/home/me/Boss call.m4a")),
                                   QStringLiteral("Boss call"));
             screen.setCustomCallerName(QStringLiteral("Boss"));
             screen.setUseCustomAudio(true);
         }},
        {QStringLiteral("sheet-custom-duration"),
         [](ScreenFixture &, ContentView &screen) {
             screen.selectDelay(ContentView::customSlot());
         }},
        {QStringLiteral("sheet-countdown"),
         [](ScreenFixture &f, ContentView &screen) {
             // Starts the countdown and moves the virtual clock 10 s, so the sheet shows time
             // already elapsed without waiting.
             screen.activateCall();
             f.engine.runLoop.advance(10.0);
         }},
        {QStringLiteral("sheet-audio-picker"),
         [](ScreenFixture &, ContentView &screen) { screen.setShowingAudioPicker(true); }},
        {QStringLiteral("sheet-audio-picker-imported"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingAudioPicker(true);
             screen.audioPicker()->importFile(
                 QUrl::fromLocalFile(QStringLiteral("/home/me/Boss call.m4a")));
         }},
        {QStringLiteral("sheet-caller-selection"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/home/me/Boss call.m4a")),
                                   QStringLiteral("Boss call"));
             screen.setShowingCallerSelection(true);
         }},
        {QStringLiteral("sheet-caller-selection-search"),
         [](ScreenFixture &f, ContentView &screen) {
             // runPending runs the work this queues on the virtual loop, so the name is in place
             // before the sheet opens.
             f.names.setCustomName(QStringLiteral("Dr. Who"), 1);
             f.engine.runLoop.runPending();
             screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/home/me/Boss call.m4a")),
                                   QStringLiteral("Boss call"));
             screen.setUseCustomAudio(true);
             screen.setShowingCallerSelection(true);
             selectionOf(screen).setSearchText(QStringLiteral("o"));
         }},
        {QStringLiteral("sheet-caller-edit"),
         [](ScreenFixture &f, ContentView &screen) {
             screen.setShowingCallerSelection(true);
             // Opens the edit for caller 1 and advances the virtual clock by the view's focus
             // delay, so the delayed focus step has run before the picture.
             selectionOf(screen).editCaller(1);
             selectionOf(screen).callerEdit()->setCustomName(QStringLiteral("Dr. Who"));
             f.engine.runLoop.advance(CallerEditView::focusDelay);
         }},
        {QStringLiteral("sheet-custom-audio-edit"),
         [](ScreenFixture &f, ContentView &screen) {
             screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/home/me/Boss call.m4a")),
                                   QStringLiteral("Boss call"));
             screen.setCustomCallerName(QStringLiteral("Boss"));
             screen.setUseCustomAudio(true);
             screen.setShowingCallerSelection(true);
             selectionOf(screen).setShowingCustomAudioEdit(true);
             f.engine.runLoop.advance(CustomAudioEditView::focusDelay);
         }},
        {QStringLiteral("sheet-tips"),
         [](ScreenFixture &, ContentView &screen) { screen.setShowingTips(true); }},
        {QStringLiteral("sheet-tips-card-open"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).toggleCard(2);
         }},
        {QStringLiteral("sheet-tips-trigger"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setSelectedTab(TipsView::triggerTab);
         }},
        {QStringLiteral("sheet-tips-trigger-scrolled"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setSelectedTab(TipsView::triggerTab);
             // Waits for the tab to be built and laid out before scrolling, because the page is
             // looked up by name and used without a null check.
             settle();
             sceneRoot->findChild<QQuickItem *>(QStringLiteral("triggerPage"))
                 ->setProperty("contentY", 600);
         }},
        {QStringLiteral("sheet-tips-acting"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setSelectedTab(TipsView::actingTab);
             tipsOf(screen).selectTechnique(1);
         }},
        {QStringLiteral("sheet-tips-acting-scrolled"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setSelectedTab(TipsView::actingTab);
             settle();
             sceneRoot->findChild<QQuickItem *>(QStringLiteral("actingPage"))
                 ->setProperty("contentY", 800);
         }},
        {QStringLiteral("sheet-shortcut-setup-0"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setSelectedTab(TipsView::triggerTab);
             tipsOf(screen).setShowingShortcutSetup(true);
         }},
        {QStringLiteral("sheet-shortcut-setup-1-unavailable"),
         [](ScreenFixture &f, ContentView &screen) {
             // With URL opening refused, openShortcuts takes the path the scene name calls
             // unavailable.
             f.engine.application.opensUrls = false;
             screen.setShowingTips(true);
             tipsOf(screen).setShowingShortcutSetup(true);
             tipsOf(screen).shortcutSetup()->advance();
             tipsOf(screen).shortcutSetup()->openShortcuts();
         }},
        {QStringLiteral("sheet-shortcut-setup-2"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setShowingShortcutSetup(true);
             tipsOf(screen).shortcutSetup()->advance();
             tipsOf(screen).shortcutSetup()->advance();
         }},
        {QStringLiteral("sheet-shortcut-setup-3"),
         [](ScreenFixture &, ContentView &screen) {
             screen.setShowingTips(true);
             tipsOf(screen).setShowingShortcutSetup(true);
             // Three advances reach step 3 of the setup.
             for (int step = 0; step < 3; ++step) {
                 tipsOf(screen).shortcutSetup()->advance();
             }
         }},
        {QStringLiteral("guide-tutorial"), {}, guideHost("TutorialView")},
        {QStringLiteral("guide-use-cases"), {}, guideHost("UseCasesView")},
        {QStringLiteral("guide-accessibility"), {}, guideHost("AccessibilityInfoView")},
        {QStringLiteral("sheet-settings"),
         [](ScreenFixture &, ContentView &screen) { screen.setShowingSettings(true); }},
        {QStringLiteral("settings-app-icon"),
         [](ScreenFixture &f, ContentView &screen) {
             // Stored before the settings open, so the app icon page shows the alternative icon
             // once appIconRow is tapped.
             f.store.setString(QStringLiteral("selectedAppIcon"), QStringLiteral("AppIconAlt"));
             screen.setShowingSettings(true);
         },
         {},
         {QStringLiteral("appIconRow")}},
        {QStringLiteral("settings-contact-names"),
         [](ScreenFixture &f, ContentView &screen) {
             // A stored map from caller 0 to "Big Boss", shown after tapping through the row and
             // then its name action.
             f.store.setData(ContactNameManager::customNamesKey, R"({"0":"Big Boss"})");
             screen.setShowingSettings(true);
         },
         {},
         {QStringLiteral("customizeContactsRow"), QStringLiteral("nameAction")}},
    };

    // Missing tap targets and unwritable files are counted and rendering goes on; a screen that
    // cannot be made stops the run at once.
    int failures = 0;
    for (const bool dark : {false, true}) {
        for (const bool stealth : {false, true}) {
            for (const Scene &scene : scenes) {
                // Each pass builds a fresh fixture, settings, window and QML engine, so no state
                // from one scene leaks into the next.
                ScreenFixture f;
                // Stored before f.screen() first makes the screen state below.
                f.store.setBoolean(ContentView::stealthModeKey, stealth);
                SettingsView settings(f.store, f.engine.application, f.engine.haptics,
                                      f.engine.runLoop);
                // Theme and Guides are shared singletons, so they are set on every pass. Guides is
                // reset at the end because f's services die with the pass.
                Theme::instance().setDark(dark);
                Guides::instance().setServices(&f.engine.runLoop, &f.engine.application);

                QQuickWindow window;
                window.resize(400, 800);
                // root is declared after f, settings and engine, so the scene is destroyed before
                // the states and the engine it uses.
                QQmlEngine engine;
                // The main screen's host takes its state; a help screen's host needs none.
                const std::unique_ptr<QQuickItem> root =
                    scene.host.isEmpty()
                        ? QuickItems::show(
                              engine, window, mainScreenWithSettingsHost,
                              {{QStringLiteral("screenState"), QVariant::fromValue(&f.screen())},
                               {QStringLiteral("settingsState"), QVariant::fromValue(&settings)}})
                        : QuickItems::show(engine, window, scene.host);
                // Null when the QML cannot be loaded.
                QQuickItem *item = root.get();
                if (!item) {
                    QTextStream(stderr) << scene.name << ": the screen cannot be made\n";
                    return 1;
                }
                // For the main host, the first child is the ContentView item, whose contentView
                // property holds the state. For a help page there is no such state and screen
                // stays null.
                auto *view = item->childItems().value(0);
                auto *screen =
                    view ? view->property("contentView").value<ContentView *>() : nullptr;
                // A missing state is an error only for the main host, since only its scenes have a
                // prepare that uses it.
                if (!screen && scene.host.isEmpty()) {
                    QTextStream(stderr) << "no main screen state\n";
                    return 1;
                }
                // Read by selectionOf, tipsOf and the scroll scenes during prepare.
                sceneRoot = root.get();
                if (scene.prepare) {
                    // screen is dereferenced here, which holds because every scene with a prepare
                    // uses the main host, checked just above.
                    scene.prepare(f, *screen);
                }
                settle();
                for (const QString &name : scene.taps) {
                    if (QQuickItem *target = findItem(item, name)) {
                        // Taps by invoking the item's clicked; each tap settles so a pushed page
                        // is in place before the next lookup.
                        QMetaObject::invokeMethod(target, "clicked");
                    } else {
                        QTextStream(stderr) << scene.name << ": nothing named " << name << "\n";
                        ++failures;
                    }
                    settle();
                }

                // e.g. "sheet-tips-dark-stealth.png" or "main-light.png".
                const QString file = out.filePath(
                    QStringLiteral("%1-%2%3.png")
                        .arg(scene.name, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                             stealth ? QStringLiteral("-stealth") : QString()));
                if (!window.grabWindow().save(file)) {
                    QTextStream(stderr) << "cannot write " << file << "\n";
                    ++failures;
                } else {
                    QTextStream(stdout) << file << "\n";
                }
                Guides::instance().setServices(nullptr, nullptr);
            }
        }
    }
    // The ringing call: the call window as Mom's call arrives, light and dark, and with a name of
    // 5,000 characters, which must leave Answer and Decline in view.
    const QString longName = QStringLiteral("Grandmother Ada Lovelace ").repeated(200);
    // Each entry is a file suffix with the dark flag and the caller name.
    const QList<std::pair<QString, std::pair<bool, QString>>> calls{
        {QStringLiteral("light"), {false, QStringLiteral("Mom")}},
        {QStringLiteral("dark"), {true, QStringLiteral("Mom")}},
        {QStringLiteral("long-name"), {false, longName}},
        {QStringLiteral("long-name-dark"), {true, longName}},
    };
    for (const auto &[suffix, look] : calls) {
        Theme::instance().setDark(look.first);
        // The recent-calls file goes in a temporary folder that is removed when the pass ends.
        QTemporaryDir folder;
        ManualRunLoop runLoop;
        CallAudioRoute route;
        RingTone ringTone;
        RecentCalls recentCalls(folder.filePath(QStringLiteral("recent-calls.json")));
        CallWindowView view;
        LinuxCallProvider provider(runLoop, route, ringTone, recentCalls, view);
        CallUpdate update;
        update.remoteHandle =
            CallHandle{CallHandle::Type::PhoneNumber, QStringLiteral("+33612345678")};
        update.localizedCallerName = look.second;
        update.callerRelationship = QStringLiteral("Family");
        // The completion ignores any error. The window appears only once runPending runs the
        // provider's queued work, then settle lets it draw.
        provider.reportNewIncomingCall(QUuid::createUuid(), update, [](std::optional<QString>) {});
        runLoop.runPending();
        settle();
        const QString file = out.filePath(QStringLiteral("call-ringing-%1.png").arg(suffix));
        // A call that opened no window counts as a failure, like an unwritable file.
        if (!view.window() || !view.window()->grabWindow().save(file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
    }
    // Leaves the shared theme light after the call pictures.
    Theme::instance().setDark(false);

    // The README's picture: the main screen, the countdown, a caller search and the stealth look
    // in dark mode, side by side at three quarters of their size.
    {
        // Reads back PNGs this run has just written, named by scene and look.
        const QStringList parts{QStringLiteral("main-light.png"),
                                QStringLiteral("sheet-countdown-light.png"),
                                QStringLiteral("sheet-caller-selection-search-light.png"),
                                QStringLiteral("main-dark-stealth.png")};
        const QSize part(300, 600);
        // Four parts of 300x600 make a 1200x600 picture. Each 400x800 grab is scaled to three
        // quarters. A part that cannot be read leaves its slot white.
        QImage picture(part.width() * int(parts.size()), part.height(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < parts.size(); ++i) {
            const QImage image(out.filePath(parts.at(i)));
            painter.drawImage(QRect(QPoint(i * part.width(), 0), part), image);
        }
        // The painter is ended before saving so that all drawing is finished.
        painter.end();
        const QString file = out.filePath(QStringLiteral("main-screen.png"));
        if (!picture.save(file)) {
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
    }

    // Symbols without a glyph are reported but do not make the run fail.
    const QStringList unmapped = Symbols::instance().unmappedNames();
    if (!unmapped.isEmpty()) {
        QTextStream(stderr) << "symbols without a glyph: " << unmapped.join(QStringLiteral(", "))
                            << "\n";
    }
    // Exits with 1 if any picture was missing or unwritten or any tap found nothing.
    return failures == 0 ? 0 : 1;
}
