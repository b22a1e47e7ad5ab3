// picture_cache.h -- decoded pictures kept per source, decoded ahead on all cores or before their first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/common/png_decode.h"
#include "platform/platform.h"

namespace platform {

// The decoded picture of a PNG held in the program's own data (which never changes): decoded on
// first use, or in the background after prepareSprites, and kept for the whole run so that a
// restart of the presentation does not decode again. Waits while a worker is decoding it; decodes
// it at once when no worker has started on it. Null when the data does not decode.
std::shared_ptr<const Picture> cachedPicture(const uint8_t* png, size_t size);
// Frees the pixels of a decoded picture whose owner keeps its own copy (a texture); asked for
// again, it is decoded again.
void releasePicture(const uint8_t* png);
// From now on prepareSprites only notes its pictures: each is decoded when first asked for.
void decodePicturesOnUse();
// Starts decoding these pictures (those not decoded yet) on the other cores the process may use
// and returns at once; the caller then asks for them with cachedPicture in the same order, decoding
// alongside, and joins the helpers with waitForPreparedPictures.
void decodeAhead(const SpriteSource* sources, size_t count);
// The pictures the next action of the player may draw for the first time, most wanted first (the
// last call's list is replaced). A thread below the game's priority decodes them, as long as the
// pixels decoded ahead stay within aheadBudget (those no longer expected are let go to make room),
// so that cachedPicture finds them ready. Where the program
// runs without threads, decodeOneExpected does the same work a picture at a time.
void expectPictures(const SpriteSource* sources, size_t count);
// Decodes the next expected picture not decoded yet, on the calling thread; false when none is
// left (or the budget is full).
bool decodeOneExpected();
// The most pixels held decoded ahead of their first use.
constexpr size_t aheadBudget = 8u << 20;
// Waits until the background decoding of the last prepareSprites has finished.
void waitForPreparedPictures();
// Waits until the thread decoding ahead has nothing left that fits (for the tests).
void waitForPicturesAhead();
// The pixels held decoded ahead of their first use (for the tests).
size_t bytesDecodedAhead();
// Decodes made so far (for the benchmarks and tests).
long pictureDecodeCount();
// Wall-clock seconds from the last prepareSprites until its queue was decoded (benchmarks).
double lastPrepareSeconds();

}  // namespace platform
