// The baselines scripts/bench sets the app against, one program per build definition:
//   bench_text_window  a window with one line of text
//   bench_pulse        a 220-px disc pulsing forever and a number changing each second
//   bench_player       the text window playing the mp3 given as its argument
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

#ifdef BASELINE_PLAYER
#include <QAudioOutput>
#include <QMediaPlayer>
#endif

namespace {

#if defined(BASELINE_PULSE)
const char *const scene = R"(
import QtQuick
Window {
    width: 400; height: 800; visible: true
    property int remaining: 600
    Rectangle {
        anchors.centerIn: parent
        width: 220; height: 220; radius: 110
        color: "#5856d6"
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.1; duration: 1500; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.1; to: 1; duration: 1500; easing.type: Easing.InOutQuad }
        }
    }
    Text { anchors.centerIn: parent; font.pixelSize: 48; text: parent.remaining }
    Timer { interval: 1000; repeat: true; running: true; onTriggered: parent.remaining -= 1 }
}
)";
#else
const char *const scene = R"(
import QtQuick
Window {
    width: 400; height: 800; visible: true
    Text { anchors.centerIn: parent; font.pixelSize: 17; text: "Your call is on its way" }
}
)";
#endif

} // namespace

int main(int argc, char *argv[])
{
#ifdef BASELINE_PLAYER
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
#endif
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(scene);
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
#ifdef BASELINE_PLAYER
    if (argc < 2) {
        return 2;
    }
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    player.play();
#endif
    return QGuiApplication::exec();
}
