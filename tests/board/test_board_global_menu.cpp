// The board on a desktop that offers a global menu: there Qt hands a menu bar
// to the desktop and hides it in the window, and the board would have no menu.
#include "windows/BoardWindow.h"

#include <QMenuBar>
#include <QTest>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>
#include <private/qguiapplication_p.h>

#include <gtest/gtest.h>

namespace {

class DesktopMenuBar final : public QPlatformMenuBar {
public:
    void insertMenu(QPlatformMenu*, QPlatformMenu*) override {}
    void removeMenu(QPlatformMenu*) override {}
    void syncMenu(QPlatformMenu*) override {}
    void handleReparent(QWindow*) override {}
    QPlatformMenu* menuForTag(quintptr) const override { return nullptr; }
};

// The platform's own theme in all but one thing: it offers every menu bar a
// counterpart on the desktop, as a desktop with a global menu does.
class GlobalMenuTheme final : public QPlatformTheme {
public:
    explicit GlobalMenuTheme(QPlatformTheme* own) : own_(own) {}

    QPlatformMenuBar* createPlatformMenuBar() const override
    {
        ++offered;
        return new DesktopMenuBar;
    }
    const QPalette* palette(Palette type) const override { return own_->palette(type); }
    const QFont* font(Font type) const override { return own_->font(type); }
    QVariant themeHint(ThemeHint hint) const override { return own_->themeHint(hint); }

    mutable int offered = 0;

private:
    QPlatformTheme* own_;
};

class GlobalMenuDesktop : public ::testing::Test {
protected:
    GlobalMenuDesktop() { QGuiApplicationPrivate::platform_theme = &theme; }
    ~GlobalMenuDesktop() override { QGuiApplicationPrivate::platform_theme = own; }

    QPlatformTheme* own = QGuiApplicationPrivate::platform_theme;
    GlobalMenuTheme theme{own};
};

TEST_F(GlobalMenuDesktop, MenuBarStaysInTheWindow)
{
    frmGorvat_Card window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_GT(theme.offered, 0) << "the desktop was never asked for a menu bar";

    QMenuBar* bar = window.menuBar();
    EXPECT_FALSE(bar->isNativeMenuBar());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(window.rect().contains(bar->geometry()));
    // The client area still starts under the bar.
    EXPECT_EQ(window.centralWidget()->y(), bar->height());
}

}  // namespace
