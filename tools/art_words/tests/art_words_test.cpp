// art_words_test.cpp -- checks that the word pictures have the game's sizes and that no word collides with the game's live elements.
#include "layout.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace art_words {
namespace {

// Every picture is painted once and shared by the tests below.
const Canvas& rendered(int id) {
    // The map owns the canvases through unique_ptr, so a reference handed out earlier stays valid
    // while later ids are added. The id must be in the catalogue, because the result of
    // findPicture is used without a null check.
    static std::map<int, std::unique_ptr<Canvas>> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, findPicture(id)->make()).first;
    return *it->second;
}

// first and last are both inclusive, and so are the size limits. Equal minimum and maximum demand
// one exact size, as with the 450 by 640 panels.
struct SizeRule {
    int first, last;
    int minW, maxW, minH, maxH;
};

// The sizes the game's asset catalogue gives for each group of word pictures.
const SizeRule sizeRules[] = {
    {171, 194, 170, 170, 104, 104}, {195, 216, 300, 300, 97, 97},   {220, 225, 222, 279, 62, 88},
    {227, 266, 63, 322, 47, 47},    {267, 276, 63, 322, 42, 42},    {277, 286, 63, 322, 47, 47},
    {287, 297, 184, 266, 54, 84},   {300, 300, 299, 299, 60, 60},   {323, 334, 109, 109, 66, 66},
    {337, 368, 53, 261, 47, 47},    {369, 376, 53, 261, 42, 42},    {377, 384, 53, 261, 47, 47},
    {2001, 2055, 450, 450, 640, 640},
};

TEST(Catalogue, HoldsExactlyTheWordPicturesOfTheGame) {
    std::set<int> expected;
    // Below 2000 every id of a range counts. In the panel range only ids ending in 1 to 5 do: 2001
    // to 2005, then 2011 to 2015, up to 2051 to 2055, which makes 30 ids, five dialogs for each of
    // six languages.
    for (const SizeRule& r : sizeRules)
        for (int id = r.first; id <= r.last; ++id)
            if (id < 2000 || (id % 10 >= 1 && id % 10 <= 5)) expected.insert(id);
    // Id 238 falls inside the 227 to 266 row, so the loop above has added it although the
    // catalogue must not hold it.
    expected.erase(copiedMenuLabelId);
    std::set<int> made;
    for (const PictureEntry& p : catalogue()) made.insert(p.id);
    EXPECT_EQ(made, expected);
}

TEST(Catalogue, EveryPictureHasItsCatalogueSize) {
    for (const SizeRule& r : sizeRules)
        for (int id = r.first; id <= r.last; ++id) {
            // The ranges also cover ids without an entry, such as 238 and 2006 to 2010. They must
            // be skipped before rendered() dereferences the lookup.
            if (!findPicture(id)) continue;
            const Canvas& c = rendered(id);
            EXPECT_TRUE(c.width() >= r.minW && c.width() <= r.maxW) << id << " width " << c.width();
            EXPECT_TRUE(c.height() >= r.minH && c.height() <= r.maxH) << id << " height " << c.height();
        }
}

TEST(Wording, EveryCharacterHasAGlyphInBothFaces) {
    for (Lang l : allLanguages) {
        const Words& w = words(l);
        std::vector<std::string> all = {w.unsolvableTitle, w.unsolvableBody1, w.unsolvableBody2, w.quitTitle,
                                        w.quitBody,        w.completeTitle,   w.completeBody,    w.scoreCaption,
                                        w.settingsTitle,   w.selectBody,      w.yes,             w.no,
                                        w.start,           w.save,            w.load,            w.random,
                                        w.classicSet,      w.editorSet};
        // This word can be nullptr, and building a std::string from that is undefined, so it stays
        // out of the initializer list above.
        if (w.continueWord) all.push_back(w.continueWord);
        all.insert(all.end(), w.settingsHeadings.begin(), w.settingsHeadings.end());
        all.insert(all.end(), w.toolbar.begin(), w.toolbar.end());
        all.insert(all.end(), w.palette.begin(), w.palette.end());
        for (const std::string& s : {std::string(productName), std::string(productNameCyrillic), std::string(creditLine)})
            all.push_back(s);
        for (const std::string& s : all) {
            EXPECT_TRUE(hasAllGlyphs(Face::Regular, s)) << s;
            EXPECT_TRUE(hasAllGlyphs(Face::Condensed, s)) << s;
        }
    }
}

// The credit banner is one picture for all six languages: its only word is the game's name.
TEST(Wording, TheCreditBannerHoldsNoWordButTheName) {
    // The added space ends the last word inside the loop; without it, a name at the very end would
    // never be compared.
    std::string word, line = std::string(creditLine) + " ";
    // The middle dot takes two bytes in UTF-8, hence the length of 2. Each pass removes one dot,
    // so the search runs out.
    for (size_t dot; (dot = line.find("\u00B7")) != std::string::npos;) line.replace(dot, 2, " ");  // the middle dots
    for (const char ch : line) {
        // Bytes with the high bit set count as letters, so accented or Cyrillic words are caught
        // too. Digits and spaces end a word: QUARVEX is compared at the space after it, while 2026
        // never enters the word.
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch & 0x80) != 0) {
            word += ch;
            continue;
        }
        if (!word.empty()) {
            EXPECT_EQ(word, productName) << "a word of one language in the banner";
        }
        word.clear();
    }
}

// No painted word of a panel lies under anything the game draws over that panel, and every
// word stays on the card, clear of its rounded outline.
TEST(Panels, WordsStayClearOfEveryLiveElement) {
    const Rect card = Rect{0, 0, double(panelWidth), double(panelHeight)}.inflated(-8);
    for (Lang l : allLanguages)
        for (Dialog d : allDialogs) {
            const Canvas& c = rendered(panelId(l, d));
            // With an empty list the loop below would pass without checking anything.
            ASSERT_FALSE(c.wordInk.empty());
            for (const Rect& g : c.wordInk) {
                EXPECT_TRUE(card.contains(g)) << panelId(l, d);
                for (const LiveSpot& s : liveSpots(d))
                    EXPECT_FALSE(g.intersects(onPanel(s.game))) << panelId(l, d) << " word under " << s.what;
            }
        }
}

// The random word and the set names are placed by the game; drawn there, their letters must sit
// in the slot between the two arrows, and inside their own picture.
TEST(SlotWords, SitInTheirSlotBetweenTheArrows) {
    for (const PictureEntry& p : catalogue()) {
        if (p.kind != Kind::RandomWord && p.kind != Kind::SetName) continue;
        // The placement is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(p.placedAt.has_value());
        const Canvas& c = rendered(p.id);
        const Rect slot = p.kind == Kind::RandomWord ? slots::theme : slots::levelSet;
        for (const Rect& g : c.wordInk) {
            EXPECT_TRUE(c.bounds().inflated(-1).contains(g)) << p.id;
            // The ink is measured from the picture's own corner, so it is shifted by the placement
            // before being compared with the slot.
            EXPECT_TRUE(slot.inflated(-3).contains(g.moved(p.placedAt->x, p.placedAt->y))) << p.id;
        }
    }
}

TEST(HoverLabels, StayInsideTheWindowWhereverTheGameShowsThem) {
    for (Lang l : allLanguages) {
        for (int role = 0; role < 10; ++role) {
            // English role 1 yields 238, which has no catalogue entry to render. Its source, 228,
            // supplies the width, while the position below still comes from the English layout.
            int id = toolbarLabelId(l, role) == copiedMenuLabelId ? 228 : toolbarLabelId(l, role);
            int x = toolbarLabelX(l, toolbarItemOfRole(role));
            EXPECT_LE(x + rendered(id).width(), windowWidth) << id;
        }
        for (int role = 0; role < 8; ++role) {
            int id = paletteLabelId(l, role);
            EXPECT_LE(paletteLabelX(l, paletteItemOfRole(role)) + rendered(id).width(), windowWidth) << id;
        }
    }
}

TEST(Labels, WordsKeepAMarginInsideTheirPicture) {
    for (const PictureEntry& p : catalogue()) {
        // Panels and slot words are left to their own tests above, which apply other margins.
        if (p.kind == Kind::Panel || p.kind == Kind::RandomWord || p.kind == Kind::SetName) continue;
        const Canvas& c = rendered(p.id);
        ASSERT_FALSE(c.wordInk.empty()) << p.id;
        for (const Rect& g : c.wordInk) EXPECT_TRUE(c.bounds().inflated(-5).contains(g)) << p.id;
    }
}

TEST(Output, IsDeterministicStraightRgbaPng) {
    const auto dir = std::filesystem::temp_directory_path() / "art_words_test";
    std::filesystem::create_directories(dir);
    for (int id : {171, 2015, 296}) {
        std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
        // make() is called afresh for each file instead of going through rendered(), so the
        // comparison covers the painting as well as the PNG writing.
        ASSERT_TRUE(findPicture(id)->make()->writePng(a));
        ASSERT_TRUE(findPicture(id)->make()->writePng(b));
        auto bytes = [](const std::string& f) {
            std::ifstream in(f, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        std::string pa = bytes(a);
        EXPECT_EQ(pa, bytes(b)) << id;
        // Offset 28 is the last one read. A PNG starts with 8 signature bytes, then 4 of length
        // and 4 of chunk type; width and height fill 16 to 23, which puts bit depth at 24, colour
        // type at 25 and interlace at 28.
        ASSERT_GT(pa.size(), 29u);
        EXPECT_EQ(pa[24], 8) << "bit depth";
        EXPECT_EQ(pa[25], 6) << "colour type RGBA";
        EXPECT_EQ(pa[28], 0) << "interlace";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace art_words
