// sim_fixture.h -- a simulator session for tests that drive the game by script lines.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/game_state.h"
#include "sim/sim_script.h"

// One session; run() fails the test with the simulator's error when a line is refused.
struct Sim {
    std::ostringstream out, err;
    SimSession session{out, err};
    GameState& g() { return session.state(); }
    void run(const std::string& script) { ASSERT_TRUE(session.runText(script)) << err.str(); }
};

// The script line that puts the pointer at (x, y).
inline std::string at(int x, int y) { return "mouse " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
