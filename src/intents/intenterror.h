#pragma once

#include <QString>

// Why a shortcut action could not do its work.
class IntentError
{
public:
    enum Case { callFailed };

    constexpr IntentError(Case value) // implicit: a case reads as a value
        : m_case(value)
    {
    }

    [[nodiscard]] constexpr Case value() const { return m_case; }
    [[nodiscard]] QString description() const;

    friend constexpr bool operator==(IntentError, IntentError) = default;

private:
    Case m_case;
};
