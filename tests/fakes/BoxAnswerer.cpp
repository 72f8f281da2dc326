/*
 * A 5 ms timer calls poll, which looks at the active modal widget. When that is a visible message
 * box, poll records one line describing it and then clicks its OK button.
 */
#include "fakes/BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

BoxAnswerer::BoxAnswerer(std::function<QString()> snapshot) : snapshot_(std::move(snapshot))
{
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer_.start(5);
}

void BoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Nothing is recorded between boxes, or while some other kind of modal window is active.
    if (!box || !box->isVisible())
        return;
    const auto buttons = box->buttons();
    // The line holds the title, text, numeric icon, button count and the first button's text, each
    // separated by " | ".
    QString line = box->windowTitle() + " | " + box->text() + " | " + QString::number(box->icon()) + " | "
                   + QString::number(buttons.size()) + " button " + (buttons.isEmpty() ? "" : buttons[0]->text());
    if (snapshot_)
        line += " | " + snapshot_();
    answered << line;
    box->button(QMessageBox::Ok)->click();
}
