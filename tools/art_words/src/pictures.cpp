// pictures.cpp -- paints every word picture of the game: buttons, value words, hover labels, panels.
#include "pictures.h"

#include "icons.h"
#include "render/language.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace art_words {

namespace {

std::size_t at(Lang lang) { return static_cast<std::size_t>(languageIndex(lang)); }

// ---------------------------------------------------------------------------------------------
// Sprite ids per language: the game's own language packs say which picture shows each role, so
// the pictures are painted under the ids the game draws them by.

const LanguagePack& pack(Lang lang) { return languagePack(languageIndex(lang) + 1); }

}  // namespace

int yesId(Lang lang, bool pressed) { return pressed ? pack(lang).yesButtonPressed : pack(lang).yesButton; }
int noId(Lang lang, bool pressed) { return pressed ? pack(lang).noButtonPressed : pack(lang).noButton; }
int startId(Lang lang, bool pressed) { return pressed ? pack(lang).startButtonPressed : pack(lang).startButton; }
int continueId(Lang lang, bool pressed) {
    return pressed ? pack(lang).continueButtonPressed : pack(lang).continueButton;
}
int randomId(Lang lang) { return pack(lang).randomLabel; }
int classicId(Lang lang) { return pack(lang).classicLabel; }
int quarvexId(Lang lang) { return pack(lang).quarvexLabel; }
int editorId(Lang lang) { return pack(lang).editorLabel; }
int panelId(Lang lang, Dialog dialog) { return pack(lang).panelBase + static_cast<int>(dialog); }
int saveId(Lang lang) { return pack(lang).saveLabel; }
int loadId(Lang lang) { return pack(lang).loadLabel; }
int toolbarLabelId(Lang lang, int role) { return pack(lang).toolbarLabelBase + role; }
int paletteLabelId(Lang lang, int role) { return pack(lang).paletteLabelBase + role; }

std::string spriteFileName(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", id);
    return name;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Text styles.

const Fill whiteFill{ink::white, rgb(0xFFF3DC)};
const Fill orangeFill{ink::orangeTop, ink::orangeBottom};
const Fill bodyFill{ink::bodyText, ink::bodyText};
const Fill headingFill{ink::headingText, ink::headingText};
const Fill logoFill{ink::logoTop, ink::logoBottom};

TextStyle buttonStyle(double maxSize) {
    TextStyle s;
    s.maxSize = maxSize;
    s.minSize = 10;
    s.outline = outlineWidth;
    return s;
}

// Words on buttons of one family are laid out together, at one size, in the unpressed face;
// the pressed picture shows the same layout sunk with its face.
// Side margins of the words on each kind of button: wide buttons keep their long words well
// inside the rounded ends, the small file buttons need every pixel.
double sidePadFor(int w) { return w >= 300 ? 20 : w >= 170 ? 14 : 4; }

std::vector<TextLayout> buttonWords(const std::vector<std::string>& texts, int w, int h, double maxSize) {
    std::vector<TextJob> jobs;
    for (const std::string& t : texts)
        jobs.push_back({{t}, buttonTextBox(w, h, false, sidePadFor(w)), buttonStyle(maxSize), {}});
    return fitTogether(jobs);
}

std::unique_ptr<Canvas> button(int w, int h, double radius, ButtonColours colours, bool pressed,
                               const TextLayout& word) {
    auto c = std::make_unique<Canvas>(w, h);
    Rect box = paintButton(*c, colours, pressed, radius, sidePadFor(w));
    Rect rest = buttonTextBox(w, h, false, sidePadFor(w));
    paintText(*c, shifted(word, box.centreX() - rest.centreX(), box.centreY() - rest.centreY()), whiteFill);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Answer, wide and file buttons.

constexpr int answerW = 170, answerH = 104;
constexpr int wideW = 300, wideH = 97;
constexpr int fileW = 109, fileH = 66;

// All twelve yes and no words share one size, so every answer pair looks alike.
const TextLayout& answerWord(Lang lang, bool yes) {
    static std::vector<TextLayout> words_ = [] {
        std::vector<std::string> t;
        for (Lang l : allLanguages) {
            t.push_back(words(l).yes);
            t.push_back(words(l).no);
        }
        return buttonWords(t, answerW, answerH, 46);
    }();
    return words_[2 * at(lang) + (yes ? 0 : 1)];
}

// The start and continue buttons of a language share one size.
const TextLayout& wideWord(Lang lang, bool start) {
    static std::map<int, std::vector<TextLayout>> cache;
    auto& v = cache[languageIndex(lang)];
    if (v.empty()) {
        const Words& w = words(lang);
        std::vector<std::string> t = {w.start};
        if (w.continueWord) t.push_back(w.continueWord);
        v = buttonWords(t, wideW, wideH, 34);
    }
    return v[start ? 0 : 1];
}

const TextLayout& fileWord(Lang lang, bool save) {
    static std::map<int, std::vector<TextLayout>> cache;
    auto& v = cache[languageIndex(lang)];
    if (v.empty()) v = buttonWords({words(lang).save, words(lang).load}, fileW, fileH, 24);
    return v[save ? 0 : 1];
}

// ---------------------------------------------------------------------------------------------
// Words the game shows inside the value slots of the dialogs: the random colour theme and the
// level-set names. Each picture is transparent except for the word, and is sized and filled so
// that, at the position the game draws it, the word sits centred in the slot between the arrows.

struct SlotWord {
    Rect picture;  // game position and size of the picture
    TextJob job;   // in picture pixels
};

SlotWord slotWord(Placement p, const Rect& slot, double minW, double maxW, double minH, double maxH,
                  const std::string& text, double maxSize) {
    auto clamp = [](double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); };
    double w = clamp(std::round(2 * (slot.centreX() - p.x)), minW, maxW);
    double h = clamp(std::round(2 * (slot.centreY() - p.y)), minH, maxH);
    Rect picture{double(p.x), double(p.y), w, h};
    const Rect inner{slot.x + 11, slot.y + 5, slot.w - 22, slot.h - 10};  // clear of the slot's rim
    Rect box = picture.inflated(-2).intersection(inner).moved(-p.x, -p.y);
    TextStyle s;
    s.maxSize = maxSize;
    s.minSize = 10;
    s.outline = outlineWidth;
    return {picture, {{text}, box, s, {}}};
}

SlotWord randomWord(Lang lang) {
    return slotWord(randomLabelAt(lang), slots::theme, 222, 279, 62, 88, words(lang).random, 34);
}

struct SetName {
    int id;
    Placement at;
    std::string text;
};

// The set names. Each takes the largest letters its slot allows: the long Russian name of the
// classic set would otherwise shrink every other name with it.
const std::vector<SetName>& setNames() {
    static const std::vector<SetName> names = {
        {287, classicLabelAt(Lang::Czech), words(Lang::Czech).classicSet},
        {288, quarvexLabelAt(Lang::English), productName},
        {289, quarvexLabelAt(Lang::Russian), productNameCyrillic},
        {290, editorLabelAt(Lang::English), words(Lang::English).editorSet},
        {291, editorLabelAt(Lang::French), words(Lang::French).editorSet},
        {292, editorLabelAt(Lang::Russian), words(Lang::Russian).editorSet},
        {293, classicLabelAt(Lang::English), words(Lang::English).classicSet},
        {294, classicLabelAt(Lang::Spanish), words(Lang::Spanish).classicSet},
        {295, classicLabelAt(Lang::French), words(Lang::French).classicSet},
        {296, classicLabelAt(Lang::Russian), words(Lang::Russian).classicSet},
        {297, classicLabelAt(Lang::Portuguese), words(Lang::Portuguese).classicSet},
    };
    return names;
}

SlotWord setNameSlot(const SetName& n) {
    return slotWord(n.at, slots::levelSet, 184, 266, 54, 84, n.text, 30);
}

const TextLayout& setNameWord(int id) {
    static std::map<int, TextLayout> laid;
    auto it = laid.find(id);
    if (it == laid.end())
        for (const SetName& n : setNames())
            if (n.id == id) it = laid.emplace(id, fitText(setNameSlot(n).job)).first;
    return it->second;
}

std::unique_ptr<Canvas> slotWordPicture(const SlotWord& s, const TextLayout& word) {
    auto c = std::make_unique<Canvas>(int(s.picture.w), int(s.picture.h));
    paintText(*c, word, orangeFill, true);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Hover labels of the toolbar and the editor palette: a plum pill just wide enough for its word,
// never so wide that it would run off the right edge of the window where the game puts it.

constexpr double labelPad = 14;
constexpr double labelSize = 19;
constexpr double widestToolbarLabel = 322;  // the catalogue's widest toolbar label

// widest: a word that has to be set smaller than labelSize to fit under this width gets a pill of
// exactly this width, rather than one a pixel or two short of it (0: just wide enough).
std::unique_ptr<Canvas> hoverLabel(const std::string& text, Lang lang, double minW, double maxW, double widest = 0) {
    const double h = lang == Lang::Russian ? 42 : 47;
    TextStyle s;
    s.maxSize = labelSize;
    s.minSize = 12;
    TextLayout t = fitText({{text}, {labelPad, 0, maxW - 2 * labelPad, h}, s, {}});
    int w = int(std::clamp(std::ceil(t.ink.w + 2 * labelPad), minW, maxW));
    if (widest > 0 && maxW == widest && t.size < labelSize) w = int(widest);
    auto c = std::make_unique<Canvas>(w, int(h));
    paintPill(*c);
    paintText(*c, shifted(t, w / 2.0 - t.ink.centreX(), 0), whiteFill);
    return c;
}

double toolbarMaxWidth(Lang lang, int role) {
    // 238 (English "MENU") is the game's copy of the Czech 228, so 228 must also fit there.
    double x = toolbarLabelX(lang, toolbarItemOfRole(role));
    if (lang == Lang::Czech && role == 1) x = std::max(x, double(toolbarLabelX(Lang::English, 2)));
    return std::min(widestToolbarLabel, windowWidth - 3 - x);
}

// ---------------------------------------------------------------------------------------------
// The credit banner under the quit question (the game draws it at about 78 % opacity).

std::unique_ptr<Canvas> creditBanner() {
    auto c = std::make_unique<Canvas>(299, 60);
    cairo_t* cr = c->cr();
    Rect band{1.5, 8.5, 296, 43};
    roundedRect(cr, band, 21.5);
    fillVertical(cr, band, rgb(0x5C4A8E), rgb(0x3E2F66));
    topLeftHighlight(cr, band.inflated(-3), 19, 0.4);
    roundedRect(cr, band, 21.5);
    strokeOutline(cr);
    // The text and the heart after it, centred together.
    constexpr double heartSize = 20, gap = 7;
    Rect textBox = band.inflated(-12);
    textBox.w -= heartSize + gap;
    TextStyle s;
    s.maxSize = 17;
    s.minSize = 10;
    TextLayout t = fitText({{creditLine}, textBox, s, {}});
    paintText(*c, t, {rgb(0xFFF6E4), rgb(0xF6E2BE)});
    const double left = t.ink.right() + gap, top = band.centreY() - heartSize / 2 + 0.5, r = heartSize / 4;
    const auto heartPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, left + heartSize / 2, top + heartSize);
        cairo_curve_to(cr, left - 1, top + heartSize * 0.55, left, top + r * 0.4, left + r, top + r * 0.35);
        cairo_curve_to(cr, left + r * 1.6, top + r * 0.3, left + heartSize / 2, top + r * 0.9, left + heartSize / 2,
                       top + r * 1.5);
        cairo_curve_to(cr, left + heartSize / 2, top + r * 0.9, left + heartSize - r * 1.6, top + r * 0.3,
                       left + heartSize - r, top + r * 0.35);
        cairo_curve_to(cr, left + heartSize, top + r * 0.4, left + heartSize + 1, top + heartSize * 0.55,
                       left + heartSize / 2, top + heartSize);
        cairo_close_path(cr);
    };
    heartPath();
    fillVertical(cr, {left, top, heartSize, heartSize}, ink::logoTop, ink::logoBottom);
    heartPath();
    cairo_set_source_rgba(cr, ink::outline.r, ink::outline.g, ink::outline.b, 1);
    cairo_set_line_width(cr, thinOutlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Dialog panels.

constexpr double cardRadius = 22;
constexpr double ribbonBottom = 68;  // panel pixels; the title ribbon ends here
const Rect cardRect{1.5, 1.5, panelWidth - 3.0, panelHeight - 3.0};
// Texts are centred on x 208, the axis the game centres its buttons, arrows and digits on.
constexpr double axisX = 208;
const Rect bodyColumn{axisX - 182, 0, 364, 0};

std::vector<Rect> liveOnPanel(Dialog d, double margin) {
    std::vector<Rect> out;
    for (const LiveSpot& s : liveSpots(d)) out.push_back(onPanel(s.game).inflated(margin));
    return out;
}

Rect column(double top, double bottom) { return {bodyColumn.x, top, bodyColumn.w, bottom - top}; }

void paintCard(Canvas& c, bool ribbon) {
    cairo_t* cr = c.cr();
    roundedRect(cr, cardRect, cardRadius);
    fillVertical(cr, cardRect, ink::creamTop, ink::creamBottom);
    if (ribbon) {
        cairo_save(cr);
        roundedRect(cr, cardRect, cardRadius);
        cairo_clip(cr);
        Rect band{0, 0, double(panelWidth), ribbonBottom};
        cairo_rectangle(cr, band.x, band.y, band.w, band.h);
        fillVertical(cr, band, ink::ribbonTop, ink::ribbonBottom);
        // a soft shadow the ribbon casts on the card
        Rect shadow{0, ribbonBottom, double(panelWidth), 10};
        cairo_rectangle(cr, shadow.x, shadow.y, shadow.w, shadow.h);
        fillVertical(cr, shadow, rgb(0x2B2140, 0.18), rgb(0x2B2140, 0));
        topLeftHighlight(cr, cardRect.inflated(-3.5), cardRadius - 3, 0.35);
        cairo_move_to(cr, 0, ribbonBottom);
        cairo_line_to(cr, panelWidth, ribbonBottom);
        strokeOutline(cr);
        cairo_restore(cr);
    } else {
        topLeftHighlight(cr, cardRect.inflated(-3.5), cardRadius - 3, 0.9);
    }
    roundedRect(cr, cardRect, cardRadius);
    strokeOutline(cr);
}

void paintTitle(Canvas& c, Dialog d, const std::string& title) {
    TextStyle s;
    s.maxSize = 34;
    s.minSize = 16;
    s.outline = outlineWidth;
    // Centred on the game's axis, clear of the close button in the top-right corner.
    Rect box{axisX - 168, 6, 336, ribbonBottom - 12};
    TextLayout t = fitText({{title}, box, s, liveOnPanel(d, 4)});
    paintText(c, t, whiteFill);
}

TextStyle bodyStyle(double maxSize, int maxLines) {
    TextStyle s;
    s.maxSize = maxSize;
    s.minSize = 14;
    s.maxLines = maxLines;
    s.lineSpacing = 1.3;
    s.paragraphGap = 0.9;
    return s;
}

void paintSlots(Canvas& c, std::initializer_list<Rect> gameRects, double radius = 16) {
    for (const Rect& r : gameRects) paintSlot(c.cr(), onPanel(r).inflated(-outlineWidth / 2), radius);
}

std::vector<Rect> slotsOnPanel(std::initializer_list<Rect> gameRects, double margin) {
    std::vector<Rect> out;
    for (const Rect& r : gameRects) out.push_back(onPanel(r).inflated(margin));
    return out;
}

std::vector<Rect> joined(std::vector<Rect> a, const std::vector<Rect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lays the body out under a picture of height `iconH` and centres the two together between
// the ribbon and the answer buttons; returns the text and the top of the picture.
std::pair<TextLayout, double> underIcon(const TextJob& job, double iconH, double gap) {
    const double top = ribbonBottom + 10, bottom = onPanel({25, 410, 0, 0}).y - 10;
    TextJob j = job;
    j.box = column(top + iconH + gap, bottom);
    j.style.vAlign = VAlign::Top;
    TextLayout text = fitText(j);
    double groupH = iconH + gap + (text.ink.bottom() - j.box.y);
    double iconY = top + std::round((bottom - top - groupH) / 2);
    return {shifted(text, 0, iconY - top), iconY};
}

std::unique_ptr<Canvas> unsolvablePanel(Lang lang) {
    const Words& w = words(lang);
    auto c = std::make_unique<Canvas>(panelWidth, panelHeight);
    paintCard(*c, true);
    paintTitle(*c, Dialog::Unsolvable, w.unsolvableTitle);
    // A crate pushed against a wall, with a red warning badge.
    const double crate = 66;
    TextJob body{{w.unsolvableBody1, w.unsolvableBody2}, {}, bodyStyle(30, 3), liveOnPanel(Dialog::Unsolvable, 4)};
    auto [text, y] = underIcon(body, crate + 8, 18);
    y += 8;  // room for the badge above the crate
    paintWall(c->cr(), {axisX - crate / 2 - 34, y, 36, crate});
    paintCrate(c->cr(), {axisX - crate / 2 + 2, y, crate, crate});
    paintBadge(*c, axisX + crate / 2 + 6, y + 4, 19, ink::logoTop, ink::logoBottom, "!");
    paintText(*c, text, bodyFill);
    return c;
}

std::unique_ptr<Canvas> quitPanel(Lang lang) {
    const Words& w = words(lang);
    auto c = std::make_unique<Canvas>(panelWidth, panelHeight);
    paintCard(*c, true);
    paintTitle(*c, Dialog::QuitConfirm, w.quitTitle);
    // The door leaf reaches 8 % of the frame above and below it.
    const double doorH = 84;
    TextJob body{{w.quitBody}, {}, bodyStyle(32, 3), liveOnPanel(Dialog::QuitConfirm, 4)};
    auto [text, y] = underIcon(body, doorH * 1.16, 22);
    paintDoor(c->cr(), {axisX - 30, y + doorH * 0.08, 60, doorH});
    paintText(*c, text, bodyFill);
    return c;
}

std::unique_ptr<Canvas> completePanel(Lang lang) {
    const Words& w = words(lang);
    auto c = std::make_unique<Canvas>(panelWidth, panelHeight);
    paintCard(*c, true);
    paintTitle(*c, Dialog::LevelComplete, w.completeTitle);
    paintSlots(*c, {slots::score});
    // Three stars, the middle one raised, over the words.
    const double iconTop = ribbonBottom + 16;
    paintStar(c->cr(), axisX - 62, iconTop + 34, 24, -0.22);
    paintStar(c->cr(), axisX + 62, iconTop + 34, 24, 0.22);
    paintStar(c->cr(), axisX, iconTop + 26, 32, 0);
    std::vector<Rect> avoid = joined(liveOnPanel(Dialog::LevelComplete, 4), slotsOnPanel({slots::score}, 4));
    TextJob body{{w.completeBody}, column(iconTop + 70, 266), bodyStyle(30, 3), avoid};
    paintText(*c, fitText(body), bodyFill);
    TextStyle caption = bodyStyle(30, 1);
    TextJob score{{w.scoreCaption}, column(274, onPanel(slots::score).y - 6), caption, avoid};
    paintText(*c, fitText(score), headingFill);
    return c;
}

std::unique_ptr<Canvas> settingsPanel(Lang lang) {
    const Words& w = words(lang);
    auto c = std::make_unique<Canvas>(panelWidth, panelHeight);
    paintCard(*c, true);
    paintTitle(*c, Dialog::Settings, w.settingsTitle);
    paintSlots(*c, {slots::speed, slots::theme, slots::character});
    // Each heading sits over its row: speed digit, colour digit (or the random word), character.
    // The gap between the two digit rows is narrow, so the three headings share the size the
    // middle one can take there.
    std::vector<Rect> avoid =
        joined(liveOnPanel(Dialog::Settings, 0), slotsOnPanel({slots::speed, slots::theme, slots::character}, 1.5));
    TextStyle s = bodyStyle(24, 1);
    s.minSize = 12;
    const Rect speed = onPanel(slots::speed), theme = onPanel(slots::theme), character = onPanel(slots::character);
    double gapMiddle = (speed.bottom() + theme.y) / 2;
    std::vector<TextJob> jobs = {
        {{w.settingsHeadings[0]}, column(ribbonBottom + 3, speed.y - 1), s, avoid},
        {{w.settingsHeadings[1]}, column(gapMiddle - 32, gapMiddle + 32), s, avoid},
        {{w.settingsHeadings[2]}, column(theme.bottom() + 1, character.y - 1), s, avoid},
    };
    for (const TextLayout& t : fitTogether(jobs)) paintText(*c, t, headingFill);
    return c;
}

std::unique_ptr<Canvas> selectPanel(Lang lang) {
    const Words& w = words(lang);
    auto c = std::make_unique<Canvas>(panelWidth, panelHeight);
    paintCard(*c, false);
    paintSlots(*c, {slots::levelSet, slots::levelNumber, slots::flags});
    std::vector<Rect> avoid = joined(liveOnPanel(Dialog::LevelSelect, 4),
                                     slotsOnPanel({slots::levelSet, slots::levelNumber, slots::flags}, 4));

    // The title: the product's name, whose last letter is the game's own picture with eyes at
    // x 249. Our letters match its height (about 44 px with the outline) and end just before it.
    const Rect letterX = onPanel({249, 39, 48, 48});
    const double inkHeight = 44;
    TextStyle s;
    s.outline = outlineWidth;
    s.allowCondensed = true;
    double capAt100 = layoutAt({{"H"}, {0, 0, 1000, 200}, s, {}}, Face::Condensed, 100).ink.h - 2 * outlineWidth;
    double size = 100 * (inkHeight - 2 * outlineWidth) / capAt100;
    TextLayout title = layoutAt({{selectTitle}, {0, 0, 1000, 200}, s, {}}, Face::Condensed, size);
    // Align the tops of the capitals (the Q's tail may hang lower) and end 3 px before the X.
    double capTop = title.lines[0].y - (inkHeight - 2 * outlineWidth) - outlineWidth;
    double targetTop = letterX.centreY() - inkHeight / 2;
    title = shifted(title, letterX.x - 3 - title.ink.right(), targetTop - capTop);
    paintText(*c, title, logoFill, true);

    const Rect set = onPanel(slots::levelSet);
    TextJob body{{w.selectBody}, column(title.ink.bottom() + 10, set.y - 8), bodyStyle(30, 2), avoid};
    paintText(*c, fitText(body), bodyFill);
    return c;
}

std::unique_ptr<Canvas> panel(Lang lang, Dialog d) {
    switch (d) {
        case Dialog::Unsolvable: return unsolvablePanel(lang);
        case Dialog::QuitConfirm: return quitPanel(lang);
        case Dialog::LevelComplete: return completePanel(lang);
        case Dialog::Settings: return settingsPanel(lang);
        case Dialog::LevelSelect: return selectPanel(lang);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The catalogue.

std::vector<PictureEntry> buildCatalogue() {
    std::vector<PictureEntry> out;
    auto add = [&](PictureEntry p) { out.push_back(std::move(p)); };

    for (Lang l : allLanguages) {
        const Words& w = words(l);
        for (bool pressed : {false, true}) {
            add({yesId(l, pressed), Kind::Answer, std::string(w.yes) + (pressed ? " pressed" : ""), {l}, {}, {}, -1,
                 [l, pressed] {
                     return button(answerW, answerH, 24, pressed ? purpleButton : greenButton, pressed,
                                   answerWord(l, true));
                 }});
            add({noId(l, pressed), Kind::Answer, std::string(w.no) + (pressed ? " pressed" : ""), {l}, {}, {}, -1,
                 [l, pressed] {
                     return button(answerW, answerH, 24, pressed ? purpleButton : orangeButton, pressed,
                                   answerWord(l, false));
                 }});
            add({startId(l, pressed), Kind::WideButton, std::string(w.start) + (pressed ? " pressed" : ""), {l}, {},
                 {}, -1, [l, pressed] {
                     return button(wideW, wideH, 26, pressed ? purpleButton : orangeButton, pressed, wideWord(l, true));
                 }});
            if (w.continueWord) {
                std::vector<Lang> shown = {l};
                if (l == Lang::English) shown.push_back(Lang::Portuguese);
                add({continueId(l, pressed), Kind::WideButton, std::string(w.continueWord) + (pressed ? " pressed" : ""),
                     shown, {}, {}, -1, [l, pressed] {
                         return button(wideW, wideH, 26, pressed ? purpleButton : orangeButton, pressed,
                                       wideWord(l, false));
                     }});
            }
        }
        SlotWord rw = randomWord(l);
        add({randomId(l), Kind::RandomWord, w.random, {l}, {}, Placement{int(rw.picture.x), int(rw.picture.y)}, -1,
             [l] {
                 SlotWord s = randomWord(l);
                 return slotWordPicture(s, fitText(s.job));
             }});
        for (int role = 0; role < 10; ++role) {
            int id = toolbarLabelId(l, role);
            if (id == copiedMenuLabelId) continue;
            std::vector<Lang> shown = {l};
            if (id == 228) shown.push_back(Lang::English);
            add({id, Kind::ToolbarLabel, w.toolbar[std::size_t(role)], shown, {}, {}, role, [l, role] {
                     return hoverLabel(words(l).toolbar[std::size_t(role)], l, 63, toolbarMaxWidth(l, role),
                                       widestToolbarLabel);
                 }});
        }
        for (int role = 0; role < 8; ++role) {
            add({paletteLabelId(l, role), Kind::PaletteLabel, w.palette[std::size_t(role)], {l}, {}, {}, role,
                 [l, role] {
                     double maxW = std::min(261.0, windowWidth - 3.0 - paletteLabelX(l, paletteItemOfRole(role)));
                     return hoverLabel(words(l).palette[std::size_t(role)], l, 53, maxW);
                 }});
        }
        for (bool save : {true, false}) {
            add({save ? saveId(l) : loadId(l), Kind::FileButton, save ? w.save : w.load, {l}, {}, {}, -1, [l, save] {
                     return button(fileW, fileH, 16, orangeButton, false, fileWord(l, save));
                 }});
        }
        for (Dialog d : allDialogs) {
            add({panelId(l, d), Kind::Panel, std::string(dialogName(d)) + " " + w.code, {l}, d, {}, -1,
                 [l, d] { return panel(l, d); }});
        }
    }
    for (const SetName& n : setNames()) {
        std::vector<Lang> shown;
        for (Lang l : allLanguages)
            if (classicId(l) == n.id || quarvexId(l) == n.id || editorId(l) == n.id) shown.push_back(l);
        SlotWord s = setNameSlot(n);
        add({n.id, Kind::SetName, n.text, shown, {}, Placement{int(s.picture.x), int(s.picture.y)}, -1, [n] {
                 return slotWordPicture(setNameSlot(n), setNameWord(n.id));
             }});
    }
    add({creditId, Kind::Credit, "credit banner", {allLanguages.begin(), allLanguages.end()}, {}, {}, -1,
         [] { return creditBanner(); }});
    std::sort(out.begin(), out.end(), [](const PictureEntry& a, const PictureEntry& b) { return a.id < b.id; });
    return out;
}

}  // namespace

const std::vector<PictureEntry>& catalogue() {
    static const std::vector<PictureEntry> all = buildCatalogue();
    return all;
}

const PictureEntry* findPicture(int id) {
    for (const PictureEntry& p : catalogue())
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace art_words
