// level_files_disk_test.cpp -- saving and loading custom levels against real trouble: a full file
// system, the file size limit, and a player without root who may not enter a folder or may write
// a file where no new file can take its place.
//
// The game runs as quarvex-sim in a child process, so that a signal, a limit or another user
// affects only it. A tmpfs is mounted where the test may (as root); a user without root is taken
// from the system ("nobody") where the test can switch to one. Whatever cannot be set up here is
// skipped with a message saying so.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/file_support.h"

namespace {

namespace fs = std::filesystem;

const std::string builtSimulator = std::string(QUARVEX_BINARY_DIR) + "/quarvex-sim";

constexpr char saveFailed[] = "message Uložení se nezdařilo";
constexpr char loadFailed[] = "message Nahrání se nezdařilo";

// Who runs the game: this process's user, or another one without root.
struct Player {
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// The build folder may lie where another user cannot reach it (under /root), so another user runs
// a copy of the simulator from a folder open to all, made once and removed at the end.
struct SimulatorCopy {
    fs::path folder;
    std::string path;
    SimulatorCopy() {
        char pattern[] = "/tmp/quarvex-sim-copy-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) return;
        folder = pattern;
        ::chmod(pattern, 0755);
        std::error_code error;
        fs::copy_file(builtSimulator, folder / "quarvex-sim", error);
        if (!error) path = (folder / "quarvex-sim").string();
    }
    ~SimulatorCopy() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const std::string& simulatorFor(const Player& player) {
    static const SimulatorCopy copy;
    return player.switchUser && !copy.path.empty() ? copy.path : builtSimulator;
}

// A user without root to switch to, or nothing when the test cannot switch (it is not root, or
// the system has no such user). When the test itself runs without root, it is that user.

struct GameRun {
    int status = 0;   // as waitpid gives it
    std::string out;  // standard output and error, together
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool shows(const std::string& line) const { return out.find(line + "\n") != std::string::npos; }
};

// Runs quarvex-sim on a script with folder as its working folder, as player, with the file size
// limit given (bytes). The script is kept elsewhere, so that a full folder can still be given one.
GameRun runGame(const std::string& folder, const std::string& script, const Player& player = {},
            std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    char pattern[] = "/tmp/quarvex-script-XXXXXX";
    const int scriptFile = ::mkstemp(pattern);
    const std::string scriptPath = pattern;
    if (scriptFile < 0 || ::write(scriptFile, script.data(), script.size()) != static_cast<ssize_t>(script.size()))
        return {-1, "cannot write the script"};
    ::fchmod(scriptFile, 0644);
    ::close(scriptFile);
    const std::string& simulator = simulatorFor(player);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {-1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe between fork and exec from here on.
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        // Exit statuses 120..123 say which step of the set-up failed.
        if (::chdir(folder.c_str()) != 0) ::_exit(120);
        if (fileSizeLimit) {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(121);
        }
        if (player.switchUser && (::setgroups(0, nullptr) != 0 || ::setresgid(player.gid, player.gid, player.gid) != 0 ||
                                  ::setresuid(player.uid, player.uid, player.uid) != 0))
            ::_exit(122);
        const char* argv[] = {simulator.c_str(), scriptPath.c_str(), nullptr};
        ::execv(simulator.c_str(), const_cast<char* const*>(argv));
        ::_exit(123);
    }
    ::close(pipeEnds[1]);
    GameRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        run.out.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    ::waitpid(child, &run.status, 0);
    ::unlink(scriptPath.c_str());
    return run;
}

// A user without root to switch to, or nothing when the test cannot switch (it is not root, the
// system has no such user, or that user cannot run the simulator here); why says which. When the
// test itself runs without root, it is that user.
std::optional<Player> userWithoutRoot(std::string& why) {
    if (::geteuid() != 0) return Player{};
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
        why = "the system has no user 'nobody' to switch to";
        return std::nullopt;
    }
    const Player player{true, nobody->pw_uid, nobody->pw_gid};
    const GameRun trial = runGame("/tmp", "start\n", player);
    if (!trial.exitedWith(0)) {
        why = "the user 'nobody' cannot run the simulator here (status " + std::to_string(trial.status) + ")";
        return std::nullopt;
    }
    return player;
}

// The editor set with a box painted at (8, 8), so that a save writes something new.
const std::string editorWithABox =
    "seed 4\nstart\nset levelSet 3\nload\nset dialogState[5] 0\ncell editorBoard 8 8 2\n";

// Saves the design, with the commands of paint, as name through the palette's save button,
// answering the overwrite question yes; the trace shows whether the failure notice came up.
std::string saveAs(const std::string& name, const std::string& paint = "") {
    return editorWithABox + paint + "answer save " + name +
           "\nanswer message yes\nmouse 795 635\nbutton down\nframe\ntrace\n";
}

// A folder of its own for each test, open to the user the game may run as.
struct Folder {
    fs::path path;
    Folder() {
        char pattern[] = "/tmp/quarvex-disk-XXXXXX";
        path = ::mkdtemp(pattern);
        ::chmod(path.c_str(), 0755);
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path, fs::perms::all, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(path, ignored))
            fs::permissions(entry.path(), fs::perms::all, ignored);
        fs::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A tmpfs of 64 KB mounted on a folder of its own, unmounted at the end.
struct SmallFileSystem {
    Folder mountPoint;
    bool mounted = false;
    std::string why;  // why it could not be mounted
    SmallFileSystem() {
        mounted = ::mount("tmpfs", mountPoint.path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") == 0;
        if (!mounted) why = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted) ::umount2(mountPoint.path.c_str(), MNT_DETACH);
    }
    // Takes every free block, so that the next write finds the disk full.
    void fill() const {
        const int fd = ::open((mountPoint / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
};

// On a full disk, a save that cannot be written in full says so, the old file keeps every byte,
// and no file is left behind, neither a half-written one nor a new empty one.
void checkFullDisk(const Player& player) {
    SmallFileSystem disk;
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.why << "): the full-disk test is skipped";
    const std::string folder = disk.mountPoint.path.string();
    GameRun first = runGame(folder, saveAs("level", "cell editorBoard 9 9 1\n"), player);
    ASSERT_TRUE(first.exitedWith(0)) << first.out;
    ASSERT_FALSE(first.shows(saveFailed));
    const std::string old = readAll(disk.mountPoint / "level.txt");
    ASSERT_EQ(old.size(), 570u);
    disk.fill();

    GameRun overwrite = runGame(folder, saveAs("level"), player);
    EXPECT_TRUE(overwrite.exitedWith(0)) << overwrite.out;
    EXPECT_TRUE(overwrite.shows(saveFailed)) << overwrite.out;
    EXPECT_EQ(readAll(disk.mountPoint / "level.txt"), old);

    GameRun fresh = runGame(folder, saveAs("new"), player);
    EXPECT_TRUE(fresh.exitedWith(0)) << fresh.out;
    EXPECT_TRUE(fresh.shows(saveFailed)) << fresh.out;
    EXPECT_EQ(filesIn(disk.mountPoint.path), (std::set<std::string>{"filler", "level.txt"}));

    // The kept file still loads from the full disk; a name there with nothing under it reads
    // as no lines, without a notice.
    GameRun load = runGame(folder, editorWithABox +
                                       "answer open level.txt\nmouse 913 635\nbutton down\nframe\ntrace\n"
                                       "board editorBoard\nset dialogState[5] 0\nbutton up\nframe\n"
                                       "answer open gone.txt\nbutton down\nframe\ntrace\n",
                           player);
    EXPECT_TRUE(load.exitedWith(0)) << load.out;
    EXPECT_FALSE(load.shows(loadFailed)) << load.out;
    EXPECT_TRUE(load.shows("0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0")) << "the wall at (9, 9) did not load:\n" << load.out;
}

TEST(LevelFilesOnAFullDisk, FailedSavesKeepTheOldFile) { checkFullDisk(Player{}); }


// Past the file size limit (ulimit -f) the game is not killed: the save fails, says so, and the
// old file keeps every byte.
void checkFileSizeLimit(const Player& player) {
    Folder folder;
    if (player.switchUser) ::chown(folder.path.c_str(), player.uid, player.gid);
    GameRun first = runGame(folder.path.string(), saveAs("level"), player);
    ASSERT_TRUE(first.exitedWith(0)) << first.out;
    const std::string old = readAll(folder / "level.txt");
    ASSERT_EQ(old.size(), 570u);

    GameRun overwrite = runGame(folder.path.string(), saveAs("level", "cell editorBoard 9 9 1\n"), player, 0);
    EXPECT_TRUE(overwrite.exitedWith(0)) << "status " << overwrite.status << ": " << overwrite.out;
    EXPECT_TRUE(overwrite.shows(saveFailed)) << overwrite.out;
    EXPECT_EQ(readAll(folder / "level.txt"), old);

    GameRun fresh = runGame(folder.path.string(), saveAs("new"), player, 0);
    EXPECT_TRUE(fresh.exitedWith(0)) << "status " << fresh.status << ": " << fresh.out;
    EXPECT_TRUE(fresh.shows(saveFailed)) << fresh.out;
    EXPECT_EQ(filesIn(folder.path), std::set<std::string>{"level.txt"});
}

TEST(LevelFilesAtTheFileSizeLimit, FailedSavesKeepTheOldFile) { checkFileSizeLimit(Player{}); }

// The same for a player without root, and what only such a player meets.
class LevelFilesWithoutRoot : public ::testing::Test {
protected:
    Player player;
    void SetUp() override {
        std::string why;
        const std::optional<Player> found = userWithoutRoot(why);
        if (!found) GTEST_SKIP() << why << ": the test as a user without root is skipped";
        player = *found;
    }
};

TEST_F(LevelFilesWithoutRoot, FailedSavesOnAFullDiskKeepTheOldFile) { checkFullDisk(player); }

TEST_F(LevelFilesWithoutRoot, FailedSavesAtTheFileSizeLimitKeepTheOldFile) { checkFileSizeLimit(player); }

// A file the player may write is saved also where no new file can take its place: in a folder
// that takes no new file (mode 555), and when the file is another user's, open to the player's
// group, which a new file could not be given back to. It is rewritten in place: the new design,
// the same owner and mode, nothing else left in the folder. A file size limit too small for the
// text still fails with the notice, and the old file keeps every byte.
TEST_F(LevelFilesWithoutRoot, AWritableFileIsSavedInPlaceWhereNoNewFileCanTakeItsPlace) {
    const struct {
        const char* what;
        bool anotherOwner;  // the file is root's and open to the player's group; else the player's
        mode_t folderMode, fileMode;
    } cases[] = {
        {"a folder that takes no new file", false, 0555, 0644},
        {"a file of another user, open to the group", true, 0755, 0664},
    };
    std::string old, saved;
    for (int k = 1; k <= 190; ++k) {
        old += (k == 1 ? "1" : "0") + std::string("\r\n");
        saved += (k == 80 ? "5" : k == 141 ? "2" : "0") + std::string("\r\n");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.anotherOwner && !player.switchUser) {
            std::cout << "[ SKIPPED  ] " << c.what << ": only root can give the file to another user\n";
            continue;
        }
        Folder folder;
        const std::string file = folder / "level.txt";
        writeAll(file, old);
        const uid_t owner = c.anotherOwner ? 0 : player.uid;
        const gid_t group = player.gid;
        if (player.switchUser) {
            ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
            // The folder is root's when it takes no new file from the player, else the player's.
            if (c.anotherOwner) {
                ASSERT_EQ(::chown(folder.path.c_str(), player.uid, player.gid), 0);
            }
        }
        ::chmod(file.c_str(), c.fileMode);
        ::chmod(folder.path.c_str(), c.folderMode);
        struct stat before;
        ASSERT_EQ(::stat(file.c_str(), &before), 0);

        const GameRun tooLong = runGame(folder.path.string(), saveAs("level"), player, 100);
        EXPECT_TRUE(tooLong.exitedWith(0)) << "status " << tooLong.status << ": " << tooLong.out;
        EXPECT_TRUE(tooLong.shows(saveFailed)) << tooLong.out;
        EXPECT_EQ(readAll(file), old);

        const GameRun save = runGame(folder.path.string(), saveAs("level"), player);
        EXPECT_TRUE(save.exitedWith(0)) << save.out;
        EXPECT_FALSE(save.shows(saveFailed)) << save.out;
        EXPECT_EQ(readAll(file), saved);
        struct stat after;
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(filesIn(folder.path), std::set<std::string>{"level.txt"});
    }
}

// A level file in a folder the player may not enter cannot be looked at: that is not a missing
// file, so the player is told and the design stays. Only a user without root is kept out.
TEST_F(LevelFilesWithoutRoot, AFileInAFolderThatMayNotBeEnteredKeepsTheDesign) {
    Folder folder;
    fs::create_directory(folder / "locked");
    writeAll(folder / "locked/level.txt", std::string(190 * 3, '\n'));
    if (player.switchUser) ::chmod((folder / "locked").c_str(), 0700);  // root's, closed to others
    else ::chmod((folder / "locked").c_str(), 0);
    GameRun load = runGame(folder.path.string(),
                       editorWithABox + "answer open locked/level.txt\nmouse 913 635\nbutton down\nframe\ntrace\n"
                                        "board editorBoard\n",
                       player);
    EXPECT_TRUE(load.exitedWith(0)) << load.out;
    EXPECT_TRUE(load.shows(loadFailed)) << load.out;
    EXPECT_TRUE(load.shows("0 0 0 0 0 0 0 2 0 0 0 0 0 0 0 0 0 0 0")) << "the box painted at (8, 8) is gone:\n" << load.out;
}

}  // namespace
