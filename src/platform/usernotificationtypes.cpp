/*
 * Converts between a moment and a one-shot trigger's calendar components, both read in the local
 * time zone.
 */
#include "usernotificationtypes.h"

CalendarTrigger CalendarTrigger::matching(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(),   date.month(),  date.day(), time.hour(),
            time.minute(), time.second(), false};
}

QDateTime CalendarTrigger::fireDate() const
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // An out-of-range component, such as month 13 or hour 24, gives an invalid QDateTime.
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    return QDateTime(date, time, Qt::LocalTime);
}
