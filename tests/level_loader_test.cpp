// level_loader_test.cpp -- loadLevel: the stored record, the character search, the editor set,
// and what a load resets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/level.h"

namespace {

// Classic level 1, the reference board, with its stored value 59033 (99 E6 00 00).
const char* const referenceRows[10] = {
    "0000000000000000000", "0000000000000000000", "0001111111111111000", "0001643303300201000",
    "0001211111220001000", "0001011002022001000", "0001311030000001000", "0001111111111111000",
    "0000000000000000000", "0000000000000000000",
};

std::vector<uint8_t> fixtureStore() {
    std::vector<uint8_t> store(levelStoreSize, 0);
    for (int record = 0; record < 200; ++record) {
        uint8_t* r = store.data() + record * levelRecordSize;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 19; ++column) r[row * 19 + column] = static_cast<uint8_t>(referenceRows[row][column] - '0');
        const uint32_t value = record == 0 ? 59033u : 40000u + record;
        for (int k = 0; k < 4; ++k) r[190 + k] = static_cast<uint8_t>(value >> (8 * k));
    }
    // Record 1 (classic level 2): the character only at (19, 10), the last cell.
    uint8_t* second = store.data() + levelRecordSize;
    std::memset(second, 0, 190);
    second[189] = Player;
    return store;
}

struct LoaderTest : ::testing::Test {
    GameState g{};
    std::vector<uint8_t> store = fixtureStore();
    void SetUp() override {
        std::memset(&g, 0, sizeof g);
        g.levelCount = 100;
    }
    void load(int set, int number) {
        g.levelSet = static_cast<int8_t>(set);
        g.levelNumber = static_cast<uint16_t>(number);
        loadLevelFrom(g, store);
    }
};

TEST_F(LoaderTest, ReferenceLevelGivesItsBoardValueDifficultyAndCharacter) {
    load(ClassicSet, 1);
    EXPECT_EQ(g.levelValue, 59033);
    EXPECT_NEAR(g.difficulty, 73.5768f, 1e-4f);
    EXPECT_EQ(g.difficulty, 73.57684326171875f);  // float constants, the square taken as a float
    EXPECT_EQ(g.playerColumn, 5);
    EXPECT_EQ(g.playerRow, 4);
    EXPECT_EQ(g.playerPixelX, 244.0f);
    EXPECT_EQ(g.playerPixelY, 249.0f);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 19; ++column)
            EXPECT_EQ(g.playBoard.at(column, row), referenceRows[row - 1][column - 1] - '0')
                << "cell " << column << "," << row;
    // The ring around the play area stays empty.
    for (int row = 0; row < 12; ++row) EXPECT_EQ(g.playBoard.at(0, row), Empty);
}

TEST_F(LoaderTest, RecordsAreAddressedBySetAndNumber) {
    load(ClassicSet, 2);
    EXPECT_EQ(g.playerColumn, 19);
    EXPECT_EQ(g.playerRow, 10);
    load(QuarvexSet, 100);  // record 199
    EXPECT_EQ(g.levelValue, 40199);
    EXPECT_FLOAT_EQ(g.difficulty, difficultyOf(QuarvexSet, 40199));
}

// A number outside 1..100 of its set, or a record past the end of the store, loads nothing:
// not a neighbouring record, and nothing from before or after the store. The store here has a
// record of walls on either side in memory, so a read beside it would show.
TEST_F(LoaderTest, NumbersOutsideTheSetLoadNothing) {
    std::vector<uint8_t> memory(levelStoreSize + 2 * levelRecordSize, Wall);
    std::memcpy(memory.data() + levelRecordSize, store.data(), levelStoreSize);
    const std::span<const uint8_t> inside(memory.data() + levelRecordSize, levelStoreSize);
    const struct {
        int set, number;
        size_t records;  // of the store passed to the loader
    } cases[] = {{ClassicSet, 0, 200},  {ClassicSet, 101, 200}, {QuarvexSet, 0, 200},
                 {QuarvexSet, 101, 200}, {ClassicSet, 65535, 200}, {QuarvexSet, 100, 199}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(c.number));
        load(EditorSet, 1);
        g.playBoard.at(3, 3) = Goal;
        g.levelSet = static_cast<int8_t>(c.set);
        g.levelNumber = static_cast<uint16_t>(c.number);
        loadLevelFrom(g, inside.first(c.records * levelRecordSize));
        EXPECT_EQ(g.playBoard.at(3, 3), Goal);
        EXPECT_EQ(g.playBoard.at(1, 1), Empty);
        EXPECT_EQ(g.levelValue, 0);
    }
}

TEST_F(LoaderTest, DifficultyCurvesRiseFromZero) {
    EXPECT_NEAR(difficultyOf(ClassicSet, 40000), 0.0f, 0.5f);
    EXPECT_NEAR(difficultyOf(ClassicSet, 133400), 201.0f, 1.0f);
    EXPECT_NEAR(difficultyOf(QuarvexSet, 27043), 0.0f, 0.5f);
    EXPECT_GT(difficultyOf(QuarvexSet, 144084), 190.0f);
}

TEST_F(LoaderTest, EditorSetCopiesTheDesignKeepsDifficultyAndTakesTheLowestCharacter) {
    load(ClassicSet, 1);
    const float before = g.difficulty;
    g.editorBoard.at(7, 3) = Player;
    g.editorBoard.at(2, 6) = PlayerOnGoal;  // lower row wins
    g.editorBoard.at(9, 6) = Player;        // same row, further right: the left one wins
    g.editorBoard.at(1, 1) = Wall;
    load(EditorSet, 1);
    EXPECT_EQ(g.levelValue, 0);
    EXPECT_EQ(g.difficulty, before);
    EXPECT_EQ(g.playerColumn, 2);
    EXPECT_EQ(g.playerRow, 6);
    EXPECT_EQ(g.playBoard.at(1, 1), Wall);
    EXPECT_EQ(g.playBoard.at(9, 6), Player);
}

TEST_F(LoaderTest, BoardWithoutCharacterKeepsThePosition) {
    load(ClassicSet, 1);
    load(EditorSet, 1);  // an empty design
    EXPECT_EQ(g.playerColumn, 5);
    EXPECT_EQ(g.playerRow, 4);
}

TEST_F(LoaderTest, LoadClearsHistoryMemoryAndPerLevelState) {
    load(ClassicSet, 1);
    g.historyCell(500, 19, 10) = 3;
    g.historyCell(1, 1, 1) = 1;
    g.historyCursor = 4;
    g.historyTop = 9;
    g.historyRestartPending = 1;
    g.memoryBoard.at(3, 3) = Box;
    g.memoryState = 2;
    g.deadlockReported = 1;
    g.difficultyBarWidth = 80;
    g.teleportEffectActive = 1;
    g.teleportFrame = 12;
    g.moveDirection = DirLeft;  // a step still running, pushing a box off a goal
    g.walkFrameLeft = 2;
    g.pushedBox = 2;
    load(ClassicSet, 1);
    EXPECT_EQ(g.historyCell(500, 19, 10), 0);
    EXPECT_EQ(g.historyCell(1, 1, 1), 0);
    EXPECT_EQ(g.historyCursor, 0);
    EXPECT_EQ(g.historyTop, 0);
    EXPECT_EQ(g.historyRestartPending, 0);
    EXPECT_EQ(g.memoryBoard.at(3, 3), Empty);
    EXPECT_EQ(g.memoryState, 0);
    EXPECT_EQ(g.deadlockReported, 0);
    EXPECT_EQ(g.difficultyBarWidth, 0);
    EXPECT_EQ(g.teleportEffectActive, 0);  // the arrow keys can never stay blocked
    EXPECT_EQ(g.teleportFrame, 0);
    EXPECT_EQ(g.moveDirection, 0);  // the step does not finish on the new board
    EXPECT_EQ(g.walkFrameLeft, 0);
    EXPECT_EQ(g.pushedBox, 0);
}

TEST_F(LoaderTest, StepCounterResetsOnlyWhenEnteredFromTheLevelSelect) {
    g.stepsSincePenalty = 4;
    g.enteredFromLevelSelect = 0;  // browsing with the arrows or the random level
    load(ClassicSet, 1);
    EXPECT_EQ(g.stepsSincePenalty, 4);
    g.enteredFromLevelSelect = 1;  // the start button or Enter
    load(ClassicSet, 1);
    EXPECT_EQ(g.stepsSincePenalty, 0);
}

TEST_F(LoaderTest, LoadLeavesRunStateAlone) {
    g.score = 1234;
    g.shownScore = 99;
    g.facing = DirUp;
    g.boardFade = 170;
    g.solvedClassic[1] = 1;
    g.timeBonusClassic[1] = 777;
    load(ClassicSet, 1);
    EXPECT_EQ(g.score, 1234);
    EXPECT_EQ(g.shownScore, 99);
    EXPECT_EQ(g.facing, DirUp);
    EXPECT_EQ(g.boardFade, 170);
    EXPECT_EQ(g.solvedClassic[1], 1);
    EXPECT_EQ(g.timeBonusClassic[1], 777);
}

TEST(BuiltinStore, HoldsTwoHundredRecordsWithTheReferenceLevelFirst) {
    const auto store = builtinLevelStore();
    ASSERT_EQ(store.size(), levelStoreSize);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 19; ++column)
            EXPECT_EQ(store[row * 19 + column], referenceRows[row][column] - '0');
    EXPECT_EQ(store[190], 0x99);
    EXPECT_EQ(store[191], 0xE6);
    EXPECT_EQ(store[192], 0x00);
    EXPECT_EQ(store[193], 0x00);
}

}  // namespace
