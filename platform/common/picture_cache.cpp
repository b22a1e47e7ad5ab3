// picture_cache.cpp -- decodes the embedded pictures once, in parallel ahead of the loads.
#include "platform/common/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

struct Entry {
    std::shared_ptr<const Picture> picture;  // null when the data did not decode
};

std::mutex cacheLock;
std::map<const uint8_t*, Entry> cache;
std::atomic<long> decodes{0};
double prepareSeconds = 0;

std::shared_ptr<const Picture> decode(const uint8_t* png, size_t size) {
    auto picture = std::make_shared<Picture>();
    decodes.fetch_add(1, std::memory_order_relaxed);
    if (!decodePng(png, size, *picture)) return nullptr;
    return picture;
}

}  // namespace

std::shared_ptr<const Picture> cachedPicture(const uint8_t* png, size_t size) {
    if (png == nullptr || size == 0) return nullptr;
    {
        std::lock_guard<std::mutex> lock(cacheLock);
        auto it = cache.find(png);
        if (it != cache.end()) return it->second.picture;
    }
    auto picture = decode(png, size);
    std::lock_guard<std::mutex> lock(cacheLock);
    return cache.emplace(png, Entry{picture}).first->second.picture;
}

long pictureDecodeCount() { return decodes.load(); }
double lastPrepareSeconds() { return prepareSeconds; }

void prepareSprites(const SpriteSource* sources, size_t count) {
    const auto started = std::chrono::steady_clock::now();
    prepareSeconds = 0;
    std::vector<SpriteSource> todo;
    {
        std::lock_guard<std::mutex> lock(cacheLock);
        for (size_t i = 0; i < count; ++i)
            if (sources[i].png != nullptr && sources[i].size != 0 && cache.count(sources[i].png) == 0)
                todo.push_back(sources[i]);
    }
    if (todo.empty()) return;
    // Largest first, so that the frames and panels do not end up last on one core.
    std::sort(todo.begin(), todo.end(), [](const SpriteSource& a, const SpriteSource& b) { return a.size > b.size; });
    std::atomic<size_t> next{0};
    std::vector<std::shared_ptr<const Picture>> results(todo.size());
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < todo.size();) results[i] = decode(todo[i].png, todo[i].size);
    };
    const unsigned workers = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 16));
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    std::lock_guard<std::mutex> lock(cacheLock);
    for (size_t i = 0; i < todo.size(); ++i) cache.emplace(todo[i].png, Entry{results[i]});
    prepareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace platform
