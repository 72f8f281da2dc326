// The pager and the about box as a screen reader meets them: what it reads
// when the about box opens, what it says when a page turns, what it finds on
// each page afterwards, and the names of the pictures of the pager's picture
// equations.
#include "fakes/LabelReading.h"
#include "help/ModalDriver.h"
#include "accessibility/Announcer.h"
#include "toolkit/Label.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QStringList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// What a screen reader (Orca 43) reads of a dialog when it opens: the names of
// its showing static texts, each name once, from the top row down and left to
// right, leaving out those of fewer than three words.
std::vector<std::string> readOnOpening(QWidget* dialog)
{
    struct Text {
        QPoint at;
        QString name;
    };
    std::vector<Text> texts;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        if (!iface || iface->role() != QAccessible::StaticText || !child->isVisible())
            continue;
        const QString name = iface->text(QAccessible::Name);
        if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() < 3)
            continue;
        if (std::none_of(texts.begin(), texts.end(), [&](const Text& t) { return t.name == name; }))
            texts.push_back({child->geometry().topLeft(), name});
    }
    std::stable_sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    std::vector<std::string> read;
    for (const Text& text : texts)
        read.push_back(text.name.toStdString());
    return read;
}

TEST(AccessibleAboutBox, OpensWithItsNameVersionAndEveryHeadingWithItsNames)
{
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    const std::vector<std::string> expected = {
        "Gorvat's Zoodlewump!!!1, Version 1.Hold-on-there's-the-doorbell",
        "Programming: Snorkwell. Art: Snorkwell, Tobble, Dr. Quazzle",
        "Jokes/Inspiration: Dr. Quazzle and the Gorvat Community. Original Concept: Dr. Quazzle",
        "Buckets: = VERY YES. YOUR MOM: The best thing since sliced bread",
        "Gullibly falling into my evil trap of DOOM: YOU! Prepare to die, bugger!",
        "DISCLAIMER: No buckets were harmed in teh making of this gaem. Side effects may include lulz, rage and "
        "failure of vital orgrans. Not our fault lol ;[",
    };
    EXPECT_EQ(readOnOpening(&about), expected);
}

const char* const kPage1 =
    "Page 1 of 6. the host's avatar Welcome to Gorvat's Zoodlewump (you buggers)! I'll be your host, Snorkwell. "
    "What's that? You need HELP with this game? Impossible! Well, I'll see what I can do. Click Next to begin.";
const char* const kPage2 = "Page 2 of 6. face down arrow winner picture The object of the game is to clear ALL CARDS "
                           "on the game board by flipping them over.";
const char* const kPage3 = "Page 3 of 6. green cake + green cake = cleared Pick exactly two cards. If they match, "
                           "those cards leave the board.";
const char* const kPage4 = "Page 4 of 6. green cake + thumbs-up man = face down If they do NOT match, both cards are "
                           "turned face down again.";
const char* const kPage5 = "Page 5 of 6. Zorp times 3 = loser picture Watch out for the Anti-Awesome! If you pick him "
                           "three times, you are LOSAR. (In case you were wondering, you do not want to be LOSAR)";
const char* const kPage6 =
    "Page 6 of 6. the host's avatar Well, that's all you need! Now get going, ye buggers. Hurry up and play so you "
    "can get back to worshiping my good buddy, Captain Glumpkin. He owns you, you know. Captain Glumpkin";

// Each turn is told a moment after it: the new page from the top down, the
// picture equations with their pictures named as the board names its cards.
TEST(AccessiblePager, EachPageTurnTellsTheNewPage)
{
    frmHelp help(nullptr);
    help.show();
    auto* announcer = help.findChild<accessibility::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    QStringList told;
    QObject::connect(announcer, &accessibility::Announcer::told, [&](const QString& sentence) { told << sentence; });
    auto turn = [&](const char* button) {
        const qsizetype before = told.size();
        help.findChild<QPushButton*>(QString::fromUtf8(button))->click();
        QDeadlineTimer deadline(2000);
        while (told.size() == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        return told.size() == before + 1 ? told.back().toStdString() : "told " + std::to_string(told.size() - before);
    };
    struct Case {
        const char* button;
        const char* told;
    };
    const Case cases[] = {
        {"cmdNext", kPage2},     {"cmdNext", kPage3},     {"cmdNext", kPage4},     {"cmdNext", kPage5},
        {"cmdNext", kPage6},     {"cmdPrevious", kPage5}, {"cmdPrevious", kPage4}, {"cmdPrevious", kPage3},
        {"cmdPrevious", kPage2}, {"cmdPrevious", kPage1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turn(c.button), c.told) << c.button;
}

// A screen reader's view of the pager's elements as AT-SPI clients keep it:
// each element's states read once, when the reader first meets the element,
// and from then on changed only by the events that reach it the way Qt's
// bridge sends them: a show or a hide changes "showing", never "visible"; a
// destroyed element is forgotten. Flat review reads what is showing, visible
// and of some size.
class CachingReader {
public:
    CachingReader()
    {
        self_ = this;
        QAccessible::installUpdateHandler(&CachingReader::update);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~CachingReader()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        self_ = nullptr;
    }
    CachingReader(const CachingReader&) = delete;
    CachingReader& operator=(const CachingReader&) = delete;

    // The names of the window's elements that flat review reaches, sorted.
    QStringList reached(QWidget& window)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
        QStringList names;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            auto known = seen_.find(QAccessible::uniqueId(child));
            if (known == seen_.end()) {
                const bool shown = !child->state().invisible;
                known = seen_.emplace(QAccessible::uniqueId(child), Seen{shown, shown}).first;
            }
            if (known->second.showing && known->second.visible && !child->rect().isEmpty())
                names << child->object()->objectName();
        }
        names.sort();
        return names;
    }

private:
    struct Seen {
        bool showing;
        bool visible;
    };

    static void update(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface)
            return;
        const auto known = self_->seen_.find(QAccessible::uniqueId(iface));
        if (known == self_->seen_.end())
            return;
        switch (event->type()) {
        case QAccessible::ObjectShow:
            known->second.showing = true;
            break;
        case QAccessible::ObjectHide:
            known->second.showing = false;
            break;
        case QAccessible::ObjectDestroyed:
            self_->seen_.erase(known);
            break;
        default:
            break;
        }
    }

    static inline CachingReader* self_ = nullptr;
    std::map<QAccessible::Id, Seen> seen_;
};

// The reader meets every element when the pager opens, most of them hidden;
// after each turn flat review still reaches every element of the new page
// (and nothing of the old).
TEST(AccessiblePager, AReaderThatKeepsWhatItReadReachesEachPageAfterItsTurn)
{
    CachingReader reader;
    frmHelp help(nullptr);
    help.show();
    const auto shown = [&help] {
        QStringList names;
        for (QWidget* child : help.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->objectName().isEmpty())
                names << child->objectName();
        names.sort();
        return names;
    };
    ASSERT_EQ(reader.reached(help), shown()) << "page 1, as the pager opens";
    for (const char* button : {"cmdNext", "cmdNext", "cmdNext", "cmdNext", "cmdNext", "cmdPrevious", "cmdPrevious",
                               "cmdPrevious", "cmdPrevious", "cmdPrevious"}) {
        help.findChild<QPushButton*>(QString::fromUtf8(button))->click();
        EXPECT_EQ(reader.reached(help).join(QLatin1Char(' ')).toStdString(), shown().join(QLatin1Char(' ')).toStdString())
            << "page " << help.intPage() << ", after " << button;
    }
}

// Flat review reads a label where it stands only through its text interface.
TEST(AccessiblePager, EveryLabelOfThePagerAndTheAboutBoxReadsWhereItStands)
{
    QWidget owner;
    frmHelp help(&owner);
    frmAbout about(&owner);
    for (QWidget* window : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&about)}) {
        window->show();
        expectEveryLabelReadsWhereItStands(window);
        window->hide();
    }
}

// Screen readers pass over a picture without a name (a filler to them).
TEST(AccessiblePager, EveryPictureIsAGraphicNamedAfterWhatItShows)
{
    frmHelp help(nullptr);
    int pictures = 0;
    for (QWidget* child : help.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().startsWith(QLatin1String("img")))
            continue;
        SCOPED_TRACE(child->objectName().toStdString());
        ++pictures;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        EXPECT_EQ(iface->role(), QAccessible::Graphic);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace
