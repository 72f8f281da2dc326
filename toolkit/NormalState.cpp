#include "toolkit/NormalState.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

// Full screen is left alone: a kiosk compositor puts every window in it, and
// a window smaller than the screen is then shown in the middle, as designed.
// A maximised window, though, must have the size the compositor gives it.
constexpr Qt::WindowStates kGrown = Qt::WindowMaximized;
// A compositor that maximises the window again this soon after it was put
// back insists; it keeps its way rather than the two taking turns forever.
constexpr int kInsistMs = 1000;

class NormalStateKeeper final : public QObject {
public:
    explicit NormalStateKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    // The queued calls below hand Qt a slot object, which Qt owns and deletes
    // once the call has run; the leak checker cannot see into Qt's library.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && watched == window_ && window_->windowHandle())
            window_->windowHandle()->installEventFilter(this);
        if (event->type() != QEvent::WindowStateChange)
            return false;
        if (watched == window_) {
            if (window_->windowState() & kGrown) {
                // Later, not from inside the change: the window system is
                // still applying the state when this event arrives.
                QMetaObject::invokeMethod(this, &NormalStateKeeper::restore, Qt::QueuedConnection);
            }
        } else if (repaintTitleBar_ && event->spontaneous() && !(window_->windowHandle()->windowStates() & kGrown)) {
            // The window system has confirmed the normal state.
            repaintTitleBar_ = false;
            QMetaObject::invokeMethod(this, &NormalStateKeeper::repaintTitleBar, Qt::QueuedConnection);
        }
        return false;
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    void restore()
    {
        if (!(window_->windowState() & kGrown))
            return;
        if (restored_.isValid() && restored_.elapsed() < kInsistMs)
            return;
        restored_.start();
        repaintTitleBar_ = true;
        window_->setWindowState(window_->windowState() & ~kGrown);
    }

    // Qt's own title bar on Wayland draws its maximise button as it was at its
    // last paint, maybe in the maximised state, and a change of state alone
    // does not paint it again; a change of icon (to the same icon) does, with
    // the window's next repaint. Not before the compositor has confirmed the
    // normal state: a Wayland window must not show itself at a size other
    // than the one of a maximised state it has acknowledged.
    void repaintTitleBar()
    {
        if (QWindow* handle = window_->windowHandle())
            handle->setIcon(handle->icon());
        window_->update();
    }

    QWidget* window_;
    bool repaintTitleBar_ = false;
    QElapsedTimer restored_;
};

}  // namespace

void keepNormalState(QWidget* window)
{
    new NormalStateKeeper(window);
}

}  // namespace toolkit
