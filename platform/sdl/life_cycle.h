// life_cycle.h -- the program's start and end around the window (life_cycle.cpp): the platform's
// startServices, startSubsystems and shutDown, and the end for want of a window (screen.h).
#pragma once

#include <string>

namespace sdlplatform {

// Why no window can be opened: the video subsystem did not start (SDL's reason, or each display
// driver tried with its own); null where it did.
const std::string* videoFailure();

}  // namespace sdlplatform
