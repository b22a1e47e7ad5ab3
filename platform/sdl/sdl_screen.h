// sdl_screen.h -- what the parts of the SDL platform share: the window, its renderer and canvas.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/screen_fit.h"

namespace sdlplatform {

constexpr int screenWidth = 1037;  // the game's screen; the canvas is drawn at this size
constexpr int screenHeight = 677;

struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool topmostWanted = false;     // what the game asked for; dialogs lower it for a while
    bool closePending = false;      // a close request taken from the queue, not yet answered
};

Screen& screen();

// True while the window fills its display (fullscreen on the desktop).
bool fillsDisplay();
// Where the picture lies in a window or output of this size: stretched over all of it, or in
// fullscreen with its proportions kept.
ScreenFit pictureIn(int width, int height);

// Prints why no window could be made and ends the program with status 1.
[[noreturn]] void failWithoutWindow(const std::string& reason);
// Where the player would not see standard error (a Windows program started from its icon), also
// shows why the game could not start (program_windows.cpp); nothing more on Linux.
void showStartFailure(const std::string& text);

// Shows the last finished frame again (while a dialog holds the frame loop).
void showCanvasAgain();
// Takes every pending event while a dialog runs: remembers a close request, repaints on exposure.
void pumpWhileBlocked();

// Pictures and the frame's drawing calls (sprites.cpp).
void startFrameList(uint8_t red, uint8_t green, uint8_t blue);  // the frame is cleared in this colour
// Makes textures of the pictures that the frame draws for the first time; false when the frame
// is the same as the one on screen (same calls, same values, same pictures).
bool frameListChanged();
void drawFrameList(bool shownOne);  // draws the collected frame, or the one on screen
// The areas of the screen (merged rectangles) where the collected frame may differ from the one
// on screen; false when it is to be drawn whole (none on screen, another clear colour).
bool changedAreas(std::vector<SDL_Rect>& areas);
// Draws the collected frame within those areas only, over the one on screen.
void drawFrameListWithin(const std::vector<SDL_Rect>& areas);
// The drawing check (QUARVEX_CHECK_DRAWING=1): a frame drawn with a shortcut against the same
// frame drawn plainly, both read back; the pixels that differ are counted in the frame report.
bool drawingChecked();
void countCheckedPixels(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& plain);

// The kept canvas (kept_canvas.cpp): the frame is drawn into a texture of the game's screen kept
// from frame to frame, only where it changed, and copied onto the window, or stretched over it
// through a texture of the window's size kept likewise, again only where it changed.
void drawKeptFrame(bool shownOne, const ScreenFit& fit, SDL_Color bars);
void forgetKeptCanvas();  // the renderer lost what its target textures held
void freeKeptCanvas();

// Without a graphics card (software_frame.cpp): the software renderer into a canvas in memory,
// copied or stretched into the window's own pixels only where the frame changed.
// The renderer to draw with: the one made, or, where OpenGL is drawn by the processor, the
// software renderer of the canvas instead (the one made is then destroyed).
SDL_Renderer* softwareInstead(SDL_Renderer* renderer);
// The software renderer of the canvas at once, where no graphics device may be opened; else null.
SDL_Renderer* softwareFirst();
bool drawsInSoftware();
const std::string& replacedRenderer();  // the OpenGL renderer replaced; empty where none was
void windowPixelSize(int& width, int& height);  // the window's client area in pixels
void drawSoftwareFrame(bool shownOne, const ScreenFit& fit, SDL_Color bars);
void presentSoftwareFrame();  // sends the areas drawn to the display
void forgetSoftwareFrame();   // neither the canvas nor the window holds the frame any more
void forgetSoftwareWindow();  // the window lost its pixels (exposed): all of them are sent again
void freeSoftwareFrame();
bool frameListShown();              // there is a frame on screen to draw again
void noteFrameListShown();          // the collected frame is now on screen
void forgetBackdrop();              // the renderer lost what its target textures held
// The pixels held as textures; the log lists each texture held, with the frames since it was drawn.
size_t textureBytesHeld();
void writeTextureReport(std::FILE* f);
void showIconWhenReady();
void showIconNow();  // waits for the icon still being decoded, so the window opens with it
void freeAllPictures();

// Sounds (sound.cpp). The device opens in the background; settleSound (each frame) loads the
// clips once it is open.
void openSound();
void settleSound();
void closeSound();
const char* soundDriver();  // null when there is no sound

// Input (input.cpp). The event filter: counts each press and release of the keys and the button
// the game reads, as SDL takes them from the system, and keeps them out of the queue.
int SDLCALL keepInputEvents(void* unused, SDL_Event* event);
// Pointer: free it for another program's window, and take it back.
bool pointerCaptured();
void setPointerCaptured(bool captured);

}  // namespace sdlplatform
