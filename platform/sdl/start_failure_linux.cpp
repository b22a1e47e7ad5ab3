// start_failure_linux.cpp -- see showStartFailure in start_failure.h: on Linux the reason on standard
// error is all (the desktop's launcher keeps it in the session's log).
#include "platform/sdl/start_failure.h"

namespace sdlplatform {

void showStartFailure(const std::string&) {}

}  // namespace sdlplatform
