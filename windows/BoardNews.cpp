#include "windows/BoardNews.h"

#include "accessibility/Announcer.h"
#include "accessibility/HolderWords.h"
#include "windows/BoardAccessibility.h"
#include "windows/BoardWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace windows {

namespace {

bool isFace(game::Holder holder)
{
    return static_cast<int>(holder) <= static_cast<int>(game::Holder::imgZorp);
}

QString place(int index)
{
    return QStringLiteral("row %1, column %2").arg(index / 5 + 1).arg(index % 5 + 1);
}

QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

}  // namespace

BoardNews::BoardNews(frmGorvat_Card& board)
    : QObject(&board), board_(board), announcer_(new accessibility::Announcer(board.centralWidget()))
{
    connect(announcer_, &accessibility::Announcer::told, this, &BoardNews::told);
    connect(&board, &frmGorvat_Card::commandStarting, this, &BoardNews::commandStarting);
    connect(&board, &frmGorvat_Card::commandFinished, this, &BoardNews::commandFinished);
    connect(&board, &frmGorvat_Card::spotChanged, this, &BoardNews::spotShown);

    // A menu closed without a command leaves screen readers on its item, and
    // nothing on the board takes the focus back: where-am-I would name a
    // closed menu. A moment after the menus are gone the board window takes
    // the accessibility focus, as a sighted player's eyes go back to the board.
    backToBoard_.setSingleShot(true);
    backToBoard_.setInterval(accessibility::Announcer::kDelay);
    connect(&backToBoard_, &QTimer::timeout, this, [this] {
        // The menu bar keeps the keyboard focus when it is left (the board has
        // no other taker); left, it has no active title.
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || menuBar_->activeAction()
            || !board_.isActiveWindow())
            return;
        QAccessibleEvent focus(&board_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
    menuBar_ = board.menuBar();
    menuBar_->installEventFilter(this);
    for (QMenu* menu : menuBar_->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, &backToBoard_, qOverload<>(&QTimer::start));
}

bool BoardNews::eventFilter(QObject* watched, QEvent* event)
{
    // Escape leaves the menu bar. (It keeps the keyboard focus afterwards, so
    // every later key reaches it too; those are commands, or nothing.)
    if (watched == menuBar_ && event->type() == QEvent::KeyRelease && !inCommand_
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        backToBoard_.start();
    return QObject::eventFilter(watched, event);
}

void BoardNews::commandStarting()
{
    // The command's own news or window takes the focus.
    backToBoard_.stop();
    inCommand_ = true;
    // News not yet told goes out with this command's own, in one sentence:
    // told now, it would be cut short by the screen reader's answer to the
    // input that gave this command.
    carried_ = announcer_->takeWaiting();
    // Old news says what was seen then; it leaves the board when play goes on.
    announcer_->clear();
    for (int i = 0; i < game::kVisibleSpots; ++i)
        before_[i] = board_.shownHolder(i);
    countersBefore_ = counterTexts(board_);
    shown_.clear();
}

void BoardNews::spotShown(int index)
{
    if (index >= 0 && index < game::kVisibleSpots)
        shown_.emplace_back(index, board_.shownHolder(index));
}

void BoardNews::commandFinished()
{
    inCommand_ = false;
    announcer_->announce(std::exchange(carried_, QString()));
    announcer_->announce(compose());
    shown_.clear();
}

QString BoardNews::compose() const
{
    auto count = [this](game::Holder holder) {
        return std::count_if(shown_.begin(), shown_.end(), [holder](const auto& s) { return s.second == holder; });
    };
    QStringList parts;
    if (count(game::Holder::imgFacedown) >= game::kVisibleSpots) {
        parts << QStringLiteral("New game: every card face down");
    } else {
        const auto faces = std::count_if(shown_.begin(), shown_.end(), [](const auto& s) { return isFace(s.second); });
        if (faces >= game::kVisibleSpots) {
            parts << QStringLiteral("Every card face up");
        } else if (faces == 1) {
            // A pick: the card it turned, then what came of it.
            const auto picked = std::find_if(shown_.begin(), shown_.end(), [](const auto& s) { return isFace(s.second); });
            const int index = picked->first;
            const QString face = accessibility::holderWords(picked->second);
            parts << place(index) + QStringLiteral(": ") + face;
            // The other card of the turn: the one turned back or cleared beside it.
            int other = -1;
            for (const auto& [spot, holder] : shown_)
                if (spot != index && (holder == game::Holder::imgFacedown || holder == game::Holder::imgEmpty))
                    other = spot;
            const bool zorp = picked->second == game::Holder::imgZorp || (other >= 0 && before_[other] == game::Holder::imgZorp);
            if (zorp) {
                parts << (other >= 0 ? QStringLiteral("Zorp! Both cards turned face down")
                                     : QStringLiteral("Zorp! It turned face down"));
            } else if (count(game::Holder::imgEmpty) > 0) {
                parts << QStringLiteral("Pair found: %1").arg(face);
            } else if (other >= 0) {
                parts << QStringLiteral("No match with %1 at %2; both turned face down")
                             .arg(accessibility::holderWords(before_[other]), place(other));
            }
        }
    }
    const QStringList counters = counterTexts(board_);
    for (int i = 0; i < counters.size(); ++i)
        if (i >= countersBefore_.size() || counters[i] != countersBefore_[i])
            parts << counters[i];
    if (count(game::Holder::imgWinnar) > 0)
        parts << QStringLiteral("Game over: you won");
    else if (count(game::Holder::imgLosar) > 0)
        parts << QStringLiteral("Game over: you lost");
    else if (parts.size() && parts.first() == QLatin1String("Every card face up"))
        parts << QStringLiteral("Game over");
    QString news;
    for (const QString& part : parts)
        news += (news.isEmpty() ? QString() : QStringLiteral(" ")) + sentence(part);
    return news;
}

}  // namespace windows
