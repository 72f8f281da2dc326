#include "windowsystem/NoMinimise.h"

#include "windowsystem/Platform.h"

#include <QEvent>
#include <QMetaObject>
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
