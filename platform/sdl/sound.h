// sound.h -- the sound device (sound.cpp). It opens in the background; settleSound (each frame)
// loads the clips once it is open.
#pragma once

namespace sdlplatform {

void openSound();
void settleSound();
void closeSound();
const char* soundDriver();  // null when there is no sound

}  // namespace sdlplatform
