#pragma once

#include "commandline.h"

#include <QString>

#include <cstdio>
#include <optional>

class ApplicationRequests;

// What the `calvento` command and the app share about a request from the command line.
namespace RequestForwarding {

// Whether the request is one of the shortcut actions or a link, which a running app runs.
[[nodiscard]] bool isAction(const LaunchRequest &request);
// Hands the request to the running app; the exit status of the command.
int forward(const ApplicationRequests &client, const LaunchRequest &request);
// Writes one line to `stream` at once.
void print(FILE *stream, const QString &text);
// Lists the ready-made shortcuts and their phrases on stdout.
void printShortcuts();
// Reads the program's arguments and answers what needs no app (a usage error, --help,
// --version, shortcuts): the exit status. Otherwise nothing, and `request` holds what to run.
[[nodiscard]] std::optional<int> answerLocally(int argc, char *argv[], const QString &version,
                                               LaunchRequest &request);
// Where an app that a command started in the background writes its lines:
// $XDG_STATE_HOME/calvento/calvento.log (~/.local/state/calvento/calvento.log by default).
[[nodiscard]] QString backgroundLogPath();

} // namespace RequestForwarding
