/*
 * Tests the choice of Qt platform plugin. preferredPlatform reads the environment through a
 * callback and is expected to give "xcb;wayland" for a GNOME Wayland session that has Xwayland, no
 * QT_QPA_PLATFORM and no platform argument; each other case here expects nullopt, and every case
 * expects nullopt when the third argument is true. platformArgumentGiven must spot the platform
 * option in both its spellings.
 */
#include "windowsystem/PlatformChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// One environment and command-line situation; a null expected means preferredPlatform must return
// nullopt.
struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    bool argument;
    const char* expected;  // null: Qt's own choice
};

// Before Qt 6.8: X11 through Xwayland on GNOME's Wayland session, and
// nowhere else.
TEST(PlatformChoice, X11ThroughXwaylandOnGnomeWaylandOnly)
{
    const std::map<std::string, std::string> gnome{{"XDG_SESSION_TYPE", "wayland"},
                                                   {"WAYLAND_DISPLAY", "wayland-0"},
                                                   {"DISPLAY", ":0"},
                                                   {"XDG_CURRENT_DESKTOP", "GNOME"}};
    // Copies the GNOME environment and overrides the named variables; an empty value stays present
    // as an empty string, so the cases also check that an empty variable counts as unset.
    const auto with = [&gnome](std::initializer_list<std::pair<const std::string, std::string>> changes) {
        auto environment = gnome;
        for (const auto& [name, value] : changes)
            environment[name] = value;
        return environment;
    };
    const Case cases[] = {
        {"GNOME on Wayland with Xwayland", gnome, false, "xcb;wayland"},
        {"a desktop list naming GNOME", with({{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}), false, "xcb;wayland"},
        {"only WAYLAND_DISPLAY tells Wayland", with({{"XDG_SESSION_TYPE", ""}}), false, "xcb;wayland"},
        {"no Xwayland", with({{"DISPLAY", ""}}), false, nullptr},
        {"the player chose Wayland", with({{"QT_QPA_PLATFORM", "wayland"}}), false, nullptr},
        {"the player chose a platform on the command line", gnome, true, nullptr},
        {"KDE on Wayland", with({{"XDG_CURRENT_DESKTOP", "KDE"}}), false, nullptr},
        {"a desktop whose name only contains GNOME", with({{"XDG_CURRENT_DESKTOP", "GNOME-Flashback"}}), false,
         nullptr},
        {"GNOME on X11", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}}, false,
         nullptr},
        {"nothing set", {}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Behaves like getenv: a missing name gives null, so the function under test sees unset
        // and empty variables apart.
        const auto read = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        // The false third argument is the case where Qt does not mark its modal boxes, so the
        // environment decides.
        const auto chosen = windowsystem::preferredPlatform(read, c.argument, false);
        if (c.expected)
            EXPECT_EQ(chosen, std::optional<std::string>(c.expected));
        else
            EXPECT_EQ(chosen, std::nullopt);
        // A Qt that marks its modal boxes stays on Wayland everywhere.
        EXPECT_EQ(windowsystem::preferredPlatform(read, c.argument, true), std::nullopt);
    }
}

TEST(PlatformChoice, PlatformArgumentInEitherSpelling)
{
    // Builds argv from strings the lambda owns; data() gives the writable char pointers main would
    // receive, valid while words lives.
    const auto given = [](std::vector<std::string> words) {
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        return windowsystem::platformArgumentGiven(int(argv.size()), argv.data());
    };
    EXPECT_TRUE(given({"zoodlewump", "-platform", "wayland"}));
    EXPECT_TRUE(given({"zoodlewump", "--platform=xcb"}));
    EXPECT_FALSE(given({"zoodlewump"}));
    // A bare word naming a platform is not the option, so it does not count.
    EXPECT_FALSE(given({"zoodlewump", "wayland"}));
}

}  // namespace
