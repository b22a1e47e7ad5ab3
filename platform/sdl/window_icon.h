// window_icon.h -- the window's icon (window_icon.cpp): decoded and shrunk beside the start-up
// (platform::setWindowIcon), shown from the first frame it is ready.
#pragma once

namespace sdlplatform {

void showIconWhenReady();  // once decoded; returns at once otherwise
void showIconNow();        // waits for the icon still being decoded, so the window opens with it
void freeWindowIcon();

}  // namespace sdlplatform
