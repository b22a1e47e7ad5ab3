// frame_report.h -- the frame logs of the real window: the benchmarks' record of every frame
// (QUARVEX_FRAME_REPORT=FILE), a line on standard output after each frame and for each sound
// (QUARVEX_FRAME_LOG=1),
// so that the tests of the real window wait on the game's own frames rather than on the clock,
// and the time to the first frame (QUARVEX_STARTUP_REPORT=1).
#pragma once

#include <SDL.h>

namespace sdlplatform {

// Reads which logs are wanted; the calls below do nothing for a log that is not.
void startFrameReport();
// The frame's turn has come (the pacing let it go): from here on it is shown.
void markFrameSlot();
// One frame done (also one that showed the same picture and was not drawn again): the line
// "quarvex: frame N", and when its turn came, when it was on screen, and the process's processor time
// so far, the pixels held as textures and the peak resident memory; drawn is false when the frame
// showed the same picture as the last and was not drawn again.
void noteFrame(bool drawn);
// A sound asked for: with the frame log, the line "quarvex: sound ID" before its frame's line, so
// that the tests of the real window see what a key or a button did.
void noteSound(int id);
// Writes the log: cores, time to the first frame, peak resident memory, one line a frame, then the
// textures held at the end.
void writeFrameReport();

// The program starts: the start-up report counts from here.
void noteProgramStart();
// The first frame is on screen: its time since the start, the pictures decoded for it, the
// renderer and the sound driver, on standard output.
void reportStartUp(SDL_Renderer* renderer);

}  // namespace sdlplatform
