/*
 * Turns the verdicts of ContactFields on a name or a phone number into the translated line an
 * editor shows under that field, empty when the text passes.
 */
#include "contactfieldmessages.h"

#include "callers/contactfields.h"

QString ContactFieldMessages::forName(const QString &name)
{
    if (ContactFields::nameFits(name)) {
        return {};
    }
    return tr("A name can have at most %1 characters.").arg(ContactFields::maxNameLength);
}

QString ContactFieldMessages::forNumber(const QString &number)
{
    // Each NumberProblem gets its own wording; the trailing return covers a value outside the
    // enum, which gives no message.
    switch (ContactFields::checkNumber(number)) {
    case ContactFields::NumberProblem::none:
        return {};
    case ContactFields::NumberProblem::characters:
        return tr("Use only digits, spaces and - . ( ), with + at the start if needed.");
    case ContactFields::NumberProblem::tooManyDigits:
        return tr("A phone number has at most %1 digits.").arg(ContactFields::maxNumberDigits);
    case ContactFields::NumberProblem::tooLong:
        return tr("A phone number has at most %1 characters.").arg(ContactFields::maxNumberLength);
    case ContactFields::NumberProblem::noDigits:
        return tr("A phone number needs at least one digit.");
    }
    return {};
}
