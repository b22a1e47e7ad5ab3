// sim_platform.cpp -- the scripted platform: no window, no sound device, no real dialogs.
// Input comes from the script; every draw, size, sound and dialog call is recorded, and the
// presented frame can be composited in software for a screenshot.
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <memory>

#include "platform/common/picture_cache.h"
#include "platform/common/picture_draw.h"
#include "platform/common/png_decode.h"
#include "platform/common/random.h"
#include "platform/platform.h"
#include "platform/screen_size.h"
#include "platform/sound_count.h"

namespace sim {
namespace {

using platform::screenHeight;
using platform::screenWidth;

// Holds the whole scripted platform in one record, shared by the sim functions that a script
// drives and the platform operations that the game calls. Script input changes live values, while
// the game reads key and pointer copies that it takes with the snapshot calls. A draw looks up its
// sprite at once and joins the list of the frame being built; presentFrame copies that list, and
// writeScreenshot composites the copy. Trace lines pile up until beginFrame clears them, so it has
// to come before each frame whose trace is to stand alone.
struct Sprite {
    std::shared_ptr<const Picture> picture;  // null when the id holds nothing
    int displayWidth = 0;
    int displayHeight = 0;
};

// One draw of the presented frame, kept for the screenshot.
struct DrawOp {
    // Shared ownership keeps the picture alive for a later screenshot, even when its sprite id is
    // loaded again or replaced after the draw.
    std::shared_ptr<const Picture> picture;
    int x, y, width, height, opacity;
};

struct Sound {
    bool loaded = false;
    int volume = 0;
};

// A freshly made value is the complete starting state, which resetPlatform relies on: a field
// added here is reset with the others unless it is carried over there.
struct SimPlatform {
    uint64_t seed = 1;
    std::map<int, Sprite> sprites;
    std::map<int, Sound> sounds;
    // The script writes heldKeys; isKeyDown reads keySnapshot, so a key change reaches the game
    // only after the next snapshotKeyboard.
    bool heldKeys[256] = {};
    bool keySnapshot[256] = {};
    int pointerX = 0, pointerY = 0;
    bool button = false;
    int snapX = 0, snapY = 0;
    bool snapButton = false;
    bool closePending = false;
    std::string clipboard;
    // One queue for each kind of dialog, first in, first out: an answer meant for a save dialog is
    // not used up by an open dialog.
    std::deque<std::string> openAnswers, saveAnswers, messageAnswers;
    std::string lastMessageText;  // the text of the last question or notice (the trace has its title)
    std::vector<std::string> trace;
    uint8_t clear[3] = {0, 0, 0};
    std::vector<DrawOp> frameOps;
    uint8_t presentedClear[3] = {0, 0, 0};
    std::vector<DrawOp> presentedOps;
    std::ostream* notices = &std::cout;
    bool tracing = true;
    // Both counters run on across frames and go back to zero only with a reset.
    long missingDraws = 0;
    long badSounds = 0;
};


SimPlatform state;

// The test here covers every caller; those that test tracing themselves as well do so to skip
// building the string.
void record(std::string line) {
    if (state.tracing) state.trace.push_back(std::move(line));
}

// Takes the oldest answer off the queue. With none left it writes a notice and returns an empty
// string, which looks the same as a queued empty answer; only answered tells the two apart.
std::string answerFrom(std::deque<std::string>& queue, const char* kind, bool& answered) {
    answered = !queue.empty();
    if (!answered) {
        *state.notices << "unanswered " << kind << "\n";
        return {};
    }
    std::string a = queue.front();
    queue.pop_front();
    return a;
}

// Draws one call of the presented frame onto the screenshot (platform/common/picture_draw.h).
void blit(std::vector<uint8_t>& screen, const DrawOp& op) {
    // The picture is dereferenced without a test because recordDraw adds an operation only for a
    // sprite that holds one.
    platform::drawPicture(screen.data(), *op.picture, op.x, op.y, op.width, op.height, op.opacity,
                          {0, 0, screenWidth, screenHeight});
}

}  // namespace

// Starts over with a new seed but keeps the notice stream, the tracing switch and the clipboard.
// These are taken out before the assignment, which overwrites the whole record. The seed has no
// effect on the random numbers until startServices runs.
void resetPlatform(uint64_t seed) {
    std::ostream* notices = state.notices;
    const bool tracing = state.tracing;
    std::string clipboard = std::move(state.clipboard);
    state = SimPlatform{};
    state.notices = notices;
    state.tracing = tracing;
    state.clipboard = std::move(clipboard);
    state.seed = seed;
}

void setTracing(bool on) { state.tracing = on; }
long missingSpriteDraws() { return state.missingDraws; }
long badSoundPlays() { return state.badSounds; }
long pictureDecodes() { return platform::pictureDecodeCount(); }

void setKey(int code, bool down) {
    // Codes outside the table are ignored; isKeyDown answers false for the same codes.
    if (code >= 0 && code < 256) state.heldKeys[code] = down;
}
void setPointer(int x, int y) {
    state.pointerX = std::clamp(x, 0, screenWidth - 1);  // the pointer is confined to the window
    state.pointerY = std::clamp(y, 0, screenHeight - 1);
}
void setButton(bool down) { state.button = down; }
// Stays set until pollWindowEvent takes it, so several requests before one poll count as a single
// one.
void requestClose() { state.closePending = true; }
void setClipboard(const std::string& text) { state.clipboard = text; }
const std::string& clipboard() { return state.clipboard; }

void queueAnswer(AnswerKind kind, const std::string& answer) {
    switch (kind) {
        case AnswerKind::Open: state.openAnswers.push_back(answer); break;
        case AnswerKind::Save: state.saveAnswers.push_back(answer); break;
        case AnswerKind::Message: state.messageAnswers.push_back(answer); break;
    }
}

// The stream is neither copied nor owned: it must outlive its use here, and it stays in place
// across resets.
void setNoticeStream(std::ostream* out) { state.notices = out; }

const std::string& lastMessageText() { return state.lastMessageText; }

void beginFrame() {
    // The presented list is left alone, so a screenshot still shows the last presented frame.
    state.trace.clear();
    state.frameOps.clear();
}

const std::vector<std::string>& frameTrace() { return state.trace; }

bool writeScreenshot(const std::string& path) {
    // Filling with 255 makes every pixel opaque; the loop below then sets only the three colour
    // bytes of each four.
    std::vector<uint8_t> screen(static_cast<size_t>(screenWidth) * screenHeight * 4, 255);
    for (size_t i = 0; i < screen.size(); i += 4)
        for (int k = 0; k < 3; ++k) screen[i + k] = state.presentedClear[k];
    // Drawn in the order of the calls, so that later sprites cover earlier ones.
    for (const DrawOp& op : state.presentedOps) blit(screen, op);
    return writePngFile(path.c_str(), screenWidth, screenHeight, screen.data());
}

SpriteInfo spriteInfo(int id) {
    auto it = state.sprites.find(id);
    // An entry can exist without a picture after a failed load or a copy of an empty id; it is
    // reported like an unknown id.
    if (it == state.sprites.end() || !it->second.picture) return {false, -1, -1, -1, -1};
    const Sprite& s = it->second;
    return {true, s.picture->width, s.picture->height, s.displayWidth, s.displayHeight};
}

bool soundLoaded(int id) {
    auto it = state.sounds.find(id);
    return it != state.sounds.end() && it->second.loaded;
}

int soundVolume(int id) {
    auto it = state.sounds.find(id);
    // An id has an entry once its volume was set or a load was tried, so a volume here does not
    // mean that the sound is loaded.
    return it == state.sounds.end() ? -1 : it->second.volume;
}

int loadedSpriteCount() {
    return static_cast<int>(std::count_if(state.sprites.begin(), state.sprites.end(),
                                          [](const auto& kv) { return kv.second.picture != nullptr; }));
}

}  // namespace sim

// --- The platform operations, scripted ---
namespace platform {

using sim::state;

void startServices() { seedRandom(state.seed); }
void startSubsystems() {}
void shutDown() {}

void createMainWindow(int, int, int, const char*) {}
void setWindowTopmost(int, bool) {}
void setWindowIcon(const uint8_t*, size_t) {}
void createDrawingSurface(int, int) {}
// There is no window to fill the display with; the game's own record says which it asked for.
void setFullscreen(bool) {}
void setFrameColour(uint8_t, uint8_t, uint8_t) {}

bool pollWindowEvent() {
    // Read and cleared together, so each request is reported once.
    const bool close = state.closePending;
    state.closePending = false;
    return close;
}

bool endRequested() { return false; }  // a script ends the game only through the window's close

void clearSurface(uint8_t red, uint8_t green, uint8_t blue) {
    state.clear[0] = red;
    state.clear[1] = green;
    state.clear[2] = blue;
    // Draws made before the clear would be covered by it, so they are dropped from the frame.
    state.frameOps.clear();
    if (state.tracing)
        sim::record("clear " + std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue));
}

void presentFrame() {
    std::copy(std::begin(state.clear), std::end(state.clear), std::begin(state.presentedClear));
    // A copy, not a move: frameOps stays as it is until the next clearSurface or beginFrame, so
    // presenting twice shows the same picture.
    state.presentedOps = state.frameOps;
}

void loadSpriteFromMemory(int id, const uint8_t* png, size_t size) {
    sim::Sprite& s = state.sprites[id];
    // Emptied first, so data that yields no picture leaves the id empty instead of showing its
    // former sprite.
    s = sim::Sprite{};
    s.picture = cachedPicture(png, size);
    if (!s.picture) return;
    s.displayWidth = s.picture->width;
    s.displayHeight = s.picture->height;
}

void setSpriteDisplaySize(int id, int width, int height) {
    // Recorded before the lookup: the trace shows the call even when the id holds nothing and the
    // size is dropped.
    if (state.tracing)
        sim::record("size " + std::to_string(id) + " " + std::to_string(width) + " " + std::to_string(height));
    auto it = state.sprites.find(id);
    if (it == state.sprites.end() || !it->second.picture) return;
    it->second.displayWidth = width;
    it->second.displayHeight = height;
}

void duplicateSprite(int source, int target) {
    auto it = state.sprites.find(source);
    sim::Sprite copy;
    if (it != state.sprites.end() && it->second.picture) {
        copy.picture = it->second.picture;
        copy.displayWidth = copy.picture->width;  // the copy takes the source's pixel size
        copy.displayHeight = copy.picture->height;
    }
    // An empty or unknown source empties the target. The pixels are shared, not duplicated.
    state.sprites[target] = copy;
}

namespace {
// Traces a draw and adds it to the frame. For a sprite 3 shown at 64 x 32, drawSprite(3, 10, 20,
// 300) records "draw 3 10 20 300 64 32": the trace keeps the opacity as given, while the operation
// holds it clamped to 255. An id without a picture is counted as missing and traced with size 0 0,
// but adds no operation.
void recordDraw(const char* form, int id, int x, int y, int opacity, bool withOpacity) {
    auto it = state.sprites.find(id);
    const bool holds = it != state.sprites.end() && it->second.picture;
    const int w = holds ? it->second.displayWidth : 0, h = holds ? it->second.displayHeight : 0;
    if (!holds) state.missingDraws += 1;
    if (holds) state.frameOps.push_back({it->second.picture, x, y, w, h, std::clamp(opacity, 0, 255)});
    if (!state.tracing) return;
    std::string line = std::string(form) + " " + std::to_string(id) + " " + std::to_string(x) + " " +
                       std::to_string(y);
    if (withOpacity) line += " " + std::to_string(opacity);
    line += " " + std::to_string(w) + " " + std::to_string(h);
    sim::record(std::move(line));
}
}  // namespace

// Every picture is decoded here already; the trace does not show the hint.
void expectSprites(const int*, size_t) {}
void drawSprite(int id, int x, int y, int opacity) { recordDraw("draw", id, x, y, opacity, true); }
void drawSpriteOpaque(int id, int x, int y) { recordDraw("opaque", id, x, y, 255, false); }

void snapshotKeyboard() { std::copy(std::begin(state.heldKeys), std::end(state.heldKeys), state.keySnapshot); }
bool isKeyDown(int code) { return code >= 0 && code < 256 && state.keySnapshot[code]; }

void snapshotMouse() {
    state.snapX = state.pointerX;
    state.snapY = state.pointerY;
    state.snapButton = state.button;
}
int pointerX() { return state.snapX; }
int pointerY() { return state.snapY; }
bool isMouseButtonDown(int button) { return button == 1 && state.snapButton; }
void releasePointer() {
    state.button = false;  // as on the real platform, the button counts as up after a dialog
    state.snapButton = false;
}
void capturePointer() {}

// The length is tested before the tags are compared, since they lie within the first 12 bytes.
// Loading leaves the id's volume as it was.
void loadSoundFromMemory(int id, const uint8_t* wav, size_t size) {
    // The scripted platform plays nothing; a clip counts as loaded when it is a RIFF WAVE.
    state.sounds[id].loaded = wav != nullptr && size >= 12 && std::equal(wav, wav + 4, "RIFF") &&
                              std::equal(wav + 8, wav + 12, "WAVE");
}
void setSoundVolume(int id, int volume) { state.sounds[id].volume = std::clamp(volume, 0, 100); }
void playSound(int id) {
    // An id out of range or not loaded counts as bad, yet the call is still traced.
    if (id < 1 || id > platform::soundCount || !sim::soundLoaded(id)) state.badSounds += 1;
    if (state.tracing) sim::record("sound " + std::to_string(id));
}

std::string clipboardText(size_t maxBytes) {
    // A longer text comes back one byte over the limit, which shows that it did not fit: with
    // maxBytes 5, "abcdefgh" gives "abcdef", while "abcde" comes back whole.
    return state.clipboard.substr(0, maxBytes < state.clipboard.size() ? maxBytes + 1 : state.clipboard.size());
}
void setClipboardText(const std::string& text) { state.clipboard = text; }

std::string openFileDialog(const std::string& title, const std::string&, const std::string&, int) {
    sim::record("dialog open " + title);
    bool answered;
    return sim::answerFrom(state.openAnswers, "open", answered);
}

std::string saveFileDialog(const std::string& title, const std::string&, const std::string&, int) {
    sim::record("dialog save " + title);
    bool answered;
    return sim::answerFrom(state.saveAnswers, "save", answered);
}

int messageBox(const std::string& title, const std::string& text, int flags) {
    sim::record("message " + title);
    state.lastMessageText = text;
    // Returning before the queue is touched leaves the queued answers for the next real question.
    if (flags != messageYesNo) return answerOk;  // a notice takes no answer
    bool answered;
    const std::string a = sim::answerFrom(state.messageAnswers, "message", answered);
    // Only the exact word "yes" agrees; any other answer, or none queued, counts as no.
    return a == "yes" ? answerYes : answerNo;
}

}  // namespace platform
