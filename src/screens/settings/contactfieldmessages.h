#pragma once

#include <QCoreApplication>
#include <QString>

// What the editors say under a name or number field that the stores would refuse; empty when
// the text may be saved. One wording for every editor of names and numbers.
class ContactFieldMessages
{
    Q_DECLARE_TR_FUNCTIONS(ContactFieldMessages)

public:
    [[nodiscard]] static QString forName(const QString &name);
    [[nodiscard]] static QString forNumber(const QString &number);
};
