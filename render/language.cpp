// language.cpp -- the six language packs: which picture shows each labelled role, and where.
#include "render/language.h"

namespace {

// Czech, English, Spanish, French, Russian, Portuguese (Language 1..6); element 0 is unused.
// Portuguese has no continue picture of its own and shows the English one; the product name in
// Latin letters (288) serves every language but Russian, and "EDITOR" (290) four of them.
const LanguagePack packs[7] = {
    {},
    // Czech
    {2000, 171, 172, 173, 174, 195, 196, 207, 208,
     220, {84, 263}, 287, {96, 264}, 288, {97, 267}, 290, {115, 267},
     227, {0, 75, 195, 253, 377, 521, 600, 701, 860},
     337, {0, 79, 100, 220, 280, 365, 420, 580, 640},
     0, 323, 324},
    // English
    {2010, 175, 176, 177, 178, 197, 198, 209, 210,
     221, {101, 263}, 293, {112, 267}, 288, {97, 267}, 290, {115, 267},
     237, {0, 75, 195, 298, 377, 521, 600, 731, 900},
     345, {0, 50, 100, 220, 310, 365, 420, 569, 640},
     102, 325, 330},
    // Spanish
    {2020, 179, 180, 181, 182, 199, 200, 211, 212,
     222, {72, 262}, 294, {108, 264}, 288, {97, 267}, 290, {115, 267},
     247, {0, 70, 195, 253, 377, 521, 600, 731, 900},
     353, {0, 50, 100, 220, 310, 365, 420, 569, 640},
     107, 326, 331},
    // French
    {2030, 183, 184, 185, 186, 201, 202, 213, 214,
     223, {74, 259}, 295, {80, 264}, 288, {97, 267}, 291, {105, 264},
     257, {0, 70, 195, 253, 377, 521, 600, 731, 900},
     361, {0, 50, 100, 220, 310, 365, 420, 569, 640},
     112, 327, 332},
    // Russian
    {2040, 187, 188, 191, 192, 203, 204, 215, 216,
     224, {83, 274}, 296, {75, 281}, 289, {95, 280}, 292, {107, 278},
     267, {0, 70, 195, 253, 377, 521, 600, 731, 900},
     369, {0, 50, 100, 220, 310, 365, 420, 569, 640},
     117, 328, 333},
    // Portuguese
    {2050, 189, 190, 193, 194, 205, 206, 209, 210,
     225, {73, 259}, 297, {94, 265}, 288, {97, 267}, 290, {115, 267},
     277, {0, 70, 195, 253, 377, 521, 600, 731, 900},
     377, {0, 50, 100, 220, 310, 365, 420, 569, 640},
     122, 329, 334},
};

}  // namespace

int activeLanguage(const GameState& g) {
    for (int l = Czech; l <= Portuguese; ++l)
        if (g.languageFlags[l] == 1) return l;
    return Czech;
}

const LanguagePack& languagePack(int language) {
    return packs[language >= Czech && language <= Portuguese ? language : Czech];
}
