/*
 * Holds the number and unit wheels of the custom delay sheet. Each showing resets them to one
 * minute and then loads the main screen's current custom delay in its largest whole unit.
 * Confirming writes the seconds and a short label back to the main screen, then closes the sheet.
 */
#include "customdurationpicker.h"

#include "contentview.h"

#include <algorithm>

namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;

} // namespace

CustomDurationPicker::CustomDurationPicker(ContentView &presenter)
    : QObject(&presenter)
    , m_presenter(presenter)
{
}

void CustomDurationPicker::setSelectedNumber(int number)
{
    // Wheel values outside 1...99 are pulled in, so 150 becomes 99.
    number = std::clamp(number, minimumNumber, maximumNumber);
    if (m_selectedNumber != number) {
        m_selectedNumber = number;
        Q_EMIT wheelsChanged();
    }
}

void CustomDurationPicker::setSelectedUnit(DurationUnit unit)
{
    if (m_selectedUnit != unit) {
        m_selectedUnit = unit;
        Q_EMIT wheelsChanged();
    }
}

QString CustomDurationPicker::rawValue(DurationUnit unit)
{
    switch (unit) {
    case Seconds:
        return QStringLiteral("seconds");
    case Minutes:
        return QStringLiteral("minutes");
    case Hours:
        return QStringLiteral("hours");
    }
    return {};
}

int CustomDurationPicker::secondsPerUnit(DurationUnit unit)
{
    switch (unit) {
    case Seconds:
        return 1;
    case Minutes:
        return secondsPerMinute;
    case Hours:
        return secondsPerHour;
    }
    return 1;
}

QString CustomDurationPicker::shortLabel(DurationUnit unit)
{
    switch (unit) {
    case Seconds:
        return tr("sec");
    case Minutes:
        return tr("min");
    case Hours:
        return tr("h");
    }
    return {};
}

QStringList CustomDurationPicker::unitNames()
{
    // Translated, and in the wheel order of DurationUnit; rawValue gives the untranslated keys.
    return {tr("seconds"), tr("minutes"), tr("hours")};
}

void CustomDurationPicker::prepareForShowing()
{
    // Without a current custom delay the wheels keep these initial values.
    m_selectedNumber = initialNumber;
    m_selectedUnit = initialUnit;
    loadCurrentDuration();
    Q_EMIT wheelsChanged();
}

void CustomDurationPicker::loadCurrentDuration()
{
    const std::optional<int> current = m_presenter.customDuration();
    if (!current) {
        return;
    }
    const int a = *current;
    // Picks the largest unit that divides evenly: 7200 gives 2 hours, 120 gives 2 minutes, and 90
    // stays 90 seconds.
    if (a >= secondsPerHour && a % secondsPerHour == 0) {
        m_selectedNumber = a / secondsPerHour;
        m_selectedUnit = Hours;
    } else if (a >= secondsPerMinute && a % secondsPerMinute == 0) {
        m_selectedNumber = a / secondsPerMinute;
        m_selectedUnit = Minutes;
    } else {
        // Only seconds can exceed the wheel here; 150 seconds shows as 99.
        m_selectedNumber = std::min(a, maximumNumber);
        m_selectedUnit = Seconds;
    }
    Q_EMIT wheelsChanged();
}

void CustomDurationPicker::confirmDuration()
{
    // A number of 5 with Minutes gives 300 seconds and the text "5 min".
    m_presenter.setCustomDuration(m_selectedNumber * secondsPerUnit(m_selectedUnit),
                                  QString::number(m_selectedNumber) + QLatin1Char(' ') +
                                      shortLabel(m_selectedUnit));
    m_presenter.setShowingCustomDuration(false);
}
