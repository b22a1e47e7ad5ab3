// platform.h -- the services the game needs from its platform; SDL2 or the scripted simulator.
//
// Exactly one implementation is linked: platform/sdl for the real window, platform/sim for the
// headless simulator. The game code never sees a type of either. Coordinates are pixels of the
// 1037 x 677 screen (platform/screen_size.h); opacities are 0..255. Results that the game does
// not need are not returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// --- Life cycle (start-up and endProgram) ---
void startServices();    // general services: memory, files, the seeded random source
void startSubsystems();  // sprites (accelerated 2D), keyboard, mouse, sound, PNG decoding
void shutDown();         // frees every facility; called once by endProgram

// --- Window and screen ---
// Opens (or replaces) the main window: title bar, close box, sizing border, centred.
void createMainWindow(int number, int width, int height, const char* title);
void setWindowTopmost(int number, bool on);   // keep the window above all others
void setWindowIcon(const uint8_t* png, size_t size);  // the program's icon, a PNG
// The drawing surface fills the client area; the picture is stretched when the window is resized.
void createDrawingSurface(int width, int height);
// Called once per frame: takes every pending event, without waiting; true when a close request
// came since the last call (also while a dialog held the frame loop).
bool pollWindowEvent();
// True once the program has been told to end from outside (SIGINT or SIGTERM, the console's Ctrl+C
// or closing), also while a dialog held the frame loop: the game then writes nothing more.
bool endRequested();
void clearSurface(uint8_t red, uint8_t green, uint8_t blue);
void presentFrame();     // shows the frame; waits for the vertical blank (the game's only pacing)
// The window fills the display it is on (on), or takes its place on the desktop again (off). In
// fullscreen the picture keeps its proportions, with bars beside it, and the pointer is read on the
// picture, so that every position is still one of the 1037 x 677 screen. Called by the mouse phase
// (F11, Alt+Enter) and by the presentation start-up; asking for what the window already does does nothing.
void setFullscreen(bool on);
// The colour of the bars beside the picture in fullscreen: the frame drawn around the scene.
void setFrameColour(uint8_t red, uint8_t green, uint8_t blue);

// --- Pictures ---
struct SpriteSource {
    const uint8_t* png;
    size_t size;
};
// Before a batch of loads: notes these PNGs and returns at once. The simulator starts decoding
// them in the background, on all cores, in this order; the real window decodes each picture when
// a frame first draws it. The pictures are kept for the whole run (a restart of the presentation
// decodes nothing again). The sprites are still made one by one by loadSpriteFromMemory, in the
// order of the loads. Shared by both platforms.
void prepareSprites(const SpriteSource* sources, size_t count);
// Decodes a PNG (8-bit RGBA, Adam7 too) into sprite id, replacing what the id held; drawn
// alpha-blended. The display size starts equal to the pixel size.
void loadSpriteFromMemory(int id, const uint8_t* png, size_t size);
void setSpriteDisplaySize(int id, int width, int height);  // 0 in either draws nothing
void duplicateSprite(int source, int target);  // the copy has the source's pixel size
// The pictures the player's next action may show for the first time, most wanted first; named
// every frame. The real window decodes those it has not drawn yet in the background, between
// frames, so that the frame that first shows one does not wait for it; the simulator ignores it.
void expectSprites(const int* ids, size_t count);
void drawSprite(int id, int x, int y, int opacity);  // an id that holds nothing draws nothing
void drawSpriteOpaque(int id, int x, int y);         // at full opacity

// Keys and the button are held or not held in a snapshot. In the real window a press that came and
// went between two snapshots still shows: held in the next snapshot, released in the one after.
// (The simulator's scripts set the held state itself, which each snapshot copies.)

// --- Keyboard: one snapshot per frame, in the game's key codes (platform/key_codes.h) ---
void snapshotKeyboard();
bool isKeyDown(int code);

// --- Mouse: one snapshot per frame; the pointer is confined to the window and hidden ---
void snapshotMouse();
int pointerX();
int pointerY();
bool isMouseButtonDown(int button);  // button 1 is the left one
void releasePointer();  // frees the pointer for a file dialog; the held button counts as up
void capturePointer();  // takes it back

// --- Sound: one channel per id, so a new play restarts a clip still playing ---
void loadSoundFromMemory(int id, const uint8_t* wav, size_t size);
void setSoundVolume(int id, int volume);  // 0..100
void playSound(int id);

// --- Dialogs (modal; the frame loop stands still inside them) ---
// Each returns the chosen path, or an empty text when cancelled. The filter is "Name|pattern".
std::string openFileDialog(const std::string& title, const std::string& defaultFile,
                           const std::string& filter, int filterIndex);
std::string saveFileDialog(const std::string& title, const std::string& defaultFile,
                           const std::string& filter, int filterIndex);
constexpr int messageYesNo = 4;  // flags: yes and no buttons
constexpr int messageNotice = 0; // flags: one OK button
constexpr int answerYes = 6;
constexpr int answerNo = 7;
constexpr int answerOk = 1;
// Every question is asked so that no is the safe answer (nothing is written). Where no window
// can show the box, the title and the text go to stderr and a question is answered no.
int messageBox(const std::string& title, const std::string& text, int flags);

// --- Files (file numbers 0..3); shared by both platforms, see platform/common/files.cpp ---
// The size of a file, or one of the answers below. Only a name with nothing under it (also a link
// to nothing) is missing; any other failure to look, such as a loop of links or a folder that may
// not be entered, is fileUnexamined.
constexpr int64_t fileMissing = -1;
constexpr int64_t fileIsDirectory = -2;
constexpr int64_t fileUnexamined = -3;
int64_t queryFileSize(const std::string& path);
// Starts writing a file that replaces path when it is closed (a link is followed, the link kept,
// and so are the old file's owner and permissions); false when it cannot be begun, errno saying
// why (EBUSY: another program holds the file open). Until closeTextFile the old file, if any,
// stays as it was.
bool createTextFile(int file, const std::string& path);
// Opens a plain file for reading; false when it cannot be read (also a directory, pipe or device).
// At most readLimit bytes are taken from it; past them it reads as ended.
bool openTextFileForReading(int file, const std::string& path, uint64_t readLimit = UINT64_MAX);
// Writes the text and CR LF; false when the file is not open or the write failed.
bool writeTextLine(int file, const std::string& text);
// The next line without its line end, at most maxLength bytes of it (the rest of a longer line
// is skipped); empty after the end, on a read error, or when the file is not open. Lines end in
// LF, CR LF or a lone CR; a UTF-8 byte-order mark is skipped and UTF-16 with its mark is read as
// UTF-8 (platform/common/text_reader.h).
std::string readTextLine(int file, size_t maxLength = 256);
bool textFileFailed(int file);  // true once a read on the file has failed (not at a plain end)
uint64_t textFileBytesRead(int file);  // bytes taken from the file since it was opened for reading
// Closes the file. A file being written then takes the place of its target, complete; if any of it
// could not be written, the target stays untouched and the result is false, errno saying why.
bool closeTextFile(int file);
// Removes the temporary files of writes begun and not closed. Only unlinks: a handler of SIGINT
// or SIGTERM may call it before the program ends.
void removeUnfinishedFiles();
// What Windows does to a name of its own accord: a device's name (CON, PRN, AUX, NUL, COM1..COM9,
// LPT1..LPT9, in any case, also with an extension) opens the device and no file, and a dot or a
// blank that ends a name is dropped, so that "out." is the folder "out". A file under such a name
// would not be where it was asked for. Kept on Linux, where every such name is a plain one.
struct NameFault {
    enum Kind { Kept, DeviceName, EndDropped } kind = Kept;
    std::string part;  // the part of the path at fault, as given
};
NameFault nameFault(const std::string& path);
// The characters that separate a path's folders: "/" on Linux, "/\\" on Windows.
const char* folderSeparators();

// --- Clipboard: the desktop's, text only (UTF-8) ---
// The clipboard's text, empty when it holds none. A longer text than maxBytes comes back cut after
// maxBytes + 1 bytes, so that the caller sees it is too long without the rest being kept.
std::string clipboardText(size_t maxBytes);
void setClipboardText(const std::string& text);

// --- Random numbers: inclusive range, from the seeded source ---
int randomRange(int max, int min);

}  // namespace platform
