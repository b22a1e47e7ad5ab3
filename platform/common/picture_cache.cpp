// picture_cache.cpp -- decodes the embedded pictures once, on all cores, in the background.
//
// prepareSprites queues every picture and returns at once; worker threads decode the queue in
// load order. A caller that needs a picture before the workers got to it decodes it itself (or
// waits for the worker that has it), so the first frame waits only for the pictures it draws.
// Where pictures are wanted only once drawn (the real window, which keeps them as textures),
// prepareSprites merely notes them, and decodeAhead decodes the pictures a frame draws for the
// first time side by side, on the other cores, while the caller decodes them too; and a thread
// below the game's priority decodes, while the frames rest, the pictures the player's next action
// may draw, so that the frame that first draws one finds it decoded.
#include "platform/common/picture_cache.h"

#include "platform/common/process.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

enum class Stage { Queued, Decoding, Ready, Released };

struct Entry {
    size_t size = 0;
    Stage stage = Stage::Queued;
    std::shared_ptr<const Picture> picture;  // null when the data did not decode
    size_t aheadBytes = 0;  // decoded (or being decoded) ahead of its first use and not asked for yet
};

using Clock = std::chrono::steady_clock;

// The cache and its workers. The workers end when the queue is empty; the process-wide record
// joins whatever still runs when the program ends.
struct Cache {
    std::mutex lock;
    std::condition_variable decoded;
    std::map<const uint8_t*, Entry> entries;
    std::deque<const uint8_t*> queue;  // queued entries, in load order
    std::vector<std::thread> workers;
    std::atomic<long> decodes{0};
    bool ahead = true;  // prepareSprites decodes everything in the background
    Clock::time_point prepareStarted{};
    double prepareSeconds = 0;
    std::vector<SpriteSource> expected;  // the pictures the next action may draw, most wanted first
    size_t aheadBytes = 0;               // the pixels held for them
    std::thread aheadWorker;
    bool aheadRunning = false;

    ~Cache() {
        {
            std::lock_guard<std::mutex> guard(lock);
            queue.clear();
            expected.clear();
        }
        for (auto& t : workers)
            if (t.joinable()) t.join();
        if (aheadWorker.joinable()) aheadWorker.join();
    }
};

Cache cache;

std::shared_ptr<const Picture> decode(const uint8_t* png, size_t size) {
    auto picture = std::make_shared<Picture>();
    cache.decodes.fetch_add(1, std::memory_order_relaxed);
    if (!decodePng(png, size, *picture)) return nullptr;
    return picture;
}

// Decodes an entry that the caller has just claimed (set to Decoding) and publishes it.
void decodeClaimed(std::unique_lock<std::mutex>& guard, const uint8_t* png, size_t size) {
    guard.unlock();
    std::shared_ptr<const Picture> picture = decode(png, size);
    guard.lock();
    Entry& e = cache.entries[png];
    e.picture = std::move(picture);
    e.stage = Stage::Ready;
    cache.decoded.notify_all();
}

// Takes pictures off the queue and decodes them until it is empty. Workers of the background
// decoding run below the main thread, which meanwhile opens the window and decodes what the
// first frame draws; they use whatever time is left over.
void work(bool background) {
    if (background) runBelowNormal();
    std::unique_lock<std::mutex> guard(cache.lock);
    while (!cache.queue.empty()) {
        const uint8_t* png = cache.queue.front();
        cache.queue.pop_front();
        Entry& e = cache.entries[png];
        if (e.stage != Stage::Queued) continue;  // a caller took it meanwhile
        e.stage = Stage::Decoding;
        decodeClaimed(guard, png, e.size);
        if (background && cache.queue.empty())
            cache.prepareSeconds = std::chrono::duration<double>(Clock::now() - cache.prepareStarted).count();
    }
}

bool isExpected(const uint8_t* png) {
    return std::any_of(cache.expected.begin(), cache.expected.end(), [&](const SpriteSource& s) { return s.png == png; });
}

// The entry's pixels no longer count as decoded ahead: asked for, or let go.
void endAhead(Entry& e) {
    cache.aheadBytes -= e.aheadBytes;
    e.aheadBytes = 0;
}

// Lets go of pictures decoded ahead that are no longer expected (those that left the list last
// are kept as long as there is room: the action may have just been taken, the pictures about to be
// drawn), until these bytes fit within the budget.
void makeRoomAhead(size_t bytes) {
    for (auto& [png, e] : cache.entries) {
        if (cache.aheadBytes + bytes <= aheadBudget) return;
        if (e.aheadBytes == 0 || e.stage != Stage::Ready || isExpected(png)) continue;
        endAhead(e);
        e.picture.reset();
        e.stage = Stage::Released;
    }
}

// Under the lock: decodes the most wanted expected picture not decoded yet whose pixels fit within
// the budget; false when there is none.
bool decodeNextExpected(std::unique_lock<std::mutex>& guard) {
    for (const SpriteSource& s : cache.expected) {
        Entry& e = cache.entries[s.png];
        if (e.size == 0) e.size = s.size;
        if (e.stage == Stage::Released) e.stage = Stage::Queued;
        if (e.stage != Stage::Queued) continue;
        int width = 0, height = 0;
        if (!pngSize(s.png, s.size, width, height)) continue;
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        makeRoomAhead(bytes);
        if (cache.aheadBytes + bytes > aheadBudget) continue;  // a smaller one further on may fit
        e.stage = Stage::Decoding;
        e.aheadBytes = bytes;
        cache.aheadBytes += bytes;
        const SpriteSource source = s;
        decodeClaimed(guard, source.png, source.size);  // unlocks meanwhile: the list may change
        return true;
    }
    return false;
}

void workAhead() {
    runBelowNormal();
    std::unique_lock<std::mutex> guard(cache.lock);
    while (decodeNextExpected(guard)) {
    }
    cache.aheadRunning = false;
}

}  // namespace

std::shared_ptr<const Picture> cachedPicture(const uint8_t* png, size_t size) {
    if (png == nullptr || size == 0) return nullptr;
    std::unique_lock<std::mutex> guard(cache.lock);
    Entry& e = cache.entries[png];
    if (e.size == 0) e.size = size;  // never queued: decode it here
    if (e.stage == Stage::Released) e.stage = Stage::Queued;  // its owner let it go; decode again
    endAhead(e);  // decoded ahead (or being so): the caller owns it now
    if (e.stage == Stage::Queued) {
        e.stage = Stage::Decoding;
        decodeClaimed(guard, png, size);
    }
    cache.decoded.wait(guard, [&] { return cache.entries[png].stage == Stage::Ready; });
    return cache.entries[png].picture;
}

void releasePicture(const uint8_t* png) {
    std::lock_guard<std::mutex> guard(cache.lock);
    auto it = cache.entries.find(png);
    if (it == cache.entries.end() || it->second.stage != Stage::Ready) return;
    it->second.picture.reset();
    it->second.stage = Stage::Released;
}

void expectPictures(const SpriteSource* sources, size_t count) {
    std::unique_lock<std::mutex> guard(cache.lock);
    cache.expected.assign(sources, sources + count);
    if (count == 0 || cache.aheadRunning || !workerThreads()) return;
    if (cache.aheadWorker.joinable()) cache.aheadWorker.join();  // it has ended: aheadRunning is false
    cache.aheadRunning = true;
    cache.aheadWorker = std::thread(workAhead);
}

bool decodeOneExpected() {
    std::unique_lock<std::mutex> guard(cache.lock);
    return decodeNextExpected(guard);
}

void waitForPicturesAhead() {
    std::thread worker;
    {
        std::lock_guard<std::mutex> guard(cache.lock);
        worker = std::move(cache.aheadWorker);  // aheadRunning stays set until it ends
    }
    if (worker.joinable()) worker.join();
}

size_t bytesDecodedAhead() {
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.aheadBytes;
}

long pictureDecodeCount() { return cache.decodes.load(); }
double lastPrepareSeconds() {
    std::lock_guard<std::mutex> guard(cache.lock);
    return cache.prepareSeconds;
}

void waitForPreparedPictures() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> guard(cache.lock);
        workers.swap(cache.workers);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

void prepareSprites(const SpriteSource* sources, size_t count) {
    waitForPreparedPictures();  // workers of an earlier batch have nothing left to do
    std::lock_guard<std::mutex> guard(cache.lock);
    size_t queued = 0;
    for (size_t i = 0; i < count; ++i) {
        if (sources[i].png == nullptr || sources[i].size == 0 || cache.entries.count(sources[i].png)) continue;
        cache.entries[sources[i].png] = Entry{sources[i].size, Stage::Queued, nullptr};
        if (cache.ahead) cache.queue.push_back(sources[i].png);
        ++queued;
    }
    if (queued == 0 || !cache.ahead) return;  // a restart: every picture is decoded already
    if (!workerThreads()) return;  // each picture is decoded when it is first asked for
    cache.prepareStarted = Clock::now();
    cache.prepareSeconds = 0;
    const unsigned workers = std::clamp(usableCores(), 1u, 16u);
    for (unsigned w = 0; w < workers; ++w) cache.workers.emplace_back(work, true);
}

void decodePicturesOnUse() {
    std::lock_guard<std::mutex> guard(cache.lock);
    cache.ahead = false;
}

void decodeAhead(const SpriteSource* sources, size_t count) {
    waitForPreparedPictures();
    std::unique_lock<std::mutex> guard(cache.lock);
    size_t queued = 0;
    for (size_t i = 0; i < count; ++i) {
        if (sources[i].png == nullptr || sources[i].size == 0) continue;
        Entry& e = cache.entries[sources[i].png];
        if (e.size == 0) e.size = sources[i].size;
        if (e.stage == Stage::Released) e.stage = Stage::Queued;
        if (e.stage != Stage::Queued) continue;
        cache.queue.push_back(sources[i].png);
        ++queued;
    }
    if (queued < 2 || !workerThreads()) return;  // the caller's own cachedPicture decodes a lone one
    // The caller decodes too, through cachedPicture, in the same order; the helpers end when the
    // queue is empty and are joined by the next waitForPreparedPictures.
    const unsigned helpers = std::min<unsigned>(std::clamp(usableCores(), 1u, 16u) - 1, static_cast<unsigned>(queued - 1));
    for (unsigned w = 0; w < helpers; ++w) cache.workers.emplace_back(work, false);
}

}  // namespace platform
