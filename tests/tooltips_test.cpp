// tooltips_test.cpp -- the labels of the toolbar and the editor palette: which picture, where,
// in Czech and French, and never while a dialog is in any phase.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/sim/sim_platform.h"
#include "render/tooltips.h"
#include "sim/sim_script.h"

namespace {

struct Label {
    int id, x, y;
    bool operator==(const Label&) const = default;
};

// The labels drawn by one run of the tooltip layer for the mouse at (x, y).
std::vector<Label> labelsAt(GameState& g, int x, int y) {
    g.mouseX = static_cast<uint16_t>(x);
    g.mouseY = static_cast<uint16_t>(y);
    sim::beginFrame();
    drawTooltipLayer(g);
    std::vector<Label> labels;
    for (const std::string& line : sim::frameTrace()) {
        std::istringstream in(line);
        std::string form;
        Label l{};
        int opacity = 0;
        if (in >> form >> l.id >> l.x >> l.y >> opacity && form == "draw") {
            EXPECT_EQ(opacity, 255);
            labels.push_back(l);
        }
    }
    return labels;
}

class Tooltips : public ::testing::Test {
protected:
    std::ostringstream out, err;
    SimSession sim{out, err};
    GameState& g = sim.state();

    void SetUp() override {
        ASSERT_TRUE(sim.runText("start\nset dialogState[5] 0\nset levelSet 1\n")) << err.str();
    }
    void speak(int language) {
        for (int l = 1; l <= 6; ++l) g.languageFlags[l] = l == language ? 1 : 0;
    }
};

using Labels = std::vector<Label>;

TEST_F(Tooltips, ToolbarLabelsInCzechAndFrench) {
    const struct {
        int language;
        int memoryState, soundOn;
        int x, y;
        Labels expected;
    } cases[] = {
        {Czech, 0, 1, 100, 50, {{227, 75, 70}}},
        {French, 0, 1, 100, 50, {{257, 70, 70}}},
        {Czech, 0, 1, 52, 24, {{227, 75, 70}}},    // just inside the band's corner
        {Czech, 0, 1, 51, 50, {}},                 // on the band's edges
        {Czech, 0, 1, 115, 50, {}},
        {Czech, 0, 1, 100, 23, {}},
        {Czech, 0, 1, 100, 78, {}},
        {Czech, 0, 1, 150, 50, {}},                // between two buttons
        {Czech, 0, 1, 200, 50, {{228, 195, 70}}},
        {French, 0, 1, 340, 50, {{259, 253, 70}}},
        {Czech, 0, 1, 420, 50, {{230, 377, 70}}},
        {French, 0, 1, 550, 50, {{261, 521, 70}}},
        {Czech, 0, 1, 680, 50, {{232, 600, 70}}},  // empty memory offers to save
        {Czech, 2, 1, 680, 50, {{233, 600, 70}}},  // a held position offers to load
        {French, 1, 1, 680, 50, {{263, 600, 70}}},
        {Czech, 0, 1, 800, 50, {{234, 701, 70}}},  // sound on offers to switch it off
        {French, 0, 0, 800, 50, {{265, 731, 70}}},
        {Czech, 0, 1, 940, 50, {{236, 860, 70}}},
        {French, 0, 1, 940, 50, {{266, 900, 70}}},
        {Czech, 0, 1, 100, 630, {}},               // no palette outside the editor
    };
    for (const auto& c : cases) {
        speak(c.language);
        g.memoryState = static_cast<int8_t>(c.memoryState);
        g.soundOn = static_cast<int8_t>(c.soundOn);
        EXPECT_EQ(labelsAt(g, c.x, c.y), c.expected) << "language " << c.language << " at " << c.x << "," << c.y;
    }
}

TEST_F(Tooltips, PaletteLabelsInTheEditorInCzechAndFrench) {
    g.levelSet = EditorSet;
    const struct {
        int language;
        int x, y;
        Labels expected;
    } cases[] = {
        {Czech, 90, 630, {{339, 79, 569}}},   // player
        {French, 90, 630, {{363, 50, 569}}},
        {Czech, 170, 630, {{340, 100, 569}}},  // player on goal
        {Czech, 250, 630, {{337, 220, 569}}},  // wall
        {Czech, 330, 630, {{338, 280, 569}}},  // box
        {French, 330, 630, {{362, 310, 569}}},
        {Czech, 410, 630, {{344, 365, 569}}},  // goal
        {Czech, 490, 630, {{343, 420, 569}}},  // box on goal
        {Czech, 590, 630, {{341, 580, 569}}},  // eraser
        {French, 590, 630, {{365, 569, 569}}},
        {French, 670, 630, {{366, 640, 569}}},  // clear
        {Czech, 90, 609, {}},
        {Czech, 90, 610, {{339, 79, 569}}},
        {Czech, 90, 661, {}},
        {Czech, 130, 630, {}},  // between two buttons
        {Czech, 100, 50, {{227, 75, 70}}},  // the toolbar still has its labels
    };
    for (const auto& c : cases) {
        speak(c.language);
        EXPECT_EQ(labelsAt(g, c.x, c.y), c.expected) << "language " << c.language << " at " << c.x << "," << c.y;
    }
}

TEST_F(Tooltips, NoneWhileAnyDialogIsInAnyPhase) {
    g.levelSet = EditorSet;
    for (int dialog = Unsolvable; dialog <= LevelSelect; ++dialog) {
        for (int phase = SlidingIn; phase <= SlidingOut; ++phase) {
            g.dialogState[dialog] = static_cast<int8_t>(phase);
            EXPECT_TRUE(labelsAt(g, 100, 50).empty()) << dialog << " " << phase;
            EXPECT_TRUE(labelsAt(g, 90, 630).empty()) << dialog << " " << phase;
        }
        g.dialogState[dialog] = Closed;
    }
    EXPECT_EQ(labelsAt(g, 100, 50).size(), 1u);
}

TEST_F(Tooltips, ShownInTheFrameAfterTheMouseArrives) {
    ASSERT_TRUE(sim.runText("set dialogState[5] 0\nmouse 100 50\nframe\n")) << err.str();
    auto hasLabel = [] {
        for (const std::string& line : sim::frameTrace())
            if (line.rfind("draw 227 75 70 255", 0) == 0) return true;
        return false;
    };
    EXPECT_FALSE(hasLabel()) << "drawn before this frame's mouse snapshot";
    ASSERT_TRUE(sim.runText("frame\n"));
    EXPECT_TRUE(hasLabel());
}

}  // namespace
