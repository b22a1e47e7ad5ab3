// level_tool_disk_test.cpp -- quarvex-levels import against real trouble: a user without root
// and files that user may not write, the longest name, a signal in the middle of an import, the
// longest path and a full disk. Linux only: another user, fanotify and a tmpfs of its own
// (skipped where the test cannot set them up).
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <pwd.h>
#include <sys/fanotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_files.h"
#include "platform/platform.h"
#include "tests/tool_run.h"
#include "tools/levels/level_tool.h"

namespace {

namespace fs = std::filesystem;

// The tool run as a user without root ("nobody", in a child process) when the test runs as root,
// so that permissions count; in-process as this user otherwise. None when there is no such user.
std::optional<ToolRun> toolWithoutRoot(const std::vector<std::string>& args) {
    if (::geteuid() != 0) return tool(args);
    const passwd* nobody = ::getpwnam("nobody");
    int ends[2];
    if (nobody == nullptr || nobody->pw_uid == 0 || ::pipe(ends) != 0) return std::nullopt;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) ::_exit(99);
        const ToolRun r = tool(args);
        const std::string report = std::to_string(r.status) + '\0' + r.out + '\0' + r.err;
        const bool sent = ::write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 98);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const size_t first = report.find('\0'), second = report.find('\0', first + 1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || second == std::string::npos) return std::nullopt;
    return ToolRun{std::stoi(report.substr(0, first)), report.substr(first + 1, second - first - 1), report.substr(second + 1)};
}

mode_t modeOf(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A file that is there may be replaced only as the game's save would: one the user may not write
// stops the import before anything is written; one replaced keeps its permissions, and the
// summary counts it.
TEST(LevelToolImport, RefusesAFileTheUserMayNotWriteAndKeepsTheModeOfOneItReplaces) {
    TempDir dir;
    ::chmod(dir.path.c_str(), 0777);
    const std::string out = dir / "out";
    fs::create_directory(out);
    ::chmod(out.c_str(), 0777);
    // Both are the user's own: one write-protected, one closed to everybody else.
    const std::string locked = out + "/collection-002.txt", secret = out + "/collection-003.txt";
    writeAll(locked, "mine\n");
    writeAll(secret, "mine too\n");
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) GTEST_SKIP() << "the system has no user 'nobody' to run the tool as";
        for (const std::string& file : {locked, secret}) ASSERT_EQ(::chown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ::chmod(locked.c_str(), 0444);
    ::chmod(secret.c_str(), 0600);
    // A copy that the other user can read: the source tree may lie where only root may enter
    // (under /root).
    const std::string collection = dir / "collection.txt";
    writeAll(collection, readAll(collectionPath));
    ::chmod(collection.c_str(), 0644);

    std::optional<ToolRun> r = toolWithoutRoot({"import", collection, out});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, levels::exitError);
    EXPECT_EQ(r->err, locked + ": exists and may not be written: Permission denied; nothing was written\n");
    EXPECT_EQ(r->out, "");
    EXPECT_EQ(filesIn(out), (std::set<std::string>{"collection-002.txt", "collection-003.txt"}));
    EXPECT_EQ(readAll(locked), "mine\n");
    EXPECT_EQ(modeOf(locked), 0444u);

    ::unlink(locked.c_str());
    r = toolWithoutRoot({"import", collection, out});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, levels::exitDone) << r->err;
    EXPECT_NE(r->out.find("\n5 levels: 4 written (1 replaced), 1 skipped (1 larger than the board)\n"), std::string::npos)
        << r->out;
    ASSERT_EQ(tool({"import", collectionPath, dir / "fresh"}).status, levels::exitDone);
    EXPECT_EQ(readAll(secret), readAll(dir / "fresh/collection-003.txt"));
    EXPECT_EQ(modeOf(secret), 0600u);
}

// Every target is tried as its write will begin before the first is written: a new file in a
// folder the user may not write, though an existing one there could be rewritten in place; a link
// into a missing folder; a collection whose name leaves no room for the number of its 1000th
// level. Each is refused at once, and every file stays as it was.
TEST(LevelToolImport, ATargetThatCannotBeWrittenStopsItBeforeTheFirstFile) {
    TempDir dir;
    ::chmod(dir.path.c_str(), 0777);
    std::string three;
    for (int k = 0; k < 3; ++k) three += "#####\n#@$.#\n#####\n\n";
    const std::string collection = dir / "three.txt";
    writeAll(collection, three);
    ::chmod(collection.c_str(), 0644);

    // The folder is root's (when the test runs as root, the tool runs as another user): the
    // user's own first file can be rewritten in place, the second cannot be made.
    const std::string closed = dir / "closed";
    fs::create_directory(closed);
    writeAll(closed + "/three-001.txt", "mine\n");
    ::chmod(closed.c_str(), ::geteuid() == 0 ? 0755 : 0555);
    ::chmod((closed + "/three-001.txt").c_str(), 0666);
    std::optional<ToolRun> r = toolWithoutRoot({"import", collection, closed});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, levels::exitError);
    EXPECT_EQ(r->err, closed + "/three-002.txt: cannot be written: Permission denied; nothing was written\n");
    EXPECT_EQ(readAll(closed + "/three-001.txt"), "mine\n");
    ::chmod(closed.c_str(), 0755);

    const std::string linked = dir / "linked";
    fs::create_directory(linked);
    fs::create_symlink(dir / "missing/level.txt", linked + "/three-002.txt");
    const ToolRun l = tool({"import", collection, linked});
    EXPECT_EQ(l.status, levels::exitError);
    EXPECT_EQ(l.err, linked + "/three-002.txt: cannot be written: No such file or directory; nothing was written\n");
    EXPECT_EQ(filesIn(linked), std::set<std::string>{"three-002.txt"});

    std::string thousand;
    for (int k = 0; k < 1000; ++k) thousand += "#####\n#@$.#\n#####\n\n";
    const std::string name(247, 'n');  // NAME-999.txt fits in 255 bytes, NAME-1000.txt does not
    writeAll(dir / (name + ".txt"), thousand);
    const ToolRun t = tool({"import", dir / (name + ".txt"), dir / "long"});
    EXPECT_EQ(t.status, levels::exitError);
    EXPECT_EQ(t.err, dir / (name + ".txt") + ": the name leaves no room for -NNN.txt: the file of level 1000 would have a "
                                               "name of 256 bytes, and a name holds at most 255; rename the collection "
                                               "(nothing was written)\n");
    EXPECT_FALSE(fs::exists(dir / "long"));
}

// A collection's name as long as its folder allows (240 bytes and "-001.txt") is written; the
// temporary file of each level stays within the length of a name.
TEST(LevelToolImport, TheLongestNameThatFitsIsWritten) {
    TempDir dir;
    const std::string name(240, 'n');
    fs::copy_file(collectionPath, dir / (name + ".txt"));
    const ToolRun r = tool({"import", dir / (name + ".txt"), dir / "out"});
    EXPECT_EQ(r.status, levels::exitDone) << r.err;
    EXPECT_EQ(filesIn(dir / "out").size(), 4u);
    EXPECT_EQ(readAll(dir / ("out/" + name + "-005.txt")).size(), 570u);
}

// An import ended by a signal while a level is being written leaves no temporary file, and ends by
// the signal: SIGTERM, ^C, a closed terminal and ^\\. The level's file is held open by the kernel
// (fanotify) at the moment the temporary file has been made, and the signal is sent then; so it
// arrives at the same point in every run. Each target's temporary file is made twice: once when
// every target is tried before the first is written, once when it is written.
void checkImportEndedBy(int signal) {
    TempDir dir;
    const int watch = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
    if (watch < 0) GTEST_SKIP() << "fanotify is not open to this user (" << std::strerror(errno) << "): the test is skipped";
    ASSERT_EQ(::fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, dir.path.c_str()), 0);
    const std::string program = std::string(QUARVEX_BINARY_DIR) + "/quarvex-levels";
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        const rlimit noCore{0, 0};  // SIGQUIT would leave a core file
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::execl(program.c_str(), program.c_str(), "import", collectionPath.c_str(), dir.path.c_str(), nullptr);
        ::_exit(127);
    }
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    ASSERT_GE(ended, 0);
    std::vector<std::string> opened;
    for (bool going = true; going;) {
        pollfd waits[2] = {{watch, POLLIN, 0}, {ended, POLLIN, 0}};
        ASSERT_GT(::poll(waits, 2, -1), 0);
        if (waits[0].revents & POLLIN) {
            alignas(fanotify_event_metadata) char events[4096];
            ssize_t got = ::read(watch, events, sizeof events);  // FAN_EVENT_NEXT counts it down
            for (auto* e = reinterpret_cast<fanotify_event_metadata*>(events); FAN_EVENT_OK(e, got); e = FAN_EVENT_NEXT(e, got)) {
                char name[PATH_MAX] = {};
                const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(e->fd)).c_str(), name, sizeof name - 1);
                opened.push_back(fs::path(std::string(name, length > 0 ? static_cast<size_t>(length) : 0)).filename());
                const auto second = [](const std::string& n) { return n.find("collection-002") != std::string::npos; };
                if (second(opened.back()) && std::count_if(opened.begin(), opened.end(), second) == 2)
                    ::kill(child, signal);  // while the second level is written
                const fanotify_response allow = {e->fd, FAN_ALLOW};
                EXPECT_EQ(::write(watch, &allow, sizeof allow), static_cast<ssize_t>(sizeof allow));
                ::close(e->fd);
            }
        } else {
            going = false;
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ended);
    ::close(watch);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(filesIn(dir.path), std::set<std::string>{"collection-001.txt"}) << "the files opened: " << opened.size();
}

TEST(LevelToolImport, AnImportEndedByASignalLeavesNoTemporaryFile) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        checkImportEndedBy(signal);
        if (IsSkipped()) return;
    }
}

// A write whose temporary file has the longest name a path may have (PATH_MAX - 1 bytes) is
// noted like any other, so that a signal's handler removes it.
TEST(LevelToolImport, TheTemporaryFileOfTheLongestPathIsRemovedAtASignal) {
    TempDir dir;
    // The temporary file is ".NAME.PID-0.part" beside its target; folders of up to 200 bytes go
    // down to where the name that is left takes the path to PATH_MAX - 1 bytes.
    const std::string tail = "." + std::to_string(::getpid()) + "-0.part";
    std::string folder = dir.path.string();
    size_t left = PATH_MAX - 1 - folder.size() - 2 - tail.size();
    while (left > 200) {
        const size_t part = std::min<size_t>(200, left - 101);
        folder += "/" + std::string(part, 'd');
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0) << std::strerror(errno);
        left -= part + 1;
    }
    const std::string target = folder + "/" + std::string(left, 'n');
    ASSERT_EQ((folder + "/." + std::string(left, 'n') + tail).size(), size_t{PATH_MAX - 1});
    ASSERT_TRUE(platform::createTextFile(0, target)) << std::strerror(errno);
    ASSERT_TRUE(platform::writeTextLine(0, "1"));
    ASSERT_EQ(filesIn(folder).size(), 1u);
    platform::removeUnfinishedFiles();
    EXPECT_TRUE(filesIn(folder).empty()) << *filesIn(folder).begin();
    platform::closeTextFile(0);
}

// A tmpfs of its own at disk, filled to the given number of free pages; false when none can be
// mounted here.
bool fullDiskLeaving(const std::string& disk, int pages) {
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) return false;
    for (int k = 0; k < pages; ++k) writeAll(disk + "/spare" + std::to_string(k), "s");
    {
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    for (int k = 0; k < pages; ++k) ::unlink((disk + "/spare" + std::to_string(k)).c_str());
    return true;
}

// When the disk fills at the second level, the import stops with status 2, and the first file,
// whole, stays: the last line names it. With more files written, it names the first and the last
// and counts them, in one short line however many they are.
TEST(LevelToolImport, AFullDiskStopsItAndTheLastLineNamesTheFilesThatStay) {
    TempDir dir;
    const std::string disk = dir / "disk";
    if (!fullDiskLeaving(disk, 1)) GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "): the test is skipped";
    const ToolRun r = tool({"import", collectionPath, disk});
    ::umount2(disk.c_str(), MNT_DETACH);
    EXPECT_EQ(r.status, levels::exitError);
    EXPECT_EQ(r.err, disk + "/collection-002.txt: cannot be written: No space left on device\n");
    EXPECT_EQ(r.out, "wrote " + disk + "/collection-001.txt \"One push\", 5 x 3\n"
                     "1 file written before the failure stays: " + disk + "/collection-001.txt\n");

    std::string five;
    for (int k = 0; k < 5; ++k) five += "#####\n#@$.#\n#####\n\n";
    writeAll(dir / "many.txt", five);
    for (const int pages : {2, 3}) {
        SCOPED_TRACE(std::to_string(pages) + " files written");
        const std::string more = dir / ("disk" + std::to_string(pages));
        ASSERT_TRUE(fullDiskLeaving(more, pages));
        const ToolRun m = tool({"import", dir / "many.txt", more});
        ::umount2(more.c_str(), MNT_DETACH);
        EXPECT_EQ(m.status, levels::exitError);
        const std::string last = m.out.substr(m.out.rfind('\n', m.out.size() - 2) + 1);
        EXPECT_EQ(last, pages == 2 ? "2 files written before the failure stay: " + more + "/many-001.txt, " + more + "/many-002.txt\n"
                                   : "3 files written before the failure stay, from " + more + "/many-001.txt to " + more +
                                         "/many-003.txt\n");
    }
}

}  // namespace
