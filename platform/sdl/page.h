// page.h -- the web page around the game (platform/sdl/web_page/page.js, the page's own script): its
// canvas, fullscreen, downloads, clipboard and dialogs, called by the browser's twins of the
// platform's pieces (the *_web.cpp files here).
#pragma once

#include <cstdint>
#include <string>

namespace sdlplatform {

// Copies an area of a screen in memory (8-bit RGBA rows of pitch bytes) into the page's canvas.
void showOnPage(const uint8_t* pixels, int pitch, int x, int y, int width, int height);
void setPageColour(uint8_t red, uint8_t green, uint8_t blue);  // around the picture
void setPageFullscreen(bool on);
bool pageFillsDisplay();
// The text the player last pasted into the page, or else the text the game last copied.
std::string pageClipboardText();
void copyFromPage(const std::string& text);  // onto the clipboard, through the page's copy event
// Gives a file of the page's own to the player as a download under the name given.
void offerDownload(const std::string& path, const std::string& name);
void showGameEnded();
// After a frame: the files the editor's save wrote in it, given to the player as downloads
// (dialogs_web.cpp).
void offerFilesSaved();  // the page says the game has ended, with a way to play again

// The page's dialogs. They wait for the player without holding the browser: the frame that asks
// stands still until the answer comes (Asyncify unwinds and rewinds just these calls).
std::string askOpenFile(const std::string& title);  // a path in the page's files, or empty
std::string askSaveName(const std::string& title);  // the name typed, or empty
int askPage(const std::string& title, const std::string& text, bool question);  // platform::answer*

}  // namespace sdlplatform
