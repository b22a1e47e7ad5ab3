// graphics_device_windows.cpp -- who draws Direct3D on Windows. Where no graphics card's driver
// is installed (a virtual machine, a remote desktop, the basic display driver), Direct3D runs on
// Microsoft's basic render driver, drawn by the processor; its adapter is Microsoft's own. Under
// Wine, Direct3D is drawn through the host's OpenGL and names a made-up card; the host's graphics
// devices are looked for as on Linux, through Wine's own path to the host's files (\\?\unix\),
// which starts no OpenGL (its driver alone would hold some 60 MB).
#include "platform/sdl/graphics_device.h"

#include <d3d9.h>
#include <windows.h>

#include <string>

#include "platform/sdl/under_wine.h"

namespace sdlplatform {
namespace {

constexpr DWORD microsoftVendor = 0x1414;  // the basic render driver's, and WARP's

// A device of the host that this user may open for reading and writing.
bool hostDeviceOpens(const std::wstring& path) {
    const HANDLE device = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) return false;
    CloseHandle(device);
    return true;
}

// The host's Mesa /dev/dri or NVIDIA /dev/nvidiactl, as the Linux game looks for them.
bool hostGraphicsDeviceOpens() {
    const std::wstring devices = L"\\\\?\\unix\\dev\\";
    if (hostDeviceOpens(devices + L"nvidiactl")) return true;
    WIN32_FIND_DATAW entry;
    const HANDLE dri = FindFirstFileW((devices + L"dri\\*").c_str(), &entry);
    if (dri == INVALID_HANDLE_VALUE) return false;
    bool found = false;
    do {
        const std::wstring name = entry.cFileName;
        if ((name.rfind(L"card", 0) == 0 || name.rfind(L"renderD", 0) == 0) && hostDeviceOpens(devices + L"dri\\" + name))
            found = true;
    } while (!found && FindNextFileW(dri, &entry));
    FindClose(dri);
    return found;
}

}  // namespace

std::string processorDrawsAhead() {
    return underWine() && !hostGraphicsDeviceOpens() ? "no graphics device" : std::string();
}

std::string systemDrawnByProcessor(SDL_Renderer* renderer) {
    IDirect3DDevice9* device = SDL_RenderGetD3D9Device(renderer);
    if (device == nullptr) return {};
    std::string name;
    IDirect3D9* direct3d = nullptr;
    D3DDEVICE_CREATION_PARAMETERS created;
    D3DADAPTER_IDENTIFIER9 adapter;
    if (device->GetDirect3D(&direct3d) == D3D_OK && device->GetCreationParameters(&created) == D3D_OK &&
        direct3d->GetAdapterIdentifier(created.AdapterOrdinal, 0, &adapter) == D3D_OK &&
        adapter.VendorId == microsoftVendor)
        name = adapter.Description;
    if (direct3d != nullptr) direct3d->Release();
    device->Release();
    return name;
}

const char* systemInterface() { return "Direct3D"; }

}  // namespace sdlplatform
