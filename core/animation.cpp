// animation.cpp -- the shown score, the unsolved mark's slide, the difficulty bar's growth, the
// editor grid's pulse and the dialog panel's slide with the dimming under it.
#include "core/animation.h"

#include <cmath>

#include "core/progress.h"

namespace {

// --- Scene ---

void advanceUnsolvedMarkSlide(GameState& g) {
    if (g.unsolvedMarkerSlide == MarkSlideRequested) {
        g.unsolvedMarkerX = 1100;  // starts off screen to the right
        g.unsolvedMarkerSlide = MarkSlidingLeft;
    }
    if (g.unsolvedMarkerSlide == MarkSlidingLeft) g.unsolvedMarkerX -= 15;
    if (g.unsolvedMarkerX < 435) g.unsolvedMarkerSlide = MarkSettling;  // overshoots, then settles back
    if (g.unsolvedMarkerSlide == MarkSettling) g.unsolvedMarkerX += 4;
    if (g.unsolvedMarkerX > 451 && g.unsolvedMarkerSlide == MarkSettling) {
        g.unsolvedMarkerX = 451;
        g.unsolvedMarkerSlide = MarkAtRest;
    }
}

constexpr int barGrowth = 8;
constexpr int barGrowthLimit = 187;  // the trough holds at most 192 pixels of fill

void growDifficultyBar(GameState& g) {
    if (g.enteredFromLevelSelect == 1) return;  // frozen while the level was started from the menu
    if (g.difficultyBarWidth < std::lround(g.difficulty) && g.difficultyBarWidth < barGrowthLimit)
        g.difficultyBarWidth = static_cast<uint8_t>(g.difficultyBarWidth + barGrowth);
}

// The shown score runs after the real one: fast over a large gap, a point at a time near it.
void advanceShownScore(GameState& g) {
    if (g.shownScore < g.score) {
        const int64_t gap = static_cast<int64_t>(g.score) - g.shownScore;
        g.shownScore += gap >= 1000 ? 1000 : (gap > 100 ? 50 : 1);
    } else if (g.shownScore > g.score) {
        g.shownScore -= 1;
        if (g.shownScore < 0) g.shownScore = 0;
    }
}

// --- Dialogs ---

constexpr int dimMax = 140;
constexpr int dimStep = 2;
constexpr int slideInStop = 279;   // a sliding-in panel turns Open once it is at or left of this
constexpr int settleStop = 319;    // the settle right stops here (rest at 321)
constexpr int windUpStop = 359;    // a leaving panel winds up to the right until here (361)
constexpr int offScreen = -450;    // a panel this far left has gone


}  // namespace

void advanceSceneAnimations(GameState& g) {
    if (!isBuiltInSet(g.levelSet)) return;
    advanceUnsolvedMarkSlide(g);
    growDifficultyBar(g);
    advanceShownScore(g);
}

// The grid pulses while the level is edited and stays hidden once it is being played.
void advanceEditorGrid(GameState& g) {
    if (g.levelSet != EditorSet) return;
    if (g.gridFading == 0) {
        g.gridOpacity += 0.8f;
        if (g.gridOpacity > 75.0f) g.gridFading = 1;
    } else {
        g.gridOpacity -= 0.4f;
        if (g.gridOpacity < 1.0f) {
            if (g.editorPlaytesting == 0) g.gridFading = 0;
            else g.gridOpacity = 0.0f;
        }
    }
}

void stepDialogSlide(GameState& g) {
    bool anyShowing = false;
    bool anyLeaving = false;
    for (int i = 1; i <= 5; ++i) {
        anyShowing = anyShowing || dialogShowing(g.dialogState[i]);
        anyLeaving = anyLeaving || dialogLeaving(g.dialogState[i]);
    }
    // The scene darkens while a dialog comes or is up, and brightens as soon as one leaves.
    if (anyShowing && !anyLeaving) {
        if (g.dimLevel < dimMax) g.dimLevel += dimStep;
    } else if (g.dimLevel > 0) {
        g.dimLevel -= dimStep;
    }

    // All dialogs share one panel position; each active one steps it, in id order.
    for (int i = 1; i <= 5; ++i) {
        int8_t& phase = g.dialogState[i];
        if (phase == SlidingIn) {
            if (g.panelX > slideInStop) g.panelX -= g.panelFastStep;
            else phase = Open;  // the frame it turns Open does not move it
        } else if (phase == Open) {
            if (g.panelX < settleStop) g.panelX += g.panelSlowStep;
        }
        if (phase == Leaving) {
            if (g.panelX < windUpStop) g.panelX += g.panelSlowStep;
            else phase = SlidingOut;
        }
        if (phase == SlidingOut) {
            if (g.panelX > offScreen) g.panelX -= g.panelFastStep;
            if (g.panelX <= offScreen) {
                phase = Closed;
                g.panelX = static_cast<int16_t>(g.panelHomeX);
                g.levelSelectDismissed = 0;
                // Two dialogs can be up at once (a level solved by a step that was still running
                // when the quit question opened). One that is Open when the shared panel goes
                // home would stay open off screen for good, taking every key and click with it;
                // it slides in again instead.
                for (int j = 1; j <= 5; ++j)
                    if (g.dialogState[j] == Open) g.dialogState[j] = SlidingIn;
            }
        }
    }
}
