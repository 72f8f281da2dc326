/*
 * Decides, before the application object exists, whether to ask Qt for a platform plugin, reading
 * environment variables through the caller's function so tests can supply their own; a separate
 * scan of the command line says whether the player named a platform, which then wins.
 */
#include "windowsystem/PlatformChoice.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace windowsystem {

namespace {

bool isSet(const char* value)
{
    return value && *value;
}

// XDG_CURRENT_DESKTOP is a list separated by colons ("ubuntu:GNOME").
bool listsGnome(const char* desktops)
{
    if (!desktops)
        return false;
    std::string_view rest(desktops);
    while (!rest.empty()) {
        // find gives npos when no colon is left, so the last name runs to the end; "ubuntu:GNOME"
        // yields "ubuntu", then "GNOME".
        const size_t end = std::min(rest.find(':'), rest.size());
        const std::string_view name = rest.substr(0, end);
        // Lowercases each character before comparing, so "GNOME" and "Gnome" match; the length
        // check keeps std::equal inside the literal.
        if (name.size() == 5 && std::equal(name.begin(), name.end(), "gnome", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return true;
        // Clamped, so dropping the final name without a trailing colon empties the rest.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

std::optional<std::string> preferredPlatform(const std::function<const char*(const char*)>& environment,
                                             bool platformArgumentGiven, bool qtMarksModalBoxes)
{
    if (qtMarksModalBoxes || platformArgumentGiven || isSet(environment("QT_QPA_PLATFORM")))
        return std::nullopt;
    const char* session = environment("XDG_SESSION_TYPE");
    const bool wayland = isSet(environment("WAYLAND_DISPLAY")) || (session && std::strcmp(session, "wayland") == 0);
    if (wayland && listsGnome(environment("XDG_CURRENT_DESKTOP")) && isSet(environment("DISPLAY")))
        return "xcb;wayland";  // Wayland still, should Xwayland refuse the game
    return std::nullopt;
}

bool platformArgumentGiven(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // rfind from position 0 is a prefix test, catching "-platform=xcb".
        if (argument == "-platform" || argument == "--platform" || argument.rfind("-platform=", 0) == 0
            || argument.rfind("--platform=", 0) == 0)
            return true;
    }
    return false;
}

}  // namespace windowsystem
