// None of the game's windows can be maximised, even where the desktop offers
// it anyway: Qt's own decoration on Wayland draws a maximise button on every
// window and, when it is pressed, asks for the maximised state whatever the
// window's flags and fixed size say. The request is undone: each window keeps
// its designed size, and its elements stay where the design puts them.
#include "toolkit/MessageBox.h"
#include "windows/AboutWindow.h"
#include "windows/BoardWindow.h"
#include "windows/HelpWindow.h"

#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << point.x() << "," << point.y();
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << "x" << rect.height() << "+" << rect.x() << "+" << rect.y();
}

namespace {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(QWidget* owner)> make;
    const char* element;  // one element whose place must not move
    // Whether a size imposed from outside shows the layout in the middle. Qt
    // sizes its message box itself, from its texts, at every layout request;
    // the box keeps its layout in the top-left corner of an imposed size.
    bool centresImposedSize = true;
};

void PrintTo(const WindowCase& window, std::ostream* out)
{
    *out << window.name;
}

// Every state the window has been in since it was created.
class StateRecorder final : public QObject {
public:
    explicit StateRecorder(QWidget* window) : window_(window) { window->installEventFilter(this); }
    Qt::WindowStates seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            seen |= window_->windowState();
        return false;
    }

private:
    QWidget* window_;
};

class WindowStates : public ::testing::TestWithParam<WindowCase> {
protected:
    // Shows the window of this case, over the board for the two boxes, and
    // waits until it is on the screen.
    QWidget* showSubject()
    {
        QWidget* subject = &board_;
        if (GetParam().make) {
            board_.show();
            made_ = GetParam().make(&board_);
            subject = made_.get();
        }
        subject->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(subject));
        return subject;
    }

private:
    frmGorvat_Card board_;
    std::unique_ptr<QWidget> made_;
};

TEST_P(WindowStates, MaximisingLeavesTheDesignedSizeAndLayout)
{
    const WindowCase& window = GetParam();
    const Qt::WindowState state = Qt::WindowMaximized;
    QWidget* subject = showSubject();
    auto* element = subject->findChild<QWidget*>(QString::fromLatin1(window.element));
    ASSERT_NE(element, nullptr) << window.element;
    const QSize size = subject->size();
    const QRect place = element->geometry();

    StateRecorder recorder(subject);
    // What the decoration's button does: the window's own state request.
    subject->windowHandle()->setWindowStates(subject->windowHandle()->windowStates() | state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.seen & state; }, 2000))
        << window.name << ": the window system never applied state " << state;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(subject->windowState() & state); }, 2000))
        << window.name << " stayed in state " << state;
    EXPECT_EQ(subject->size(), size) << window.name;
    EXPECT_EQ(element->geometry(), place) << window.name;
}

// A size imposed from outside (full screen, a tile, a resize by another
// program) shows the designed layout at its designed size in the middle of
// the window, and the designed size puts it back in place.
TEST_P(WindowStates, AnImposedSizeShowsTheLayoutInTheMiddle)
{
    const WindowCase& window = GetParam();
    if (!window.centresImposedSize)
        GTEST_SKIP() << window.name << " keeps its layout in the corner of an imposed size";
    QWidget* subject = showSubject();
    auto* element = subject->findChild<QWidget*>(QString::fromLatin1(window.element));
    ASSERT_NE(element, nullptr) << window.element;
    const QSize designed = subject->size();
    const QPoint place = element->mapTo(subject, QPoint(0, 0));

    // Odd spare pixels: the extra one goes to the right and the bottom.
    const struct {
        QSize imposed;
        QPoint shift;
    } kSizes[] = {
        {designed + QSize(301, 201), QPoint(150, 100)},
        {designed + QSize(0, 40), QPoint(0, 20)},
        {designed, QPoint(0, 0)},
    };
    for (const auto& size : kSizes) {
        subject->windowHandle()->resize(size.imposed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return subject->size() == size.imposed; }, 2000))
            << window.name << ": the window system never applied " << size.imposed.width() << "x"
            << size.imposed.height();
        EXPECT_EQ(element->mapTo(subject, QPoint(0, 0)), place + size.shift) << window.name;
    }
    EXPECT_EQ(subject->minimumSize(), designed) << window.name << ": the designed size itself changed";
    EXPECT_EQ(subject->maximumSize(), designed) << window.name;
}

const WindowCase kWindows[] = {
    {"board", nullptr, "imgCardSpot_24"},
    {"how-to-play", [](QWidget* owner) { return std::make_unique<frmHelp>(owner); }, "cmdNext"},
    {"about", [](QWidget* owner) { return std::make_unique<frmAbout>(owner); }, "cmdOK"},
    {"message box",
     [](QWidget* owner) {
         return toolkit::makeMessageBox(owner, QStringLiteral("Fine, n00b... here's the solution!"),
                                        QStringLiteral("Solution"), game::MessageIcon::Information);
     },
     "qt_msgbox_label", false},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowStates, ::testing::ValuesIn(kWindows), [](const auto& info) {
    std::string name = info.param.name;
    for (auto& c : name)
        if (c == '-' || c == ' ')
            c = '_';
    return name;
});

}  // namespace
