#include "windows/HelpAccessibility.h"

#include "accessibility/Announcer.h"
#include "accessibility/Factories.h"
#include "accessibility/HolderWords.h"
#include "toolkit/PictureElement.h"
#include "windows/HelpDesign.h"
#include "windows/HelpWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace windows {

namespace {

struct PictureName {
    const char* element;
    QString (*name)();
};

using accessibility::holderWords;
namespace design = windows::help;

const PictureName kPictureNames[] = {
    {"imgBix", [] { return QStringLiteral("the host's avatar"); }},
    {"imgGlumpkin", [] { return QStringLiteral("Captain Glumpkin"); }},
    {"imgArrow", [] { return QStringLiteral("arrow"); }},
    {"imgFacedown_1", [] { return holderWords(game::Holder::imgFacedown); }},
    {"imgFacedown_2", [] { return holderWords(game::Holder::imgFacedown); }},
    {"imgWinnar", [] { return holderWords(game::Holder::imgWinnar); }},
    {"imgLosar", [] { return holderWords(game::Holder::imgLosar); }},
    {"imgCard07_1", [] { return holderWords(game::Holder::imgCard07); }},
    {"imgCard07_2", [] { return holderWords(game::Holder::imgCard07); }},
    {"imgCard04", [] { return holderWords(game::Holder::imgCard04); }},
    {"imgEmpty", [] { return holderWords(game::Holder::imgEmpty); }},
    {"imgZorp", [] { return holderWords(game::Holder::imgZorp); }},
};

// A named picture of the pager is a graphic to assistive technology; it
// would otherwise be a filler, which screen readers pass over.
QAccessibleInterface* pictureFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(toolkit::PictureElement::staticMetaObject.className()) || !object)
        return nullptr;
    auto* picture = static_cast<QWidget*>(object);
    if (picture->accessibleName().isEmpty() || !qobject_cast<frmHelp*>(picture->parentWidget()))
        return nullptr;
    return new QAccessibleWidget(picture, QAccessible::Graphic);
}

// An element that a page turn brings into view reaches assistive technology
// as a new object. Screen readers keep what they have read of each object
// (its states among it) and from then on follow only its events, and Qt's
// bridge tells a widget shown or hidden as a change of "showing" alone, never
// of "visible": an element first read while hidden (as every page but the
// first is, when the pager opens) would stay not visible to them however
// often it is shown, and flat review would pass it by. The old object is told
// gone and the new one added; readers ask the new one afresh.
void renewForReaders(QWidget* element)
{
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(element);
    if (!old)
        return;
    QAccessibleEvent gone(element, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent added(element, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&added);
}

// The page's labels and pictures, each with whether it showed before the
// last turn.
struct PageElement {
    QWidget* widget;
    bool shown;
};

std::vector<PageElement> pageElements(const frmHelp& help)
{
    std::vector<PageElement> elements;
    for (const design::ElementDesign& entry : design::kElements)
        if (entry.kind != design::Kind::Button)
            if (QWidget* widget = help.element(entry.name))
                elements.push_back({widget, widget->isVisibleTo(&help)});
    return elements;
}

}  // namespace

QString pageReading(const frmHelp& help)
{
    // Rows from the top down: an element belongs to the row above when it
    // starts above that row's bottom (the picture equations' signs sit lower
    // than their pictures); within a row, left to right.
    std::vector<QWidget*> shown;
    for (QWidget* child : help.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        if (child->isVisibleTo(&help) && iface
            && (iface->role() == QAccessible::StaticText || iface->role() == QAccessible::Graphic))
            shown.push_back(child);
    }
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<std::vector<QWidget*>> rows;
    int rowBottom = -1;
    for (QWidget* element : shown) {
        if (rows.empty() || element->y() >= rowBottom) {
            rows.emplace_back();
            rowBottom = element->geometry().bottom();
        }
        rows.back().push_back(element);
        rowBottom = std::max(rowBottom, element->geometry().bottom());
    }
    QStringList words;
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (QWidget* element : row)
            words << QAccessible::queryAccessibleInterface(element)->text(QAccessible::Name).simplified();
    }
    return QStringLiteral("Page %1 of 6. ").arg(help.intPage()) + words.join(QLatin1Char(' '));
}

void installHelpAccessibility(frmHelp& help)
{
    accessibility::installFactory(pictureFactory);

    for (const PictureName& picture : kPictureNames)
        if (QWidget* element = help.element(picture.element))
            element->setAccessibleName(picture.name());
    // Signs are read as words: a reader says "X" as a letter.
    if (QWidget* times = help.element("lblTimes"))
        times->setAccessibleName(QStringLiteral("times"));

    auto elements = std::make_shared<std::vector<PageElement>>(pageElements(help));
    QObject::connect(&help, &frmHelp::pageTurned, &help, [&help, elements] {
        for (PageElement& element : *elements) {
            const bool shown = element.widget->isVisibleTo(&help);
            if (shown && !element.shown)
                renewForReaders(element.widget);
            element.shown = shown;
        }
    });

    auto* announcer = new accessibility::Announcer(&help);
    announcer->setObjectName(QStringLiteral("pageAnnouncer"));
    QObject::connect(&help, &frmHelp::pageTurned, announcer,
                     [&help, announcer] { announcer->announce(pageReading(help)); });
}

}  // namespace windows
