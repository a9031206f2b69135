#pragma once

// The app's names on the session bus and its actions, as plain data: ApplicationService
// publishes them, and the command speaks them without starting Qt.
namespace ApplicationBus {

inline constexpr char serviceName[] = "com.calvento.Calvento";
inline constexpr char objectPath[] = "/com/calvento/Calvento";
inline constexpr char interfaceName[] = "org.freedesktop.Application";

inline constexpr char triggerAction[] = "trigger-fake-call";
inline constexpr char emergencyAction[] = "immediate-emergency-call";
inline constexpr char cancelAction[] = "cancel-scheduled-call";

// What the command prints before the app's reason when the app refuses a request.
inline constexpr char refusedMessage[] = "calvento: the running app refused the request: ";

} // namespace ApplicationBus
