#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The caller a shortcut may choose. Values are known by their raw text, which is what the
// shortcut layer passes around.
class ContactOption
{
public:
    enum Case { mom, doctor, office, emergency };

    static inline const QString typeDisplayName = QStringLiteral("Contact");

    constexpr ContactOption(Case value) // implicit: a case reads as a value
        : m_case(value)
    {
    }

    // In the order they are offered.
    [[nodiscard]] static QList<ContactOption> allCases();
    // The raw values of `allCases`, in the same order.
    [[nodiscard]] static QStringList allRawValues();
    // Nothing for a text outside the table.
    [[nodiscard]] static std::optional<ContactOption> fromRawValue(const QString &raw);

    [[nodiscard]] constexpr Case value() const { return m_case; }
    [[nodiscard]] QString rawValue() const;
    [[nodiscard]] QString displayName() const;

    friend constexpr bool operator==(ContactOption, ContactOption) = default;

private:
    Case m_case;
};

[[nodiscard]] size_t qHash(ContactOption option, size_t hashSeed = 0);
