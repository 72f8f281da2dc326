#pragma once

#include <functional>
#include <optional>
#include <string>

namespace windowsystem {

// The Qt platform plugin the game asks for, chosen before the application
// object exists; nothing leaves the choice to Qt.
//
// On GNOME's Wayland session the game asks for X11 through Xwayland where
// the session offers it (DISPLAY is set). Under Wayland a client cannot place
// its windows, and GNOME's compositor opens the game's dialogs beside the
// board instead of over it and the board where it finds room; on X11 the
// game centres every window itself. bench/gnome.sh measures both ways: the
// way through Xwayland costs the start-up nothing, and the face of a card
// reaches the screen before a pause both ways (test_face_during_pause.sh,
// gnome and gnome-wayland). A player's own choice (QT_QPA_PLATFORM, or
// -platform on the command line) always wins.
//
// `environment` reads a variable, null when it is not set.
std::optional<std::string> preferredPlatform(const std::function<const char*(const char*)>& environment,
                                             bool platformArgumentGiven);

// Whether the command line names a platform (-platform NAME).
bool platformArgumentGiven(int argc, char* argv[]);

}  // namespace windowsystem
