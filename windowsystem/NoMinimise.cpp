#include "windowsystem/NoMinimise.h"

#include "windowsystem/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace windowsystem {

namespace {

class MinimiseUndoer final : public QObject {
public:
    explicit MinimiseUndoer(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        watchHandle();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MinimiseUndoer::keepKeyboard);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
            watchHandle();
        return false;
    }

private:
    // Qt owns the queued call's slot object and deletes it once the call has
    // run; the leak checker cannot see into Qt's library.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    void watchHandle()
    {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == watched_)
            return;
        watched_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            // Qt's title bar asks from inside its own mouse handling; the
            // surface it draws on must outlive that.
            if (state == Qt::WindowMinimized && onWayland())
                QMetaObject::invokeMethod(this, &MinimiseUndoer::bringBack, Qt::QueuedConnection);
        });
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

    // A click on a window that this box blocks gives that window the
    // keyboard under window managers and compositors that do not hand it on
    // to the box (KWin, sway, Weston): its keys then do nothing, and the box's
    // own keys reach nobody. The box takes the keyboard back, as an X window
    // manager such as openbox gives it to the modal window at once.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    void keepKeyboard(QWindow* now)
    {
        if (!now || !window_->isVisible() || QApplication::activeModalWidget() != window_)
            return;
        QWindow* box = window_->windowHandle();
        if (!box || now == box || !now->isTopLevel())
            return;
        // Later, not from inside Qt's own focus change.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!blocking())
                    return;
                window_->activateWindow();
                // A Wayland compositor may ignore the request (sway, nested
                // mutter) or offer none (Weston 10); every one of them gives
                // the keyboard to a window mapped anew.
                if (onWayland())
                    QTimer::singleShot(kActivationMs, this, [this] {
                        if (blocking() && QGuiApplication::focusWindow() != window_->windowHandle())
                            bringBack();
                    });
            },
            Qt::QueuedConnection);
    }

    bool blocking() const { return window_->isVisible() && QApplication::activeModalWidget() == window_; }

    // Time for a compositor to act on an activation request.
    static constexpr int kActivationMs = 200;
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

    static bool onWayland() { return platform() == Platform::Wayland; }

    // xdg-shell has a request to minimise and none to undo it; a window
    // mapped anew is not minimised. Only the platform window is remade: the
    // widget stays shown, so a modal box's event loop keeps running.
    void bringBack()
    {
        QWindow* handle = window_->windowHandle();
        QPlatformWindow* platform = handle ? handle->handle() : nullptr;
        if (!platform || !window_->isVisible())
            return;
        platform->setVisible(false);
        platform->setVisible(true);
        // The new surface starts empty: the whole window is drawn for it.
        window_->update();
    }

    QWidget* window_;
    QWindow* watched_ = nullptr;
};

}  // namespace

void keepUnminimised(QWidget* window)
{
    new MinimiseUndoer(window);
}

}  // namespace windowsystem
