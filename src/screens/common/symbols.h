#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Icons are named by their phone symbol names ("phone.fill"); this is the one table that maps
// each name to a glyph of the Material Icons font. A name missing from the table draws a
// neutral glyph and is remembered, so a test can report it.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    static Symbols *create(QQmlEngine *, QJSEngine *);
    static Symbols &instance();

    // Glyph of `name`, or the neutral glyph when the table has no entry for it.
    Q_INVOKABLE QString glyph(const QString &name);
    [[nodiscard]] QString fontFamily() const { return m_fontFamily; }

    [[nodiscard]] static const QHash<QString, char16_t> &table();
    [[nodiscard]] static char16_t neutralGlyph();
    // Names asked for that the table does not know, in the order first asked.
    [[nodiscard]] QStringList unmappedNames() const { return m_unmapped; }

    static inline const QString fontPath = QStringLiteral(
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

private:
    Symbols();

    QString m_fontFamily;
    QStringList m_unmapped;
};
