/*
 * Gives each delay case a raw text, a display name and the seconds handed on. The raw text is read
 * from OptionRawValues::delays by the enum value. Parsing scans allCases and compares raw texts,
 * and qHash hashes the raw text so that it agrees with equality.
 */
#include "delayoption.h"

#include "optionrawvalues.h"

#include <QHash>

QList<DelayOption> DelayOption::allCases()
{
    return {immediate, fifteenSeconds, thirtySeconds, oneMinute, fiveMinutes, tenMinutes};
}

std::optional<DelayOption> DelayOption::fromRawValue(const QString &raw)
{
    for (const DelayOption option : allCases()) {
        if (option.rawValue() == raw) {
            return option;
        }
    }
    return std::nullopt;
}

QString DelayOption::rawValue() const
{
    // The assert ties the table's length to the last enumerator, so a case added without a raw
    // text fails to compile. at() then indexes by the case's integer: oneMinute, which is 3, reads
    // "one_minute".
    static_assert(OptionRawValues::delays.size() == tenMinutes + 1, "a raw text for every case");
    const std::string_view raw = OptionRawValues::delays.at(m_case);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

QString DelayOption::displayName() const
{
    switch (m_case) {
    case immediate:
        return QStringLiteral("Immediate (3s)");
    case fifteenSeconds:
        return QStringLiteral("15 seconds");
    case thirtySeconds:
        return QStringLiteral("30 seconds");
    case oneMinute:
        return QStringLiteral("1 minute");
    case fiveMinutes:
        return QStringLiteral("5 minutes");
    case tenMinutes:
        return QStringLiteral("10 minutes");
    }
    Q_UNREACHABLE();
    return {};
}

int DelayOption::delaySeconds() const
{
    switch (m_case) {
    case immediate:
        // Even the immediate case waits 3 seconds, as its display name says.
        return 3;
    case fifteenSeconds:
        return 15;
    case thirtySeconds:
        return 30;
    case oneMinute:
        return 60;
    case fiveMinutes:
        return 300;
    case tenMinutes:
        return 600;
    }
    Q_UNREACHABLE();
    return 0;
}

size_t qHash(DelayOption option, size_t hashSeed)
{
    return qHash(option.rawValue(), hashSeed);
}

QStringList DelayOption::allRawValues()
{
    QStringList values;
    for (const DelayOption option : allCases()) {
        values.append(option.rawValue());
    }
    return values;
}
