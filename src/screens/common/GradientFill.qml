import QtQuick

// A rounded shape filled with a two-colour gradient (diagonal from top-leading to
// bottom-trailing, or left to right), optionally outlined with its own gradient and lifted by a
// soft shadow. Drawn on a canvas so that the shadow and the diagonal need no extra module.
Item {
    id: fill

    property color startColor: "transparent"
    property color endColor: startColor
    property bool diagonal: true
    property real radius: 0
    property color strokeStart: "transparent"
    property color strokeEnd: strokeStart
    property real strokeWidth: 0
    property real strokeBlur: 0
    property color shadowColor: "transparent"
    property real shadowRadius: 0
    property real shadowY: 0

    readonly property real pad: Math.max(shadowRadius * 2 + Math.abs(shadowY), strokeBlur * 2 + strokeWidth)

    function css(c) {
        return "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255) + ","
                + Math.round(c.b * 255) + "," + c.a + ")";
    }

    onStartColorChanged: canvas.requestPaint()
    onEndColorChanged: canvas.requestPaint()
    onStrokeStartChanged: canvas.requestPaint()
    onStrokeEndChanged: canvas.requestPaint()
    onStrokeWidthChanged: canvas.requestPaint()
    onShadowColorChanged: canvas.requestPaint()
    onShadowRadiusChanged: canvas.requestPaint()
    onRadiusChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        x: -fill.pad
        y: -fill.pad
        width: fill.width + 2 * fill.pad
        height: fill.height + 2 * fill.pad

        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const w = fill.width;
            const h = fill.height;
            const p = fill.pad;
            if (w <= 0 || h <= 0)
                return;
            const r = Math.min(fill.radius, w / 2, h / 2);
            const gradient = (a, b) => {
                const g = fill.diagonal ? ctx.createLinearGradient(p, p, p + w, p + h)
                                        : ctx.createLinearGradient(p, p, p + w, p);
                g.addColorStop(0, fill.css(a));
                g.addColorStop(1, fill.css(b));
                return g;
            };
            ctx.beginPath();
            ctx.roundedRect(p, p, w, h, r, r);
            ctx.shadowColor = fill.css(fill.shadowColor);
            ctx.shadowBlur = fill.shadowRadius;
            ctx.shadowOffsetY = fill.shadowY;
            ctx.fillStyle = gradient(fill.startColor, fill.endColor);
            ctx.fill();
            if (fill.strokeWidth > 0) {
                const inset = fill.strokeWidth / 2;
                ctx.beginPath();
                ctx.roundedRect(p + inset, p + inset, w - 2 * inset, h - 2 * inset,
                                Math.max(0, r - inset), Math.max(0, r - inset));
                ctx.shadowColor = fill.strokeBlur > 0 ? fill.css(fill.strokeStart) : "transparent";
                ctx.shadowBlur = fill.strokeBlur;
                ctx.shadowOffsetY = 0;
                ctx.lineWidth = fill.strokeWidth;
                ctx.strokeStyle = gradient(fill.strokeStart, fill.strokeEnd);
                ctx.stroke();
            }
        }
    }
}
