#include "toolkit/WindowPlacement.h"

#include "toolkit/LoadedLibrary.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

namespace {

// The libxcb functions used here, taken from the library that Qt's X11 plugin
// loaded (LoadedLibrary.h tells why they are not linked).
struct Xcb {
    decltype(&xcb_get_geometry) get_geometry;
    decltype(&xcb_get_geometry_reply) get_geometry_reply;
    decltype(&xcb_intern_atom) intern_atom;
    decltype(&xcb_intern_atom_reply) intern_atom_reply;
    decltype(&xcb_get_property) get_property;
    decltype(&xcb_get_property_reply) get_property_reply;
    decltype(&xcb_get_property_value) get_property_value;
    decltype(&xcb_get_property_value_length) get_property_value_length;
    decltype(&xcb_send_event) send_event;
    decltype(&xcb_flush) flush;
};

// Null when libxcb is not loaded, that is on every window system but X11.
const Xcb* loadedXcb()
{
    static const std::optional<Xcb> xcb = []() -> std::optional<Xcb> {
        const LoadedLibrary library("libxcb.so.1");
#define ZW_XCB(name) library.function<decltype(xcb_##name)>("xcb_" #name)
        const Xcb found{ZW_XCB(get_geometry),          ZW_XCB(get_geometry_reply),
                        ZW_XCB(intern_atom),           ZW_XCB(intern_atom_reply),
                        ZW_XCB(get_property),          ZW_XCB(get_property_reply),
                        ZW_XCB(get_property_value),    ZW_XCB(get_property_value_length),
                        ZW_XCB(send_event),            ZW_XCB(flush)};
#undef ZW_XCB
        if (!found.get_geometry || !found.get_geometry_reply || !found.intern_atom || !found.intern_atom_reply
            || !found.get_property || !found.get_property_reply || !found.get_property_value
            || !found.get_property_value_length || !found.send_event || !found.flush)
            return std::nullopt;
        return found;
    }();
    return xcb ? &*xcb : nullptr;
}

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Asks for all the names at once and then collects the answers: one round
// trip to the X server instead of one each, on the way to the first map.
template <size_t N>
std::array<xcb_atom_t, N> internAtoms(const Xcb& xcb, xcb_connection_t* connection,
                                      const std::array<const char*, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (size_t i = 0; i < N; ++i)
        cookies[i] = xcb.intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (size_t i = 0; i < N; ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb.intern_atom_reply(connection, cookies[i], nullptr),
                                                      &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// Reads a property of 32-bit items; empty when it is not there.
std::vector<uint32_t> readCardinals(const Xcb& xcb, xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb.get_property_reply(connection, xcb.get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* items = static_cast<const uint32_t*>(xcb.get_property_value(reply.get()));
    return {items, items + xcb.get_property_value_length(reply.get()) / 4};
}

// The frame that the X window manager will draw around the window, in native
// pixels, asked for before the window is mapped. Zero without a window manager
// that answers _NET_REQUEST_FRAME_EXTENTS, and on every other window system.
QMargins frameExtentsBeforeMapping(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    const Xcb* xcbLoaded = loadedXcb();
    if (!xcbLoaded)
        return {};
    const Xcb& xcb = *xcbLoaded;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_get_geometry_cookie_t geometryAsked = xcb.get_geometry(connection, id);
    const auto [supportedAtom, requestAtom, extentsAtom] = internAtoms<3>(
        xcb, connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb.get_geometry_reply(connection, geometryAsked, nullptr),
                                                      &std::free);
    if (!geometry)
        return {};
    const xcb_window_t root = geometry->root;

    const auto supported = readCardinals(xcb, connection, root, supportedAtom, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), requestAtom) == supported.end())
        return {};

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = requestAtom;
    xcb.send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb.flush(connection);

    // The window manager answers by setting the property on the window; it
    // usually takes a few milliseconds. One that never answers costs a short
    // wait, and the window is then placed as if it had no frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    do {
        const auto extents = readCardinals(xcb, connection, id, extentsAtom, XCB_ATOM_CARDINAL);
        if (extents.size() == 4)  // left, right, top, bottom
            return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
        QThread::msleep(5);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = window->size();
    const QMargins native = frameExtentsBeforeMapping(window);
    if (native.isNull()) {
        window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
        return;
    }
    // The window manager's figures are in device pixels, Qt's in logical ones.
    const qreal ratio = screen->devicePixelRatio();
    const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
    const QMargins frame(logical(native.left()), logical(native.top()), logical(native.right()),
                         logical(native.bottom()));
    const QSize framed = size.grownBy(frame);
    // A client-area geometry: Qt then asks the window manager to keep the
    // client where it is put and to draw the frame around it, so the framed
    // window comes up centred at once instead of moving after it is mapped.
    window->setGeometry(QRect(QPoint(area.x() + (area.width() - framed.width()) / 2 + frame.left(),
                                     area.y() + (area.height() - framed.height()) / 2 + frame.top()),
                              size));
}

}  // namespace toolkit
