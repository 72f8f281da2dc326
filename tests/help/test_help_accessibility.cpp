// The pager and the about box as a screen reader meets them: what it reads
// when the about box opens, what it says when a page turns, and the names of
// the pictures of the pager's picture equations.
#include "help/ModalDriver.h"
#include "toolkit/Announcer.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
