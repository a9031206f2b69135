/*
 * Measures caller names and checks typed phone numbers against the limits declared alongside them.
 * checkNumber first normalises the text through storedNumber, so every check sees exactly what
 * would be kept.
 */
#include "contactfields.h"

namespace ContactFields {

qsizetype nameLength(const QString &name)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A high surrogate followed by a low one counts once, and its second half is skipped. A
        // lone surrogate counts as one character of its own. For example, two letters and one
        // emoji are four code units but three characters.
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() &&
            name.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        ++count;
    }
    return count;
}

bool nameFits(const QString &name)
{
    return nameLength(name) <= maxNameLength;
}

QString storedNumber(const QString &typed)
{
    return typed.simplified();
}

NumberProblem checkNumber(const QString &typed)
{
    const QString number = storedNumber(typed);
    int digits = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const char16_t c = number.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'+' && i == 0) {
            continue;
        } else if (c != u' ' && c != u'-' && c != u'.' && c != u'(' && c != u')') {
            // ASCII digits only: the call screen groups those, while other scripts' digits
            // would show as typed, unlike any number a phone displays.
            return NumberProblem::characters;
        }
    }
    // The checks run in this order, so a text over both the digit and length limits reports
    // tooManyDigits.
    if (digits > maxNumberDigits) {
        return NumberProblem::tooManyDigits;
    }
    if (number.size() > maxNumberLength) {
        return NumberProblem::tooLong;
    }
    // Empty text passes, since it means the default number stands.
    if (digits == 0 && !number.isEmpty()) {
        return NumberProblem::noDigits;
    }
    return NumberProblem::none;
}

} // namespace ContactFields
