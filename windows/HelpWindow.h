#pragma once

class QWidget;

// Opens the how-to-play pager modally over `owner`; returns once it has closed.
void openHelpWindow(QWidget* owner);
