#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ContentView;

// The two wheels (a number and a unit) of the custom delay sheet, and what confirming writes
// back to the main screen.
class CustomDurationPicker : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomDurationPickerState)
    QML_UNCREATABLE("The main screen owns its duration picker")
    Q_PROPERTY(int selectedNumber READ selectedNumber WRITE setSelectedNumber NOTIFY wheelsChanged)
    Q_PROPERTY(
        DurationUnit selectedUnit READ selectedUnit WRITE setSelectedUnit NOTIFY wheelsChanged)
    Q_PROPERTY(QStringList unitNames READ unitNames CONSTANT)
    Q_PROPERTY(int minimumNumber MEMBER minimumNumber CONSTANT)
    Q_PROPERTY(int maximumNumber MEMBER maximumNumber CONSTANT)

public:
    // In the order the unit wheel lists them.
    enum DurationUnit { Seconds, Minutes, Hours };
    Q_ENUM(DurationUnit)

    static constexpr int minimumNumber = 1;
    static constexpr int maximumNumber = 99;
    static constexpr int initialNumber = 1;
    static constexpr DurationUnit initialUnit = Minutes;

    explicit CustomDurationPicker(ContentView &presenter);

    [[nodiscard]] int selectedNumber() const { return m_selectedNumber; }
    void setSelectedNumber(int number);
    [[nodiscard]] DurationUnit selectedUnit() const { return m_selectedUnit; }
    void setSelectedUnit(DurationUnit unit);

    // Raw value, seconds per unit and short label of each unit.
    [[nodiscard]] static QString rawValue(DurationUnit unit);
    [[nodiscard]] static int secondsPerUnit(DurationUnit unit);
    [[nodiscard]] static QString shortLabel(DurationUnit unit);
    [[nodiscard]] static QStringList unitNames();

    // Each showing starts from the initial wheels, then shows the current custom delay.
    void prepareForShowing();
    void loadCurrentDuration();
    Q_INVOKABLE void confirmDuration();

Q_SIGNALS:
    void wheelsChanged();

private:
    ContentView &m_presenter;
    int m_selectedNumber = initialNumber;
    DurationUnit m_selectedUnit = initialUnit;
};
