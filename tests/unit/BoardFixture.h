#pragma once

#include "fakes/RecordingBoardView.h"
#include "game/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>

// A board dealt with a known layout: the pair of value k on spots 2k-2 and
// 2k-1 (so the twelves on 22 and 23), the Zorp on spot 24.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr std::array<int, 25> kLayout = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7,
                                                    7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};

    fakes::RecordingBoardView view;
    fakes::ScriptedRandom random;
    game::Board board{view, random};

    void SetUp() override { deal(kLayout); }

    void deal(const std::array<int, 25>& layout)
    {
        random.queueLayout(layout);
        board.Form_Load();
        view.events.clear();
    }

    void click(std::initializer_list<int> spots)
    {
        for (int spot : spots)
            board.imgCardSpot_Click(static_cast<int16_t>(spot));
    }

    // Clicks, then returns only what the last click did.
    std::vector<std::string> effectsOfLastClick(std::initializer_list<int> before, int last)
    {
        click(before);
        view.events.clear();
        board.imgCardSpot_Click(static_cast<int16_t>(last));
        return collapsed(view.events);
    }

    // Twenty-five "pic i X" lines for i = 0..24 in order read as "pic 0..24 X".
    static std::vector<std::string> collapsed(const std::vector<std::string>& events)
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].rfind("pic 0 ", 0) == 0 && i + 25 <= events.size()) {
                const std::string holder = events[i].substr(6);
                bool run = true;
                for (int k = 0; k < 25 && run; ++k)
                    run = events[i + k] == "pic " + std::to_string(k) + " " + holder;
                if (run) {
                    out.push_back("pic 0..24 " + holder);
                    i += 24;
                    continue;
                }
            }
            out.push_back(events[i]);
        }
        return out;
    }

public:
    // The twelve pairs in value order, spot by spot, leaving out the pairs named.
    static std::vector<int> pairSpots(std::initializer_list<int> skip)
    {
        std::vector<int> spots;
        for (int value = 1; value <= 12; ++value) {
            if (std::find(skip.begin(), skip.end(), value) != skip.end())
                continue;
            spots.push_back(2 * value - 2);
            spots.push_back(2 * value - 1);
        }
        return spots;
    }

protected:
    void clickAll(const std::vector<int>& spots)
    {
        for (int spot : spots)
            board.imgCardSpot_Click(static_cast<int16_t>(spot));
    }
};
