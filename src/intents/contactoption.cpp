#include "contactoption.h"

#include <QHash>

QList<ContactOption> ContactOption::allCases()
{
    return {mom, doctor, office, emergency};
}

std::optional<ContactOption> ContactOption::fromRawValue(const QString &raw)
{
    for (const ContactOption option : allCases()) {
        if (option.rawValue() == raw) {
            return option;
        }
    }
    return std::nullopt;
}

QString ContactOption::rawValue() const
{
    switch (m_case) {
    case mom:
        return QStringLiteral("mom");
    case doctor:
        return QStringLiteral("doctor");
    case office:
        return QStringLiteral("office");
    case emergency:
        return QStringLiteral("emergency");
    }
    Q_UNREACHABLE();
    return {};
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
