#pragma once

#include <QString>

// What a caller's own name and number may hold. The stores refuse anything else, so no path
// puts a name or number on the call screen that could not be shown there.
namespace ContactFields {

// A name longer than this spills out of every place that shows it.
inline constexpr qsizetype maxNameLength = 100;
// Longer than any real number (15 digits at most, with an extension).
inline constexpr int maxNumberDigits = 20;
// Blanks and separators included: enough for any spacing of 20 digits.
inline constexpr qsizetype maxNumberLength = 40;

enum class NumberProblem {
    none,
    characters,    // a letter or sign that no phone number holds, or a "+" not at the start
    tooManyDigits, // more than maxNumberDigits
    tooLong,       // more than maxNumberLength characters in all
    noDigits,      // separators only
};

// Characters as a person counts them when typing: a surrogate pair (an emoji) is one.
[[nodiscard]] qsizetype nameLength(const QString &name);
[[nodiscard]] bool nameFits(const QString &name);

// The number as it would be stored. Blanks alone are no number (the default stands), which is
// not a problem.
[[nodiscard]] NumberProblem checkNumber(const QString &typed);
// The text kept for a typed number: no blanks around it, and every run of blanks inside (a
// pasted no-break space too) one space. Empty means the default.
[[nodiscard]] QString storedNumber(const QString &typed);

} // namespace ContactFields
