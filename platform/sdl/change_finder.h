// change_finder.h -- where one frame's drawing calls may draw other pixels than the last one's
// (change_finder.cpp): a unit over the calls and plain rectangles, with no drawing in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sdl/draw_call.h"

namespace sdlplatform {

// A rectangle of the screen.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Area&) const = default;
};

// Beyond this many areas, the pairs that cost the fewest pixels are merged (each area is a pass
// over the frame's calls); beyond farApart of them while adding, one rectangle around them all
// stands for them, since choosing pairs among so many would cost more than it saves.
constexpr size_t mostAreas = 32;
constexpr size_t farApart = 4 * mostAreas;

// Keeps what it works with from frame to frame, so that a frame allocates nothing.
class ChangeFinder {
public:
    // The areas of the screen (merged rectangles within it, at most mostAreas) where the calls
    // `now` may draw other pixels than the calls `before` in a frame cleared in the same colour.
    // A pixel that no differing call covers, in either list, is drawn by the same calls in both,
    // in the same order: the calls the lists begin and end with alike, and between them the
    // longest run of calls alike in both in the same order (a call that only moved in the list,
    // as the keeper among the tiles, then differs by itself). Where that is too long to work out,
    // the calls between pair by pair where both have as many, else all of them. The result holds
    // until the next call.
    const std::vector<Area>& changedAreas(std::span<const DrawCall> before, std::span<const DrawCall> now);

private:
    bool matchCalls(std::span<const DrawCall> a, std::span<const DrawCall> b);
    void add(const DrawCall& call);

    std::vector<Area> areas;
    bool aroundAll = false;  // farApart were reached: areas holds the one rectangle around them all
    std::vector<uint16_t> runTable;
    std::vector<char> alikeA, alikeB;
};

}  // namespace sdlplatform
