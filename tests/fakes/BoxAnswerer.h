#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the game's message boxes as a player would: each time one is open,
// it notes what the box and the board look like, then presses OK.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    // `snapshot` describes the board while a box is open (labels, pictures).
    explicit BoxAnswerer(std::function<QString()> snapshot = {});

    // "title | text | icon | snapshot" for every box answered, in order.
    QStringList answered;

private:
    void poll();

    QTimer timer_;
    std::function<QString()> snapshot_;
};
