#pragma once

#include "intents/contactoption.h"
#include "intents/delayoption.h"

#include <QList>
#include <QUrl>

// What the outside world (the command line, the desktop, links) may ask of the running app.
class ApplicationRequestHandler
{
public:
    virtual ~ApplicationRequestHandler() = default;
    // Show the window and bring it forward.
    virtual void activate() = 0;
    virtual void open(const QList<QUrl> &urls) = 0;
    virtual void triggerFakeCall(ContactOption contact, DelayOption delay) = 0;
    virtual void immediateEmergencyCall() = 0;
    virtual void cancelScheduledCall() = 0;
};
