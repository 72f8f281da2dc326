#include "windows/BoardAccessibility.h"

#include "accessibility/Factories.h"
#include "accessibility/HolderWords.h"
#include "accessibility/MenuItemAccessible.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardDesign.h"
#include "windows/BoardNews.h"
#include "windows/BoardWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace windows {

namespace {

QString spotPlace(int index)
{
    // People count rows and columns from 1.
    return QStringLiteral("Card, row %1, column %2").arg(index / 5 + 1).arg(index % 5 + 1);
}

// Every change is announced to screen readers, and the rules set the counters
// after each click whether they changed or not.
void setIfChanged(QWidget* widget, const QString& name, const QString& description = {})
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (!description.isEmpty() && widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString spotDescription(game::Holder holder)
{
    switch (holder) {
    case game::Holder::imgFacedown:
        return QStringLiteral("Face down. Press to turn it up.");
    case game::Holder::imgEmpty:
        return QStringLiteral("Cleared: this card's pair has been found.");
    case game::Holder::imgWinnar:
        return QStringLiteral("Winner picture: every pair has been found.");
    case game::Holder::imgLosar:
        return QStringLiteral("Loser picture: the third Zorp has ended the game.");
    case game::Holder::imgZorp:
        return QStringLiteral("Face up: the Zorp, the penalty card.");
    default:
        return QStringLiteral("Face up: %1.").arg(accessibility::holderWords(holder));
    }
}

void describeSpot(frmGorvat_Card& board, int index)
{
    const game::Holder holder = board.shownHolder(index);
    QWidget* spot = board.imgCardSpot(index);
    setIfChanged(spot, spotPlace(index) + QStringLiteral(": ") + accessibility::holderWords(holder), spotDescription(holder));
}

// A card spot is a button to assistive technology: pressing it is a click.
class CardSpotAccessible final : public QAccessibleWidget {
public:
    explicit CardSpotAccessible(QWidget* spot) : QAccessibleWidget(spot, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    // The queued call hands Qt a slot object, which Qt owns and deletes once
    // the call has run; the leak checker cannot see into Qt's library.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    void doAction(const QString& name) override
    {
        // Queued: a pick may pause or open a message box, which must not run
        // inside the screen reader's call.
        if (name == pressAction())
            QMetaObject::invokeMethod(static_cast<toolkit::PictureElement*>(widget()),
                                      &toolkit::PictureElement::activate, Qt::QueuedConnection);
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
};

QAccessibleInterface* cardSpotFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(toolkit::PictureElement::staticMetaObject.className()) || !object)
        return nullptr;
    auto* spot = static_cast<QWidget*>(object);
    // Only the clickable spots; the hidden sentinel and holders stay plain widgets.
    const QString name = spot->objectName();
    if (!name.startsWith(QLatin1String("imgCardSpot_")) || name == QLatin1String("imgCardSpot_25"))
        return nullptr;
    return new CardSpotAccessible(spot);
}

struct Counter {
    const char* caption;
    const char* value;
};

constexpr Counter kCounters[] = {
    {"lblPairs1", "lblPairs2"},
    {"lblZorps1", "lblZorps2"},
    {"lblTries1", "lblTries2"},
    {"lblMoms1", "lblMoms2"},
};

}  // namespace

QStringList counterTexts(const frmGorvat_Card& board)
{
    QStringList texts;
    for (const auto& counter : kCounters) {
        auto* caption = board.findChild<toolkit::Label*>(QString::fromUtf8(counter.caption));
        auto* value = board.findChild<toolkit::Label*>(QString::fromUtf8(counter.value));
        if (caption && value)
            texts << caption->caption() + QLatin1Char(' ') + value->caption();
    }
    return texts;
}

void installBoardAccessibility(frmGorvat_Card& board)
{
    accessibility::installFactory(cardSpotFactory);
    // Every command of the board's menus, as its design names them.
    QStringList commands;
    for (const auto& entry : board::kMenu)
        if (entry.command != board::Command::None)
            commands << QString::fromUtf8(entry.name);
    accessibility::installMenuItemAccessibility(commands);

    for (int i = 0; i < game::kVisibleSpots; ++i)
        describeSpot(board, i);
    QObject::connect(&board, &frmGorvat_Card::spotChanged, &board, [&board](int index) {
        if (index >= 0 && index < game::kVisibleSpots)
            describeSpot(board, index);
    });

    for (const auto& counter : kCounters) {
        auto* caption = board.findChild<toolkit::Label*>(QString::fromUtf8(counter.caption));
        auto* value = board.findChild<toolkit::Label*>(QString::fromUtf8(counter.value));
        if (!caption || !value)
            continue;
        // The value alone ("3/12") means nothing when heard out of its row.
        auto name = [caption, value] {
            setIfChanged(value, caption->caption() + QLatin1Char(' ') + value->caption());
        };
        name();
        QObject::connect(value, &toolkit::Label::captionChanged, value, name);
    }
    new BoardNews(board);
}

}  // namespace windows
