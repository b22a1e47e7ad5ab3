// options.cpp -- the QUARVEX_* variables of the environment into the window's options.
#include "platform/sdl/options.h"

#include <cstdlib>

namespace sdlplatform {

// Builds an Options record from a lookup function handed in, so the parsing itself does not depend
// on the environment; options() supplies getenv and keeps the first result for good. A switch
// turns on only for exactly "1".
Options optionsFrom(const std::function<const char*(const char*)>& variable) {
    auto text = [&](const char* name) {
        const char* v = variable(name);
        return v != nullptr ? std::string(v) : std::string();
    };
    Options o;
    o.startupReport = text("QUARVEX_STARTUP_REPORT") == "1";
    o.frameLog = text("QUARVEX_FRAME_LOG") == "1";
    o.frameReport = text("QUARVEX_FRAME_REPORT");
    const std::string seed = text("QUARVEX_SEED");
    o.seedFixed = !seed.empty();
    // Parsing stops at the first non-digit: "12ab" gives 12, and "abc" gives 0 but still counts as
    // fixed.
    if (o.seedFixed) o.seed = std::strtoull(seed.c_str(), nullptr, 10);
    o.checkDrawing = text("QUARVEX_CHECK_DRAWING") == "1";
    return o;
}

const Options& options() {
    static const Options fromEnvironment = optionsFrom([](const char* name) { return std::getenv(name); });
    return fromEnvironment;
}

}  // namespace sdlplatform
