// restart_check.cpp -- the presentation restarted 50 times (as after custom level loads) in the
// real window must not take more memory than after the first few restarts, nor decode again a
// picture that it has shown before.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "game/game.h"
#include "core/game_state.h"
#include "platform/common/picture_cache.h"

namespace {

GameState game;

long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void frames(int count) {
    for (int i = 0; i < count && !game.ended; ++i) runFrame(game);
}

}  // namespace

int main() {
    startUp(game);
    startPresentation(game);
    frames(150);  // every picture the restarts show has become a texture by now
    const long decodedFirst = platform::pictureDecodeCount();
    long settled = 0;
    for (int restart = 1; restart <= 50; ++restart) {
        requestRestart(game);
        frames(3);
        if (restart == 5) settled = residentBytes();
    }
    const long after = residentBytes();
    const long decodedAgain = platform::pictureDecodeCount() - decodedFirst;
    const bool ran = !game.ended && game.presentations == 51;
    endProgram(game);
    const long limit = 2L << 20;
    std::printf("restart_check: %u presentations, resident %ld KiB after 5 restarts, %ld KiB after 50\n",
                game.presentations, settled >> 10, after >> 10);
    if (!ran) std::printf("restart_check: FAIL, the game ended or did not restart every time\n");
    if (after - settled > limit) std::printf("restart_check: FAIL, memory grew by more than 2 MiB\n");
    if (decodedAgain != 0)
        std::printf("restart_check: FAIL, %ld pictures decoded again after %ld at first\n", decodedAgain, decodedFirst);
    return ran && after - settled <= limit && decodedAgain == 0 ? 0 : 1;
}
