#pragma once

#include <QString>
#include <QtGlobal>

// How a caller looks by relationship: avatar gradient, category symbol and category colour.
// The one table every view that draws a caller uses (the main screen's cards, the selection
// grid, the edit view, the call window). The relationship text is matched exactly, case
// included; any other text takes the gray style.
//
// Colours are 0xAARRGGBB values, a light and a dark variant each, so this layer needs no GUI
// types; Theme turns them into QColor for QML.
struct RelationshipStyle {
    struct Tint {
        quint32 light;
        quint32 dark;
        [[nodiscard]] quint32 pick(bool isDark) const { return isDark ? dark : light; }
        friend bool operator==(const Tint &, const Tint &) = default;
    };

    Tint avatarStart;
    Tint avatarEnd;
    // A symbol name of the screens' symbol table.
    QString categorySymbol;
    // The avatar glow keeps it in stealth mode; the category symbol turns gray there.
    Tint categoryColor;
    // Whether the relationship is one of the table's own rows.
    bool isKnown = false;

    // Stealth mode turns the avatar gradient to gray, whatever the relationship.
    [[nodiscard]] static RelationshipStyle forRelationship(const QString &relationship,
                                                           bool stealth = false);
    // The colour of the category symbol: gray in stealth mode, else the category colour.
    [[nodiscard]] Tint categorySymbolColor(bool stealth) const;

    static const Tint gray;
    static const Tint grayFaded;

    friend bool operator==(const RelationshipStyle &, const RelationshipStyle &) = default;
};
