// The yardstick for the start-up benchmark: the least a Qt Widgets program
// needs to show a window like the board, a main window with a menu bar and 25
// labels showing a picture. None of the game's resources are linked in and
// its picture is a plain fill, so the ratio shows all that the game adds:
// its pictures, fonts, rules and hidden holders.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"))->setShortcut(QKeySequence(Qt::Key_F2));
    game->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto* client = new QWidget(&window);
    client->setFixedSize(497, 682);
    QPixmap picture(96, 128);
    picture.fill(Qt::darkBlue);
    for (int i = 0; i < 25; ++i) {
        auto* label = new QLabel(client);
        label->setGeometry(8 + 96 * (i % 5), 32 + 128 * (i / 5), 96, 128);
        label->setPixmap(picture);
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
