// The board as assistive technology reads it, through Qt's accessibility
// interface: each card's place and what it shows, and never the face of a
// card that lies face down.
#include "accessibility/HolderWords.h"
#include "fakes/LabelReading.h"
#include "fakes/RecordingBoardView.h"
#include "game/Board.h"
#include "toolkit/Label.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardAccessibility.h"
#include "windows/BoardWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The pair of value k on spots 2k-2 and 2k-1, the Zorp on spot 24.
constexpr std::array<int, 25> kLayout = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};

QString nameOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// Every face's spoken name, the Zorp's included.
QStringList faceNames()
{
    QStringList names;
    for (int h = static_cast<int>(game::Holder::imgCard01); h <= static_cast<int>(game::Holder::imgZorp); ++h)
        names << accessibility::holderWords(static_cast<game::Holder>(h));
    return names;
}

// Everything the accessibility tree says about the window and all below it,
// hidden elements included.
QStringList everythingSaid(QAccessibleInterface* node)
{
    QStringList said;
    for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        said << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            said << everythingSaid(child);
    return said;
}

// Presses a card as a screen reader does: through the spot's accessible action.
void pressThroughAccessibility(QWidget* spot)
{
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(spot);
    ASSERT_NE(card->actionInterface(), nullptr);
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Closes every modal window a player would meet, a tick after it opens:
// message boxes by OK, the help and about windows like their close box.
// `whileOpen`, once armed, runs in the first modal window that opens after
// that; the window then stays open one tick more, so whatever the call
// queued is delivered while it is still open.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        connect(&timer_, &QTimer::timeout, this, &ModalCloser::poll);
        timer_.start(5);
    }

    void arm(std::function<void()> whileOpen) { whileOpen_ = std::move(whileOpen); }

    // Window titles in the order the windows were closed, joined by " / ".
    std::string closed() const { return titles_.join(QStringLiteral(" / ")).toStdString(); }
    void forget() { titles_.clear(); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (whileOpen_) {
            auto run = std::exchange(whileOpen_, nullptr);
            run();
            return;
        }
        titles_ << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Ok)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
    }

    QTimer timer_;
    std::function<void()> whileOpen_;
    QStringList titles_;
};

class AccessibleBoard : public ::testing::Test {
protected:
    AccessibleBoard()
    {
        auto random = std::make_unique<fakes::ScriptedRandom>();
        // Twice: a test that deals again by mistake must fail, not wait forever
        // for a draw that never comes.
        random->queueLayout(kLayout);
        random->queueLayout(kLayout);
        board = std::make_unique<frmGorvat_Card>(std::move(random));
    }

    QWidget* spot(int index) const { return board->imgCardSpot(index); }

    void click(std::initializer_list<int> spots)
    {
        for (int i : spots)
            emit board->imgCardSpot(i)->clicked();
    }

    // Nothing said anywhere in the window names a face.
    void expectNoFaceSaid() const
    {
        const QStringList said = everythingSaid(QAccessible::queryAccessibleInterface(board.get()));
        for (const QString& face : faceNames()) {
            // Whole words: the counters' "Zorps:" and "Moms:" name no card.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(face)),
                                          QRegularExpression::CaseInsensitiveOption);
            for (const QString& text : said) {
                EXPECT_FALSE(text.contains(word))
                    << "'" << text.toStdString() << "' gives away " << face.toStdString();
            }
        }
    }

    std::unique_ptr<frmGorvat_Card> board;
};

TEST_F(AccessibleBoard, EachSpotSaysItsRowAndColumnCountedFromOne)
{
    for (int i = 0; i < game::kVisibleSpots; ++i) {
        SCOPED_TRACE(i);
        const QString place = QStringLiteral("Card, row %1, column %2: ").arg(i / 5 + 1).arg(i % 5 + 1);
        EXPECT_EQ(nameOf(spot(i)), place + QStringLiteral("face down"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(spot(i))->role(), QAccessible::Button);
    }
    EXPECT_EQ(nameOf(spot(7)), QStringLiteral("Card, row 2, column 3: face down"));
}

TEST_F(AccessibleBoard, WhatASpotShowsIsInItsNameAndDescription)
{
    struct Case {
        game::Holder holder;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {game::Holder::imgFacedown, "face down", "Face down"},
        {game::Holder::imgCard02, "badger", "Face up: badger"},
        {game::Holder::imgCard12, "mom", "Face up: mom"},
        {game::Holder::imgZorp, "Zorp", "Zorp"},
        {game::Holder::imgEmpty, "cleared", "Cleared"},
        {game::Holder::imgWinnar, "winner picture", "Winner picture"},
        {game::Holder::imgLosar, "loser picture", "Loser picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->showHolderPicture(13, c.holder);
        EXPECT_EQ(nameOf(spot(13)), QStringLiteral("Card, row 3, column 4: ") + QString::fromUtf8(c.name));
        EXPECT_TRUE(descriptionOf(spot(13)).contains(QString::fromUtf8(c.description)))
            << descriptionOf(spot(13)).toStdString();
    }
}

TEST_F(AccessibleBoard, EveryFaceHasItsOwnName)
{
    const QStringList names = faceNames();
    ASSERT_EQ(names.size(), 13);
    for (const QString& name : names) {
        EXPECT_FALSE(name.isEmpty());
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
    }
}

TEST_F(AccessibleBoard, FaceDownCardsGiveNothingAway)
{
    // After the deal: every card is said the same way but for its place.
    expectNoFaceSaid();
    const QString description = descriptionOf(spot(0));
    for (int i = 0; i < game::kVisibleSpots; ++i)
        EXPECT_EQ(descriptionOf(spot(i)), description);

    // A mismatch shows two faces, then turns them back: they must be mute again.
    click({0, 2});
    ASSERT_EQ(board->board().state().intTries, 1);
    EXPECT_EQ(nameOf(spot(0)), QStringLiteral("Card, row 1, column 1: face down"));
    EXPECT_EQ(nameOf(spot(2)), QStringLiteral("Card, row 1, column 3: face down"));
    expectNoFaceSaid();

    // One card up: only that card is named.
    click({4});
    EXPECT_EQ(nameOf(spot(4)), QStringLiteral("Card, row 1, column 5: wizard"));
    EXPECT_EQ(nameOf(spot(5)), QStringLiteral("Card, row 2, column 1: face down"));
}

TEST_F(AccessibleBoard, PressingASpotTurnsItLikeAClick)
{
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(spot(22));
    ASSERT_NE(card->actionInterface(), nullptr);
    ASSERT_TRUE(card->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(board->board().state().intPick1, 22);
    EXPECT_EQ(nameOf(spot(22)), QStringLiteral("Card, row 5, column 3: mom"));
}

// The Zorp of kLayout, turned up twice and answered: one more is the loss.
class AccessiblePressWhileModal : public AccessibleBoard {
protected:
    static constexpr int kZorp = 24;

    void SetUp() override
    {
        click({kZorp, kZorp});
        ASSERT_EQ(boxes.closed(), "ZORP'D! / ZORP'D!");
        ASSERT_EQ(board->board().state().intZorps, 2);
        boxes.forget();
    }

    int spotsShowing(game::Holder holder) const
    {
        int count = 0;
        for (int i = 0; i < game::kVisibleSpots; ++i)
            count += board->shownHolder(i) == holder;
        return count;
    }

    ModalCloser boxes;
};

// The press is queued; the message box's own event loop would deliver it
// while the click that opened the box is still being handled.
TEST_F(AccessiblePressWhileModal, APressWhileTheZorpBoxIsOpenDoesNothing)
{
    boxes.arm([this] { pressThroughAccessibility(spot(0)); });
    click({kZorp});
    QCoreApplication::processEvents();

    EXPECT_EQ(boxes.closed(), "ZORP'D! / Oh noez!");
    EXPECT_EQ(board->board().state().intZorps, 3);
    EXPECT_EQ(board->board().state().intTries, 3);
    EXPECT_EQ(board->board().state().blnGameOver, game::kTrue);
    EXPECT_EQ(spotsShowing(game::Holder::imgLosar), 25);
}

// A press queued before the click that opens the box reaches the board only
// inside that box: it is dropped there, like a mouse click on a blocked window.
TEST_F(AccessiblePressWhileModal, APressQueuedBeforeTheZorpBoxIsDroppedInsideIt)
{
    pressThroughAccessibility(spot(kZorp));
    pressThroughAccessibility(spot(0));
    QCoreApplication::processEvents();

    EXPECT_EQ(boxes.closed(), "ZORP'D! / Oh noez!");
    EXPECT_EQ(board->board().state().intZorps, 3);
    EXPECT_EQ(board->board().state().intPick1, game::kNoPick);
    EXPECT_EQ(spotsShowing(game::Holder::imgLosar), 25);
}

struct OwnedWindow {
    const char* action;
    const char* title;
};

void PrintTo(const OwnedWindow& window, std::ostream* out)
{
    *out << window.action;
}

class AccessiblePressWhileWindowOpen : public AccessiblePressWhileModal,
                                       public ::testing::WithParamInterface<OwnedWindow> {};

TEST_P(AccessiblePressWhileWindowOpen, APressOnTheZorpDoesNothing)
{
    boxes.arm([this] { pressThroughAccessibility(spot(kZorp)); });
    board->action(GetParam().action)->trigger();
    QCoreApplication::processEvents();

    EXPECT_EQ(boxes.closed(), GetParam().title);
    EXPECT_EQ(board->board().state().intZorps, 2);
    EXPECT_EQ(board->board().state().intPick1, game::kNoPick);
    EXPECT_EQ(board->board().state().blnGameOver, game::kFalse);
    EXPECT_EQ(spotsShowing(game::Holder::imgFacedown), 25);
}

INSTANTIATE_TEST_SUITE_P(Windows, AccessiblePressWhileWindowOpen,
                         ::testing::Values(OwnedWindow{"helpInstructions", "ZOMG PLZ HLP ME WIN GAEMZ!"},
                                           OwnedWindow{"helpAbout", "For the n00b who needs about info... "
                                                                    "don't you feel special?"}),
                         [](const auto& info) { return std::string(info.param.action); });

// Picks a menu command as a screen reader does: through the accessible item
// of the menu that holds it.
void pressMenuItemThroughAccessibility(QAction* action)
{
    QAccessibleInterface* item = nullptr;
    for (QObject* owner : action->associatedObjects()) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(owner);
        for (int i = 0; menu && !item && i < menu->childCount(); ++i)
            if (menu->child(i) && menu->child(i)->object() == action)
                item = menu->child(i);
    }
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class AccessibleMenuWhileModal : public AccessiblePressWhileModal,
                                 public ::testing::WithParamInterface<const char*> {};

// A menu command picked while the Zorp box is open would run in the middle of
// the click that opened it: a new deal there left the fresh game with the old
// click's Zorp and try counted. Like a mouse on the blocked menu, it does nothing.
TEST_P(AccessibleMenuWhileModal, PickingItWhileTheZorpBoxIsOpenDoesNothing)
{
    // Delivered by the box's event loop, as a screen reader's request would be,
    // so that any window it opens gets closed too.
    boxes.arm([this] {
        QTimer::singleShot(0, board.get(), [this] { pressMenuItemThroughAccessibility(board->action(GetParam())); });
    });
    click({kZorp});
    QCoreApplication::processEvents();

    EXPECT_EQ(boxes.closed(), "ZORP'D! / Oh noez!");
    EXPECT_EQ(board->board().state().intZorps, 3);
    EXPECT_EQ(board->board().state().blnGameOver, game::kTrue);
    EXPECT_EQ(spotsShowing(game::Holder::imgLosar), 25);
}

INSTANTIATE_TEST_SUITE_P(Commands, AccessibleMenuWhileModal,
                         ::testing::Values("gameNew", "gameSolution", "helpInstructions", "helpAbout"),
                         [](const auto& info) { return std::string(info.param); });

struct MenuPress {
    const char* action;
    const char* opens;  // the window the command opens, "" for none
};

void PrintTo(const MenuPress& press, std::ostream* out)
{
    *out << press.action;
}

class AccessibleMenuPress : public AccessibleBoard, public ::testing::WithParamInterface<MenuPress> {};

// An assistive tool's press on a menu item is answered before the command
// runs: a command that opens a window would otherwise keep the tool's call
// waiting until that window is closed. The command then runs, once.
TEST_P(AccessibleMenuPress, IsAnsweredAtOnceAndTheCommandRunsOnceAfter)
{
    ModalCloser boxes;
    click({0, 2});
    ASSERT_EQ(board->board().state().intTries, 1);

    pressMenuItemThroughAccessibility(board->action(GetParam().action));
    EXPECT_EQ(boxes.closed(), "") << "ran inside the press";
    EXPECT_EQ(board->board().state().intTries, 1) << "ran inside the press";

    QDeadlineTimer deadline(3000);
    const std::string opens = GetParam().opens;
    while (boxes.closed() != opens && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.closed(), opens);
    if (std::string(GetParam().action) == "gameNew")
        EXPECT_EQ(board->board().state().intTries, 0);
    if (std::string(GetParam().action) == "gameSolution")
        EXPECT_EQ(nameOf(spot(2)), QStringLiteral("Card, row 1, column 3: badger"));
}

INSTANTIATE_TEST_SUITE_P(Commands, AccessibleMenuPress,
                         ::testing::Values(MenuPress{"gameNew", ""}, MenuPress{"gameSolution", "Solution"},
                                           MenuPress{"helpInstructions", "ZOMG PLZ HLP ME WIN GAEMZ!"},
                                           MenuPress{"helpAbout", "For the n00b who needs about info... "
                                                                  "don't you feel special?"}),
                         [](const auto& info) { return std::string(info.param.action); });

TEST_F(AccessibleBoard, SolutionNamesEveryFace)
{
    // Answer the solution's message box as soon as it is open.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(20);
    board->action("gameSolution")->trigger();
    answer.stop();
    EXPECT_EQ(nameOf(spot(2)), QStringLiteral("Card, row 1, column 3: badger"));
    EXPECT_EQ(nameOf(spot(24)), QStringLiteral("Card, row 5, column 5: Zorp"));
}

TEST_F(AccessibleBoard, CountersReadWithTheirCaptions)
{
    auto counters = [this] {
        QStringList read;
        for (const char* name : {"lblPairs2", "lblZorps2", "lblTries2", "lblMoms2"})
            read << nameOf(board->findChild<QWidget*>(QString::fromUtf8(name)));
        return read.join(QStringLiteral(" | "));
    };
    EXPECT_EQ(counters(), QStringLiteral("Pairs: 0/12 | Zorps: 0 | Tries: 0 | Moms: No"));
    click({0, 1, 22, 23});
    EXPECT_EQ(counters(), QStringLiteral("Pairs: 2/12 | Zorps: 0 | Tries: 2 | Moms: Yes"));
    EXPECT_EQ(nameOf(spot(0)), QStringLiteral("Card, row 1, column 1: cleared"));
}

// A counter's name already starts with its caption, so a label read by its
// name would say it twice.
TEST_F(AccessibleBoard, EveryLabelReadsWhatItShowsWhereItStands)
{
    board->show();
    expectEveryLabelReadsWhereItStands(board.get());
    // A row of counters read as it stands: each caption once.
    QStringList row;
    for (const char* name : {"lblPairs1", "lblPairs2", "lblZorps1", "lblZorps2", "lblTries1", "lblTries2", "lblMoms1",
                             "lblMoms2"}) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(board->findChild<QWidget*>(QString::fromUtf8(name)))->textInterface();
        ASSERT_NE(text, nullptr) << name;
        row << text->text(0, text->characterCount());
    }
    EXPECT_EQ(row.join(QLatin1Char(' ')).toStdString(), "Pairs: 0/12 Zorps: 0 Tries: 0 Moms: No");
}

// A box's icon tells a sighted player its kind; a screen reader reads a box's
// texts when it opens, but not its pictures, and (Orca 48) no text of fewer
// than three words: the kind is read as the start of the box's text.
TEST(AccessibleMessageBox, SaysItsKindAsText)
{
    struct Case {
        game::MessageIcon icon;
        const char* reading;
    };
    const QString text = QStringLiteral("You're losar!! ZOMGLOL XD");
    for (const Case& c : {Case{game::MessageIcon::Information, "Information You're losar!! ZOMGLOL XD"},
                          Case{game::MessageIcon::Warning, "Warning You're losar!! ZOMGLOL XD"},
                          Case{game::MessageIcon::Error, "Error You're losar!! ZOMGLOL XD"}}) {
        SCOPED_TRACE(c.reading);
        QStringList read;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // What a screen reader says of a box as it opens: its texts, as
            // their names, those of three words or more.
            for (QObject* child : box->findChildren<QWidget*>()) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
                const QString name = iface->text(QAccessible::Name);
                if (iface->role() == QAccessible::StaticText && name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3)
                    read << name;
            }
            box->close();
        });
        toolkit::showMessageBox(nullptr, text, QStringLiteral("title"), c.icon);
        EXPECT_EQ(read.join(QLatin1Char('|')).toStdString(), c.reading);
    }
}

}  // namespace
