#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Application;

// The four-step walkthrough for a key combination that rings a call: where the desktop keeps
// its keyboard shortcuts, creating one, the command it runs, and done. It only explains and
// opens the desktop's settings; it configures nothing itself.
class ShortcutSetupView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShortcutSetupState)
    QML_UNCREATABLE("Made by Guides.makeShortcutSetup or the tips screen")
    Q_PROPERTY(int currentStep READ currentStep NOTIFY currentStepChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY currentStepChanged)
    Q_PROPERTY(bool showsPrevious READ showsPrevious NOTIFY currentStepChanged)
    Q_PROPERTY(bool isLastStep READ isLastStep NOTIFY currentStepChanged)
    Q_PROPERTY(QString mainButtonTitle READ mainButtonTitle NOTIFY currentStepChanged)
    // The last "Open Shortcuts" found no keyboard settings to open on this desktop.
    Q_PROPERTY(bool settingsUnavailable READ settingsUnavailable NOTIFY settingsUnavailableChanged)

public:
    static constexpr int numberOfSteps = 4;
    static inline const QString shortcutsAddress = QStringLiteral("shortcuts://");
    // What the shortcut runs: the command-line client's emergency call.
    static inline const QString emergencyCommand = QStringLiteral("calvento emergency");

    // `application` may be null: "Open Shortcuts" then reports the settings unavailable.
    explicit ShortcutSetupView(Application *application, QObject *parent = nullptr);

    [[nodiscard]] int currentStep() const { return m_currentStep; }
    [[nodiscard]] static int stepCount() { return numberOfSteps; }
    [[nodiscard]] double progress() const { return double(m_currentStep + 1) / numberOfSteps; }
    [[nodiscard]] bool showsPrevious() const { return m_currentStep >= 1; }
    [[nodiscard]] bool isLastStep() const { return m_currentStep == numberOfSteps - 1; }
    [[nodiscard]] QString mainButtonTitle() const;
    [[nodiscard]] bool settingsUnavailable() const { return m_settingsUnavailable; }

    Q_INVOKABLE void previous();
    // "Next" moves on; "Finish" on the last step closes the walkthrough.
    Q_INVOKABLE void advance();
    Q_INVOKABLE void close();
    // Back to the first step, as every presentation starts.
    Q_INVOKABLE void restart();
    // Hands "shortcuts://" to the application service, which opens the desktop's
    // keyboard-shortcut settings; the walkthrough stays where it is.
    Q_INVOKABLE void openShortcuts();

Q_SIGNALS:
    void currentStepChanged();
    void settingsUnavailableChanged();
    void dismissRequested();

private:
    void setCurrentStep(int step);
    void setSettingsUnavailable(bool unavailable);

    Application *m_application;
    int m_currentStep = 0;
    bool m_settingsUnavailable = false;
};
