// sound_count.h -- how many sounds the game has, ids 1..soundCount: the game loads and names them
// (core/asset_ids.h), each platform gives every id a channel of its own, the generator makes them.
#pragma once

namespace platform {

inline constexpr int soundCount = 18;

}  // namespace platform
