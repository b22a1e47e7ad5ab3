// language.cpp -- the six language packs (being written).
#include "render/language.h"

int activeLanguage(const GameState& g) {
    for (int l = 1; l <= 6; ++l)
        if (g.languageFlags[l] == 1) return l;
    return Czech;
}

const LanguagePack& languagePack(int) {
    static const LanguagePack none{};
    return none;
}
