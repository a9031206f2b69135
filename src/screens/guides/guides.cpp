/*
 * A single Guides object, made on first use and never deleted, is shared between C++ and QML.
 * `setServices` stores the run loop and application service, and each factory passes them into the
 * state it creates. That means a state made before `setServices` runs keeps null services.
 */
#include "guides.h"

#include "shortcutsetupview.h"
#include "tipsview.h"

#include "screens/common/theme.h"

#include <QQmlEngine>

Guides &Guides::instance()
{
    static auto *guides = new Guides;
    return *guides;
}

Guides *Guides::create(QQmlEngine *, QJSEngine *)
{
    Guides *guides = &instance();
    // CppOwnership stops the QML engine from deleting the shared object it was handed.
    QQmlEngine::setObjectOwnership(guides, QQmlEngine::CppOwnership);
    return guides;
}

void Guides::setServices(RunLoop *runLoop, Application *application)
{
    m_runLoop = runLoop;
    m_application = application;
}

TipsView *Guides::makeTipsView(QObject *owner)
{
    auto *state = new TipsView(m_runLoop, m_application, owner);
    // Lifetime then rests only on `owner`, the QObject parent, not on QML's collector.
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}

ShortcutSetupView *Guides::makeShortcutSetup(QObject *owner)
{
    auto *state = new ShortcutSetupView(m_application, owner);
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}
