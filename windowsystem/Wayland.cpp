#include "windowsystem/Wayland.h"

#include "windowsystem/LoadedLibrary.h"
#include "windowsystem/Platform.h"

#include <QGuiApplication>
#include <QSize>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cerrno>
#include <poll.h>

namespace windowsystem {

namespace {

// Upper bound on how long we wait for the compositor to take our requests when
// its socket is full; a compositor that reads nothing for this long is stuck,
// and the game must not hang with it.
constexpr int kFlushWaitMs = 250;

// xdg_toplevel's set_max_size request (xdg-shell, version 1 onwards).
constexpr uint32_t kSetMaxSize = 7;

// The libwayland-client functions the game uses, taken from the library that
// Qt's Wayland plugin loaded (LoadedLibrary.h tells why it is not linked).
struct Wayland {
    decltype(&wl_display_flush) display_flush;
    decltype(&wl_display_get_fd) display_get_fd;
    decltype(&wl_proxy_marshal_flags) proxy_marshal_flags;
    decltype(&wl_proxy_get_version) proxy_get_version;
};

// Looked up once, at the first use; every function is null when not on
// Wayland, and one the library lacks is null too.
const Wayland& loadedWayland()
{
    static const Wayland wayland = []() -> Wayland {
        if (platform() != Platform::Wayland)
            return {};
        const LoadedLibrary library("libwayland-client.so.0");
        return {library.function<decltype(wl_display_flush)>("wl_display_flush"),
                library.function<decltype(wl_display_get_fd)>("wl_display_get_fd"),
                library.function<decltype(wl_proxy_marshal_flags)>("wl_proxy_marshal_flags"),
                library.function<decltype(wl_proxy_get_version)>("wl_proxy_get_version")};
    }();
    return wayland;
}

}  // namespace

// The game's connection to the compositor, or null when not on Wayland. Qt
// 6.5 and later hand it out publicly; before, only its private native
// interface does.
wl_display* waylandDisplay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#define ZW_PUBLIC_WAYLAND_DISPLAY QT_CONFIG(wayland)
#else
#define ZW_PUBLIC_WAYLAND_DISPLAY 0
#endif
#if ZW_PUBLIC_WAYLAND_DISPLAY
    auto* application = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
    return application ? application->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
                  : nullptr;
#endif
}

void sendMaximumSize(QWindow* window, QSize size)
{
    const Wayland& wayland = loadedWayland();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!wayland.proxy_marshal_flags || !wayland.proxy_get_version || !native)
        return;
    auto* toplevel = static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window));
    if (!toplevel)
        return;
    wayland.proxy_marshal_flags(toplevel, kSetMaxSize, nullptr, wayland.proxy_get_version(toplevel), 0, size.width(),
                                size.height());
}

void flushWaylandConnection()
{
    const Wayland& wayland = loadedWayland();
    if (!wayland.display_flush || !wayland.display_get_fd)
        return;
    wl_display* display = waylandDisplay();
    if (!display)
        return;
    while (wayland.display_flush(display) < 0) {
        if (errno != EAGAIN)
            return;  // the connection is gone; Qt reports that itself
        pollfd out{wayland.display_get_fd(display), POLLOUT, 0};
        if (poll(&out, 1, kFlushWaitMs) <= 0)
            return;
    }
}

}  // namespace windowsystem
