// frame_log.h -- the game's frame log (QUARVEX_FRAME_LOG=1) read as it grows: the lines
// "quarvex: frame N" and "quarvex: sound ID" of its standard output, for the programs that pace
// XTest input by the game's own frames.
#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace bench {

class FrameLog {
public:
    explicit FrameLog(const char* path) : path_(path) {}
    // The number of the last frame the game has logged.
    long last() {
        std::FILE* f = std::fopen(path_.c_str(), "r");
        if (f == nullptr) return frame_;
        std::fseek(f, static_cast<long>(offset_), SEEK_SET);
        char line[256];
        while (std::fgets(line, sizeof line, f) != nullptr) {
            const size_t n = std::strlen(line);
            if (n == 0 || line[n - 1] != '\n') break;  // a line still being written: read again later
            offset_ += n;
            long number = 0;
            if (std::sscanf(line, "quarvex: frame %ld", &number) == 1) frame_ = number;
            if (std::sscanf(line, "quarvex: sound %ld", &number) == 1 && number >= 0 && number < 64) ++sounds_[number];
        }
        std::fclose(f);
        return frame_;
    }
    // How many times the game has played this sound so far.
    long sounds(int id) {
        last();
        return id >= 0 && id < 64 ? sounds_[id] : 0;
    }
    // Waits until the game has logged frame `frame`; false when it stopped logging for 5 s.
    bool waitFor(long frame) {
        long long since = realtimeNs();
        long seen = last();
        while (seen < frame) {
            usleep(500);
            const long now = last();
            if (now != seen) since = realtimeNs(), seen = now;
            if (realtimeNs() - since > 5000000000LL) return false;
        }
        return true;
    }

    static long long realtimeNs() {
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

private:
    std::string path_;
    size_t offset_ = 0;
    long frame_ = 0;
    long sounds_[64] = {};
};

}  // namespace bench
