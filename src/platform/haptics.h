#pragma once

class Haptics
{
public:
    virtual ~Haptics() = default;
    // One buzz of an incoming call.
    virtual void vibrate() = 0;
    // The short pattern that confirms a change went through.
    virtual void notifySuccess() = 0;
};
