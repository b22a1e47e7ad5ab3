// sim_script.h -- the simulator's command language: runs scripts line by line against the game.
#pragma once

#include <iosfwd>
#include <cstddef>
#include <memory>
#include <string>

struct GameState;

// One simulator session: the game state and the scripted platform behind it.
class SimSession {
public:
    // The longest script line read, in characters (a clipboard's text of a whole collection fits).
    static constexpr size_t maxScriptLine = 1 << 20;

    SimSession(std::ostream& out, std::ostream& err);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Runs one script line. False after printing "error: LINE: REASON" on err.
    bool runLine(const std::string& line, int lineNumber);
    // Runs every line of a stream; false at the first error.
    bool runStream(std::istream& in);
    // Runs a script given as text (tests).
    bool runText(const std::string& text);

    GameState& state();
    bool started() const { return started_; }

private:
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<GameState> game_;
    bool started_ = false;
    unsigned long long seed_ = 1;
};
