// levels_test.cpp -- the 200 built-in levels: each stored solution solves its level through the
// game's own movement code, and the store keeps its promised properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "core/level.h"
#include "tests/game_fixture.h"
#include "levelformat/level_source.h"

namespace {

std::vector<LevelSource> readSet(int set) {
    const std::string path =
        std::string(QUARVEX_SOURCE_DIR) + (set == ClassicSet ? "/levels/classic.txt" : "/levels/quarvex.txt");
    std::ifstream in(path);
    std::string error;
    std::vector<LevelSource> levels = parseLevelSources(in, error);
    EXPECT_EQ(error, "") << path;
    return levels;
}

const uint8_t* record(int set, int number) {
    return builtinLevelStore().data() + ((set - 1) * 100 + (number - 1)) * levelRecordSize;
}

// The pushes of a stored solution: its capitals.
int pushesOf(const std::string& keys) {
    return static_cast<int>(
        std::count_if(keys.begin(), keys.end(), [](char k) { return std::isupper(static_cast<unsigned char>(k)); }));
}

int boxesOf(int set, int number) {
    const uint8_t* cells = record(set, number);
    return static_cast<int>(std::count(cells, cells + 190, Box) + std::count(cells, cells + 190, BoxOnGoal));
}

int32_t storedValue(int set, int number) {
    const uint8_t* r = record(set, number) + 190;
    return static_cast<int32_t>(r[0] | r[1] << 8 | r[2] << 16 | static_cast<uint32_t>(r[3]) << 24);
}

// Keys are held for one frame and the frames run until the step has ended, as a player tapping
// the arrow keys would.
class Play : public StartedGame {
protected:
    void step(int key) {
        sim::setKey(key, true);
        walkFrame();
        sim::setKey(key, false);
        for (int i = 0; i < 100 && g.moveDirection != 0; ++i) walkFrame();
    }
    bool anyGoalUncovered() const {
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 19; ++column)
                if (g.playBoard.at(column, row) == Goal || g.playBoard.at(column, row) == PlayerOnGoal) return true;
        return false;
    }
};

TEST_F(Play, EveryStoredSolutionSolvesItsLevelStepByStep) {
    for (int set : {ClassicSet, QuarvexSet}) {
        const std::vector<LevelSource> sources = readSet(set);
        ASSERT_EQ(sources.size(), 100u);
        for (const LevelSource& source : sources) {
            SCOPED_TRACE((set == ClassicSet ? "classic " : "Quarvex ") + std::to_string(source.number));
            g.levelSet = static_cast<int8_t>(set);
            g.levelNumber = static_cast<uint16_t>(source.number);
            loadLevel(g);
            for (int d = 1; d <= 5; ++d) g.dialogState[d] = Closed;
            ASSERT_FALSE(source.solution.empty());
            for (size_t i = 0; i < source.solution.size(); ++i) {
                ASSERT_EQ(g.dialogState[LevelComplete], Closed) << "solved before key " << i;
                const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(source.solution[i])));
                const int code = key == 'r' ? KeyRight : key == 'l' ? KeyLeft : key == 'u' ? KeyUp : KeyDown;
                const int column = g.playerColumn + (key == 'r') - (key == 'l');
                const int row = g.playerRow + (key == 'd') - (key == 'u');
                step(code);
                ASSERT_EQ(g.playerColumn, column) << "key " << i << " refused";
                ASSERT_EQ(g.playerRow, row) << "key " << i << " refused";
                // A good solution never walks into a position the game reports as lost.
                ASSERT_EQ(g.dialogState[Unsolvable], Closed) << "dead position after key " << i;
            }
            EXPECT_FALSE(anyGoalUncovered());
            EXPECT_NE(g.dialogState[LevelComplete], Closed);
        }
    }
}

TEST(LevelStore, EveryRecordHasOneCharacterAndMatchingBoxesAndGoals) {
    for (int set : {ClassicSet, QuarvexSet}) {
        const std::vector<LevelSource> sources = readSet(set);
        ASSERT_EQ(sources.size(), 100u);
        for (int number = 1; number <= 100; ++number) {
            SCOPED_TRACE(std::to_string(set) + "/" + std::to_string(number));
            const uint8_t* cells = record(set, number);
            int count[7] = {};
            for (int i = 0; i < 190; ++i) {
                ASSERT_LE(cells[i], 6);
                ++count[cells[i]];
                // The store is the packed form of the sources the solutions were written for.
                EXPECT_EQ(cells[i], sources[number - 1].cells[i / 19][i % 19]);
            }
            EXPECT_EQ(count[Player] + count[PlayerOnGoal], 1);
            const int boxes = count[Box] + count[BoxOnGoal];
            const int goals = count[Goal] + count[BoxOnGoal] + count[PlayerOnGoal];
            EXPECT_EQ(boxes, goals + (set == ClassicSet && number == 3 ? 1 : 0));
            EXPECT_GE(goals, 1);
            const int32_t value = storedValue(set, number);
            EXPECT_EQ(value, sources[number - 1].value);
            EXPECT_GE(value, set == ClassicSet ? 40000 : 27043);
            EXPECT_LE(value, set == ClassicSet ? 152089 : 144084);
        }
    }
}

TEST(LevelStore, ClassicLevelOneIsTheReferenceBoard) {
    const char* const rows[10] = {
        "0000000000000000000", "0000000000000000000", "0001111111111111000", "0001643303300201000",
        "0001211111220001000", "0001011002022001000", "0001311030000001000", "0001111111111111000",
        "0000000000000000000", "0000000000000000000",
    };
    const uint8_t* cells = record(ClassicSet, 1);
    for (int i = 0; i < 190; ++i) EXPECT_EQ(cells[i], rows[i / 19][i % 19] - '0') << "cell " << i;
    EXPECT_EQ(storedValue(ClassicSet, 1), 59033);
}

TEST(LevelStore, MostLevelsReachTheEdgeOfThePlayArea) {
    for (int set : {ClassicSet, QuarvexSet}) {
        int touching = 0;
        for (int number = 1; number <= 100; ++number) {
            const uint8_t* cells = record(set, number);
            bool edge = false;
            for (int i = 0; i < 190; ++i) {
                const int row = i / 19, column = i % 19;
                if (cells[i] != Empty && (row == 0 || row == 9 || column == 0 || column == 18)) edge = true;
            }
            touching += edge;
        }
        EXPECT_GT(touching, 50) << "set " << set;
    }
}

TEST(LevelStore, DifficultyRisesFromEasyToHardOverTheWholeBar) {
    struct Range {
        int set, first;
        float highest;
    };
    for (const Range r : {Range{ClassicSet, 2, 195.0f}, Range{QuarvexSet, 1, 190.0f}}) {
        SCOPED_TRACE(r.set);
        float lowest = 1000, highest = -1000;
        for (int number = r.first; number <= 100; ++number) {
            const float d = difficultyOf(r.set, storedValue(r.set, number));
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
            EXPECT_GT(d, 0.0f) << number;
            // The levels are ordered by their measured difficulty.
            if (number > r.first) {
                EXPECT_GE(storedValue(r.set, number), storedValue(r.set, number - 1)) << number;
            }
        }
        EXPECT_LT(lowest, 5.0f);
        EXPECT_GE(highest, r.highest);
        // Spread over the bar, not bunched: a fifth of the levels in each fifth of it.
        int lowFifth = 0, highFifth = 0;
        for (int number = r.first; number <= 100; ++number) {
            const float d = difficultyOf(r.set, storedValue(r.set, number));
            lowFifth += d < r.highest / 5;
            highFifth += d > r.highest * 4 / 5;
        }
        EXPECT_GE(lowFifth, 10);
        EXPECT_GE(highFifth, 10);
    }
}

// The last levels of each set ask for a long plan: most of them are long and crowded with boxes,
// so that the median level is both. The stored solutions are the fewest pushes, so their pushes
// are the level's own.
TEST(LevelStore, TheLastTwentyLevelsOfEachSetAreLongAndCrowded) {
    for (int set : {ClassicSet, QuarvexSet}) {
        SCOPED_TRACE(set);
        const std::vector<LevelSource> sources = readSet(set);
        ASSERT_EQ(sources.size(), 100u);
        std::vector<int> pushes;
        int crowded = 0;
        for (int number = 81; number <= 100; ++number) {
            pushes.push_back(pushesOf(sources[number - 1].solution));
            crowded += boxesOf(set, number) >= 8;
        }
        std::sort(pushes.begin(), pushes.end());
        EXPECT_GE(pushes[9] + pushes[10], 2 * 100);  // the median of the 20
        EXPECT_GE(crowded, 10);
    }
}

// No cliff before the hard end: ten levels at a time, from 41..50 (against 31..40) up to 81..90
// (against 71..80), the median pushes is at least the ten before's and at most 1.5 times it, and
// the median box count never falls. (Box changes are the generator's figure, taken on its own
// solution; a stored one may take the boxes in another order, so they are not counted here.)
TEST(LevelStore, TheSetClimbsStepByStepIntoTheHardEnd) {
    for (int set : {ClassicSet, QuarvexSet}) {
        SCOPED_TRACE(set);
        const std::vector<LevelSource> sources = readSet(set);
        ASSERT_EQ(sources.size(), 100u);
        auto medianOfTen = [](int first, auto figure) {
            std::vector<int> ten;
            for (int number = first; number < first + 10; ++number) ten.push_back(figure(number));
            std::sort(ten.begin(), ten.end());
            return (ten[4] + ten[5]) / 2.0;
        };
        auto pushes = [&](int number) { return pushesOf(sources[number - 1].solution); };
        auto boxes = [&](int number) { return boxesOf(set, number); };
        for (int first = 41; first <= 81; first += 10) {
            SCOPED_TRACE(first);
            EXPECT_GE(medianOfTen(first, pushes), medianOfTen(first - 10, pushes));
            EXPECT_LE(medianOfTen(first, pushes), 1.5 * medianOfTen(first - 10, pushes));
            EXPECT_GE(medianOfTen(first, boxes), medianOfTen(first - 10, boxes));
        }
    }
}

}  // namespace
