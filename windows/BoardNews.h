#pragma once

#include "game/Holder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <utility>
#include <vector>

class QMenuBar;
class frmGorvat_Card;
namespace accessibility {
class Announcer;
}

namespace windows {

// What a player who cannot see the board hears after each command: the card
// a click turned, what came of the turn, each counter that changed, a new
// deal and the end of a game, told as one sentence a moment after the
// command (accessibility::Announcer).
//
// The second card of a mismatch is told with the mismatch, after the pause:
// during the pause the window answers no one, and after it the card is face
// down again.
class BoardNews final : public QObject {
    Q_OBJECT
public:
    explicit BoardNews(frmGorvat_Card& board);

signals:
    // The news has gone out to assistive technology (accessibility::Announcer).
    void told(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commandStarting();
    void commandFinished();
    void spotShown(int index);
    QString compose() const;

    frmGorvat_Card& board_;
    accessibility::Announcer* announcer_;
    // The news of the command before, not yet told when this one started.
    QString carried_;
    // What each spot and counter showed when the command started.
    std::array<game::Holder, 25> before_{};
    QStringList countersBefore_;
    // Each spot given a picture during the command, in order.
    std::vector<std::pair<int, game::Holder>> shown_;
    // Gives the board window the focus back after the menus have closed.
    QTimer backToBoard_;
    // Kept from the start: asked during the window's destruction, the window
    // would make a new one.
    QMenuBar* menuBar_ = nullptr;
    bool inCommand_ = false;
};

}  // namespace windows
