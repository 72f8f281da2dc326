/*
 * Queues a zero-delay callback before calling open, so it runs inside the modal window's own event
 * loop. There it activates the dialog and hands it to drive. A 5-second single-shot watchdog
 * rejects every visible top-level dialog if the window is still open. The result tells whether the
 * watchdog fired.
 */
#include "help/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

bool driveModal(const std::function<void()>& open, const std::function<void(QDialog*)>& drive)
{
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        // Every visible dialog is rejected, not only the one being driven, so a dialog opened by
        // drive cannot keep open from returning.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
    });
    watchdog.start(5000);

    // This runs only once open has started its nested event loop, because open does not return
    // until the window closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal window is open";
            return;
        }
        // Keys reach a window only once it is the active one.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            ADD_FAILURE() << "the modal window never became active";
        drive(dialog);
    });
    open();
    return !watchdogFired;
}
