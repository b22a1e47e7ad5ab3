// dialogs_linux.cpp -- Linux: file dialogs through zenity (or kdialog), started without a shell, and
// the message box's fallback through them (the box itself: message_box.cpp).
#include <SDL_syswm.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/end_signals.h"
#include "platform/sdl/file_dialog.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/screen.h"

extern char** environ;

namespace sdlplatform {
namespace {

struct ChildResult {
    int status = -1;  // exit status; -1 when it ended otherwise
    std::string output;
    bool ended = false;  // ended by the game, since the game was told to end meanwhile
};

// Ends a dialog program the game no longer waits for: asked first, then made to, and reaped.
void endProgram(pid_t pid, int& status) {
    kill(pid, SIGTERM);
    for (int waited = 0; waited < 100; ++waited) {  // two seconds to close its window
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) return;
        SDL_Delay(20);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Runs a program from its argument vector with stdout captured, keeping the game window alive
// meanwhile. Nothing when the program cannot be started (not installed). A SIGINT or SIGTERM to
// the game meanwhile ends the program, and its answer counts for nothing.
std::optional<ChildResult> runProgram(const std::vector<std::string>& args) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // toolkit chatter
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (started != 0) {
        close(out[0]);
        return std::nullopt;
    }
    ChildResult result;
    bool reading = true;
    int status = 0;
    const unsigned endSignalsBefore = endSignalCount();
    for (;;) {
        if (endSignalCount() != endSignalsBefore) {
            endProgram(pid, status);
            close(out[0]);
            result.ended = true;
            return result;
        }
        if (reading) {
            pollfd p{out[0], POLLIN, 0};
            if (poll(&p, 1, 30) > 0) {
                char buffer[4096];
                const ssize_t n = read(out[0], buffer, sizeof buffer);
                if (n > 0) result.output.append(buffer, static_cast<size_t>(n));
                else if (n == 0 || errno != EINTR) reading = false;
            }
        } else {
            SDL_Delay(30);
        }
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        pumpWhileBlocked();
    }
    // Whatever the program wrote just before it ended.
    pollfd rest{out[0], POLLIN, 0};
    while (reading && poll(&rest, 1, 0) > 0) {
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// zenity and kdialog show the first filter first; "*.*" is every file, also one without a dot,
// which is "*" to them.
std::vector<FileFilterEntry> programFilters(const std::string& filter, int filterIndex) {
    FileFilter parsed = parseFileFilter(filter, filterIndex);
    for (FileFilterEntry& entry : parsed.entries)
        std::replace(entry.patterns.begin(), entry.patterns.end(), std::string("*.*"), std::string("*"));
    std::vector<FileFilterEntry>& entries = parsed.entries;
    if (parsed.chosen > 0)
        std::rotate(entries.begin(), entries.begin() + static_cast<long>(parsed.chosen),
                    entries.begin() + static_cast<long>(parsed.chosen) + 1);
    return entries;
}

std::string x11WindowId() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (screen().window == nullptr || !SDL_GetWindowWMInfo(screen().window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return std::to_string(static_cast<unsigned long>(info.info.x11.window));
}

std::vector<std::string> zenityCommand(bool save, const std::string& title, const std::string& defaultFile,
                                       const std::vector<FileFilterEntry>& filters, const std::string& parent) {
    std::vector<std::string> args{"zenity", "--file-selection", "--title=" + title, "--modal"};
    if (save) args.push_back("--save");
    if (!defaultFile.empty()) args.push_back("--filename=" + defaultFile);
    for (const FileFilterEntry& f : filters) {
        std::string text = f.name + " |";
        for (const std::string& p : f.patterns) text += " " + p;
        args.push_back("--file-filter=" + text);
    }
    if (!parent.empty()) args.push_back("--attach=" + parent);
    return args;
}

std::vector<std::string> kdialogCommand(bool save, const std::string& title, const std::string& defaultFile,
                                        const std::vector<FileFilterEntry>& filters, const std::string& parent) {
    std::vector<std::string> args{"kdialog", save ? "--getsavefilename" : "--getopenfilename",
                                  defaultFile.empty() ? "." : defaultFile};
    std::string text;
    for (const FileFilterEntry& f : filters) {
        if (!text.empty()) text += "\n";
        for (size_t i = 0; i < f.patterns.size(); ++i) text += (i ? " " : "") + f.patterns[i];
        text += "|" + f.name;
    }
    if (!text.empty()) args.push_back(text);
    args.insert(args.end(), {"--title", title});
    if (!parent.empty()) args.insert(args.end(), {"--attach", parent});
    return args;
}

}  // namespace

std::string fileDialog(bool save, const std::string& title, const std::string& defaultFile, const std::string& filter,
                       int filterIndex) {
    const std::vector<FileFilterEntry> filters = programFilters(filter, filterIndex);
    const std::string parent = x11WindowId();
    std::optional<ChildResult> result;
    {
        TopmostLowered lowered;
        result = runProgram(zenityCommand(save, title, defaultFile, filters, parent));
        if (!result) result = runProgram(kdialogCommand(save, title, defaultFile, filters, parent));
    }
    if (!result) {
        platform::messageBox("Chybí zenity", "Pro výběr souboru nainstalujte balíček zenity.", platform::messageNotice);
        return {};
    }
    if (result->status != 0) return {};  // cancelled
    // The chosen path and zenity's one line break after it: a name may hold line breaks itself.
    std::string path = result->output;
    if (!path.empty() && path.back() == '\n') path.pop_back();
    return path;
}

// The question or notice in a window of zenity's, else of kdialog's, for a desktop where SDL's own
// box cannot be drawn (an X server without the core fonts). The answer, or nothing when neither
// program could show it.
std::optional<int> messageBoxFallback(const std::string& title, const std::string& text, bool question) {
    const std::string parent = x11WindowId();
    std::vector<std::string> zenity{"zenity", question ? "--question" : "--info", "--title=" + title, "--text=" + text,
                                    "--no-markup", "--modal", question ? "--ok-label=Ano" : "--ok-label=OK"};
    if (question) zenity.push_back("--cancel-label=Ne");
    if (!parent.empty()) zenity.push_back("--attach=" + parent);
    std::vector<std::string> kdialog{"kdialog", "--title", title, question ? "--yesno" : "--msgbox", text};
    if (question) kdialog.insert(kdialog.end(), {"--yes-label", "Ano", "--no-label", "Ne"});
    if (!parent.empty()) kdialog.insert(kdialog.end(), {"--attach", parent});
    for (const std::vector<std::string>* command : {&zenity, &kdialog}) {
        const std::optional<ChildResult> result = runProgram(*command);
        // Told to end while asking: the safe answer, and no other program asks again.
        if (result && result->ended) return question ? platform::answerNo : platform::answerOk;
        // Both end with 0 for yes or OK and 1 for no or a closed box; anything else is a failure.
        if (!result || (result->status != 0 && result->status != 1)) continue;
        if (!question) return platform::answerOk;
        return result->status == 0 ? platform::answerYes : platform::answerNo;
    }
    return std::nullopt;
}

namespace {

// The game's child processes, from the process table: each entry's parent, after its name.
std::vector<long> childProcesses() {
    std::vector<long> children;
    DIR* table = opendir("/proc");
    if (table == nullptr) return children;
    const long self = static_cast<long>(getpid());
    while (const dirent* entry = readdir(table)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        char stat[512];
        const std::string path = "/proc/" + std::string(entry->d_name) + "/stat";
        FILE* file = std::fopen(path.c_str(), "re");
        if (file == nullptr) continue;
        const size_t n = std::fread(stat, 1, sizeof stat - 1, file);
        std::fclose(file);
        stat[n] = '\0';
        // "pid (name) state parent ...": the name may hold anything, so read after its last ')'.
        const char* close = std::strrchr(stat, ')');
        char state = 0;
        long parent = 0;
        if (close != nullptr && std::sscanf(close + 1, " %c %ld", &state, &parent) == 2 && parent == self)
            children.push_back(pid);
    }
    closedir(table);
    return children;
}

}  // namespace

// SDL shows its box in a child process of its own (so that the box's locale stays out of the
// game), and waits for it: a child that was not there before the box is the box. Being a copy of
// the game, it takes SIGTERM as the game does, as a request to be noted; so it is killed.
ShownBox noteBoxAbout() { return ShownBox{0, childProcesses()}; }

void closeShownBox(const ShownBox& box) {
    for (const long pid : childProcesses())
        if (std::find(box.processesBefore.begin(), box.processesBefore.end(), pid) == box.processesBefore.end())
            kill(static_cast<pid_t>(pid), SIGKILL);
}

}  // namespace sdlplatform
