// start_failure.h -- why the game could not start, where the player would see it.
#pragma once

#include <string>

namespace sdlplatform {

// Where the player would not see standard error (a Windows program started from its icon), also
// shows why the game could not start; nothing more on Linux.
void showStartFailure(const std::string& text);

}  // namespace sdlplatform
