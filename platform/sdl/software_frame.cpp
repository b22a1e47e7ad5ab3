// software_frame.cpp -- the frame without a graphics card. Where OpenGL itself is drawn by the
// processor (Mesa's llvmpipe or softpipe), every frame through it costs a pass over the whole
// window, and a stretched one several: there the game draws with SDL's software renderer into a
// canvas of the game's screen kept in memory, only within the areas where the frame changed, and
// copies (at the game's own size) or stretches (at another) only those areas into the window's own
// pixels, which are sent to the display area by area. A resting pointer or a walking keeper then
// costs in proportion to the little that changes, at any window size.
//
// The stretch is bilinear, as the simulator's screenshots and the OpenGL renderer: a pixel X of a
// picture W wide samples the canvas at (X + 0.5) * 1037 / W - 0.5. Every pixel is worked out from
// its own position alone, so stretching an area gives the very pixels of stretching all of it.
#include "platform/sdl/software_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <SDL_opengl.h>

#if defined(__linux__)
#include <dirent.h>
#include <unistd.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/drawing_check.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

struct SoftwareFrame {
    bool on = false;
    SDL_Surface* canvas = nullptr;  // the game's screen; the software renderer draws into it
    bool canvasHolds = false;       // it holds the frame on screen
    SDL_Surface* shownOn = nullptr; // the window surface that holds the canvas, shown
    int shownWidth = 0, shownHeight = 0;
    ScreenFit shownFit;
    std::vector<SDL_Rect> areas;       // of the canvas, kept so that a frame allocates nothing
    std::vector<SDL_Rect> windowAreas; // of the window, sent to the display at the present
    // The stretch's sampling for the picture's size: for each column (row), the first canvas
    // column (row) it reads and the weight of the next one, in 256ths.
    int tableWidth = 0, tableHeight = 0;
    std::vector<int> column, row;
    std::vector<uint32_t> columnWeight, rowWeight;
    std::vector<uint32_t> rowA, rowB;  // canvas rows stretched across, for the rows that read them
    std::vector<uint32_t> plain;  // for the drawing check: the picture stretched whole
    std::string replaced;  // the OpenGL renderer's name, where it was replaced
};
SoftwareFrame sw;

// OpenGL that the processor draws (its renderer's name; empty where a graphics card draws it):
// the software renderer below does less work for the same picture.
std::string drawnByProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    if (std::strcmp(info.name, "opengl") != 0 && std::strcmp(info.name, "opengles2") != 0) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const GLubyte* name = getString(GL_RENDERER);
    if (name == nullptr) return {};
    const std::string n(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (n.find(software) != std::string::npos) return n;
    return {};
}

void makeTables(int width, int height) {
    if (width == sw.tableWidth && height == sw.tableHeight) return;
    const auto fill = [](int to, int from, std::vector<int>& first, std::vector<uint32_t>& weight) {
        first.resize(static_cast<size_t>(to));
        weight.resize(static_cast<size_t>(to));
        for (int i = 0; i < to; ++i) {
            const double at = std::clamp((i + 0.5) * from / to - 0.5, 0.0, double(from - 1));
            const int f = std::min(static_cast<int>(at), from - 2);
            first[static_cast<size_t>(i)] = f;
            weight[static_cast<size_t>(i)] = static_cast<uint32_t>(std::lround((at - f) * 256));
        }
    };
    fill(width, platform::screenWidth, sw.column, sw.columnWeight);
    fill(height, platform::screenHeight, sw.row, sw.rowWeight);
    sw.tableWidth = width;
    sw.tableHeight = height;
}

// Between two pixels, the second weighing w/256; two channels at a time. Each channel's sum stays
// below 65536, so none carries into the next.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return rb | g;
}

// One canvas row stretched across the columns [from, to) of the picture.
void stretchRow(const uint32_t* row, int from, int to, uint32_t* out) {
    for (int x = from; x < to; ++x) {
        const int c = sw.column[size_t(x)];
        out[x] = mix(row[c], row[c + 1], sw.columnWeight[size_t(x)]);
    }
}

// Between two stretched rows, the second weighing w/256, over [from, to): the same sums as mix(),
// each channel in a 16-bit lane, four pixels at a time where the processor has SSE2.
void mixRows(const uint32_t* top, const uint32_t* bottom, uint32_t w, int from, int to, uint32_t* out) {
    int x = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightTop = _mm_set1_epi16(static_cast<short>(256 - w));
    const __m128i weightBottom = _mm_set1_epi16(static_cast<short>(w));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const auto half = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weightTop), _mm_mullo_epi16(b, weightBottom)), 8);
    };
    for (; x + 4 <= to; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        const __m128i low = half(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = half(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
#endif
    for (; x < to; ++x) out[x] = 0xFF000000u | mix(top[x], bottom[x], w);
}

// The canvas stretched over a picture of width x height, within the area of it, into pixels
// (pitch in bytes) whose first is the picture's top-left. Each canvas row is stretched across
// once for all the picture's rows that read it.
void stretchArea(const SDL_Rect& a, uint8_t* to, int pitch) {
    const auto* from = static_cast<const uint8_t*>(sw.canvas->pixels);
    const int fromPitch = sw.canvas->pitch;
    const auto canvasRow = [&](int r) { return reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(r) * fromPitch); };
    sw.rowA.resize(size_t(sw.tableWidth));
    sw.rowB.resize(size_t(sw.tableWidth));
    uint32_t* top = sw.rowA.data();
    uint32_t* bottom = sw.rowB.data();
    int topRow = -1, bottomRow = -1;  // the canvas rows they hold
    for (int y = a.y; y < a.y + a.h; ++y) {
        const int r = sw.row[size_t(y)];
        if (r == bottomRow) {  // the row below becomes the one above
            std::swap(top, bottom);
            topRow = bottomRow;
            bottomRow = -1;
        }
        if (r != topRow) {
            stretchRow(canvasRow(r), a.x, a.x + a.w, top);
            topRow = r;
        }
        if (r + 1 != bottomRow) {
            stretchRow(canvasRow(r + 1), a.x, a.x + a.w, bottom);
            bottomRow = r + 1;
        }
        auto* out = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * pitch);
        mixRows(top, bottom, sw.rowWeight[size_t(y)], a.x, a.x + a.w, out);
    }
}

// The drawing check of a stretch done in parts: the picture in the window against the canvas
// stretched whole.
void checkStretch(SDL_Surface* window, const ScreenFit& fit) {
    sw.plain.resize(static_cast<size_t>(fit.width) * fit.height);
    stretchArea({0, 0, fit.width, fit.height}, reinterpret_cast<uint8_t*>(sw.plain.data()), fit.width * 4);
    std::vector<uint32_t> drawn(sw.plain.size());
    for (int y = 0; y < fit.height; ++y)
        std::memcpy(&drawn[size_t(y) * size_t(fit.width)],
                    static_cast<const uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(fit.y + y) * window->pitch + fit.x * 4,
                    static_cast<size_t>(fit.width) * 4);
    countCheckedPixels(drawn, sw.plain);
}

// The software renderer of the canvas, drawn into the window's own pixels; null where the window
// cannot give them as the stretch writes them (32 bits, red, green, blue from the top).
SDL_Renderer* softwareCanvas(std::string reason) {
    // The window's own pixels, not a texture of another renderer, and sent to the display as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, platform::screenWidth, platform::screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    SDL_Surface* window = software != nullptr ? SDL_GetWindowSurface(screen().window) : nullptr;
    if (window == nullptr || window->format->BytesPerPixel != 4 || window->format->Rmask != 0xFF0000u ||
        window->format->Gmask != 0xFF00u || window->format->Bmask != 0xFFu) {
        if (software != nullptr) SDL_DestroyRenderer(software);
        SDL_FreeSurface(canvas);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);  // copied onto the window as it is
    sw = SoftwareFrame{};
    sw.on = true;
    sw.canvas = canvas;
    sw.replaced = std::move(reason);
    return software;
}

// No device that a graphics card's OpenGL draws through (Mesa's /dev/dri, NVIDIA's /dev/nvidiactl)
// may be opened: OpenGL would be drawn by the processor.
bool noGraphicsDevice() {
#if defined(__linux__)
    if (access("/dev/nvidiactl", R_OK | W_OK) == 0) return false;
    DIR* dri = opendir("/dev/dri");
    if (dri == nullptr) return true;
    bool found = false;
    while (const dirent* entry = readdir(dri)) {
        const std::string name = entry->d_name;
        if ((name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) &&
            access(("/dev/dri/" + name).c_str(), R_OK | W_OK) == 0)
            found = true;
    }
    closedir(dri);
    return !found;
#else
    return false;
#endif
}

// Only where the player named no renderer, and the window's pixels go to an X server as they are.
bool softwareMayBeChosen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && driver != nullptr && std::strcmp(driver, "x11") == 0;
}

}  // namespace

bool drawsInSoftware() { return sw.on; }

const std::string& replacedRenderer() { return sw.replaced; }

SDL_Renderer* softwareFirst() {
    // OpenGL is not even started: its driver alone would hold some 40 MB.
    if (!softwareMayBeChosen() || !noGraphicsDevice()) return nullptr;
    return softwareCanvas("no graphics device");
}

SDL_Renderer* softwareInstead(SDL_Renderer* renderer) {
    if (!softwareMayBeChosen()) return renderer;
    std::string name = drawnByProcessor(renderer);
    if (name.empty()) return renderer;
    SDL_Renderer* software = softwareCanvas(std::move(name));
    if (software == nullptr) return renderer;
    SDL_DestroyRenderer(renderer);
    return software;
}

void windowPixelSize(int& width, int& height) {
    if (sw.on) SDL_GetWindowSizeInPixels(screen().window, &width, &height);
    else SDL_GetRendererOutputSize(screen().renderer, &width, &height);
}

void drawSoftwareFrame(bool shownOne, const ScreenFit& fit, SDL_Color bars) {
    SDL_Renderer* r = screen().renderer;
    SDL_Surface* window = SDL_GetWindowSurface(screen().window);
    sw.windowAreas.clear();
    if (window == nullptr) {
        forgetSoftwareFrame();
        return;
    }
    int width = 0, height = 0;
    windowPixelSize(width, height);
    width = std::min(width, window->w);
    height = std::min(height, window->h);
    if (fit.x < 0 || fit.y < 0 || fit.x + fit.width > window->w || fit.y + fit.height > window->h) {
        forgetSoftwareFrame();  // a size not yet the window's own: all drawn again once it is
        return;
    }
    // The canvas: drawn whole when it does not hold the frame on screen, else only where it changed.
    bool whole = !sw.canvasHolds;
    if (shownOne) sw.areas.clear();
    else if (!whole) whole = !changedAreas(sw.areas);
    if (whole) drawFrameList(shownOne);
    else if (!sw.areas.empty()) drawFrameListWithin(sw.areas);
    SDL_RenderFlush(r);
    sw.canvasHolds = true;
    // The window: all of it when it holds something else (another size, another surface, lost).
    const bool windowWhole = whole || window != sw.shownOn || width != sw.shownWidth || height != sw.shownHeight ||
                             fit.x != sw.shownFit.x || fit.y != sw.shownFit.y || fit.width != sw.shownFit.width ||
                             fit.height != sw.shownFit.height;
    const bool natural = fit.width == platform::screenWidth && fit.height == platform::screenHeight;
    if (!natural) makeTables(fit.width, fit.height);
    auto* picture = static_cast<uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(fit.y) * window->pitch + fit.x * 4;
    const auto show = [&](const SDL_Rect& a) {  // an area of the canvas, or of the stretched picture
        if (natural) {
            SDL_Rect from = a, to{fit.x + a.x, fit.y + a.y, a.w, a.h};
            SDL_BlitSurface(sw.canvas, &from, window, &to);
        } else {
            stretchArea(a, picture, window->pitch);
        }
    };
    if (windowWhole) {
        if (fit.width != width || fit.height != height) {
            const Uint32 colour = SDL_MapRGB(window->format, bars.r, bars.g, bars.b);
            SDL_FillRect(window, nullptr, colour);
        }
        show({0, 0, fit.width, fit.height});
        sw.windowAreas.push_back({0, 0, width, height});
    } else {
        for (const SDL_Rect& a : sw.areas) {
            const SDL_Rect p = natural ? a : stretchedRect(a, fit.width, fit.height);
            show(p);
            sw.windowAreas.push_back({fit.x + p.x, fit.y + p.y, p.w, p.h});
        }
        if (!natural && !sw.areas.empty() && drawingChecked()) checkStretch(window, fit);
    }
    sw.shownOn = window;
    sw.shownWidth = width;
    sw.shownHeight = height;
    sw.shownFit = fit;
}

void presentSoftwareFrame() {
    if (!sw.windowAreas.empty())
        SDL_UpdateWindowSurfaceRects(screen().window, sw.windowAreas.data(), static_cast<int>(sw.windowAreas.size()));
    sw.windowAreas.clear();
}

void forgetSoftwareFrame() {
    sw.canvasHolds = false;
    sw.shownOn = nullptr;
}

void forgetSoftwareWindow() { sw.shownOn = nullptr; }

void freeSoftwareFrame() {
    if (sw.canvas != nullptr) SDL_FreeSurface(sw.canvas);
    sw = SoftwareFrame{};
}

}  // namespace sdlplatform
