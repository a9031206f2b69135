#pragma once

#include "plainfileaccess.h"

#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/feedbackdhaptics.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/mediaaudioplayerfactory.h"
#include "platform/linux/call/mediarecordingcheck.h"
#include "platform/linux/call/pulseaudiosession.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/resourcebundle.h"
#include "platform/linux/call/ringtone.h"
#include "platform/linux/colorschemeportal.h"
#include "platform/linux/consent/consenttrackingauthorization.h"
#include "platform/linux/desktopnotificationpresenter.h"
#include "platform/linux/linuxapplication.h"
#include "platform/linux/linuxdevice.h"
#include "platform/linux/qtrunloop.h"
#include "platform/notificationbus.h"
#include "platform/preferencesstore.h"
#include "platform/usernotificationcenter.h"
#include "screens/call/callwindowview.h"
#include "screens/consent/trackingconsentprompt.h"

// The Linux services of one process, built once in main and handed by reference to everything
// above them, with the two screens they show: the call window and the consent question. Order of
// the members is order of construction: each only needs those before it.
class Platform
{
public:
    Platform();
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    QtRunLoop runLoop;
    PreferencesStore preferences;
    NotificationBus bus;
    DesktopNotificationPresenter presenter;
    UserNotificationCenter notificationCenter;
    LinuxApplication application;
    LinuxDevice device;
    TrackingConsentPrompt consentPrompt;
    ConsentTrackingAuthorization tracking;
    ResourceBundle bundle;
    PlainFileAccess fileAccess;
    FeedbackdHaptics haptics;
    PulseAudioSession audioSession;
    CallAudioRoute audioRoute;
    MediaAudioPlayerFactory audioPlayers;
    MediaRecordingCheck recordingCheck;
    RingTone ringTone;
    RecentCalls recentCalls;
    // The call window is a screen; the provider only drives it.
    CallWindowView callWindow;
    LinuxCallProvider callProvider;
    ColorSchemePortal colorScheme;
};
