// catalogue_test.cpp -- every picture of the catalogue is built in with its size and PNG form,
// the derived sprites get their sizes, and the language packs pick the right pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "core/controls.h"
#include "core/embedded.h"
#include "platform/common/png_decode.h"
#include "platform/sim/sim_platform.h"
#include "render/language.h"
#include "sim/sim_script.h"

namespace {

// Ids first..last with a pixel size inside the given bounds.
struct Group {
    // Both ends belong to the group, so {101, 101, ...} is a single picture.
    int first, last;
    // In pixels, limits included. Where minimum and maximum are equal the size is exact; a range
    // covers pictures whose width follows their wording.
    int minWidth, maxWidth, minHeight, maxHeight;
};

// The ranges do not overlap, so an id has at most one group. They hold 377 ids. Gaps such as 148,
// 238 or 301 are sprites made while loading, which the catalogue does not contain.
const Group catalogue[] = {
    {101, 101, 29, 29, 29, 29},       {102, 126, 1120, 1120, 83, 83},    {127, 127, 53, 53, 49, 49},
    {128, 137, 1120, 1120, 716, 716}, {139, 140, 50, 50, 50, 50},        {141, 141, 20, 20, 20, 20},
    {142, 142, 50, 50, 50, 50},       {143, 147, 70, 70, 62, 62},        {149, 149, 70, 70, 62, 62},
    {153, 153, 70, 70, 62, 62},       {155, 155, 70, 70, 62, 62},        {157, 157, 70, 70, 62, 62},
    {159, 169, 70, 70, 62, 62},       {170, 170, 50, 50, 51, 51},        {171, 194, 170, 170, 104, 104},
    {195, 216, 300, 300, 97, 97},     {217, 217, 198, 198, 30, 30},      {218, 218, 1031, 1031, 114, 114},
    {219, 219, 46, 46, 49, 49},       {220, 225, 222, 279, 62, 88},      {226, 226, 60, 60, 64, 64},
    {227, 237, 63, 322, 42, 47},      {239, 286, 63, 322, 42, 47},       {287, 297, 184, 266, 54, 84},
    {298, 298, 116, 116, 84, 84},     {299, 299, 32, 32, 32, 32},        {300, 300, 299, 299, 60, 60},
    {302, 302, 48, 48, 48, 48},       {303, 304, 10, 10, 6, 6},          {305, 305, 10, 10, 2, 2},
    {307, 322, 60, 60, 53, 53},       {323, 334, 109, 109, 66, 66},      {335, 335, 2, 2, 2, 2},
    {337, 384, 53, 261, 42, 47},      {391, 391, 1, 1, 40, 40},          {1001, 1016, 48, 48, 48, 48},
    {2001, 2005, 450, 450, 640, 640}, {2011, 2015, 450, 450, 640, 640},  {2021, 2025, 450, 450, 640, 640},
    {2031, 2035, 450, 450, 640, 640}, {2041, 2045, 450, 450, 640, 640},  {2051, 2055, 450, 450, 640, 640},
    {5001, 5016, 48, 48, 48, 48},     {6001, 6036, 90, 90, 219, 219},    {7001, 7006, 40, 40, 40, 40},
};

// Pixel widths of the digit pictures 3000 to 3009, indexed by the digit; all are 110 pixels high.
const int digitWidths[10] = {57, 39, 50, 50, 54, 49, 52, 48, 57, 52};
// Display widths of the small digits 4000 to 4009, which are shown 70 high: the width above times
// 70 / 110, rounded down. For 0 that is 57 * 70 / 110 = 36.27, so 36.
const int smallDigitWidths[10] = {36, 24, 31, 31, 34, 31, 33, 30, 36, 33};

// The PNG header says 8-bit RGBA; byte 28 of the IHDR says whether it is Adam7-interlaced.
bool isRgba8(std::span<const uint8_t> png) { return png.size() > 29 && png[24] == 8 && png[25] == 6; }
// The offset counts from the start of the file: 8 signature bytes and 8 for the chunk's length and
// type put the header fields at 16, and the last of the 13 is at 28. Data too short to hold them
// gives false.
bool isInterlaced(std::span<const uint8_t> png) { return png.size() > 29 && png[28] == 1; }

std::vector<int> catalogueIds() {
    std::vector<int> ids;
    for (const Group& g : catalogue)
        for (int id = g.first; id <= g.last; ++id) ids.push_back(id);
    // The digits are added apart from the table because each has a width of its own.
    for (int id = 3000; id <= 3009; ++id) ids.push_back(id);
    return ids;
}

TEST(Catalogue, EveryPictureIsBuiltInWithItsSizeAndForm) {
    const std::vector<int> ids = catalogueIds();
    // 377 ids from the table and the 10 digits. Adding a picture means changing the table, this
    // number and the sprite count in the loading test.
    ASSERT_EQ(ids.size(), 387u);  // the icon comes on top
    int interlaced = 0;
    for (int id : ids) {
        const auto png = embeddedSprite(id);
        // The assertions stop the test, since an empty or undecodable picture has no size worth
        // comparing; the expectations let the loop go on to the remaining ids.
        ASSERT_FALSE(png.empty()) << "sprite " << id << " is missing";
        EXPECT_TRUE(isRgba8(png)) << "sprite " << id << " is not 8-bit RGBA";
        // Adds 1 for an interlaced picture and 0 for a plain one.
        interlaced += isInterlaced(png);
        Picture p;
        ASSERT_TRUE(decodePng(png.data(), png.size(), p)) << "sprite " << id << " does not decode";
        // Stays null for the digits alone, which are then checked against digitWidths.
        const Group* group = nullptr;
        for (const Group& g : catalogue)
            if (id >= g.first && id <= g.last) group = &g;
        if (group != nullptr) {
            EXPECT_GE(p.width, group->minWidth) << id;
            EXPECT_LE(p.width, group->maxWidth) << id;
            EXPECT_GE(p.height, group->minHeight) << id;
            EXPECT_LE(p.height, group->maxHeight) << id;
        } else {
            EXPECT_EQ(p.width, digitWidths[id - 3000]) << id;
            EXPECT_EQ(p.height, 110) << id;
        }
    }
    EXPECT_EQ(interlaced, 120);
    // The icon has its own accessor and no sprite id, so the loop above does not reach it.
    const auto icon = embeddedIcon();
    Picture p;
    ASSERT_TRUE(decodePng(icon.data(), icon.size(), p));
    EXPECT_EQ(p.width, 800);
    EXPECT_EQ(p.height, 735);
}

// The longest toolbar words fill the widest label the catalogue gives, 322 pixels: the French
// "save position to memory" (262), which is the widest, and the two others that need the room.
TEST(Catalogue, LongestToolbarLabelsAreTheWidest) {
    for (int id : {253, 262, 263}) {
        const auto png = embeddedSprite(id);
        Picture p;
        ASSERT_TRUE(decodePng(png.data(), png.size(), p)) << id;
        EXPECT_EQ(p.width, 322) << id;
        EXPECT_EQ(p.height, 47) << id;
    }
}

TEST(Catalogue, InterlacedAndPlainPicturesDecodeToTheSamePixels) {
    // A small picture written both ways must decode identically.
    const auto png = embeddedSprite(1001);
    // Without an interlaced source the comparison below would set two plain pictures against each
    // other and prove nothing.
    ASSERT_TRUE(isInterlaced(png));
    Picture interlaced;
    ASSERT_TRUE(decodePng(png.data(), png.size(), interlaced));
    const std::string path = ::testing::TempDir() + "/plain1001.png";
    // The decoded pixels go through a real file, which comes out in plain form, as the check on
    // bytes further down confirms.
    ASSERT_TRUE(writePngFile(path.c_str(), interlaced.width, interlaced.height, interlaced.rgba.data()));
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // One mebibyte of room, cut down to the bytes actually read. A 48 x 48 RGBA picture is only
    // 9216 bytes even before compression.
    std::vector<uint8_t> bytes(1 << 20);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    fclose(f);
    Picture plain;
    ASSERT_TRUE(decodePng(bytes.data(), bytes.size(), plain));
    EXPECT_FALSE(isInterlaced(bytes));
    // Compares every colour and alpha byte, so a pixel put in the wrong place by one of the two
    // paths shows up.
    EXPECT_EQ(plain.rgba, interlaced.rgba);
    Picture broken;
    // A file cut in half must be reported as a failure and not as a partly filled picture.
    EXPECT_FALSE(decodePng(bytes.data(), bytes.size() / 2, broken));
}

TEST(Catalogue, LoadingMakesEveryDerivedSpriteWithItsSizes) {
    std::ostringstream out, err;
    SimSession sim(out, err);
    // The start command alone loads the sprites; no frame is needed.
    ASSERT_TRUE(sim.runText("start\n"));
    // Pixel size is what the picture holds, display size what it is drawn at. Sprite 148 has 70 x
    // 62 pixels shown at 50 x 44, and 305 stretches 10 x 2 pixels to a height of 485.
    const struct { int id, pixelWidth, pixelHeight, displayWidth, displayHeight; } derived[] = {
        {127, 53, 49, 1037, 677},  {148, 70, 62, 50, 44},   {150, 70, 62, 50, 44},   {151, 70, 62, 50, 44},
        {152, 70, 62, 50, 44},     {154, 70, 62, 50, 44},   {156, 70, 62, 50, 44},   {157, 70, 62, 50, 44},
        {158, 70, 62, 50, 44},     {159, 70, 62, 70, 62},   {218, 1031, 114, 0, 24}, {226, 60, 64, 30, 32},
        {301, 48, 48, 30, 30},     {305, 10, 2, 10, 485},   {306, 10, 2, 10, 485},   {335, 2, 2, 951, 1},
        {336, 2, 2, 1, 500},       {392, 1, 40, 9, 1},      {1020, 50, 50, 50, 50},  {1021, 50, 50, 50, 50},
    };
    for (const auto& d : derived) {
        const sim::SpriteInfo s = sim::spriteInfo(d.id);
        // Stops at a sprite that was not made, where the sizes would mean nothing.
        ASSERT_TRUE(s.loaded) << d.id;
        EXPECT_EQ(s.pixelWidth, d.pixelWidth) << d.id;
        EXPECT_EQ(s.pixelHeight, d.pixelHeight) << d.id;
        EXPECT_EQ(s.displayWidth, d.displayWidth) << d.id;
        EXPECT_EQ(s.displayHeight, d.displayHeight) << d.id;
    }
    // The English menu label is a copy of the Czech one.
    EXPECT_EQ(sim::spriteInfo(238).pixelWidth, sim::spriteInfo(228).pixelWidth);
    for (int d = 0; d <= 9; ++d) {
        // Sprite 4000 + d is the small copy of digit picture 3000 + d.
        const sim::SpriteInfo s = sim::spriteInfo(4000 + d);
        EXPECT_EQ(s.pixelWidth, digitWidths[d]);  // a copy keeps its source's pixel size
        EXPECT_EQ(s.pixelHeight, 110);
        EXPECT_EQ(s.displayWidth, smallDigitWidths[d]);
        EXPECT_EQ(s.displayHeight, 70);
    }
    // 387 loaded pictures plus the copies 148, 150..152, 154, 156, 158, 238, 301, 306, 336, 392,
    // 1020, 1021 and the ten small digits.
    EXPECT_EQ(sim::loadedSpriteCount(), 387 + 14 + 10);
    for (int id = 1; id <= 18; ++id) EXPECT_TRUE(sim::soundLoaded(id)) << "sound " << id;
    EXPECT_EQ(sim::soundVolume(15), 20);
    EXPECT_EQ(sim::soundVolume(14), 16);
    EXPECT_EQ(sim::soundVolume(1), 7);
}

TEST(LanguagePacks, LookupsThatDifferBetweenLanguages) {
    EXPECT_EQ(languagePack(Portuguese).continueButton, 209);  // shows the English picture
    EXPECT_EQ(languagePack(Portuguese).continueButtonPressed, 210);
    EXPECT_EQ(languagePack(Russian).quarvexLabel, 289);
    EXPECT_EQ(languagePack(Russian).quarvexLabelPos.x, 95);
    EXPECT_EQ(languagePack(Russian).classicLabel, 296);
    EXPECT_EQ(languagePack(Russian).classicLabelPos.y, 281);
    for (int l : {Czech, English, Spanish, French, Portuguese}) EXPECT_EQ(languagePack(l).quarvexLabel, 288);
    EXPECT_EQ(toolbarButtons[UndoItem].labelX[English], 298);
    EXPECT_EQ(toolbarButtons[UndoItem].labelX[Spanish], 253);
    EXPECT_EQ(toolbarButtons[SoundItem].labelX[Czech], 701);
    EXPECT_EQ(toolbarButtons[QuitItem].labelX[French], 900);
    EXPECT_EQ(paletteButtons[1].labelX[Czech], 79);
    EXPECT_EQ(paletteButtons[7].labelX[Russian], 569);
    EXPECT_EQ(languagePack(Czech).hudBarBase, 0);
    EXPECT_EQ(languagePack(French).hudBarBase, 112);
    EXPECT_EQ(languagePack(French).editorLabel, 291);
    EXPECT_EQ(languagePack(Portuguese).saveLabel, 329);
    EXPECT_EQ(languagePack(English).loadLabel, 330);
    for (int l = Czech; l <= Portuguese; ++l) EXPECT_EQ(languagePack(l).panelBase, 2000 + 10 * (l - 1));

    GameState g{};
    EXPECT_EQ(activeLanguage(g), Czech);
    g.languageFlags[4] = 1;
    EXPECT_EQ(activeLanguage(g), French);
    g.languageFlags[2] = 1;
    EXPECT_EQ(activeLanguage(g), English);  // the lowest selected language wins
}

}  // namespace

namespace {

Picture decodedSprite(int id) {
    Picture p;
    const std::span<const uint8_t> png = embeddedSprite(id);
    decodePng(png.data(), png.size(), p);
    return p;
}

// The wavy line stands for a number the editor's set has not: drawn at (149, 390) from the panel's
// left edge, in the level selection's number slot and in the level-complete dialog's score box.
// Every pixel of it that shows lies over the dark inside of that box, in every language's panel.
TEST(Catalogue, TheNoNumberMarkLiesInsideTheScoreBoxAndTheNumberSlot) {
    const Picture mark = decodedSprite(NoNumberSprite);
    ASSERT_EQ(mark.width, 116);
    for (int language = 0; language < 6; ++language) {
        for (const int dialog : {3, 5}) {  // level complete, level selection
            const int panelId = 2000 + 10 * language + dialog;
            const Picture panel = decodedSprite(panelId);
            ASSERT_EQ(panel.width, 450) << panelId;
            int outside = 0;
            for (int y = 0; y < mark.height; ++y)
                for (int x = 0; x < mark.width; ++x) {
                    if (mark.rgba[(y * mark.width + x) * 4 + 3] < 32) continue;
                    const uint8_t* under = &panel.rgba[((390 - 9 + y) * panel.width + 149 + x) * 4];
                    if (under[0] + under[1] + under[2] > 300) ++outside;  // the cream card, not the box
                }
            EXPECT_EQ(outside, 0) << "pixels of the mark outside the box of panel " << panelId;
        }
    }
}

}  // namespace
