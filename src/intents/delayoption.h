#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The delay a shortcut may choose. Values are known by their raw text, which is what the
// shortcut layer passes around.
class DelayOption
{
public:
    enum Case { immediate, fifteenSeconds, thirtySeconds, oneMinute, fiveMinutes, tenMinutes };

    static inline const QString typeDisplayName = QStringLiteral("Delay");

    constexpr DelayOption(Case value) // implicit: a case reads as a value
        : m_case(value)
    {
    }

    // In the order they are offered.
    [[nodiscard]] static QList<DelayOption> allCases();
    // The raw values of `allCases`, in the same order.
    [[nodiscard]] static QStringList allRawValues();
    // Nothing for a text outside the table, such as a number of seconds or a case name.
    [[nodiscard]] static std::optional<DelayOption> fromRawValue(const QString &raw);

    [[nodiscard]] constexpr Case value() const { return m_case; }
    [[nodiscard]] QString rawValue() const;
    [[nodiscard]] QString displayName() const;
    // What the engine is given; "immediate" still leaves 3 seconds to put the phone away.
    [[nodiscard]] int delaySeconds() const;

    friend constexpr bool operator==(DelayOption, DelayOption) = default;

private:
    Case m_case;
};

[[nodiscard]] size_t qHash(DelayOption option, size_t hashSeed = 0);
