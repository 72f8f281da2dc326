#include "windowsystem/Platform.h"

#include "windowsystem/Wayland.h"

#include <QGuiApplication>

namespace windowsystem {

Platform platform()
{
    static const Platform running = [] {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
            return Platform::X11;
        // Every Wayland platform plugin (wayland, wayland-egl, and others by
        // other names) hands out its wl_display; no other plugin has one.
        if (waylandDisplay())
            return Platform::Wayland;
        return Platform::Other;
    }();
    return running;
}

}  // namespace windowsystem
