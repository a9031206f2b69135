/*
 * Moves the walkthrough between its four steps, numbered 0 to 3. It asks the application service
 * to open the desktop's shortcut settings and records whether that failed. State changes go
 * through the two private setters, which emit only when the value really changes.
 */
#include "shortcutsetupview.h"

#include "platform/application.h"

#include <QPointer>
#include <QUrl>

ShortcutSetupView::ShortcutSetupView(Application *application, QObject *parent)
    : QObject(parent)
    , m_application(application)
{
}

QString ShortcutSetupView::mainButtonTitle() const
{
    return isLastStep() ? tr("Finish") : tr("Next");
}

void ShortcutSetupView::previous()
{
    // Step 0 has nothing before it, so the index never drops below 0.
    if (m_currentStep >= 1) {
        setCurrentStep(m_currentStep - 1);
    }
}

void ShortcutSetupView::advance()
{
    if (isLastStep()) {
        close();
        return;
    }
    setCurrentStep(m_currentStep + 1);
}

void ShortcutSetupView::close()
{
    Q_EMIT dismissRequested();
}

void ShortcutSetupView::restart()
{
    setCurrentStep(0);
    // Clears an old failure so a new presentation does not open with the unavailable note.
    setSettingsUnavailable(false);
}

void ShortcutSetupView::openShortcuts()
{
    const QUrl address(shortcutsAddress);
    // An unparsable address leaves the unavailable flag as it was.
    if (!address.isValid()) {
        return;
    }
    if (!m_application) {
        setSettingsUnavailable(true);
        return;
    }
    // The answer comes back later through a callback, and the QPointer drops it if the owner has
    // destroyed this view in the meantime.
    QPointer<ShortcutSetupView> self(this);
    m_application->openUrl(address, [self](bool opened) {
        if (self) {
            self->setSettingsUnavailable(!opened);
        }
    });
}

void ShortcutSetupView::setCurrentStep(int step)
{
    if (step == m_currentStep) {
        return;
    }
    m_currentStep = step;
    Q_EMIT currentStepChanged();
}

void ShortcutSetupView::setSettingsUnavailable(bool unavailable)
{
    if (unavailable == m_settingsUnavailable) {
        return;
    }
    m_settingsUnavailable = unavailable;
    Q_EMIT settingsUnavailableChanged();
}
