#include "toolkit/ScreenFlush.h"

#include <QWidget>

namespace toolkit {

void paintAndFlushNow(QWidget* widget)
{
    widget->repaint();
}

}  // namespace toolkit
