// Renders the main screen and its sheets to PNG files on the offscreen platform, in light and
// dark, normal and stealth, on the engine's doubles and a virtual clock; then the ringing call.
//
//   calvento-render-screens OUTPUT_DIR

#include "screenfixture.h"

#include "callers/contactnamemanager.h"
#include "manualrunloop.h"
#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/ringtone.h"
#include "screens/common/symbols.h"
#include "screens/common/theme.h"
#include "screens/main/audiopickerview.h"
#include "screens/main/contentview.h"
#include "screens/main/customdurationpicker.h"
#include "screens/selection/callerselectionsheet.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQmlComponent>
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

const QByteArray hostQml = "import QtQuick\nimport Calvento.Main\nItem {\n"
                           "    width: 400; height: 800\n    ContentView {}\n}\n";

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(settleTime, &loop, &QEventLoop::quit);
    loop.exec();
}

// The caller selection sheet's state, which the main screen's view makes.
CallerSelectionSheet &selectionOf(ContentView &screen)
{
    return *screen.parent()->findChild<CallerSelectionSheet *>();
}

struct Scene {
    QString name;
    std::function<void(ScreenFixture &, ContentView &)> prepare;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: calvento-render-screens OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(app.arguments().at(1));
    if (!QDir().mkpath(out.path())) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }
    CallerSelectionSheet::registerQmlModule();

    const QList<Scene> scenes = {
        {QStringLiteral("main"), [](ScreenFixture &, ContentView &) {}},
        {QStringLiteral("main-custom-delay"),
         [](ScreenFixture &, ContentView &screen) {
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
    };

    int failures = 0;
    for (const bool dark : {false, true}) {
        for (const bool stealth : {false, true}) {
            for (const Scene &scene : scenes) {
                ScreenFixture f;
                f.store.setBoolean(ContentView::stealthModeKey, stealth);
                RunLoop::setShared(&f.engine.runLoop);
                PreferencesStore::setShared(&f.store);
                ContactNameManager::setShared(&f.names);
                FakeCallManager::setShared(&f.engine.engine());
                Theme::instance().setDark(dark);

                QQuickWindow window;
                window.resize(400, 800);
                QQmlEngine engine;
                // The modules are linked in; their qmldir files live in the resources.
                engine.addImportPath(QStringLiteral("qrc:/"));
                QQmlComponent component(&engine);
                component.setData(hostQml, QUrl(QStringLiteral("qrc:/render/Host.qml")));
                std::unique_ptr<QObject> root(component.create());
                auto *item = qobject_cast<QQuickItem *>(root.get());
                if (!item) {
                    QTextStream(stderr) << component.errorString() << "\n";
                    return 1;
                }
                item->setParentItem(window.contentItem());
                window.show();
                auto *view = item->childItems().value(0);
                auto *screen =
                    view ? view->property("contentView").value<ContentView *>() : nullptr;
                if (!screen) {
                    QTextStream(stderr) << "no main screen state\n";
                    return 1;
                }
                scene.prepare(f, *screen);
                settle();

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
                FakeCallManager::setShared(nullptr);
                ContactNameManager::setShared(nullptr);
                PreferencesStore::setShared(nullptr);
                RunLoop::setShared(nullptr);
            }
        }
    }
    // The ringing call: the call window as Mom's call arrives, in the desktop's light and dark.
    const QPalette lightPalette = QGuiApplication::palette();
    for (const bool dark : {false, true}) {
        QPalette palette = lightPalette;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
            palette.setColor(QPalette::WindowText, Qt::white);
        }
        QGuiApplication::setPalette(palette);
        QTemporaryDir folder;
        ManualRunLoop runLoop;
        CallAudioRoute route;
        RingTone ringTone;
        RecentCalls recentCalls(folder.filePath(QStringLiteral("recent-calls.json")));
        LinuxCallProvider provider(runLoop, route, ringTone, recentCalls);
        CallUpdate update;
        update.remoteHandle =
            CallHandle{CallHandle::Type::PhoneNumber, QStringLiteral("+33612345678")};
        update.localizedCallerName = QStringLiteral("Mom");
        provider.reportNewIncomingCall(QUuid::createUuid(), update, [](std::optional<QString>) {});
        runLoop.runPending();
        settle();
        const QString file =
            out.filePath(QStringLiteral("call-ringing-%1.png")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!provider.window() || !provider.window()->grabWindow().save(file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << file << "\n";
        }
    }
    QGuiApplication::setPalette(lightPalette);

    const QStringList unmapped = Symbols::instance().unmappedNames();
    if (!unmapped.isEmpty()) {
        QTextStream(stderr) << "symbols without a glyph: " << unmapped.join(QStringLiteral(", "))
                            << "\n";
    }
    return failures == 0 ? 0 : 1;
}
