#include "windows/HelpAccessibility.h"

#include "accessibility/Announcer.h"
#include "accessibility/Factories.h"
#include "accessibility/HolderWords.h"
#include "toolkit/PictureElement.h"
#include "windows/HelpWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace windows {

namespace {

struct PictureName {
    const char* element;
    QString (*name)();
};

using accessibility::holderWords;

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

    auto* announcer = new accessibility::Announcer(&help);
    announcer->setObjectName(QStringLiteral("pageAnnouncer"));
    QObject::connect(&help, &frmHelp::pageTurned, announcer,
                     [&help, announcer] { announcer->announce(pageReading(help)); });
}

}  // namespace windows
