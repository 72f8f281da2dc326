#pragma once

#include "game/BoardView.h"
#include "game/CardValue.h"
#include "game/RandomSource.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace fakes {

// Writes every call the rules make on the window as one line of text, so a
// test can compare the whole sequence. Message boxes carry the four counter
// labels as they read while the box is open.
class RecordingBoardView : public game::BoardView {
public:
    std::vector<std::string> events;
    std::array<std::string, 4> labels;
    std::array<game::Holder, 26> shown{};

    RecordingBoardView() { shown.fill(game::Holder::imgFacedown); }

    void showHolderPicture(int16_t spot, game::Holder holder) override
    {
        shown.at(spot) = holder;
        events.push_back("pic " + std::to_string(spot) + " " + game::holderName(holder));
    }
    void refreshSpot(int16_t spot) override { events.push_back("refresh " + std::to_string(spot)); }
    void messageBox(std::string_view text, std::string_view title, game::MessageIcon icon) override
    {
        events.push_back("box " + std::string(title) + " | " + std::string(text) + " | "
                         + std::to_string(static_cast<int>(icon)) + " | " + labelLine());
    }
    void pause(int32_t bound) override { events.push_back("pause " + std::to_string(bound)); }
    void setLabel(game::CounterLabel label, std::string_view text) override
    {
        static constexpr const char* names[] = {"lblPairs2", "lblZorps2", "lblTries2", "lblMoms2"};
        labels.at(static_cast<int>(label)) = std::string(text);
        events.push_back(std::string("label ") + names[static_cast<int>(label)] + " " + std::string(text));
    }

    // "pairs zorps tries moms" as the labels read now.
    std::string labelLine() const { return labels[0] + " " + labels[1] + " " + labels[2] + " " + labels[3]; }
};

// Hands out the draws for a chosen layout: value v comes from r = (v - 0.5) / 13.
class ScriptedRandom : public game::RandomSource {
public:
    std::deque<float> draws;
    int seeds = 0;
    std::vector<std::string>* log = nullptr;  // records "draw" in the view's event list when set

    void seedFromClock() override { ++seeds; }
    float next() override
    {
        if (log)
            log->push_back("draw");
        if (draws.empty())
            return 0.0f;
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    void queueValue(int value) { draws.push_back((static_cast<float>(value) - 0.5f) / 13.0f); }
    void queueLayout(const std::array<int, 25>& layout)
    {
        for (int value : layout)
            queueValue(value);
    }
};

}  // namespace fakes
