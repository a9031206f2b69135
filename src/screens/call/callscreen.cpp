/*
 * Holds the state the incoming-call window binds to and turns the window's button presses into
 * request signals. Each setter changes its field and emits its change signal only when the value
 * differs, so bindings refresh only on real changes. showCaller fills every caller property at
 * once under a single callerChanged signal. The static formatters shape the number and the
 * duration text.
 */
#include "callscreen.h"

#include "callers/relationshipstyle.h"

#include <QCoreApplication>
#include <QGuiApplication>

// Starts the duration text at "00:00", so the window shows a clock before the first tick.
CallScreen::CallScreen(QObject *parent)
    : QObject(parent)
    , m_durationText(formatDuration(0))
{
}

QString CallScreen::initial() const
{
    const QString trimmed = m_callerName.trimmed();
    // The name is trimmed first, so a whitespace-only name gives an empty initial.
    if (trimmed.isEmpty()) {
        return {};
    }
    // A surrogate pair is one character to the reader.
    const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(length).toUpper();
}

QString CallScreen::appName() const
{
    if (m_isDiscreet) {
        return QStringLiteral("Phone");
    }
    // The program name is often the lower-case binary name; show the product's unless the
    // application chose a display name of its own.
    const QString display = QGuiApplication::applicationDisplayName();
    if (display.isEmpty() || display == QCoreApplication::applicationName()) {
        return QStringLiteral("Calvento");
    }
    return display;
}

QString CallScreen::iconName() const
{
    return m_isDiscreet ? QStringLiteral("AppIconAlt") : QStringLiteral("AppIcon");
}

void CallScreen::setDiscreet(bool discreet)
{
    if (m_isDiscreet != discreet) {
        m_isDiscreet = discreet;
        Q_EMIT isDiscreetChanged();
    }
}

void CallScreen::showCaller(const QString &name, const QString &phoneNumber,
                            const QString &relationship)
{
    // An empty or blank name falls back to the formatted number, so the window still has a name
    // and an initial to show.
    m_callerName = name.trimmed().isEmpty() ? formatPhoneNumber(phoneNumber) : name;
    m_numberText = formatPhoneNumber(phoneNumber);
    m_relationship = relationship;
    // The light scheme's colours read well on both of the call window's backgrounds.
    const RelationshipStyle style = RelationshipStyle::forRelationship(relationship);
    m_categorySymbol = style.categorySymbol;
    m_avatarStart = QColor::fromRgba(style.avatarStart.light);
    m_avatarEnd = QColor::fromRgba(style.avatarEnd.light);
    Q_EMIT callerChanged();
}

void CallScreen::setPhase(Phase phase)
{
    if (m_phase != phase) {
        // Only entering Ringing or Active sets wasAnswered. Ended and Idle keep the last value, so
        // an ended call that was answered still reports true.
        if (phase == Phase::Ringing || phase == Phase::Active) {
            m_wasAnswered = phase == Phase::Active;
        }
        m_phase = phase;
        Q_EMIT phaseChanged();
    }
}

void CallScreen::setDurationSeconds(qint64 seconds)
{
    const QString text = formatDuration(seconds);
    // The comparison is on the text, so two updates within the same second emit nothing.
    if (text != m_durationText) {
        m_durationText = text;
        Q_EMIT durationTextChanged();
    }
}

void CallScreen::setMuted(bool muted)
{
    if (m_isMuted != muted) {
        m_isMuted = muted;
        Q_EMIT isMutedChanged();
    }
}

void CallScreen::setSpeakerOn(bool on)
{
    if (m_isSpeakerOn != on) {
        m_isSpeakerOn = on;
        Q_EMIT isSpeakerOnChanged();
    }
}

QStringList CallScreen::replies() const
{
    return {tr("Can't talk now. I'll call you back."), tr("I'm in a meeting."), tr("On my way.")};
}

void CallScreen::sendMessage(int index)
{
    const QStringList ready = replies();
    if (index >= 0 && index < ready.size()) {
        Q_EMIT messageRequested(ready.at(index));
    }
}

void CallScreen::dismiss()
{
    // In Idle or Ended, the close button emits nothing.
    if (m_phase == Phase::Ringing) {
        decline();
    } else if (m_phase == Phase::Active) {
        hangUp();
    }
}

QString CallScreen::formatPhoneNumber(const QString &number)
{
    QString digits;
    // Keeps the digits and one leading '+', and skips spaces, dashes, dots and brackets. Any other
    // character, or a '+' after a digit, returns the text untouched.
    for (const QChar c : number) {
        if (c.isDigit()) {
            digits.append(c);
        } else if (c == QLatin1Char('+') && digits.isEmpty()) {
            digits.append(c);
        } else if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('.') &&
                   c != QLatin1Char('(') && c != QLatin1Char(')')) {
            return number; // not a plain number: show it as it came
        }
    }
    const auto pairs = [](const QString &text) {
        QStringList groups;
        // Splits into two-character groups. An odd length leaves a single last character, so "123"
        // gives "12 3".
        for (qsizetype i = 0; i < text.size(); i += 2) {
            groups.append(text.mid(i, 2));
        }
        return groups.join(QLatin1Char(' '));
    };
    // France: +33 6 12 34 56 78, or 06 12 34 56 78 when dialled nationally.
    if (digits.startsWith(QStringLiteral("+33")) && digits.size() == 12) {
        return QStringLiteral("+33 %1 %2").arg(digits.mid(3, 1), pairs(digits.mid(4)));
    }
    // A ten-digit national number, "0612345678", becomes "06 12 34 56 78".
    if (digits.startsWith(QLatin1Char('0')) && digits.size() == 10) {
        return pairs(digits);
    }
    // North America: +1 555 123 4567.
    if (digits.startsWith(QStringLiteral("+1")) && digits.size() == 12) {
        // "+1 (555) 123-4567" strips to "+15551234567" and becomes "+1 555 123 4567".
        return QStringLiteral("+1 %1 %2 %3").arg(digits.mid(2, 3), digits.mid(5, 3), digits.mid(8));
    }
    // Any other shape or length returns the original text, not the stripped digits.
    return number;
}

QString CallScreen::formatDuration(qint64 seconds)
{
    // Negative input shows as "00:00".
    const qint64 clamped = std::max<qint64>(seconds, 0);
    constexpr qint64 secondsPerHour = 3600;
    constexpr qint64 secondsPerMinute = 60;
    const qint64 hours = clamped / secondsPerHour;
    const qint64 minutes = (clamped % secondsPerHour) / secondsPerMinute;
    const qint64 rest = clamped % secondsPerMinute;
    const auto two = [](qint64 value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    // Hours are not padded: 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as "1:02:05".
    // 125 seconds gives "02:05".
    if (hours > 0) {
        return QStringLiteral("%1:%2:%3").arg(hours).arg(two(minutes), two(rest));
    }
    return QStringLiteral("%1:%2").arg(two(minutes), two(rest));
}
