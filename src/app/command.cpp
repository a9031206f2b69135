// `calvento`: the command. A shortcut action for a running app goes straight over the bus, with
// no Qt started, so that it costs little more than the bus call. Everything else is read by the
// full command, `calvento-command`, which this program becomes.
#include "app/launcher/applicationbus.h"
#include "app/launcher/quickrequest.h"
#include "app/launcher/sessionbus.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The folder of this program, where the app is, as installed and in the build tree.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, std::size_t(length));
    return program.substr(0, program.rfind('/'));
}

// Becomes the full command, which is told where the app is.
int runFullCommand(int argc, char *argv[])
{
    const std::string folder = programFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "calvento: could not start Calvento: %s\n", std::strerror(errno));
        return 1;
    }
    const std::string command = folder + "/" CALVENTO_FULL_COMMAND;
    std::string app = folder + "/calvento-app";
    std::vector<char *> arguments{argv[0], app.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    ::execv(command.c_str(), arguments.data());
    std::fprintf(stderr, "calvento: could not start Calvento: %s cannot be run\n", command.c_str());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A program may be started with no arguments at all, not even its name.
    if (argc < 1) {
        static char name[] = "calvento";
        static char *named[] = {name, nullptr};
        return runFullCommand(1, named);
    }
    if (const auto request = QuickRequest::parse({argv + 1, std::size_t(argc - 1)})) {
        const SessionBus bus;
        if (bus.isAppRunning()) {
            if (const auto error = request->sendTo(bus)) {
                std::fprintf(stderr, "%s%s\n", ApplicationBus::refusedMessage, error->c_str());
                return 1;
            }
            return 0;
        }
    }
    return runFullCommand(argc, argv);
}
