/*
 * Looks a relationship text up in a fixed four-row table and builds its style, starting from a
 * gray fallback. Stealth then replaces only the avatar gradient, leaving the symbol and category
 * colour from the matched row.
 */
#include "relationshipstyle.h"

#include <array>

namespace {

using Tint = RelationshipStyle::Tint;

constexpr Tint pink{0xffff2d55, 0xffff375f};
constexpr Tint purple{0xffaf52de, 0xffbf5af2};
constexpr Tint blue{0xff007aff, 0xff0a84ff};
constexpr Tint cyan{0xff32ade6, 0xff64d2ff};
constexpr Tint orange{0xffff9500, 0xffff9f0a};
constexpr Tint yellow{0xffffcc00, 0xffffd60a};
constexpr Tint red{0xffff3b30, 0xffff453a};

// One table row: the relationship text, the avatar gradient's two ends, the symbol name and the
// category colour.
struct Row {
    const char *relationship;
    Tint start;
    Tint end;
    const char *symbol;
    Tint category;
};

constexpr std::array rows{
    Row{"Family", pink, purple, "house.fill", pink},
    Row{"Doctor", blue, cyan, "stethoscope", blue},
    Row{"Work", orange, yellow, "briefcase.fill", orange},
    Row{"Emergency", red, orange, "exclamationmark.triangle.fill", red},
};

} // namespace

// Gray, and gray at 80 % opacity (alpha 0xcc).
const Tint RelationshipStyle::gray{0xff8e8e93, 0xff8e8e93};
const Tint RelationshipStyle::grayFaded{0xcc8e8e93, 0xcc8e8e93};

RelationshipStyle RelationshipStyle::forRelationship(const QString &relationship, bool stealth)
{
    // The style used when no row matches: a gray-to-faded-gray gradient, the person symbol, a gray
    // category and isKnown false.
    RelationshipStyle style{gray, grayFaded, QStringLiteral("person.fill"), gray, false};
    for (const Row &row : rows) {
        // Compared exactly against the Latin-1 row text, so "family" in lower case gets the gray
        // style.
        if (relationship == QLatin1String(row.relationship)) {
            style = {row.start, row.end, QString::fromLatin1(row.symbol), row.category, true};
            break;
        }
    }
    // Applied after the lookup, so it grays known and unknown relationships alike; categoryColor
    // keeps the row's value.
    if (stealth) {
        style.avatarStart = gray;
        style.avatarEnd = grayFaded;
    }
    return style;
}

RelationshipStyle::Tint RelationshipStyle::categorySymbolColor(bool stealth) const
{
    return stealth ? gray : categoryColor;
}
