#include "windowsystem/Placement.h"
#include "windowsystem/X11State.h"

#include "windowsystem/LoadedLibrary.h"
#include "windowsystem/Platform.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace windowsystem {

namespace {

// The libxcb functions used here, taken from the library that Qt's X11 plugin
// loaded (LoadedLibrary.h tells why they are not linked).
struct Xcb {
    decltype(&xcb_get_geometry) get_geometry;
    decltype(&xcb_get_geometry_reply) get_geometry_reply;
    decltype(&xcb_get_window_attributes) get_window_attributes;
    decltype(&xcb_get_window_attributes_reply) get_window_attributes_reply;
    decltype(&xcb_query_tree) query_tree;
    decltype(&xcb_query_tree_reply) query_tree_reply;
    decltype(&xcb_translate_coordinates) translate_coordinates;
    decltype(&xcb_translate_coordinates_reply) translate_coordinates_reply;
    decltype(&xcb_intern_atom) intern_atom;
    decltype(&xcb_intern_atom_reply) intern_atom_reply;
    decltype(&xcb_get_property) get_property;
    decltype(&xcb_get_property_reply) get_property_reply;
    decltype(&xcb_get_property_value) get_property_value;
    decltype(&xcb_get_property_value_length) get_property_value_length;
    decltype(&xcb_send_event) send_event;
    decltype(&xcb_flush) flush;
    decltype(&xcb_change_window_attributes) change_window_attributes;
    decltype(&xcb_configure_window) configure_window;
    decltype(&xcb_delete_property) delete_property;
    decltype(&xcb_grab_server) grab_server;
    decltype(&xcb_ungrab_server) ungrab_server;
    decltype(&xcb_set_input_focus) set_input_focus;
};

// Null when libxcb is not loaded, that is on every window system but X11.
const Xcb* loadedXcb()
{
    static const std::optional<Xcb> xcb = []() -> std::optional<Xcb> {
        const LoadedLibrary library("libxcb.so.1");
#define ZW_XCB(name) library.function<decltype(xcb_##name)>("xcb_" #name)
        const Xcb found{ZW_XCB(get_geometry),          ZW_XCB(get_geometry_reply),
                        ZW_XCB(get_window_attributes), ZW_XCB(get_window_attributes_reply),
                        ZW_XCB(query_tree),            ZW_XCB(query_tree_reply),
                        ZW_XCB(translate_coordinates), ZW_XCB(translate_coordinates_reply),
                        ZW_XCB(intern_atom),           ZW_XCB(intern_atom_reply),
                        ZW_XCB(get_property),          ZW_XCB(get_property_reply),
                        ZW_XCB(get_property_value),    ZW_XCB(get_property_value_length),
                        ZW_XCB(send_event),            ZW_XCB(flush),
                        ZW_XCB(change_window_attributes), ZW_XCB(configure_window),
                        ZW_XCB(delete_property),
                        ZW_XCB(grab_server),           ZW_XCB(ungrab_server),
                        ZW_XCB(set_input_focus)};
#undef ZW_XCB
        const bool complete = found.get_geometry && found.get_geometry_reply && found.get_window_attributes
                              && found.get_window_attributes_reply && found.query_tree && found.query_tree_reply
                              && found.translate_coordinates && found.translate_coordinates_reply
                              && found.intern_atom && found.intern_atom_reply && found.get_property
                              && found.get_property_reply && found.get_property_value
                              && found.get_property_value_length && found.send_event && found.flush
                              && found.change_window_attributes && found.configure_window && found.delete_property
                              && found.grab_server && found.ungrab_server && found.set_input_focus;
        if (!complete)
            return std::nullopt;
        return found;
    }();
    return xcb ? &*xcb : nullptr;
}

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// A reply, or null after an error (a window that is gone, say). The error is
// taken here, so it does not reach Qt's handler, which would print it.
template <typename Reply, typename Cookie, typename Function>
XcbReply<Reply> reply(Function function, xcb_connection_t* connection, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    XcbReply<Reply> answer(function(connection, cookie, &error), &std::free);
    std::free(error);
    return answer;
}

// The X connection and the functions, or nothing on other window systems.
struct X11 {
    const Xcb& xcb;
    xcb_connection_t* connection;
};

std::optional<X11> x11()
{
    if (platform() != Platform::X11)
        return std::nullopt;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native || !native->connection())
        return std::nullopt;
    const Xcb* xcb = loadedXcb();
    if (!xcb)
        return std::nullopt;
    return X11{*xcb, native->connection()};
}

enum Atom { Supported, SupportingWmCheck, RequestFrameExtents, FrameExtents, WmState, WmStateFullScreen, AtomCount };

// Interned once: the names are asked for together and the answers collected
// after, one round trip to the X server.
const std::array<xcb_atom_t, AtomCount>& atoms(const X11& x)
{
    static const std::array<xcb_atom_t, AtomCount> interned = [&x] {
        constexpr std::array<const char*, AtomCount> names{
            "_NET_SUPPORTED",     "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
            "_NET_FRAME_EXTENTS", "_NET_WM_STATE",            "_NET_WM_STATE_FULLSCREEN"};
        std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
        for (size_t i = 0; i < AtomCount; ++i)
            cookies[i] = x.xcb.intern_atom(x.connection, 0, uint16_t(std::strlen(names[i])), names[i]);
        std::array<xcb_atom_t, AtomCount> found{};
        for (size_t i = 0; i < AtomCount; ++i) {
            const auto answer = reply<xcb_intern_atom_reply_t>(x.xcb.intern_atom_reply, x.connection, cookies[i]);
            found[i] = answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return found;
    }();
    return interned;
}

// Reads a property of 32-bit items; empty when it, or the window, is not there.
std::vector<uint32_t> readCardinals(const X11& x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const auto answer = reply<xcb_get_property_reply_t>(
        x.xcb.get_property_reply, x.connection, x.xcb.get_property(x.connection, 0, window, property, type, 0, 1024));
    if (!answer || answer->format != 32 || answer->type != type)
        return {};
    const auto* items = static_cast<const uint32_t*>(x.xcb.get_property_value(answer.get()));
    return {items, items + x.xcb.get_property_value_length(answer.get()) / 4};
}

xcb_window_t rootOf(const X11& x, xcb_window_t window)
{
    const auto geometry = reply<xcb_get_geometry_reply_t>(x.xcb.get_geometry_reply, x.connection,
                                                          x.xcb.get_geometry(x.connection, window));
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager holds the screen now: only it selects
// SubstructureRedirect on the root. Its properties on the root say nothing
// of that, since one killed outright leaves them behind.
bool windowManagerRuns(const X11& x, xcb_window_t root)
{
    const auto attributes = reply<xcb_get_window_attributes_reply_t>(
        x.xcb.get_window_attributes_reply, x.connection, x.xcb.get_window_attributes(x.connection, root));
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

// Whether the running window manager answers _NET_REQUEST_FRAME_EXTENTS: it
// lists the request and its check window still exists and names itself.
bool answersFrameRequests(const X11& x, xcb_window_t root)
{
    const auto& atom = atoms(x);
    const auto check = readCardinals(x, root, atom[SupportingWmCheck], XCB_ATOM_WINDOW);
    if (check.size() != 1 || readCardinals(x, check[0], atom[SupportingWmCheck], XCB_ATOM_WINDOW) != check)
        return false;
    const auto supported = readCardinals(x, root, atom[Supported], XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atom[RequestFrameExtents]) != supported.end();
}

// The frame the window manager last drew around one of our windows, in
// native pixels: the best guess for the next window before its own frame is
// known. The game's windows all get the same title bar and border.
std::optional<QMargins>& lastFrame()
{
    static std::optional<QMargins> frame;
    return frame;
}

// Where the window and its frame are on the screen now, in native pixels;
// no frame while the window manager has not taken the window yet.
struct Framed {
    QRect client;
    std::optional<QRect> frame;
    bool published = false;  // the frame comes from _NET_FRAME_EXTENTS
};

std::optional<Framed> framedNow(const X11& x, xcb_window_t window, xcb_window_t root)
{
    const auto geometryAsked = x.xcb.get_geometry(x.connection, window);
    const auto placeAsked = x.xcb.translate_coordinates(x.connection, window, root, 0, 0);
    const auto extents = readCardinals(x, window, atoms(x)[FrameExtents], XCB_ATOM_CARDINAL);
    const auto geometry = reply<xcb_get_geometry_reply_t>(x.xcb.get_geometry_reply, x.connection, geometryAsked);
    const auto place =
        reply<xcb_translate_coordinates_reply_t>(x.xcb.translate_coordinates_reply, x.connection, placeAsked);
    if (!geometry || !place)
        return std::nullopt;
    Framed now{QRect(place->dst_x, place->dst_y, geometry->width, geometry->height), std::nullopt};
    if (extents.size() == 4) {  // left, right, top, bottom
        now.frame = now.client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
        now.published = true;
        return now;
    }
    // No extents published (twm): the frame is the window right under the
    // root that holds ours.
    xcb_window_t top = window;
    for (;;) {
        const auto tree = reply<xcb_query_tree_reply_t>(x.xcb.query_tree_reply, x.connection,
                                                        x.xcb.query_tree(x.connection, top));
        if (!tree)
            return std::nullopt;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    if (top == window)
        return now;
    const auto frame = reply<xcb_get_geometry_reply_t>(x.xcb.get_geometry_reply, x.connection,
                                                       x.xcb.get_geometry(x.connection, top));
    if (!frame)
        return std::nullopt;
    const int border = frame->border_width;
    now.frame = QRect(frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border);
    return now;
}

QPoint centredIn(const QRect& area, const QSize& size)
{
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

// Sent to the window's root, where the window manager listens.
void askFrame(const X11& x, xcb_window_t window)
{
    const xcb_window_t root = rootOf(x, window);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms(x)[RequestFrameExtents];
    x.xcb.send_event(x.connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     reinterpret_cast<const char*>(&request));
    x.xcb.flush(x.connection);
}

// A window never shown, whose frame was asked for at the start (see
// askForFrameEarly); null once the first window is placed.
QWindow*& probe()
{
    static QWindow* window = nullptr;
    return window;
}

// An X event watch for as long as it lives: each event from the X server
// passes by handle() before Qt's own handling, which it never stops.
class XEventWatch : public QAbstractNativeEventFilter {
public:
    XEventWatch() { QAbstractEventDispatcher::instance()->installNativeEventFilter(this); }
    XEventWatch(const XEventWatch&) = delete;
    XEventWatch& operator=(const XEventWatch&) = delete;
    ~XEventWatch() override
    {
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) final
    {
        if (type == "xcb_generic_event_t")
            handle(static_cast<const xcb_generic_event_t*>(message));
        return false;
    }

protected:
    virtual void handle(const xcb_generic_event_t* event) = 0;
};

// Moves a window into the middle once the window manager has framed it, where
// it could not be placed so before: the frame was not known before the map
// (fluxbox, twm, i3), or the window manager placed the frame by rules of its
// own (i3 takes the client's place as the frame's).
// The window is the player's once it is framed: a move or resize by anyone
// else (the player's drag, another client, a placement rule or tiling layout
// of the window manager's) ends the watch for good, and the window stays
// where it was put. The game cannot see who asked for a move (the window
// manager intercepts the request and tells the window only where it ended
// up), but it knows where it asked the window to be: after the first framing,
// a window the game may still correct sits with its client, or its frame,
// at the place the game last asked for (a window manager honours the static
// gravity, or takes the place as the frame's) and at the size the game gave
// it. Only a change of the frame around it (fluxbox draws a dialog's frame in
// steps) is still corrected. Watches at most the first two seconds after the
// map in any case.
// The timers below hand Qt slot objects, which Qt owns and deletes once they
// have run; the leak checker cannot see into Qt's library.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
class FrameCentring : public QObject, public XEventWatch {
public:
    // ASKED is where the game placed the client, in native pixels.
    FrameCentring(QWidget* window, const X11& x, xcb_window_t root, bool publishesExtents, QRect asked)
        : QObject(window), window_(window), x_(x), id_(xcb_window_t(window->winId())), root_(root),
          publishesExtents_(publishesExtents), asked_(asked), before_(asked.topLeft())
    {
    }

private:
    void handle(const xcb_generic_event_t* event) override
    {
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
            // The watch counts from the map, not from the placing: on a busy
            // machine the window manager may frame the window seconds later.
            if (window == id_ && !watching_) {
                watching_ = true;
                QTimer::singleShot(kWatchMs, this, [this] { deleteLater(); });
            }
            break;
        case XCB_REPARENT_NOTIFY:
            window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->atom == atoms(x_)[FrameExtents])
                window = property->window;
            break;
        }
        default:
            break;
        }
        if (window == id_ && moving_ && (event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY)
            moving_ = false;
        if (window == id_ && !moving_ && !pending_) {
            // One look once the events of this batch are handled.
            pending_ = true;
            QTimer::singleShot(0, this, [this] { look(); });
        }
    }

    static constexpr int kWatchMs = 2000;
    static constexpr int kMostMoves = 3;
    // The most, in native pixels, that a window manager's own framing has
    // been seen to shift a client (fluxbox, by its border).
    static constexpr int kFramingNudge = 2;

    void look()
    {
        pending_ = false;
        if (!window_ || !window_->isVisible())
            return;
        if (window_->windowState() != Qt::WindowNoState) {
            deleteLater();  // maximised or full screen by someone's wish
            return;
        }
        const auto now = framedNow(x_, id_, root_);
        if (!now || !now->frame)
            return;  // not framed yet
        // A window manager that publishes the frame does so once it has
        // taken the window in hand. Before that, the window may already sit
        // in its new frame without the window manager intercepting its moves
        // (fluxbox): a move then shifts it inside the frame, not the frame.
        if (publishesExtents_ && !now->published)
            return;
        const QRect frame = *now->frame;
        const QPoint client = now->client.topLeft();
        const bool ourSize = now->client.size() == asked_.size();
        // A window manager may reshape its frame after the map (fluxbox: a
        // title bar a few pixels shorter, the frame shifted by its border),
        // moving the client a pixel or two with it: that is still its
        // framing, not a move by someone else, whose moves leave the frame's
        // size alone and go further than a border's width.
        const bool reframed = framed_ && frame.size() != frameSize_;
        frameSize_ = frame.size();
        const QPoint shift = client - asked_.topLeft();
        const bool nudged = std::abs(shift.x()) <= kFramingNudge && std::abs(shift.y()) <= kFramingNudge;
        // The client still where it was before the game's last move, and the
        // frame not where the game asked either (a window manager that takes
        // the client's place for the frame's, i3, has put it there): the
        // reshaping came before the window manager got to that move, and the
        // look at the new frame came first. The move is on its way; the next
        // look counts.
        if (framed_ && ourSize && client == before_ && client != asked_.topLeft()
            && frame.topLeft() != asked_.topLeft())
            return;
        const bool asGameLeftIt
            = ourSize && (reframed || nudged || frame.topLeft() == asked_.topLeft());
        if (framed_ && !asGameLeftIt) {
            deleteLater();  // moved or resized by someone else: it stays there
            return;
        }
        framed_ = true;
        lastFrame() = QMargins(now->client.left() - frame.left(), now->client.top() - frame.top(),
                               frame.right() - now->client.right(), frame.bottom() - now->client.bottom());
        const qreal ratio = window_->devicePixelRatioF();
        const QRect area = window_->screen()->availableGeometry();
        const QPoint wanted = centredIn(area, (QSizeF(frame.size()) / ratio).toSize());
        const QPoint offBy = wanted - QPointF(QPointF(frame.topLeft()) / ratio).toPoint();
        // In place. The watch goes on: some window managers frame a window
        // in steps (fluxbox redraws a dialog's frame after the map).
        if (offBy.isNull())
            return;
        if (++moves_ > kMostMoves) {
            deleteLater();
            return;
        }
        // Asked as the client's place; a window manager that honours the
        // static gravity moves the frame with it, and one that takes it as
        // the frame's place is set right by the next look.
        // Asked of the X server itself, not through Qt: Qt skips a move to
        // where its own record says the window is, and that record can be a
        // step behind. Under fluxbox it was seen still at the place from
        // before the game's last move, so the move back there, once fluxbox
        // had drawn the frame's bottom edge thinner, was never sent.
        moving_ = true;
        before_ = client;
        asked_.moveTopLeft(client + offBy * ratio);
        const std::array<uint32_t, 2> place{uint32_t(asked_.x()), uint32_t(asked_.y())};
        x_.xcb.configure_window(x_.connection, id_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
        x_.xcb.flush(x_.connection);
    }

    QPointer<QWidget> window_;
    X11 x_;
    xcb_window_t id_;
    xcb_window_t root_;
    bool publishesExtents_;
    // Where the game last asked the client to be, in native pixels.
    QRect asked_;
    // Where the client was when the game asked for that place.
    QPoint before_;
    // The frame's size at the last look.
    QSize frameSize_;
    bool pending_ = false;
    // A move was asked for: the window manager's answer comes as a
    // ConfigureNotify, and until then the frame is still where it was.
    bool moving_ = false;
    bool watching_ = false;
    // Seen framed once: from then on only the game's own place is corrected.
    bool framed_ = false;
    int moves_ = 0;
};
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

// A window manager killed outright leaves its _NET_SUPPORTED list on the
// root. Qt reads it, and from then on asks that gone window manager to
// activate each window (_NET_ACTIVE_WINDOW) instead of giving it the
// keyboard itself: once a box closes, or a click lands on the board, no
// window of the game is active and no key does anything. So the stale list
// is taken off the root whenever no window manager holds it: at the start,
// and when the check window of the one running now goes away. Qt reads the
// root's list again on the change, and a window manager started later
// writes its own. A window manager that dies takes the keyboard focus with
// its frames (it falls back to the pointer's window), so the game's active
// window takes it back, as the window manager had given it.
class WindowManagerWatch : public XEventWatch {
public:
    WindowManagerWatch(const X11& x, xcb_window_t root) : x_(x), root_(root)
    {
        // Qt may have taken the focus away already when the window manager's
        // end reaches the game: the window that had it last gets it back.
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [this](QWindow* now) {
            if (now)
                hadFocus_ = now;
        });
        follow();
    }

private:
    void handle(const xcb_generic_event_t* event) override
    {
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY:
            if (check_ != XCB_WINDOW_NONE
                && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == check_) {
                check_ = XCB_WINDOW_NONE;
                follow();
            }
            break;
        case XCB_PROPERTY_NOTIFY: {
            // A window manager started later names its check window.
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (property->window == root_ && property->atom == atoms(x_)[SupportingWmCheck])
                follow();
            break;
        }
        default:
            break;
        }
    }

    // Watches the check window that the root names, or clears the list the
    // root still holds if no window manager runs. Under a grab of the server,
    // so that a window manager starting meanwhile cannot lose its own list.
    void follow()
    {
        const auto& atom = atoms(x_);
        x_.xcb.grab_server(x_.connection);
        const auto check = readCardinals(x_, root_, atom[SupportingWmCheck], XCB_ATOM_WINDOW);
        const bool checkExists =
            check.size() == 1 && readCardinals(x_, check[0], atom[SupportingWmCheck], XCB_ATOM_WINDOW) == check;
        if (checkExists) {
            check_ = check[0];
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            x_.xcb.change_window_attributes(x_.connection, check_, XCB_CW_EVENT_MASK, &mask);
        } else if (!windowManagerRuns(x_, root_)) {
            if (!check.empty())
                x_.xcb.delete_property(x_.connection, root_, atom[SupportingWmCheck]);
            if (!readCardinals(x_, root_, atom[Supported], XCB_ATOM_ATOM).empty())
                x_.xcb.delete_property(x_.connection, root_, atom[Supported]);
            if (hadFocus_ && hadFocus_->isVisible() && hadFocus_->handle())
                x_.xcb.set_input_focus(x_.connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(hadFocus_->winId()),
                                       XCB_CURRENT_TIME);
        }
        x_.xcb.ungrab_server(x_.connection);
        x_.xcb.flush(x_.connection);
    }

    X11 x_;
    xcb_window_t root_;
    xcb_window_t check_ = XCB_WINDOW_NONE;
    QPointer<QWindow> hadFocus_;
};

// Tells whether the window manager holds a window full screen, from its
// _NET_WM_STATE each time that changes, deletion included.
class FullScreenWatch final : public QObject, public XEventWatch {
public:
    FullScreenWatch(QWidget* window, const X11& x, std::function<void(bool)> changed)
        : QObject(window), window_(window), x_(x), changed_(std::move(changed))
    {
    }

private:
    void handle(const xcb_generic_event_t* event) override
    {
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const auto& atom = atoms(x_);
        if (property->atom != atom[WmState] || window_->internalWinId() == 0
            || property->window != xcb_window_t(window_->internalWinId()))
            return;
        const auto states = property->state == XCB_PROPERTY_DELETE
                                ? std::vector<uint32_t>{}
                                : readCardinals(x_, property->window, atom[WmState], XCB_ATOM_ATOM);
        changed_(std::ranges::find(states, atom[WmStateFullScreen]) != states.end());
    }

    QWidget* window_;
    X11 x_;
    std::function<void(bool)> changed_;
};

}  // namespace

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const auto x = x11();
    QMargins native;
    xcb_window_t root = XCB_WINDOW_NONE;
    bool managed = false;
    bool publishesExtents = false;
    if (x) {
        const auto id = xcb_window_t(window->winId());
        root = rootOf(*x, id);
        static const WindowManagerWatch watch(*x, root);
        managed = root != XCB_WINDOW_NONE && windowManagerRuns(*x, root);
        publishesExtents = managed && answersFrameRequests(*x, root);
        if (publishesExtents) {
            // Asked for, but not waited for: a window manager may answer late
            // or only once the window is mapped (fluxbox), and the window is
            // moved into place then if the guess below was wrong.
            askFrame(*x, id);
        }
    }
    window->adjustSize();
    // Centred on the work area, the screen less the task bars and docks:
    // a window centred on the whole screen would sit partly under a bottom
    // panel and look low.
    const QRect area = screen->availableGeometry();
    const QSize size = window->size();
    if (managed) {
        // By now a quick window manager has answered; otherwise the frame of
        // the window before is the best guess.
        const auto extents = readCardinals(*x, xcb_window_t(window->winId()), atoms(*x)[FrameExtents],
                                           XCB_ATOM_CARDINAL);
        const auto early = probe() ? readCardinals(*x, xcb_window_t(probe()->winId()), atoms(*x)[FrameExtents],
                                                   XCB_ATOM_CARDINAL)
                                   : std::vector<uint32_t>();
        if (extents.size() == 4)
            native = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
        else if (lastFrame())
            native = *lastFrame();
        else if (early.size() == 4)
            native = QMargins(int(early[0]), int(early[2]), int(early[1]), int(early[3]));
    }
    delete std::exchange(probe(), nullptr);
    // The window manager's figures are in device pixels, Qt's in logical ones.
    const qreal ratio = screen->devicePixelRatio();
    const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
    const QMargins frame(logical(native.left()), logical(native.top()), logical(native.right()),
                         logical(native.bottom()));
    // A client-area geometry: Qt then asks the window manager to keep the
    // client where it is put and to draw the frame around it, so the framed
    // window comes up centred at once where the frame is known.
    const QRect placed(centredIn(area, size.grownBy(frame)) + QPoint(frame.left(), frame.top()), size);
    window->setGeometry(placed);
    if (managed)
        new FrameCentring(window, *x, root, publishesExtents,
                          QRect(placed.topLeft() * ratio, placed.size() * ratio));
}

void askForFrameEarly()
{
    const auto x = x11();
    if (!x || probe())
        return;
    // Framed as the game's windows are: a fixed size, a title bar, and no
    // maximise (a frame for a window that can be resized may have more).
    auto* window = new QWindow;
    window->setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowCloseButtonHint);
    window->setMinimumSize(QSize(64, 64));
    window->setMaximumSize(QSize(64, 64));
    window->resize(64, 64);
    window->create();
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(*x, id);
    if (root == XCB_WINDOW_NONE || !windowManagerRuns(*x, root) || !answersFrameRequests(*x, root)) {
        delete window;
        return;
    }
    askFrame(*x, id);
    probe() = window;
}

void followX11FullScreen(QWidget* window, std::function<void(bool)> changed)
{
    if (const auto x = x11())
        new FullScreenWatch(window, *x, std::move(changed));
}

}  // namespace windowsystem
