/*
 * Renders items that draw their own pixels (GradientFill, ProgressRing, SoftGlow) on a white
 * window and samples the grabbed frame; it also calls GradientFill's setters and the box blur
 * directly. Scene loads a QML snippet into an engine and window of its own and grabs one frame.
 * near compares colours channel by channel with a tolerance. Every sampled coordinate is worked
 * out from the geometry written in that test's snippet.
 */
#include "quickitems.h"

#include "screens/common/gradientfill.h"
#include "screens/common/paintedimageitem.h"
#include "screens/common/theme.h"
#include "screens/main/contentview.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <numeric>
#include <vector>

namespace {

// `qml` (an item, given objectName "painted") on a white 300x300 window, rendered and grabbed.
struct Scene {
    // The imports are prepended, so each snippet is a bare item; root stays null when the snippet
    // fails to load, which every test checks first.
    explicit Scene(const QByteArray &qml)
    {
        window.resize(300, 300);
        window.setColor(Qt::white);
        root = QuickItems::show(
            engine, window, "import QtQuick\nimport Calvento.Common\nimport Calvento.Main\n" + qml);
    }
    QImage grab()
    {
        // An empty image means the window never appeared; tests check isNull instead of failing
        // here.
        if (!QTest::qWaitForWindowExposed(&window)) {
            return {};
        }
        return window.grabWindow();
    }

    // Members are destroyed in reverse order: the item in root first, then the window, then the
    // engine.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Alpha is ignored. With the default tolerance of 12, (245,245,245) is near white but
// (240,240,240) is not.
bool near(QColor actual, QColor expected, int tolerance = 12)
{
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

// The items that paint once into a texture: what they draw, where, and when they follow a change.
class TestPaintedImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gradientFillDrawsItsGradientAndAShadowBeyondItself()
    {
        // The item spans x 100 to 200 and y 100 to 160, and diagonal is false, so the gradient
        // runs left to right.
        Scene s("GradientFill { x: 100; y: 100; width: 100; height: 60; diagonal: false;"
                " startColor: 'red'; endColor: 'blue'; shadowColor: 'black';"
                " shadowRadius: 8; shadowY: 6 }");
        QVERIFY(s.root);
        const QImage image = s.grab();
        QVERIFY(!image.isNull());
        // Three pixels inside the left edge is near red, and three inside the right edge near
        // blue.
        QVERIFY(near(image.pixelColor(102, 130), Qt::red, 20));
        QVERIFY(near(image.pixelColor(197, 130), Qt::blue, 20));
        // The shadow: below the item, outside its bounds, and darker than under its top edge.
        const QColor below = image.pixelColor(150, 163);
        // At y 163, three pixels below the bottom edge, the shadow (offset 6 down, radius 8) makes
        // the pixel visibly dark.
        QVERIFY2(below.lightness() < 200, qPrintable(below.name()));
        // At y 97, three pixels above the top edge, it is lighter, because the shadow is pushed
        // down.
        QVERIFY(image.pixelColor(150, 97).lightness() > below.lightness());
        QVERIFY(near(image.pixelColor(20, 20), Qt::white, 0));
        // The padding is twice the shadow radius plus its y offset: 2*8+6 = 22.
        QCOMPARE(s.root->property("pad").toReal(), 2 * 8.0 + 6);
    }

    void emptyItemsDrawNothing_data()
    {
        // Each row has a zero-size item or a glow without a radius; none may leave a single pixel
        // off white.
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("no width") << QByteArray("GradientFill { x: 100; y: 100; width: 0; "
                                                "height: 60; startColor: 'red';"
                                                " shadowColor: 'black'; shadowRadius: 10 }");
        QTest::newRow("no height") << QByteArray("GradientFill { x: 100; y: 100; width: 60; "
                                                 "height: 0; startColor: 'red';"
                                                 " strokeStart: 'red'; strokeWidth: 4; "
                                                 "strokeBlur: 4 }");
        QTest::newRow("glow of no radius") << QByteArray("SoftGlow { color: 'red' }");
    }
    void emptyItemsDrawNothing()
    {
        QFETCH(QByteArray, qml);
        Scene s(qml);
        QVERIFY(s.root);
        const QImage image = s.grab();
        QVERIFY(!image.isNull());
        // Samples every fifth pixel both ways, 60 by 60 samples on a 300 by 300 grab, each
        // required to be exactly white.
        for (int y = 0; y < image.height(); y += 5) {
            for (int x = 0; x < image.width(); x += 5) {
                QVERIFY2(near(image.pixelColor(x, y), Qt::white, 0),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void endColoursFollowTheStartUntilSet()
    {
        GradientFill fill;
        QSignalSpy endChanged(&fill, &GradientFill::endColorChanged);
        fill.setStartColor(Qt::red);
        // Until it is set, endColor copies startColor and emits its own change signal.
        QCOMPARE(fill.endColor(), QColor(Qt::red));
        QCOMPARE(endChanged.count(), 1);
        fill.setEndColor(Qt::blue);
        fill.setStartColor(Qt::green);
        // Once set, endColor no longer follows the start, and the spy stays at two.
        QCOMPARE(fill.endColor(), QColor(Qt::blue));
        QCOMPARE(endChanged.count(), 2);

        fill.setStrokeStart(Qt::yellow);
        // The stroke's end colour follows its start in the same way.
        QCOMPARE(fill.strokeEnd(), QColor(Qt::yellow));
        QSignalSpy padChanged(&fill, &GradientFill::padChanged);
        fill.setStrokeWidth(2);
        fill.setStrokeBlur(3);
        // The stroke needs twice its blur plus its width: 2*3+2 = 8.
        QCOMPARE(fill.pad(), 2 * 3.0 + 2);
        fill.setShadowRadius(1);
        // A shadow of radius 1 would need only 2, so pad stays 8 and no third padChanged is
        // emitted.
        QCOMPARE(fill.pad(), 8.0);
        QCOMPARE(padChanged.count(), 2);
    }

    void theRingShowsItsProgressFromTwelveClockwise()
    {
        // At x 50 with a size of 140, the ring is centred on 120,120.
        Scene s("ProgressRing { x: 50; y: 50; width: 140; height: 140; progress: 0.25;"
                " trackColor: '#00ff00'; startColor: 'red'; endColor: 'red' }");
        QVERIFY(s.root);
        QImage image = s.grab();
        QVERIFY(!image.isNull());
        // On the ring (radius 66 around 120,120): the arc from 12 to 3 o'clock, then the track.
        QVERIFY(near(image.pixelColor(120 + 47, 120 - 47), Qt::red));
        // Nine o'clock and six o'clock, beyond a quarter turn, show the green track.
        QVERIFY(near(image.pixelColor(120 - 66, 120), QColor(0, 255, 0)));
        QVERIFY(near(image.pixelColor(120, 120 + 66), QColor(0, 255, 0)));

        // A new value is painted on the next frame.
        s.root->setProperty("progress", 0.75);
        // At 0.75 the arc reaches nine o'clock; each try grabs a new frame until the repaint
        // arrives.
        QTRY_VERIFY(near(s.window.grabWindow().pixelColor(120 - 66, 120), Qt::red));
    }

    void theGlowFadesFromItsCentre()
    {
        // A radius of 100 makes the item 200 wide, spanning 50 to 250 with its centre at 150,150.
        Scene s("SoftGlow { x: 50; y: 50; radius: 100; color: 'blue' }");
        QVERIFY(s.root);
        QCOMPARE(s.root->width(), 200.0);
        const QImage image = s.grab();
        QVERIFY(!image.isNull());
        const QColor centre = image.pixelColor(150, 150);
        const QColor halfway = image.pixelColor(200, 150);
        QVERIFY(near(centre, Qt::blue, 4));
        // Halfway out, the blue stays strong while red has climbed part of the way back towards
        // white.
        QVERIFY(halfway.blue() > 200 && halfway.red() > 60 && halfway.red() < 200);
        // At 99 from the centre the glow has almost faded to white.
        QVERIFY(near(image.pixelColor(150 + 99, 150), Qt::white, 6));
    }

    void theBlurSpreadsEvenlyAndKeepsTheAmount()
    {
        const int size = 41;
        std::vector<uchar> pixels(size * size, 0);
        // A single dot at the centre, 20,20, of a 41 by 41 buffer.
        pixels[20 * size + 20] = 255;
        for (int i = 0; i < 8; ++i) {
            pixels[(20 + i - 4) * size + 5] = 255; // a line near the left edge
        }
        // The dot and the eight-pixel line add up to 9*255 = 2295.
        const int before = std::accumulate(pixels.begin(), pixels.end(), 0);
        // The last argument, 2, is the per-pass reach that the note below counts.
        PaintedImageItem::boxBlur(pixels.data(), size, size, size, 2);
        const auto at = [&](int x, int y) { return pixels[y * size + x]; };
        // Pixels three away on each side of the dot must match, horizontally and vertically.
        QCOMPARE(at(17, 20), at(23, 20));
        QCOMPARE(at(20, 17), at(20, 23));
        QVERIFY(at(20, 20) > at(21, 21));
        QCOMPARE(at(20, 28), uchar(0)); // three passes of two pixels reach six
        const int after = std::accumulate(pixels.begin(), pixels.end(), 0);
        // The total may move by less than a tenth, here under 229, even with the line close to the
        // edge.
        QVERIFY2(qAbs(after - before) < before / 10, qPrintable(QString::number(after)));
    }
};

QTEST_MAIN(TestPaintedImage)
#include "tst_paintedimage.moc"
