/*
 * Inspects and adjusts the process environment and the ALSA library before SDL reads either. The
 * functions don't depend on one another, but they lose their effect if SDL has already started its
 * video, D-Bus or audio side.
 */
#include "DesktopSession.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>

namespace farm {
namespace {

// An empty variable counts as unset, so DISPLAY="" is treated like no DISPLAY.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// ALSA's handler type; declared here so the window needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::string MissingDisplay() {
    if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return {};
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); build/bin/farm-sim plays without a "
           "window";
}

void UseOnlyARunningSessionBus() {
    if (Set("DBUS_SESSION_BUS_ADDRESS")) return;
    if (Set("XDG_RUNTIME_DIR")) {
        // With XDG_RUNTIME_DIR=/run/user/1000 the address becomes unix:path=/run/user/1000/bus,
        // provided a socket exists there; a plain file or a missing one leads to "disabled:"
        // below.
        const std::string bus = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
        struct stat s {};
        if (::stat(bus.c_str(), &s) == 0 && S_ISSOCK(s.st_mode)) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + bus).c_str(), 1);
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

void QuietAlsa() {
    // The same library SDL opens later; kept open so the handler stays valid.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    // Looked up at run time, so a library without this symbol just keeps its own handler.
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaError);
}

}  // namespace farm
