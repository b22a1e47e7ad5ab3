// catalogue.cpp -- maps every world sprite id to its size, its PNG form and the painter that draws it.
#include "catalogue.hpp"

#include <cstdio>
#include <cstdlib>

#include "hud_layout.hpp"
#include "sprites.hpp"

namespace art_world {

namespace {

constexpr int digitWidths[10] = {57, 39, 50, 50, 54, 49, 52, 48, 57, 52};

struct RoundButton {
    int id;
    ToolIcon icon;
    bool highlighted;
};
constexpr RoundButton roundButtons[] = {
    {143, ToolIcon::Gear, false},        {144, ToolIcon::Gear, true},
    {145, ToolIcon::Menu, false},        {146, ToolIcon::Menu, true},
    {147, ToolIcon::ArrowLeft, false},   {149, ToolIcon::ArrowLeft, true},
    {153, ToolIcon::ArrowRight, false},  {155, ToolIcon::ArrowRight, true},
    {157, ToolIcon::ArrowRight, true},   {159, ToolIcon::Question, false},
    {160, ToolIcon::Question, true},     {161, ToolIcon::Padlock, false},
    {162, ToolIcon::PadlockHeld, false}, {163, ToolIcon::Padlock, true},
    {164, ToolIcon::Speaker, false},     {165, ToolIcon::Speaker, true},
    {166, ToolIcon::SpeakerOff, false},  {167, ToolIcon::SpeakerOff, true},
    {168, ToolIcon::Cross, false},       {169, ToolIcon::Cross, true},
};

}  // namespace

std::vector<SpriteEntry> worldSprites() {
    std::vector<SpriteEntry> s;
    s.push_back({101, 29, 29, false});
    for (int id = 102; id <= 126; ++id) s.push_back({id, barWidth, barHeight, false});
    s.push_back({127, 53, 49, false});
    for (int id = 128; id <= 137; ++id) s.push_back({id, frameWidth, frameHeight, false});
    s.push_back({139, 50, 50, false});
    s.push_back({140, 50, 50, false});
    s.push_back({141, 20, 20, false});
    s.push_back({142, 50, 50, false});
    for (const RoundButton& b : roundButtons) s.push_back({b.id, 70, 62, true});
    s.push_back({170, 50, 51, false});
    s.push_back({217, 198, 30, false});
    s.push_back({218, 1031, 114, false});
    s.push_back({219, 46, 49, false});
    s.push_back({226, 60, 64, false});
    s.push_back({298, 116, 84, false});
    s.push_back({299, 32, 32, false});
    s.push_back({302, 48, 48, false});
    s.push_back({303, 10, 6, false});
    s.push_back({304, 10, 6, false});
    s.push_back({305, 10, 2, false});
    for (int id = 307; id <= 322; ++id) s.push_back({id, 60, 53, true});
    s.push_back({335, 2, 2, false});
    s.push_back({391, 1, 40, false});
    for (int id = 1001; id <= 1016; ++id) s.push_back({id, 48, 48, true});
    for (int d = 0; d <= 9; ++d) s.push_back({3000 + d, digitWidths[d], 110, true});
    for (int id = 5001; id <= 5016; ++id) s.push_back({id, 48, 48, true});
    for (int id = 6001; id <= 6036; ++id) s.push_back({id, 90, 219, true});
    for (int id = 7001; id <= 7006; ++id) s.push_back({id, 40, 40, true});
    return s;
}

Picture paintSprite(int id) {
    if (id == 101) return paintCursor();
    if (id >= 102 && id <= 126) return paintHudBar(2 + (id - 102) / 5, 1 + (id - 102) % 5);
    if (id == 127) return paintDimSquare();
    if (id >= 128 && id <= 132) return paintFrame(id - 127, FrameKind::CzechHud);
    if (id >= 133 && id <= 137) return paintFrame(id - 132, FrameKind::Editor);
    if (id == 139) return paintWall();
    if (id == 140) return paintBox();
    if (id == 141) return paintGoal();
    if (id == 142) return paintBoxOnGoal();
    for (const RoundButton& b : roundButtons)
        if (b.id == id) return paintRoundButton(b.icon, b.highlighted);
    if (id == 170) return paintCloseButton();
    if (id == 217) return paintTrough();
    if (id == 218) return paintDifficultyFill();
    if (id == 219) return paintShield();
    if (id == 226) return paintHoverFrame();
    if (id == 298) return paintWavyLine();
    if (id == 299) return paintSolvedTick();
    if (id == 302) return paintTitleX();
    if (id == 303 || id == 304) return paintGaugeCap(id == 303);
    if (id == 305) return paintGaugeStrip();
    if (id >= 307 && id <= 322) return paintPaletteButton(static_cast<PaletteIcon>((id - 307) / 2), (id - 307) % 2 == 1);
    if (id == 335) return paintWhite();
    if (id == 391) return paintSeparator();
    if (id >= 1001 && id <= 1016) return paintCharacter(1, 1 + (id - 1001) / 4, (id - 1001) % 4);
    if (id >= 3000 && id <= 3009) return paintDigit(id - 3000);
    if (id >= 5001 && id <= 5016) return paintCharacter(2, 1 + (id - 5001) / 4, (id - 5001) % 4);
    if (id >= 6001 && id <= 6036) return paintSmoke(id - 6000);
    if (id >= 7001 && id <= 7006) return paintFlag(id - 7000);
    std::fprintf(stderr, "art_world: no painter for sprite %d\n", id);
    std::abort();
}

}  // namespace art_world
