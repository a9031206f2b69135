/*
 * Turns an error case into the text shown to the user.
 */
#include "intenterror.h"

QString IntentError::description() const
{
    switch (m_case) {
    case callFailed:
        return QStringLiteral("Unable to trigger call");
    }
    Q_UNREACHABLE();
    return {};
}
