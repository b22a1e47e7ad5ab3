// picture_cache.h -- decoded pictures kept per source, decoded ahead on all cores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/common/png_decode.h"

namespace platform {

// The decoded picture of a PNG held in the program's own data (which never changes): decoded on
// first use, or earlier by prepareSprites, and kept for the whole run so that a restart of the
// presentation does not decode again. Null when the data does not decode.
std::shared_ptr<const Picture> cachedPicture(const uint8_t* png, size_t size);
// Decodes made so far (for the benchmarks and tests).
long pictureDecodeCount();
// Wall-clock seconds the last prepareSprites spent decoding ahead (for the benchmarks).
double lastPrepareSeconds();

}  // namespace platform
