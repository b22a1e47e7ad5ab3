// game_fixture.h -- a test fixture holding a started game on the scripted platform, for tests
// that call the phases one by one instead of running whole frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/game_state.h"
#include "core/movement.h"
#include "platform/platform.h"
#include "platform/sim/sim_platform.h"

// The cell code of a letter in the tests' little board drawings: # wall, b box, o goal,
// B box on goal, p character, P character on goal; anything else is floor.
inline int8_t cellOfLetter(char letter) {
    switch (letter) {
        case '#': return Wall;
        case 'b': return Box;
        case 'o': return Goal;
        case 'B': return BoxOnGoal;
        case 'p': return Player;
        case 'P': return PlayerOnGoal;
        default: return Empty;
    }
}

class StartedGame : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();  // too large for the stack
    GameState& g = *state;

    // A new run: the platform forgets everything, no arrow key is held, the start values are set
    // and a first level is loaded.
    void SetUp() override {
        sim::resetPlatform(1);
        for (int key : {KeyRight, KeyLeft, KeyUp, KeyDown}) sim::setKey(key, false);
        startUp(g);
    }

    // The walking part of a frame: the keyboard snapshot, then moveCharacter.
    void walkFrame() {
        sim::beginFrame();
        platform::snapshotKeyboard();
        moveCharacter(g);
    }
};
