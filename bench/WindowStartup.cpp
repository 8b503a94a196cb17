// Starts a window program on the current X display and reports how long it took from the start
// of the process until its top-level window was mapped, and its resident memory once the window
// is up. Then asks the window to close, as a window manager's close box would.
// Usage: window-startup PROGRAM [ARGUMENTS...]     prints "<milliseconds> <resident KiB>"

#include "tools/close-window/AskToClose.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>

#include <unistd.h>

namespace {

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: window-startup PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("window-startup: cannot open the display\n", stderr);
        return 1;
    }
    // Without a window manager a top-level window is a child of the root: its mapping shows
    // up as a MapNotify there.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window mapped = 0;
    while (mapped == 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display))
            mapped = event.xmap.window;
    }
    const double milliseconds
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    // Let the first paint and the first idle pass happen before reading the memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long resident = ResidentKiB(child);
    AskToClose(display, mapped);
    int status = 0;
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == 500)
            kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
    std::printf("%.2f %ld\n", milliseconds, resident);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
