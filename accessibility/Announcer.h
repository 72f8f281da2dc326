#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>

#include <array>

class QWidget;

namespace accessibility {

// Tells screen readers a sentence that nothing on the window would otherwise
// make them say (a turn's outcome, a new page), without taking the keyboard
// focus.
//
// From Qt 6.8 on, the sentence is an announcement of the window's, which the
// screen reader speaks as it comes.
//
// Before, screen readers spoke only changes of what they took for the focus.
// The sentence is then the name of an element without size that takes the
// accessibility focus (never the keyboard's). A screen reader says nothing
// when the focus moves to where it already is, and cannot read a new name of
// the focused element from the change itself (Qt 6.4 sends the change without
// the text); so there are two such elements, and each sentence goes to the
// one that did not tell the last. A plain widget reaches screen readers as a
// filler, whose name they read alone, without a kind; they would pass over a
// label's.
//
// The sentence waits a moment: a screen reader that is still handling the
// click or key that led to it takes any change of focus meanwhile for that
// input's own and says nothing.
class Announcer final : public QObject {
    Q_OBJECT
public:
    // How long a sentence waits before it is told (milliseconds).
    static constexpr int kDelay = 250;

    // True when sentences go out as announcements rather than as focus.
    static constexpr bool kAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

    // Told on `parent`'s behalf (before Qt 6.8: the two elements are its
    // children, at its top-left corner).
    explicit Announcer(QWidget* parent);

    // Tells `sentence` after the delay, after any sentence still waiting.
    void announce(const QString& sentence);
    // The sentence still waiting, which is then not told ("" when none).
    QString takeWaiting();
    // Clears what the elements say (the last sentence is old news).
    void clear();

    bool waiting() const { return delay_.isActive(); }

signals:
    // `sentence` has gone out to assistive technology.
    void told(const QString& sentence);

private:
    void tell();

    QWidget* parent_;
    std::array<QWidget*, 2> elements_{};
    int next_ = 0;
    QTimer delay_;
    QString waiting_;
};

}  // namespace accessibility
