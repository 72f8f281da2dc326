#include "toolkit/ScreenFlush.h"

#include "toolkit/LoadedLibrary.h"

#include <QGuiApplication>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cerrno>
#include <optional>
#include <poll.h>

namespace toolkit {

namespace {

// Upper bound on how long we wait for the compositor to take our requests when
// its socket is full; a compositor that reads nothing for this long is stuck,
// and the game must not hang with it.
constexpr int kFlushWaitMs = 250;

// The libwayland-client functions used here, taken from the library that Qt's
// Wayland plugin loaded (LoadedLibrary.h tells why it is not linked).
struct Wayland {
    decltype(&wl_display_flush) display_flush;
    decltype(&wl_display_get_fd) display_get_fd;
};

// Null when libwayland-client is not loaded. Looked up once, at the first
// flush, which happens only on Wayland.
const Wayland* loadedWayland()
{
    static const std::optional<Wayland> wayland = []() -> std::optional<Wayland> {
        const LoadedLibrary library("libwayland-client.so.0");
        const Wayland found{library.function<decltype(wl_display_flush)>("wl_display_flush"),
                            library.function<decltype(wl_display_get_fd)>("wl_display_get_fd")};
        if (!found.display_flush || !found.display_get_fd)
            return std::nullopt;
        return found;
    }();
    return wayland ? &*wayland : nullptr;
}

// Sends the requests queued on the Wayland connection to the compositor, if
// the game runs on Wayland. Only writes: it neither reads nor dispatches
// anything, so no input event is taken off the connection here, let alone
// handled.
void flushWaylandConnection()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    const Wayland* wayland = loadedWayland();
    if (!display || !wayland)
        return;
    while (wayland->display_flush(display) < 0) {
        if (errno != EAGAIN)
            return;  // the connection is gone; Qt reports that itself
        pollfd out{wayland->display_get_fd(display), POLLOUT, 0};
        if (poll(&out, 1, kFlushWaitMs) <= 0)
            return;
    }
}

}  // namespace

void paintAndFlushNow(QWidget* widget)
{
    // Paints into the window's buffer and hands it to the platform at once.
    // On X11 that already sends the picture to the X server before repaint()
    // returns. On Wayland Qt attaches and commits the buffer on the surface,
    // but the requests wait in the client until the event loop flushes the
    // connection, and the caller is about to block the event loop for the
    // whole pause. Qt's Wayland reader thread also flushes, but only when
    // something arrives from the compositor, say because the player moves the
    // mouse; a player who clicks and holds still would see the face only after
    // the pause. So push the requests out ourselves. The commit is not held
    // back for a frame callback (that only paces the next paint), so this is
    // all it takes.
    // Every Wayland platform plugin (wayland, wayland-egl, and others by other
    // names) hands out its wl_display; on other window systems there is none.
    widget->repaint();
    flushWaylandConnection();
}

}  // namespace toolkit
