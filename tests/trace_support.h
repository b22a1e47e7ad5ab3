// trace_support.h -- reading the simulator's record of the last frame in tests: the sprite draws
// and how often a sound was started.
#pragma once

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"

// One sprite draw of the trace, without the display size.
struct Draw {
    int id, x, y, opacity;
    bool operator==(const Draw&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Draw& d) {
    return out << "draw " << d.id << " " << d.x << " " << d.y << " " << d.opacity;
}

// The "draw" lines of the last frame, in call order.
inline std::vector<Draw> tracedDraws() {
    std::vector<Draw> draws;
    for (const std::string& line : sim::frameTrace()) {
        std::istringstream in(line);
        std::string kind;
        Draw d{};
        if (in >> kind >> d.id >> d.x >> d.y >> d.opacity && kind == "draw") draws.push_back(d);
    }
    return draws;
}

// How many times the last frame started sound id.
inline int sounds(int id) {
    const auto& trace = sim::frameTrace();
    return static_cast<int>(std::count(trace.begin(), trace.end(), "sound " + std::to_string(id)));
}
