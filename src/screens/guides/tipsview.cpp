/*
 * Keeps the tips screen's selection state and owns the pulse and the walkthrough as QObject
 * children, so they go with it. Both changes that decide whether the trigger page is really on
 * screen, the tab and `shown`, end in `updatePulse`, which starts or stops the rings.
 */
#include "tipsview.h"

#include "guidecontent.h"

TipsView::TipsView(RunLoop *runLoop, Application *application, QObject *parent)
    : QObject(parent)
    , m_soundTrigger(new SoundTriggerGuide(runLoop, this))
    , m_shortcutSetup(new ShortcutSetupView(application, this))
{
    // The walkthrough's "Finish" and close only emit `dismissRequested`; hiding it is done here.
    connect(m_shortcutSetup, &ShortcutSetupView::dismissRequested, this,
            [this] { setShowingShortcutSetup(false); });
}

QStringList TipsView::tabs()
{
    return {tr("Quick Start"), tr("Key Trigger"), tr("Pro Techniques")};
}

void TipsView::setSelectedTab(int tab)
{
    // `tabs()` has three entries, so only 0 to 2 are accepted.
    if (tab == m_selectedTab || tab < 0 || tab >= tabs().size()) {
        return;
    }
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
    updatePulse();
}

void TipsView::toggleCard(int index)
{
    if (index < 0 || index >= GuideContent::quickTips().size()) {
        return;
    }
    // For example, with card 2 open, `toggleCard(2)` closes it to `noCard`, and `toggleCard(1)`
    // opens 1 instead.
    m_expandedCard = m_expandedCard == index ? noCard : index;
    Q_EMIT expandedCardChanged();
}

void TipsView::selectTechnique(int index)
{
    if (index == m_selectedTechnique || index < 0 ||
        index >= GuideContent::actingTechniques().size()) {
        return;
    }
    m_selectedTechnique = index;
    Q_EMIT selectedTechniqueChanged();
}

void TipsView::setShowingShortcutSetup(bool showing)
{
    if (showing == m_showingShortcutSetup) {
        return;
    }
    if (showing) {
        // The restart happens before the flag is published, so the walkthrough first appears at
        // step 0.
        m_shortcutSetup->restart();
    }
    m_showingShortcutSetup = showing;
    Q_EMIT showingShortcutSetupChanged();
}

void TipsView::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    if (shown) {
        // `startOver` moves the tab back to quick start before `updatePulse` runs below, so a new
        // presentation never starts the pulse.
        startOver();
    }
    Q_EMIT shownChanged();
    updatePulse();
}

void TipsView::updatePulse()
{
    // The pulse runs only when both conditions hold, for example shown and on tab 1.
    m_soundTrigger->setPageVisible(m_shown && m_selectedTab == triggerTab);
}

void TipsView::startOver()
{
    setShowingShortcutSetup(false);
    if (m_expandedCard != noCard) {
        m_expandedCard = noCard;
        Q_EMIT expandedCardChanged();
    }
    if (m_selectedTechnique != 0) {
        m_selectedTechnique = 0;
        Q_EMIT selectedTechniqueChanged();
    }
    if (m_selectedTab != quickStartTab) {
        m_selectedTab = quickStartTab;
        Q_EMIT selectedTabChanged();
    }
}
