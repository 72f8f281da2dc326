/*
 * Builds the board window from the design tables and serves as the view the game rules draw on.
 * The constructor's order matters: `random_` is declared before `board_`, so the rules get a live
 * source, and the spots and labels must exist before accessibility looks them up by name. Every
 * command, whether a card click or a menu item, passes `takesInput`, holds `inSpotClick_` for its
 * length and is bracketed by `commandStarting`/`commandFinished`, which `BoardNews` listens to.
 * During a command the rules call back `showHolderPicture`, `setLabel`, `pause` and `messageBox`.
 * `showHolderPicture` copies a holder's picture onto a spot, records it in `shown_` and emits
 * `spotChanged`.
 */
#include "windows/BoardWindow.h"

#include "toolkit/BusyCount.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/LineElement.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureElement.h"
#include "toolkit/Twips.h"
#include "windows/AboutWindow.h"
#include "windows/BoardAccessibility.h"
#include "windows/BoardDesign.h"
#include "windows/HelpWindow.h"
#include "windowsystem/Window.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScopedValueRollback>

using toolkit::px;
namespace design = windows::board;

namespace {

// A `string_view` need not end in a null, so its size is passed explicitly.
QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor systemColour(const QPalette& palette, design::SystemColour colour)
{
    // Any colour other than ButtonShadow, that is Highlight3D, maps to the palette's light shade.
    return colour == design::SystemColour::ButtonShadow ? palette.color(QPalette::Dark)
                                                        : palette.color(QPalette::Light);
}

}  // namespace

// A null `random` falls back to the clock-seeded source; `board_` keeps a reference to `*random_`,
// which is already set because `random_` is declared first.
frmGorvat_Card::frmGorvat_Card(std::unique_ptr<game::RandomSource> random, QWidget* parent)
    : QMainWindow(parent),
      random_(random ? std::move(random) : std::make_unique<toolkit::ClockRandom>()),
      board_(*this, *random_)
{
    // Until the rules give a spot a picture, `shownHolder` reports it as face down, and
    // accessibility reads this at once.
    shown_.fill(game::Holder::imgFacedown);
    buildDesign();
    buildMenu();
    windowsystem::adoptWindow(this, windowsystem::WindowKind::Board);
    // Must come after `buildDesign`, since it finds the spots and counter labels by object name,
    // and before `Form_Load`, so the first deal's `spotChanged` signals already update what screen
    // readers hear.
    windows::installBoardAccessibility(*this);
    Form_Load();
}

frmGorvat_Card::~frmGorvat_Card() = default;

void frmGorvat_Card::buildDesign()
{
    setObjectName(QStringLiteral("frmGorvat_Card"));
    setWindowTitle(QString::fromUtf8(design::kTitle));
    setFocusPolicy(Qt::NoFocus);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(design::kClientWidth), px(design::kClientHeight));
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    client->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(client);

    for (const auto& line : design::kLines) {
        auto* element = new toolkit::LineElement(client, px(line.x1), px(line.y1), px(line.x2), 1,
                                                 systemColour(palette(), line.colour));
        element->setObjectName(QString::fromUtf8(line.name));
    }

    for (int i = 0; i < game::kSpotCount; ++i) {
        auto* spot = new toolkit::PictureElement(client);
        spot->setObjectName(QStringLiteral("imgCardSpot_%1").arg(i));
        if (i < game::kVisibleSpots) {
            // Row-major grid of five columns: spot 7 is column 2, row 1, so left = 120 + 1440·2 =
            // 3000 and top = 480 + 1920·1 = 2400 twips.
            spot->setGeometry(px(design::kGridLeft + design::kSpotWidth * (i % 5)),
                              px(design::kGridTop + design::kSpotHeight * (i / 5)), px(design::kSpotWidth),
                              px(design::kSpotHeight));
            connect(spot, &toolkit::PictureElement::clicked, this,
                    [this, i] { spotClicked(static_cast<int16_t>(i)); });
        } else {
            // The spots past the visible grid get no click handler and stay hidden.
            spot->setGeometry(px(design::kSentinelLeft), px(design::kSentinelTop), px(design::kSpotWidth),
                              px(design::kSpotHeight));
            spot->hide();
        }
        imgCardSpot_[i] = spot;
    }

    for (const auto& entry : design::kHolders) {
        auto* holder = new toolkit::PictureElement(client);
        holder->setObjectName(QString::fromUtf8(game::holderName(entry.holder)));
        holder->setGeometry(px(entry.left), px(design::kHolderTop), px(design::kSpotWidth), px(design::kSpotHeight));
        holder->setPictureResource(QString::fromUtf8(entry.picture));
        holder->hide();
        // Indexed by the holder's enum value, as `holder()` and `showHolderPicture` read it.
        holders_[static_cast<int>(entry.holder)] = holder;
    }

    // Only the Regular-weight labels are values; taken in table order, they fill slots 0..3, which
    // `setLabel` indexes by the `CounterLabel` value.
    int valueLabel = 0;
    for (const auto& entry : design::kLabels) {
        auto* label = new toolkit::Label(client);
        label->setObjectName(QString::fromUtf8(entry.name));
        label->setGeometry(px(entry.left), px(design::kLabelTop), px(entry.width), px(design::kLabelHeight));
        label->setFont(toolkit::designFont(toolkit::Face::Arial, design::kLabelPixelSize,
                                           entry.weight == design::Weight::Bold));
        label->setAlignment((entry.align == design::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(false);
        label->setCaption(QString::fromUtf8(entry.caption));
        if (entry.weight == design::Weight::Regular)
            counterLabels_[valueLabel++] = label;
    }
}

void frmGorvat_Card::buildMenu()
{
    // Desktops with a global menu would take a native menu bar out of the
    // window; the board keeps both its menus in the window everywhere.
    menuBar()->setNativeMenuBar(false);
    QMenu* menu = nullptr;
    for (const auto& entry : design::kMenu) {
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.isMenu) {
            menu = menuBar()->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(entry.name));
            continue;
        }
        // `menu` is the last title seen; the table opens with a title, so it is set before the
        // first item.
        QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(entry.name));
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(entry.shortcut)));
        // Separators and titles carry `Command::None` and get no handler.
        if (const auto handler = commandHandler(entry.command))
            connect(action, &QAction::triggered, this, [this, handler] {
                // Same guard and bracketing as a card click, so a menu command is announced like
                // one and cannot run inside another command.
                if (!takesInput())
                    return;
                // A message box may wait a moment before it opens (for a
                // screen reader); a press queued meanwhile must not run
                // inside this command either.
                const QScopedValueRollback running(inSpotClick_, true);
                emit commandStarting();
                (this->*handler)();
                emit commandFinished();
            });
    }
}

frmGorvat_Card::Handler frmGorvat_Card::commandHandler(design::Command command)
{
    switch (command) {
    case design::Command::gameNew:
        return &frmGorvat_Card::gameNew_Click;
    case design::Command::gameSolution:
        return &frmGorvat_Card::gameSolution_Click;
    case design::Command::gameExit:
        return &frmGorvat_Card::gameExit_Click;
    case design::Command::helpInstructions:
        return &frmGorvat_Card::helpInstructions_Click;
    case design::Command::helpAbout:
        return &frmGorvat_Card::helpAbout_Click;
    case design::Command::None:
        break;
    }
    return nullptr;
}

QAction* frmGorvat_Card::action(const char* name) const
{
    return findChild<QAction*>(QString::fromUtf8(name));
}

bool frmGorvat_Card::takesInput() const
{
    // Qt keeps the mouse and keys from a window that a modal window blocks,
    // but a screen reader's press on a card or a menu item arrives as a call
    // that any modal event loop delivers: a message box's loop in the middle
    // of a click, the help or about window's loop. Such a press is dropped, as
    // a mouse click on the blocked board would be, so no handler of the board
    // runs inside another.
    return !inSpotClick_ && !QApplication::activeModalWidget();
}

// The index comes from the lambda made in `buildDesign`, so it is always a visible spot,
// 0..kVisibleSpots-1.
void frmGorvat_Card::spotClicked(int16_t index)
{
    if (!takesInput())
        return;
    // The rollback restores the previous value when the scope ends, so `takesInput` refuses any
    // press delivered by a modal loop opened during the click.
    const QScopedValueRollback running(inSpotClick_, true);
    emit commandStarting();
    board_.imgCardSpot_Click(index);
    emit commandFinished();
}

void frmGorvat_Card::Form_Load()
{
    board_.Form_Load();
}

void frmGorvat_Card::showHolderPicture(int16_t spot, game::Holder holder)
{
    // The spot takes a copy of the holder's picture, and `shown_` remembers which holder it came
    // from, because the spot itself keeps no record of that.
    imgCardSpot_[spot]->setPictureOf(*holders_[static_cast<int>(holder)]);
    shown_[spot] = holder;
    emit spotChanged(spot);
}

void frmGorvat_Card::refreshSpot(int16_t spot)
{
    // Lets the rules show a spot before a following pause, when the event loop would not yet have
    // repainted it.
    windowsystem::paintAndFlushNow(imgCardSpot_[spot]);
}

void frmGorvat_Card::messageBox(std::string_view text, std::string_view title, game::MessageIcon icon)
{
    toolkit::showMessageBox(this, qstr(text), qstr(title), icon);
}

void frmGorvat_Card::pause(int32_t bound)
{
    toolkit::busyCount(bound);
}

void frmGorvat_Card::setLabel(game::CounterLabel label, std::string_view text)
{
    counterLabels_[static_cast<int>(label)]->setCaption(qstr(text));
}

void frmGorvat_Card::gameNew_Click()
{
    board_.gameNew_Click();
}

void frmGorvat_Card::gameSolution_Click()
{
    board_.gameSolution_Click();
}

void frmGorvat_Card::gameExit_Click()
{
    // Closing the main window ends the game like any other close.
    close();
}

void frmGorvat_Card::helpInstructions_Click()
{
    openHelpWindow(this);
}

void frmGorvat_Card::helpAbout_Click()
{
    openAboutWindow(this);
}
