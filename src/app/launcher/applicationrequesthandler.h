#pragma once

#include "intents/contactoption.h"
#include "intents/delayoption.h"

#include <QStringList>

// What the outside world (the command line, the desktop, links) may ask of the running app.
class ApplicationRequestHandler
{
public:
    virtual ~ApplicationRequestHandler() = default;
    // Show the window and bring it forward.
    virtual void activate() = 0;
    // Each URL as it arrived: a parsed URL would lower the case of its host.
    virtual void open(const QStringList &urls) = 0;
    virtual void triggerFakeCall(ContactOption contact, DelayOption delay) = 0;
    virtual void immediateEmergencyCall() = 0;
    virtual void cancelScheduledCall() = 0;
};
