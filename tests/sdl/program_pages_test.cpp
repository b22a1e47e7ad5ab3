// Letting go of the program data's pages: read-only file pages go and come back unchanged; memory
// the process wrote is never let go.
#include "platform/sdl/program_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
constexpr size_t pages = 16;

bool resident(const uint8_t* at) {
    const int f = open("/proc/self/pagemap", O_RDONLY);
    uint64_t entry = 0;
    const off_t where = static_cast<off_t>(reinterpret_cast<uintptr_t>(at) / page * sizeof entry);
    const bool read = pread(f, &entry, sizeof entry, where) == static_cast<ssize_t>(sizeof entry);
    close(f);
    return read && (entry >> 63) != 0;
}

uint8_t pattern(size_t i) { return static_cast<uint8_t>(i * 7 + i / 4096); }

// A file of `pages` pages of a known pattern, mapped privately with the given protection.
struct MappedFile {
    uint8_t* bytes = nullptr;
    explicit MappedFile(int protection) {
        char name[] = "/tmp/quarvex-pages-XXXXXX";
        const int f = mkstemp(name);
        std::vector<uint8_t> content(pages * page);
        for (size_t i = 0; i < content.size(); ++i) content[i] = pattern(i);
        EXPECT_EQ(write(f, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        bytes = static_cast<uint8_t*>(mmap(nullptr, pages * page, protection, MAP_PRIVATE, f, 0));
        close(f);
        unlink(name);
        EXPECT_NE(bytes, MAP_FAILED);
    }
    ~MappedFile() { munmap(bytes, pages * page); }
    unsigned sum() const {
        unsigned s = 0;
        for (size_t i = 0; i < pages * page; ++i) s += bytes[i];
        return s;
    }
    bool intact() const {
        for (size_t i = 0; i < pages * page; ++i)
            if (bytes[i] != pattern(i)) return false;
        return true;
    }
};

TEST(ProgramPages, ReadOnlyFilePagesGoAndComeBackUnchanged) {
    MappedFile file(PROT_READ);
    ASSERT_NE(file.sum(), 0u);  // every page read in
    ASSERT_TRUE(resident(file.bytes + 5 * page));
    // Two ranges with a page between them: both go, the page between stays.
    std::vector<sdlplatform::ByteRange> ranges = {{file.bytes + 8 * page + 10, 2 * page},
                                                  {file.bytes + 100, 3 * page}};
    sdlplatform::forgetProgramPages(ranges);
    for (size_t p : {0, 1, 2, 3, 8, 9, 10}) EXPECT_FALSE(resident(file.bytes + p * page)) << "page " << p;
    EXPECT_TRUE(resident(file.bytes + 5 * page));
    EXPECT_TRUE(file.intact());
}

TEST(ProgramPages, MemoryTheProcessWroteIsKept) {
    // A private file mapping with one page written: that page is the process's own now.
    MappedFile file(PROT_READ | PROT_WRITE);
    ASSERT_NE(file.sum(), 0u);
    file.bytes[3 * page] = 1;
    std::vector<sdlplatform::ByteRange> ranges = {{file.bytes, pages * page}};
    sdlplatform::forgetProgramPages(ranges);
    EXPECT_EQ(file.bytes[3 * page], 1);
    EXPECT_TRUE(resident(file.bytes));

    // The heap.
    std::vector<uint8_t> heap(pages * page, 42);
    ranges = {{heap.data(), heap.size()}};
    sdlplatform::forgetProgramPages(ranges);
    for (uint8_t b : heap) ASSERT_EQ(b, 42);
}

// The runs of pages each system lets go: every page a range touches, whole; ranges whose pages
// meet or overlap make one run, in address order whatever order they came in; empty ranges none.
TEST(ProgramPages, RangesBecomeRunsOfTheWholePagesTheyTouch) {
    constexpr uintptr_t size = 0x1000;
    auto at = [](uintptr_t address) { return reinterpret_cast<const uint8_t*>(address); };
    std::vector<sdlplatform::ByteRange> ranges = {
        {at(0x9010), 0x10},     // page 9 alone, a page after the run below
        {at(0x3000), 0x1000},   // page 3, then page 4 is where the next range starts
        {at(0x4ff0), 0x20},     // pages 4 and 5
        {at(0x5800), 0x100},    // inside page 5
        {at(0x7000), 0},        // nothing
        {nullptr, 0x4000},      // nothing
        {at(0x0fff), 2},        // the last byte of page 0 and the first of page 1
    };
    std::vector<std::pair<uintptr_t, uintptr_t>> runs;
    sdlplatform::forEachPageRun(ranges, size, [&](uintptr_t from, uintptr_t to) { runs.push_back({from, to}); });
    const std::vector<std::pair<uintptr_t, uintptr_t>> expected = {{0x0000, 0x2000}, {0x3000, 0x6000}, {0x9000, 0xa000}};
    EXPECT_EQ(runs, expected);
}

}  // namespace
