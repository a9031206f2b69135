#pragma once

class Haptics
{
public:
    virtual ~Haptics() = default;
    // One buzz of an incoming call.
    virtual void vibrate() = 0;
    // The short pattern that confirms a change went through.
    virtual void notifySuccess() = 0;

    // The process's haptics, installed at start-up (null before), for objects that QML creates
    // and that cannot be handed one.
    [[nodiscard]] static Haptics *shared() { return s_shared; }
    static void setShared(Haptics *haptics) { s_shared = haptics; }

private:
    static inline Haptics *s_shared = nullptr;
};
