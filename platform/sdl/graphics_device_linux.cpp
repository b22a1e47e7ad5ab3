// graphics_device_linux.cpp -- a graphics card's OpenGL devices on Linux: Mesa's /dev/dri and
// NVIDIA's /dev/nvidiactl, any of them that this user may open.
#include "platform/sdl/graphics_device.h"

#include <dirent.h>
#include <unistd.h>

#include <string>

namespace sdlplatform {

bool graphicsDeviceOpens() {
    if (access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
    DIR* dri = opendir("/dev/dri");
    if (dri == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(dri)) {
        const std::string name = entry->d_name;
        if ((name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) &&
            access(("/dev/dri/" + name).c_str(), R_OK | W_OK) == 0)
            found = true;
    }
    closedir(dri);
    return found;
}

}  // namespace sdlplatform
