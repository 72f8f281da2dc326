#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <string>

namespace windowsystem {

// The Qt platform plugin the game asks for, chosen before the application
// object exists; nothing leaves the choice to Qt.
//
// On GNOME's Wayland session, with a Qt that does not mark its modal boxes
// (`qtMarksModalBoxes` false: before Qt 6.8), the game asks for X11 through
// Xwayland where the session offers it (DISPLAY is set): GNOME's compositor
// then opens the game's boxes beside the board instead of over it, and on
// X11 the game centres every window itself. Qt 6.8 marks a modal box as
// such (xdg_dialog_v1), and mutter 48 puts it over the board; on Wayland the
// board also gets a picture at the screen's own scale, where through
// Xwayland mutter scales a picture drawn at 100 % up and blurs it at 125, 150
// and 200 % (bench/gnome_scales.sh). So from Qt 6.8 the game leaves Wayland
// to Qt there too. A player's own choice (QT_QPA_PLATFORM, or -platform on
// the command line) always wins.
//
// `environment` reads a variable, null when it is not set.
std::optional<std::string> preferredPlatform(const std::function<const char*(const char*)>& environment,
                                             bool platformArgumentGiven, bool qtMarksModalBoxes);

// Whether the Qt the game runs on marks its modal boxes for the compositor.
inline constexpr bool kQtMarksModalBoxes = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Whether the command line names a platform (-platform NAME).
bool platformArgumentGiven(int argc, char* argv[]);

}  // namespace windowsystem
