#pragma once

#include "shortcutsetupview.h"
#include "soundtriggerguide.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Application;
class RunLoop;

// The tips screen's state: which of the three pages is shown, which tip card is open (at most
// one), which technique card is selected (always exactly one), and whether the shortcut
// walkthrough is up. Each presentation (`shown` turning true) starts over on page 0 with every
// tip card closed, the first technique selected and no walkthrough.
class TipsView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TipsViewState)
    QML_UNCREATABLE("Made by Guides.makeTipsView")
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int expandedCard READ expandedCard NOTIFY expandedCardChanged)
    Q_PROPERTY(int selectedTechnique READ selectedTechnique NOTIFY selectedTechniqueChanged)
    Q_PROPERTY(bool showingShortcutSetup READ showingShortcutSetup WRITE setShowingShortcutSetup
                   NOTIFY showingShortcutSetupChanged)
    // Whether the screen itself is on show; the pulse runs only while it and its page are.
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(SoundTriggerGuide *soundTrigger READ soundTrigger CONSTANT)
    Q_PROPERTY(ShortcutSetupView *shortcutSetup READ shortcutSetup CONSTANT)

public:
    static constexpr int quickStartTab = 0;
    static constexpr int triggerTab = 1;
    static constexpr int actingTab = 2;
    static constexpr int noCard = -1;

    // Either may be null (see SoundTriggerGuide and ShortcutSetupView).
    TipsView(RunLoop *runLoop, Application *application, QObject *parent = nullptr);

    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    // Out-of-range pages are ignored.
    void setSelectedTab(int tab);
    [[nodiscard]] static QStringList tabs();

    // `noCard` while every tip card is closed.
    [[nodiscard]] int expandedCard() const { return m_expandedCard; }
    // Opens card `index`, closing any other; closes it if it was the open one.
    Q_INVOKABLE void toggleCard(int index);

    [[nodiscard]] int selectedTechnique() const { return m_selectedTechnique; }
    Q_INVOKABLE void selectTechnique(int index);

    [[nodiscard]] bool showingShortcutSetup() const { return m_showingShortcutSetup; }
    // Showing the walkthrough starts it over at its first step.
    void setShowingShortcutSetup(bool showing);

    [[nodiscard]] bool isShown() const { return m_shown; }
    void setShown(bool shown);

    [[nodiscard]] SoundTriggerGuide *soundTrigger() const { return m_soundTrigger; }
    [[nodiscard]] ShortcutSetupView *shortcutSetup() const { return m_shortcutSetup; }

Q_SIGNALS:
    void selectedTabChanged();
    void expandedCardChanged();
    void selectedTechniqueChanged();
    void showingShortcutSetupChanged();
    void shownChanged();

private:
    void startOver();
    void updatePulse();

    SoundTriggerGuide *m_soundTrigger;
    ShortcutSetupView *m_shortcutSetup;
    int m_selectedTab = quickStartTab;
    int m_expandedCard = noCard;
    int m_selectedTechnique = 0;
    bool m_showingShortcutSetup = false;
    bool m_shown = false;
};
