#include "windowsystem/CentredLayout.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace windowsystem {

namespace {

class LayoutCentrer final : public QObject {
public:
    explicit LayoutCentrer(QWidget* window) : QObject(window), window_(window)
    {
        if (QLayout* layout = window->layout()) {
            // The layout would otherwise fix the window at its own size plus
            // the margins that centre it, which only grow.
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
            holdDesignedSize();
        }
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && window_->layout())
            holdDesignedSize();
        else if (event->type() == QEvent::Resize)
            centre();
        return false;
    }

private:
    QSize designedSize() const
    {
        if (QLayout* layout = window_->layout()) {
            const QMargins margins = window_->contentsMargins();
            return layout->totalSizeHint().shrunkBy(margins);
        }
        return window_->minimumSize();
    }

    // A main window's size follows its menu bar's height. In full screen
    // the window asks for no largest size (see NormalState.h).
    void holdDesignedSize()
    {
        const QSize designed = designedSize();
        if (window_->windowState() & Qt::WindowFullScreen) {
            if (window_->minimumSize() != designed)
                window_->setMinimumSize(designed);
        } else if (window_->minimumSize() != designed || window_->maximumSize() != designed) {
            window_->setFixedSize(designed);
        }
    }

    void centre()
    {
        const QSize designed = window_->minimumSize();
        const QSize spare = (window_->size() - designed).expandedTo(QSize(0, 0));
        const QPoint offset(spare.width() / 2, spare.height() / 2);
        if (window_->layout()) {
            // The main window's layout places the menu bar and the client area
            // in the contents rectangle.
            window_->setContentsMargins(offset.x(), offset.y(), spare.width() - offset.x(),
                                        spare.height() - offset.y());
        } else if (offset != offset_) {
            const QPoint by = offset - offset_;
            for (QObject* child : window_->children()) {
                auto* element = qobject_cast<QWidget*>(child);
                if (element && !element->isWindow())
                    element->move(element->pos() + by);
            }
        }
        offset_ = offset;
    }

    QWidget* window_;
    QPoint offset_;
};

}  // namespace

void keepLayoutCentred(QWidget* window)
{
    new LayoutCentrer(window);
}

}  // namespace windowsystem
