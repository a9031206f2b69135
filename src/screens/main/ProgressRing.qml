import QtQuick
import Calvento.Common

// A track circle and, on top of it, an arc from 12 o'clock clockwise to `progress`.
Canvas {
    id: ring

    property real progress: 0
    property color trackColor: Theme.systemGray5Color
    property color startColor: Theme.indigo
    property color endColor: Theme.purple
    readonly property real lineWidth: 8

    function css(c) {
        return "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255) + ","
                + Math.round(c.b * 255) + "," + c.a + ")";
    }

    Behavior on progress {
        NumberAnimation { duration: 500; easing.type: Easing.Linear }
    }

    onProgressChanged: requestPaint()
    onStartColorChanged: requestPaint()
    onTrackColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const r = (Math.min(width, height) - lineWidth) / 2;
        const cx = width / 2;
        const cy = height / 2;
        ctx.lineWidth = lineWidth;
        ctx.beginPath();
        ctx.arc(cx, cy, r, 0, 2 * Math.PI);
        ctx.strokeStyle = css(trackColor);
        ctx.stroke();
        if (progress <= 0)
            return;
        const g = ctx.createLinearGradient(0, 0, width, height);
        g.addColorStop(0, css(startColor));
        g.addColorStop(1, css(endColor));
        ctx.beginPath();
        ctx.arc(cx, cy, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(progress, 1));
        ctx.lineCap = "round";
        ctx.strokeStyle = g;
        ctx.stroke();
    }
}
