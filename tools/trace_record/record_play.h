// record_play.h -- the games the trace record plays: a guided tour of every part of the game and
// long stretches of seeded random play, as input for each frame.
//
// The record depends on every input this produces, frame by frame: change it only together with
// a new record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct GameState;

namespace trace_record {

// One game of the record: a fresh start with its seed, then input frame by frame.
struct GamePlan {
    std::string name;
    uint64_t seed;
    long frames;
};

// The games of the record, in order.
const std::vector<GamePlan>& recordGames();

// Feeds one game's input: before each frame, sets the keys, the pointer, the button, queued
// dialog answers and close requests on the scripted platform, reading the state where a
// tour step waits for the game.
class Player {
public:
    explicit Player(const GamePlan& plan);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    void inputFor(const GameState& g);

    struct Tour;

private:
    void randomInput(const GameState& g);
    int roll(int n);

    std::mt19937_64 random_;
    bool guided_;
    std::unique_ptr<Tour> tour_;
    long steerStep_ = -1;  // step of a visit to the level selection, -1 none
    int steerHeld_ = 0;    // frames the set arrow has been held in that visit
};

}  // namespace trace_record
