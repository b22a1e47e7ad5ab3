// graphics_device_windows.cpp -- Windows names no device files of its graphics cards: the
// renderer made says whether the processor draws it.
#include "platform/sdl/graphics_device.h"

namespace sdlplatform {

bool graphicsDeviceOpens() { return true; }

}  // namespace sdlplatform
