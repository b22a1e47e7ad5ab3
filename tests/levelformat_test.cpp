// levelformat_test.cpp -- the level format's alphabet (cell codes and their grid characters, the solution letters, the form the game writes a cell code in), the level sources' notes, the level store's records and the asset pack.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levelformat/asset_pack.h"
#include "levelformat/grid.h"
#include "levelformat/level_codes.h"
#include "levelformat/level_source.h"
#include "levelformat/level_store.h"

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

// A file's lines onto the board: line k is cell k row by row, read from its first 256 bytes;
// missing lines are floor and lines after the 190th are not read.
TEST(LevelFormatCodes, LinesFillTheBoardRowByRowAsTheLoadReadsThem) {
    std::vector<std::string> text(levelCellCount + 1, "1");
    text[0] = "  $1F note";                                  // 31: its lowest 8 bits, as the load keeps them
    text[19] = "-1";                                         // row 2, column 1
    text[20] = std::string(levelLineKept, ' ') + "5";        // its digit lies past the bytes kept
    text[levelCellCount] = "6";                              // the 191st line
    std::vector<std::string_view> lines(text.begin(), text.end());
    BoardCells cells = cellsOfCodeLines(lines);
    EXPECT_EQ(cells[0][0], 31);
    EXPECT_EQ(cells[1][0], -1);
    EXPECT_EQ(cells[1][1], 0);
    EXPECT_EQ(cells[9][18], 1);
    lines.resize(40);
    cells = cellsOfCodeLines(lines);
    EXPECT_EQ(cells[2][1], 1);  // line 40
    EXPECT_EQ(cells[2][2], Empty);
    EXPECT_EQ(cells[9][18], Empty);
}

// The notes of a level are the "; " lines right above its "level" line: a blank line or any
// other line in between leaves them to no level. What is read is written back the same.
TEST(LevelFormatSource, NotesAreTheCommentLinesRightAboveALevel) {
    const std::string grid = "-------------------\n";
    std::string rows;
    for (int row = 0; row < levelRows; ++row) rows += row == 4 ? "----#@$.*+--------#\n" : grid;
    const std::string text = "; the heading\n\n; first note\n; second note\nlevel 1\nvalue 7\nsolution rR\n" + rows +
                             "\n; apart from it\n\n;no blank after the mark\nlevel 2\nvalue -3\nsolution \n" + rows;
    std::istringstream in(text);
    std::string error;
    const std::vector<LevelSource> levels = parseLevelSources(in, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].notes, (std::vector<std::string>{"first note", "second note"}));
    EXPECT_EQ(levels[1].notes, std::vector<std::string>{});
    EXPECT_EQ(levels[1].value, -3);
    EXPECT_EQ(levels[0].cells[4][4], Wall);
    EXPECT_EQ(levels[0].cells[4][9], PlayerOnGoal);
    EXPECT_EQ(gridRowsOf(levels[0].cells)[4], "----#@$.*+--------#");
    EXPECT_EQ(cellsOfGridRows(gridRowsOf(levels[0].cells)), levels[0].cells);

    std::ostringstream out;
    writeLevelSource(out, levels[0]);
    EXPECT_EQ(out.str(), "\n; first note\n; second note\nlevel 1\nvalue 7\nsolution rR\n" + rows);
    GridRows bad = gridRowsOf(levels[0].cells);
    bad[9][18] = 'x';
    EXPECT_FALSE(cellsOfGridRows(bad));
    bad[9] = "---";
    EXPECT_FALSE(cellsOfGridRows(bad));
}

// A record written is the record read, at its place: set s, level n is record (s - 1) * 100 + n - 1,
// the cells a byte each, then the value low byte first. Numbers outside a set, and a record the
// store ends before, read as none.
TEST(LevelFormatStore, RecordsReadBackAtTheirPlaceAndNoneBeyond) {
    std::ostringstream out;
    for (int record = 0; record < storedSets * levelsPerSet; ++record) {
        BoardCells cells{};
        cells[static_cast<size_t>(record % levelRows)][static_cast<size_t>(record % levelColumns)] = Wall;
        cells[9][18] = static_cast<int8_t>(record % 7);
        writeLevelRecord(out, cells, record == 0 ? 59033 : record == 199 ? -2 : 1000 + record);
    }
    const std::string bytes = out.str();
    ASSERT_EQ(bytes.size(), levelStoreSize);
    EXPECT_EQ(bytes.substr(levelCellCount, levelValueSize), std::string("\x99\xE6\x00\x00", 4));
    const std::span<const uint8_t> store(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());

    const struct {
        int set, number, record;
    } found[] = {{1, 1, 0}, {1, 100, 99}, {2, 1, 100}, {2, 57, 156}, {2, 100, 199}};
    for (const auto& f : found) {
        SCOPED_TRACE(f.record);
        const std::optional<StoredLevel> level = storedLevel(store, f.set, f.number);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->value, f.record == 0 ? 59033 : f.record == 199 ? -2 : 1000 + f.record);
        EXPECT_EQ(level->cells[static_cast<size_t>(f.record % levelRows)][static_cast<size_t>(f.record % levelColumns)],
                  f.record % levelColumns == 18 && f.record % levelRows == 9 ? f.record % 7 : Wall);
        EXPECT_EQ(level->cells[9][18], f.record % 7);
    }
    const struct {
        int set, number;
        size_t records;
    } none[] = {{0, 1, 200}, {3, 1, 200}, {1, 0, 200}, {1, 101, 200}, {2, 0, 200}, {2, 101, 200}, {2, 100, 199}, {1, 1, 0}};
    for (const auto& n : none)
        EXPECT_FALSE(storedLevel(store.first(n.records * levelRecordSize), n.set, n.number))
            << n.set << " " << n.number << " of " << n.records;
}

// The pack's files in the order of kind, then id, whatever order they came in; each found by
// its kind and id, and nothing for another. A pack cut short or with an entry pointing past its
// end gives nothing rather than bytes beside it.
TEST(LevelFormatAssetPack, FilesAreFoundByKindAndIdAndNothingOutsideThePack) {
    const std::vector<AssetFile> files = {
        {AssetKind::Sound, 2, {'w', 'a', 'v'}}, {AssetKind::Icon, 0, {'i'}}, {AssetKind::Picture, 7, {'p', '7'}},
        {AssetKind::Picture, 3, {}},             {AssetKind::Picture, 2, {'p', '2', '!'}},
    };
    std::ostringstream out;
    writeAssetPack(out, files);
    const std::string bytes = out.str();
    const size_t start = assetPackHeaderSize + files.size() * assetEntrySize;
    ASSERT_EQ(bytes.size(), start + 9);
    EXPECT_EQ(bytes.substr(0, assetPackHeaderSize), std::string("QVXA\x05\0\0\0", 8));
    // The first entry: picture 2, at the start of the files, 3 bytes long.
    EXPECT_EQ(bytes.substr(assetPackHeaderSize, assetEntrySize),
              std::string("\x01\0\0\0\x02\0\0\0", 8) + static_cast<char>(start) + std::string("\0\0\0\x03\0\0\0", 7));
    EXPECT_EQ(bytes.substr(start), "p2!p7wavi");

    const std::span<const uint8_t> pack(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    auto text = [](std::span<const uint8_t> found) { return std::string(found.begin(), found.end()); };
    for (const AssetFile& file : files)
        EXPECT_EQ(text(findAsset(pack, file.kind, file.id)), std::string(file.bytes.begin(), file.bytes.end()));
    EXPECT_TRUE(findAsset(pack, AssetKind::Sound, 7).empty());
    EXPECT_TRUE(findAsset(pack, AssetKind::Picture, 4).empty());
    EXPECT_TRUE(findAsset(pack.first(start - 1), AssetKind::Picture, 2).empty());  // the entries cut short
    EXPECT_TRUE(findAsset(pack.first(start + 8), AssetKind::Icon, 0).empty());     // the icon's byte cut off
    EXPECT_EQ(text(findAsset(pack.first(start + 8), AssetKind::Sound, 2)), "wav");
    std::string foreign = bytes;
    foreign[0] = 'X';
    EXPECT_TRUE(findAsset({reinterpret_cast<const uint8_t*>(foreign.data()), foreign.size()}, AssetKind::Icon, 0).empty());
}

}  // namespace
