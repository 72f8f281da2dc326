#include "toolkit/NormalState.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace toolkit {

namespace {

constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & kGrown) {
                // Later, not from inside the change: the window system is
                // still applying the state when this event arrives.
                QMetaObject::invokeMethod(
                    window, [window] { window->setWindowState(window->windowState() & ~kGrown); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

}  // namespace

void keepNormalState(QWidget* window)
{
    window->installEventFilter(new NormalStateKeeper(window));
}

}  // namespace toolkit
