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

}  // namespace
