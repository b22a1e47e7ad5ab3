// frame_report.h -- the frame log of the real window for the benchmarks (QUARVEX_FRAME_REPORT=FILE).
#pragma once

namespace sdlplatform {

// Starts the log when QUARVEX_FRAME_REPORT names a file; otherwise the calls below do nothing.
void startFrameReport();
// The frame's turn has come (the pacing let it go): from here on it is shown.
void markFrameSlot();
// One frame done: when its turn came, when it was on screen, and the process's processor time
// so far, the pixels held as textures and the peak resident memory; drawn is false when the frame
// showed the same picture as the last and was not drawn again.
void noteFrame(bool drawn);
// Writes the log: cores, time to the first frame, peak resident memory, one line a frame, then the
// textures held at the end.
void writeFrameReport();

}  // namespace sdlplatform
