#pragma once

#include "game/Holder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <utility>
#include <vector>

class QWidget;
class frmGorvat_Card;

namespace windows {

// What a player who cannot see the board hears after each command: the card
// a click turned, what came of the turn, each counter that changed, a new
// deal and the end of a game, told as one sentence.
//
// Screen readers speak changes of what they take for the focus, and the board
// has no keyboard focus to give. The news is told by an element of the board
// without size, which takes the accessibility focus (never the keyboard's)
// and is read. A screen reader says nothing when the focus moves to where it
// already is, and it cannot read a new name of the focused element from the
// change itself (Qt 6.4 sends the change without the text); so there are two
// such elements, and each news goes to the one that did not tell the last.
//
// The news waits a moment after the command: a screen reader that is still
// handling the click or key that gave the command takes any change of focus
// meanwhile for that input's own and says nothing. The second card of a
// mismatch is told with the mismatch, after the pause: during the pause the
// window answers no one, and after it the card is face down again.
class BoardNews final : public QObject {
    Q_OBJECT
public:
    explicit BoardNews(frmGorvat_Card& board);

    // The element that told the last news, or tells it next.
    QWidget* element() const { return elements_[told_ ? 1 - next_ : next_]; }
    // The last news told, or waiting to be told.
    const QString& lastNews() const { return news_; }

    // How long the news waits after its command (milliseconds).
    static constexpr int kDelay = 250;

signals:
    // The news has been given to `element`, which now holds the accessibility focus.
    void told(QObject* element);

private:
    void commandStarting();
    void commandFinished();
    void spotShown(int index);
    QString compose() const;
    void tell();

    frmGorvat_Card& board_;
    std::array<QWidget*, 2> elements_{};
    int next_ = 0;
    QTimer delay_;
    QString news_;
    bool told_ = true;
    // The news of the command before, not told when this one started.
    QString carried_;
    // What each spot and counter showed when the command started.
    std::array<game::Holder, 25> before_{};
    QStringList countersBefore_;
    // Each spot given a picture during the command, in order.
    std::vector<std::pair<int, game::Holder>> shown_;
};

}  // namespace windows
