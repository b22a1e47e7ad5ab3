// levelformat_test.cpp -- the level format's alphabet: cell codes and their grid characters, the solution letters, and the form the game writes a cell code in.
#include <gtest/gtest.h>

#include <string>

#include "levelformat/grid.h"
#include "levelformat/level_codes.h"

namespace {

// Every code has one character and back; what each code holds, as the solver and the sheets ask.
TEST(LevelFormatGrid, EachCodeHasOneCharacterAndBack) {
    struct Case {
        int code;
        char character;
        bool box, goal, player;
    };
    const Case cases[] = {
        {Empty, '-', false, false, false},     {Wall, '#', false, false, false},
        {Box, '$', true, false, false},        {Goal, '.', false, true, false},
        {BoxOnGoal, '*', true, true, false},   {Player, '@', false, false, true},
        {PlayerOnGoal, '+', false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(gridCharacter(c.code), c.character);
        EXPECT_EQ(cellCodeOfCharacter(c.character), c.code);
        EXPECT_EQ(holdsBox(c.code), c.box);
        EXPECT_EQ(holdsGoal(c.code), c.goal);
        EXPECT_EQ(holdsPlayer(c.code), c.player);
    }
    EXPECT_EQ(std::string(gridCharacters), "-#$.*@+");
    for (const char other : {' ', '_', '?', 'o', '0', '7'}) EXPECT_EQ(cellCodeOfCharacter(other), -1) << other;
    for (const int other : {-1, 7, 100}) EXPECT_EQ(gridCharacter(other), '?') << other;
}

// r, l, u and d walk; their capitals push; the direction of either is the same.
TEST(LevelFormatGrid, SolutionLettersNameTheFourDirectionsInBothCases) {
    const std::string walks = "rlud", pushes = "RLUD";
    for (int direction = 0; direction < 4; ++direction) {
        EXPECT_EQ(stepLetters[direction], walks[static_cast<size_t>(direction)]);
        EXPECT_EQ(pushLetter(direction), pushes[static_cast<size_t>(direction)]);
        EXPECT_EQ(directionOfLetter(walks[static_cast<size_t>(direction)]), direction);
        EXPECT_EQ(directionOfLetter(pushes[static_cast<size_t>(direction)]), direction);
    }
    for (const char other : {'x', 'S', ' ', '1'}) EXPECT_EQ(directionOfLetter(other), -1) << other;
}

// The game writes decimal codes -128..127; a comment may follow a blank.
TEST(LevelFormatCodes, WrittenFormIsADecimalByteAndAnOptionalComment) {
    const struct {
        const char* line;
        bool written;
    } cases[] = {
        {"5", true},        {"  -128", true},  {"+127", true},   {"12 a comment", true}, {"0127", true},
        {"128", false},     {"-129", false},   {"00127", false}, {"$10", false},         {"%101", false},
        {"12#", false},     {"", false},       {"-", false},     {"\t6\t", true},
    };
    for (const auto& c : cases) EXPECT_EQ(inWrittenForm(c.line), c.written) << '"' << c.line << '"';
}

}  // namespace
