#pragma once

#include "shortcutsetupview.h"
#include "tipsview.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Application;
class QJSEngine;
class QQmlEngine;
class RunLoop;

// How the help screens, made by QML, reach the services the application built in main: the
// run loop (the trigger page's pulse) and the application service (opening the desktop's
// keyboard settings). The application hands them over once, before the window is loaded.
class Guides : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Guides *create(QQmlEngine *, QJSEngine *);
    static Guides &instance();

    // Either may be null (tests, or a process without a window): the pulse then rests and
    // "Open Shortcuts" says the settings cannot be opened.
    void setServices(RunLoop *runLoop, Application *application);

    // A fresh state for one presentation, owned by (and gone with) `owner`.
    Q_INVOKABLE TipsView *makeTipsView(QObject *owner);
    Q_INVOKABLE ShortcutSetupView *makeShortcutSetup(QObject *owner);

private:
    Guides() = default;

    RunLoop *m_runLoop = nullptr;
    Application *m_application = nullptr;
};
