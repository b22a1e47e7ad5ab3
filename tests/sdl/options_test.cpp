// options_test.cpp -- the window's switches as the environment sets them: each one alone, a value
// that does not switch it on, and none set.
#include "platform/sdl/options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct OptionsCase {
    std::map<std::string, std::string> environment;
    sdlplatform::Options wanted;
};

TEST(WindowOptions, EachSwitchFromItsVariable) {
    using sdlplatform::Options;
    auto with = [](auto change) {
        Options o;
        change(o);
        return o;
    };
    const OptionsCase cases[] = {
        {{}, Options{}},
        {{{"QUARVEX_STARTUP_REPORT", "1"}}, with([](Options& o) { o.startupReport = true; })},
        {{{"QUARVEX_FRAME_LOG", "1"}}, with([](Options& o) { o.frameLog = true; })},
        {{{"QUARVEX_FRAME_REPORT", "/tmp/frames.log"}}, with([](Options& o) { o.frameReport = "/tmp/frames.log"; })},
        {{{"QUARVEX_SEED", "11"}}, with([](Options& o) { o.seedFixed = true, o.seed = 11; })},
        {{{"QUARVEX_CHECK_DRAWING", "1"}}, with([](Options& o) { o.checkDrawing = true; })},
        // Only "1" switches a report or the check on; an empty seed or file is none.
        {{{"QUARVEX_STARTUP_REPORT", "yes"}, {"QUARVEX_FRAME_LOG", "0"}, {"QUARVEX_CHECK_DRAWING", ""}}, Options{}},
        {{{"QUARVEX_SEED", ""}, {"QUARVEX_FRAME_REPORT", ""}}, Options{}},
    };
    for (const OptionsCase& c : cases) {
        std::string names;
        for (const auto& [name, value] : c.environment) names += name + "=" + value + " ";
        SCOPED_TRACE(names);
        const Options o = sdlplatform::optionsFrom([&](const char* name) {
            const auto it = c.environment.find(name);
            return it != c.environment.end() ? it->second.c_str() : nullptr;
        });
        EXPECT_EQ(o.startupReport, c.wanted.startupReport);
        EXPECT_EQ(o.frameLog, c.wanted.frameLog);
        EXPECT_EQ(o.frameReport, c.wanted.frameReport);
        EXPECT_EQ(o.seedFixed, c.wanted.seedFixed);
        EXPECT_EQ(o.seed, c.wanted.seed);
        EXPECT_EQ(o.checkDrawing, c.wanted.checkDrawing);
    }
}

}  // namespace
