/*
 * Checks each toolkit::Label in the window through the text interface of its accessible object.
 * The interface must return exactly the label's text. The first and last characters must lie
 * inside the label's rectangle on the screen, and the centre of each must map back to its own
 * offset.
 */
#include "fakes/LabelReading.h"

#include "toolkit/Label.h"

#include <QAccessible>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

void expectEveryLabelReadsWhereItStands(QWidget* window)
{
    const auto labels = window->findChildren<toolkit::Label*>();
    ASSERT_FALSE(labels.isEmpty());
    for (toolkit::Label* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), label->text().toStdString());
        // The character rectangles are in screen coordinates, so the label's rectangle is mapped
        // to global coordinates before they are compared.
        const QRect shown(label->mapToGlobal(QPoint(0, 0)), label->size());
        for (int offset : {0, text->characterCount() - 1}) {
            const QRect character = text->characterRect(offset);
            EXPECT_TRUE(shown.contains(character.center())) << offset;
            EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
        }
    }
}
