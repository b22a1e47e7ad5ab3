// level_gen_test.cpp -- the level generator's own parts: the level sources it writes, the inverse of the difficulty curves, the measure and a generated level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "generator.h"
#include "level_file.h"
#include "measure.h"
#include "solver.h"

namespace level_gen {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writing back what was read gives the stored sources byte for byte, notes included: the
// generator writes the format the packer reads. The heading is the stored file's own.
TEST(LevelGenFiles, WritesTheStoredSourcesBackAsTheyAre) {
    char pattern[] = "/tmp/level-gen-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path scratch = pattern;
    for (const char* name : {"classic.txt", "quarvex.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(QUARVEX_SOURCE_DIR) + "/levels/" + name;
        std::string error;
        const std::vector<LevelSource> levels = readLevelFile(path, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_EQ(levels.size(), 100u);
        const std::string stored = fileText(path);
        const std::string written = (scratch / name).string();
        ASSERT_TRUE(writeLevelFile(written, "", levels));
        const std::string body = fileText(written);
        ASSERT_GE(stored.size(), body.size());
        const std::string heading = stored.substr(0, stored.size() - body.size());
        EXPECT_EQ(stored.substr(heading.size()), body);
        EXPECT_EQ(heading.find("\nlevel "), std::string::npos) << "a level is missing from what was written";
    }
    std::filesystem::remove_all(scratch);
}

// valueFor is the inverse of the game's curve: the first value of the set's range that reaches
// the difficulty, at both ends and in between.
TEST(LevelGenDifficulty, ValueForGivesTheFirstValueThatReachesTheDifficulty) {
    struct Case {
        int set;
        int32_t low, high;
    };
    for (const Case c : {Case{1, classicLow, classicHigh}, Case{2, quarvexLow, quarvexHigh}}) {
        for (const double d : {0.0, 12.5, 50.0, 100.0, 150.0, 180.0}) {
            SCOPED_TRACE(testing::Message() << "set " << c.set << ", difficulty " << d);
            const int32_t v = valueFor(c.set, d);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
            EXPECT_GE(difficultyOf(c.set, v), d);
            if (v > c.low) {
                EXPECT_LT(difficultyOf(c.set, v - 1), d);
            }
        }
    }
}

Rows rowsOf(std::initializer_list<const char*> lines) {
    Rows rows;
    for (std::string& row : rows) row.assign(playColumns, '-');
    int r = 0;
    for (const char* line : lines) {
        const std::string text(line);
        rows[static_cast<size_t>(r++)].replace(0, text.size(), text);
    }
    return rows;
}

// Two boxes, each two or three pushes from the goal of its own row: five pushes, and one change
// of box between them.
TEST(LevelGenMeasure, CountsThePushesBoxesAndBoxChangesOfTheBestSolution) {
    const Rows rows = rowsOf({"#######", "#@-$-.#", "#-----#", "#-$--.#", "#######"});
    const Measure m = measureLevel(rows, "");
    EXPECT_EQ(m.boxes, 2);
    EXPECT_EQ(m.pushes, 5);
    EXPECT_EQ(m.boxChanges, 1);
    EXPECT_GT(m.score, 0);
}

// The same inputs give the same level, and its solution solves it with the pushes it claims.
TEST(LevelGenGenerator, GivesTheSameSolvableLevelFromTheSameSeed) {
    GenParams params;
    params.boxes = 2;
    params.width = 8;
    params.height = 6;
    params.pullNodes = 20'000;
    params.solveNodes = 50'000;
    std::optional<Candidate> first;
    for (params.seed = 1; !first && params.seed <= 20; ++params.seed) first = generateLevel(params);
    ASSERT_TRUE(first) << "no level from 20 seeds";
    --params.seed;
    const std::optional<Candidate> again = generateLevel(params);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rows, first->rows);
    EXPECT_EQ(again->solution, first->solution);
    EXPECT_GT(first->pushes, 0);

    Puzzle p;
    ASSERT_TRUE(p.read(first->rows));
    Cells boxes = p.boxes;
    int player = p.player;
    ASSERT_TRUE(play(p, first->solution, boxes, player));
    EXPECT_TRUE(p.solved(boxes));
    EXPECT_EQ(static_cast<int>(pushesOf(p, first->solution).size()), first->pushes);
}

}  // namespace
}  // namespace level_gen
