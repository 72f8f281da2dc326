#include "windowsystem/NormalState.h"

#include "windowsystem/Platform.h"
#include "windowsystem/Wayland.h"
#include "windowsystem/X11State.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>
#include <vector>

namespace windowsystem {

namespace {

// Full screen is left alone: a kiosk compositor puts every window in it, and
// the designed layout is then shown in the middle of the screen.
constexpr Qt::WindowStates kGrown = Qt::WindowMaximized;
// A window manager that maximises the window again at once each time it was
// put back insists; after this many times within kInsistMs it keeps its way,
// rather than the two taking turns forever. A player asking twice does not.
constexpr int kInsistCount = 3;
constexpr int kInsistMs = 2000;
// Qt 6.7 and later take the size a Wayland compositor configures as it
// comes, beyond the window's own size limits; before, Qt held the window to
// them (see unboundOnWayland).
constexpr bool kQtTakesConfiguredSize = QT_VERSION >= QT_VERSION_CHECK(6, 7, 0);
constexpr QSize kUnbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

bool onWayland()
{
    return platform() == Platform::Wayland;
}

class NormalStateKeeper final : public QObject {
public:
    explicit NormalStateKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        // Qt's idea of the state is brought in line with the window
        // manager's before the growing below is decided on it. Later, not
        // from inside the X event: Qt reads the same change after this.
        // (Qt owns the queued call's slot object, as below.)
        // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
        followX11FullScreen(window, [this](bool fullScreen) {
            QMetaObject::invokeMethod(this, [this, fullScreen] { followX11State(fullScreen); }, Qt::QueuedConnection);
        });
        // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    }

protected:
    // The queued calls below hand Qt a slot object, which Qt owns and deletes
    // once the call has run; the leak checker cannot see into Qt's library.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && watched == window_ && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        if (event->type() == QEvent::Show && watched == window_ && onWayland() && window_->windowHandle()
            && !kQtTakesConfiguredSize) {
            // Before the window's first configure, which Qt would hold to
            // this size too.
            window_->windowHandle()->setMaximumSize(kUnbounded);
        }
        if (event->type() == QEvent::Expose && watched != window_ && !unbound_ && onWayland())
            unboundOnWayland();
        if (event->type() == QEvent::Expose && watched != window_ && unbound_)
            catchUpWithSize();
        if (event->type() == QEvent::WindowStateChange && watched == window_ && unbound_)
            followFullScreen();
        if (event->type() == QEvent::WindowStateChange && watched == window_ && !onWayland())
            growForFullScreen();
        if (event->type() == QEvent::Resize && watched == window_ && leftFullScreen_ > 0 && !imposed()) {
            --leftFullScreen_;
            QMetaObject::invokeMethod(this, &NormalStateKeeper::keepDesignedSize, Qt::QueuedConnection);
        }
        // Before the first picture too: Qt 6.8 learns only from the first
        // configure that the compositor leaves the title bar to it (KWin
        // 6.3), and then fits its frame into the size it had announced,
        // squeezing the window below its designed size.
        if (event->type() == QEvent::Resize && watched == window_ && (unbound_ || onWayland()) && !imposed())
            QMetaObject::invokeMethod(this, &NormalStateKeeper::keepDesignedSize, Qt::QueuedConnection);
        if (event->type() == QEvent::WindowStateChange && watched == window_ && (window_->windowState() & kGrown)) {
            // Later, not from inside the change: the window system is still
            // applying the state when this event arrives.
            QMetaObject::invokeMethod(this, &NormalStateKeeper::restore, Qt::QueuedConnection);
        }
        return false;
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    // A Wayland compositor may maximise even a window whose smallest and
    // largest sizes agree, and the window must then take the size it is
    // given. Qt 6.4 instead holds the window to its largest size and shows
    // the designed size in the maximised state, which breaks the protocol:
    // the compositor ends the connection. So before Qt 6.7 Qt is told no
    // largest size, and the compositor is told the designed one directly,
    // which keeps the window out of tiling and without a maximise button
    // where the compositor honours it. From Qt 6.7 on, Qt's own largest size
    // stays, which Qt tells the compositor itself, and its own title bar
    // then offers no maximise either.
    void unboundOnWayland()
    {
        QWindow* handle = window_->windowHandle();
        designed_ = window_->minimumSize().grownBy(handle->frameMargins());
        unbound_ = true;
        if (!kQtTakesConfiguredSize)
            handle->setMaximumSize(kUnbounded);
        if (window_->windowState() & Qt::WindowFullScreen) {
            fullScreen_ = true;
            if (kQtTakesConfiguredSize)
                handle->setMaximumSize(kUnbounded);
        } else if (!kQtTakesConfiguredSize) {
            sendMaximumSize(handle, designed_);
        }
    }

    // In full screen a compositor may hold the window to the largest size it
    // was told and show it in a corner on black; the full screen is the
    // window's, with the layout in its middle. Told no largest size, the
    // compositor configures the screen's size.
    void followFullScreen()
    {
        const bool fullScreen = window_->windowState() & Qt::WindowFullScreen;
        if (fullScreen == fullScreen_)
            return;
        fullScreen_ = fullScreen;
        if (kQtTakesConfiguredSize)
            window_->windowHandle()->setMaximumSize(fullScreen ? kUnbounded : window_->maximumSize());
        else
            sendMaximumSize(window_->windowHandle(), fullScreen ? QSize(0, 0) : designed_);
        window_->update();
    }

    // An X window manager that grants full screen may still hold a window
    // to the largest size it asks for (openbox keeps a fixed-size window's
    // size, in a corner of a black screen). While full screen the window
    // asks for no largest size, so it takes the screen and shows its layout
    // in the middle; after, it asks for its designed size again. (Qt owns the
    // queued call's slot object, as above.)
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    void growForFullScreen()
    {
        const bool fullScreen = window_->windowState() & Qt::WindowFullScreen;
        if (fullScreen == grownForFullScreen_)
            return;
        grownForFullScreen_ = fullScreen;
        window_->setMaximumSize(fullScreen ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : window_->minimumSize());
        if (fullScreen)
            return;
        // The window manager's own way back may miss the designed size by a
        // border (fluxbox gives the client 3 pixels less): the window takes
        // that size again, now and at the window manager's next resize or two.
        leftFullScreen_ = 2;
        QMetaObject::invokeMethod(this, &NormalStateKeeper::keepDesignedSize, Qt::QueuedConnection);
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

    // A window manager that ends full screen by deleting _NET_WM_STATE
    // (fluxbox) leaves Qt believing the window is still full screen, and Qt
    // then reports no change when the window manager grants it again: the
    // window would stay held to its designed size in a corner of the screen.
    // So the window manager's word is passed on to Qt whenever the two
    // differ; Qt's request that follows asks for what already holds.
    void followX11State(bool fullScreen)
    {
        if (fullScreen != bool(window_->windowState() & Qt::WindowFullScreen))
            window_->setWindowState(window_->windowState() ^ Qt::WindowFullScreen);
    }

    // When the compositor's first configure already gives a size (a kiosk
    // shell, a window rule for full screen), Qt shows the window before it
    // tells the window that size: the first picture would be drawn at the
    // designed size, under an opaque region as large as the new size. The
    // size change, already waiting, is taken first, so the first picture has
    // the size the configure asked for. Input stays queued.
    void catchUpWithSize()
    {
        QWindow* handle = window_->windowHandle();
        const QPlatformWindow* platform = handle ? handle->handle() : nullptr;
        if (platform && platform->geometry().size() != window_->size())
            QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Only a maximised or full-screen configure binds the window to its
    // size; in any other state the size is the compositor's suggestion (a
    // kiosk shell suggests the whole screen even for the how-to-play
    // window, and keeps it where it was first shown). Qt takes it, as the
    // window has no largest size of its own on Wayland, so the window goes
    // back to its designed size.
    bool imposed() const { return window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

    void keepDesignedSize()
    {
        if (!imposed() && window_->size() != window_->minimumSize())
            window_->resize(window_->minimumSize());
    }

    void restore()
    {
        if (!(window_->windowState() & kGrown))
            return;
        std::erase_if(restores_, [](const QElapsedTimer& when) { return when.elapsed() >= kInsistMs; });
        if (restores_.size() >= kInsistCount)
            return;
        restores_.emplace_back().start();
        if (onWayland()) {
            // A Wayland compositor takes back the maximised state only from a
            // window that has shown itself maximised, at the size given.
            window_->repaint();
        }
        window_->setWindowState(window_->windowState() & ~kGrown);
    }

    QWidget* window_;
    bool unbound_ = false;
    bool fullScreen_ = false;
    bool grownForFullScreen_ = false;
    int leftFullScreen_ = 0;
    QSize designed_;
    std::vector<QElapsedTimer> restores_;
};

}  // namespace

void keepNormalState(QWidget* window)
{
    new NormalStateKeeper(window);
}

}  // namespace windowsystem
