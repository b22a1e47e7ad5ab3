// sim_platform.h -- control of the scripted platform: input per frame, queued dialog answers,
// and the record of every drawing, sizing, sound and dialog call.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

// Forgets every sprite, sound, input and queued answer, and seeds the random source: a new run.
void resetPlatform(uint64_t seed);

void setKey(int code, bool down);
void setPointer(int x, int y);
void setButton(bool down);
void requestClose();  // delivered by the next frame's event poll
// The desktop's clipboard, as the game's copy and paste see it. It outlives a new run, as the
// real one outlives the program.
void setClipboard(const std::string& text);
const std::string& clipboard();

enum class AnswerKind { Open, Save, Message };
// A path, or "" for a cancelled dialog; for a message, "yes" or "no".
void queueAnswer(AnswerKind kind, const std::string& answer);

// Where "unanswered open" and the like are printed (standard output by default).
void setNoticeStream(std::ostream* out);
// The text of the last question or notice shown, for tests (the trace names its title).
const std::string& lastMessageText();

// Starts the record of a new frame; the trace then holds only that frame's calls.
void beginFrame();
// The calls of the last frame, one line each in the trace forms.
const std::vector<std::string>& frameTrace();
// Writes the last presented frame as a 1037 x 677 PNG, as the player would see it.
bool writeScreenshot(const std::string& path);

// Sprite facts for tests: pixel and display size (-1 when the id holds nothing).
struct SpriteInfo {
    bool loaded;
    int pixelWidth, pixelHeight;
    int displayWidth, displayHeight;
};
SpriteInfo spriteInfo(int id);

// Recording every call as text costs time; long runs (the soak, benchmarks) switch it off.
// The counters below are kept either way.
void setTracing(bool on);
// Draws of an id that holds no picture, and plays of a sound id outside 1..platform::soundCount or not loaded.
long missingSpriteDraws();
long badSoundPlays();
// PNG decodes made in this process; decoded pictures are kept per source, so a restart of the
// presentation does not decode again.
long pictureDecodes();
bool soundLoaded(int id);
int soundVolume(int id);
int loadedSpriteCount();

}  // namespace sim
