#pragma once

class QWidget;

// Opens the about box modally over `owner`; returns once it has closed.
void openAboutWindow(QWidget* owner);
