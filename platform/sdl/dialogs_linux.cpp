// dialogs_linux.cpp -- Linux: file dialogs through zenity (or kdialog), started without a shell, and
// the message box's fallback through them (the box itself: message_box.cpp).
#include <SDL_loadso.h>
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

// The dialog programs' windows made dialogs of the game's window (WM_TRANSIENT_FOR), so that the
// window manager keeps them above it and with it: zenity's --attach and kdialog's --attach are
// asked for too, but zenity's GTK 3 drops the hint again as it maps its window. The few Xlib calls
// are taken from the library SDL itself has loaded for its window.
class DialogOwner {
public:
    DialogOwner() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (screen().window == nullptr || !SDL_GetWindowWMInfo(screen().window, &info) || info.subsystem != SDL_SYSWM_X11)
            return;
        library_ = SDL_LoadObject("libX11.so.6");
        if (library_ == nullptr) return;
        if (!(load(internAtom_, "XInternAtom") && load(getProperty_, "XGetWindowProperty") &&
              load(queryTree_, "XQueryTree") && load(attributes_, "XGetWindowAttributes") &&
              load(setTransient_, "XSetTransientForHint") && load(free_, "XFree") && load(sync_, "XSync") &&
              load(setErrorHandler_, "XSetErrorHandler")))
            return;
        display_ = info.info.x11.display;
        game_ = info.info.x11.window;
        pidAtom_ = internAtom_(display_, "_NET_WM_PID", False);
        transientAtom_ = internAtom_(display_, "WM_TRANSIENT_FOR", False);
        cardinalAtom_ = internAtom_(display_, "CARDINAL", False);
        windowAtom_ = internAtom_(display_, "WINDOW", False);
    }
    ~DialogOwner() {
        if (library_ != nullptr) SDL_UnloadObject(library_);
    }
    DialogOwner(const DialogOwner&) = delete;
    DialogOwner& operator=(const DialogOwner&) = delete;

    // Every shown top-level window of the program pid (under a window manager, inside its frame)
    // that is not yet a dialog of the game's window becomes one.
    void adopt(pid_t pid) {
        if (display_ == nullptr) return;
        // A window may go away while it is looked at: the errors that makes count for nothing.
        const auto before = setErrorHandler_([](Display*, XErrorEvent*) { return 0; });
        adoptWindows(pid);
        sync_(display_, False);
        setErrorHandler_(before);
    }

private:
    void adoptWindows(pid_t pid) {
        Window root = 0, parent = 0;
        Window* frames = nullptr;
        unsigned count = 0;
        if (queryTree_(display_, DefaultRootWindow(display_), &root, &parent, &frames, &count) == 0) return;
        for (unsigned i = 0; i < count; ++i) {
            adoptIfTheirs(frames[i], pid);
            Window* inside = nullptr;
            unsigned insideCount = 0;
            if (queryTree_(display_, frames[i], &root, &parent, &inside, &insideCount) == 0) continue;
            for (unsigned j = 0; j < insideCount; ++j) adoptIfTheirs(inside[j], pid);
            if (inside != nullptr) free_(inside);
        }
        if (frames != nullptr) free_(frames);
    }

    template <typename Function>
    bool load(Function& f, const char* name) {
        f = reinterpret_cast<Function>(SDL_LoadFunction(library_, name));
        return f != nullptr;
    }

    // The first 32-bit item of a property; 0 when there is none.
    unsigned long property(Window w, Atom name, Atom type) {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        unsigned long value = 0;
        if (getProperty_(display_, w, name, 0, 1, False, type, &actual, &format, &items, &after, &data) == Success &&
            data != nullptr && format == 32 && items == 1)
            value = *reinterpret_cast<unsigned long*>(data);
        if (data != nullptr) free_(data);
        return value;
    }

    void adoptIfTheirs(Window w, pid_t pid) {
        if (w == game_ || property(w, pidAtom_, cardinalAtom_) != static_cast<unsigned long>(pid)) return;
        XWindowAttributes a{};
        if (attributes_(display_, w, &a) == 0 || a.map_state != IsViewable) return;
        if (property(w, transientAtom_, windowAtom_) == game_) return;
        setTransient_(display_, w, game_);
    }

    void* library_ = nullptr;
    Display* display_ = nullptr;
    Window game_ = 0;
    Atom pidAtom_ = 0, transientAtom_ = 0, cardinalAtom_ = 0, windowAtom_ = 0;
    decltype(&XInternAtom) internAtom_ = nullptr;
    decltype(&XGetWindowProperty) getProperty_ = nullptr;
    decltype(&XQueryTree) queryTree_ = nullptr;
    decltype(&XGetWindowAttributes) attributes_ = nullptr;
    decltype(&XSetTransientForHint) setTransient_ = nullptr;
    decltype(&XFree) free_ = nullptr;
    decltype(&XSync) sync_ = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler_ = nullptr;
};

// Runs a program from its argument vector with stdout captured, keeping the game window alive
// meanwhile; the program's windows are made dialogs of the game's. Nothing when the program
// cannot be started (not installed). A SIGINT or SIGTERM to the game meanwhile ends the program,
// and its answer counts for nothing.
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
    DialogOwner owner;
    for (;;) {
        owner.adopt(pid);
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
