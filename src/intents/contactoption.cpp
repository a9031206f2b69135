/*
 * Maps each contact case to its raw text, read from OptionRawValues::contacts by the case's index,
 * and to a display name. Lookups by raw text scan the cases in their offered order. qHash hashes
 * the raw text, so equal options always hash alike.
 */
#include "contactoption.h"

#include "optionrawvalues.h"

#include <QHash>

QList<ContactOption> ContactOption::allCases()
{
    return {mom, doctor, office, emergency};
}

std::optional<ContactOption> ContactOption::fromRawValue(const QString &raw)
{
    // The comparison is exact and case-sensitive: "Mom" yields nullopt, just as an unknown text
    // does.
    for (const ContactOption option : allCases()) {
        if (option.rawValue() == raw) {
            return option;
        }
    }
    return std::nullopt;
}

QString ContactOption::rawValue() const
{
    static_assert(OptionRawValues::contacts.size() == emergency + 1, "a raw text for every case");
    const std::string_view raw = OptionRawValues::contacts.at(m_case);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

QString ContactOption::displayName() const
{
    switch (m_case) {
    case mom:
        return QStringLiteral("Mom");
    case doctor:
        return QStringLiteral("Dr. Martin");
    case office:
        return QStringLiteral("Office");
    case emergency:
        return QStringLiteral("Emergency");
    }
    Q_UNREACHABLE();
    return {};
}

size_t qHash(ContactOption option, size_t hashSeed)
{
    return qHash(option.rawValue(), hashSeed);
}

QStringList ContactOption::allRawValues()
{
    QStringList values;
    for (const ContactOption option : allCases()) {
        values.append(option.rawValue());
    }
    return values;
}
