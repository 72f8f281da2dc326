#include "accessibility/Announcer.h"

#include <QAccessible>
#include <QWidget>

namespace accessibility {

Announcer::Announcer(QWidget* parent) : QObject(parent), parent_(parent)
{
    if constexpr (!kAnnounces) {
        for (auto& slot : elements_) {
            auto* element = new QWidget(parent);
            // Nothing to see or to point at, and no part of the window's
            // design: it is there to be read. (Left without a name, as the
            // design's elements all have one.)
            element->setGeometry(0, 0, 0, 0);
            element->setFocusPolicy(Qt::NoFocus);
            element->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Hidden, too: flat review and mouse review pass it by, so that
            // old news (the faces of cards since turned back) is not read
            // again.
            element->hide();
            slot = element;
        }
    }
    delay_.setSingleShot(true);
    delay_.setInterval(kDelay);
    connect(&delay_, &QTimer::timeout, this, &Announcer::tell);
}

void Announcer::announce(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    waiting_ = waiting_.isEmpty() ? sentence : waiting_ + QLatin1Char(' ') + sentence;
    delay_.start();
}

QString Announcer::takeWaiting()
{
    delay_.stop();
    return std::exchange(waiting_, QString());
}

void Announcer::clear()
{
    for (QWidget* element : elements_)
        if (element)
            element->setAccessibleName(QString());
}

void Announcer::tell()
{
    if (waiting_.isEmpty())
        return;
    const QString sentence = std::exchange(waiting_, QString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(parent_, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    QWidget* element = elements_[next_];
    next_ = 1 - next_;
    element->setAccessibleName(sentence);
    QAccessibleEvent focus(element, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
#endif
    emit told(sentence);
}

}  // namespace accessibility
