// The file dialogs' filter text, read once for both systems: its entries and the one shown first.
#include "platform/sdl/file_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Entries as "name:pattern,pattern" for a table that reads like the filter texts.
std::vector<std::string> entriesOf(const sdlplatform::FileFilter& filter) {
    std::vector<std::string> entries;
    for (const sdlplatform::FileFilterEntry& e : filter.entries) {
        std::string text = e.name + ":";
        for (size_t i = 0; i < e.patterns.size(); ++i) text += (i ? "," : "") + e.patterns[i];
        entries.push_back(text);
    }
    return entries;
}

// The index names an entry of the text as written, counting those without a pattern, which
// are left out: with "A||B|*.b|C|*.c", 2 is B, kept as the first of two.
TEST(FileFilter, IndexNamesAnEntryAsWrittenAndEntriesWithoutAPatternAreLeftOut) {
    const struct {
        const char* filter;
        int index;
        std::vector<std::string> entries;
        size_t chosen;
    } cases[] = {
        {"Všechny soubory (*.*)|*.*", 1, {"Všechny soubory (*.*):*.*"}, 0},  // the open dialog's
        {".TXT", 1, {}, 0},                                                  // the save dialog's
        {"A||B|*.b|C|*.c", 2, {"B:*.b", "C:*.c"}, 0},
        {"A||B|*.b|C|*.c", 3, {"B:*.b", "C:*.c"}, 1},
        {"A||B|*.b|C|*.c", 1, {"B:*.b", "C:*.c"}, 0},  // a left-out entry named: the first kept
        {"A|*.a|B|*.b", 0, {"A:*.a", "B:*.b"}, 0},      // no entry named
        {"A|*.a|B|*.b", 7, {"A:*.a", "B:*.b"}, 0},
        {"A|*.a|B|*.b", -1, {"A:*.a", "B:*.b"}, 0},
        {"Levels|*.txt;*.TXT|All", 1, {"Levels:*.txt,*.TXT"}, 0},  // a name without its patterns
        {"Odd|;*.x;;*.y;|Empty|;", 1, {"Odd:*.x,*.y"}, 0},
        {"|*.z", 1, {":*.z"}, 0},
        {"", 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + std::to_string(c.index));
        const sdlplatform::FileFilter filter = sdlplatform::parseFileFilter(c.filter, c.index);
        EXPECT_EQ(entriesOf(filter), c.entries);
        EXPECT_EQ(filter.chosen, c.chosen);
    }
}

}  // namespace
