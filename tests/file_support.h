// file_support.h -- small helpers of the file tests: whole files in and out, the names in a folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// What the system's file names can do: on Windows names that differ only in case are one file, and
// a symbolic link needs a right that a player does not have (wine has none at all).
// Windows also keeps device names (CON, NUL, COM1...) and drops a dot or a blank at the end of
// a name (windowsNames), and what a program prints names folders with '\\' alone.
#ifdef _WIN32
constexpr bool caseSensitiveNames = false;
constexpr bool symbolicLinks = false;
constexpr bool windowsNames = true;
#else
constexpr bool caseSensitiveNames = true;
constexpr bool symbolicLinks = true;
constexpr bool windowsNames = false;
#endif

// A path as the programs print it: written with the system's separator alone.
inline std::string systemPath(std::string path) {
    if (windowsNames) std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A UTF-8 name as the system's path (on Windows a narrow name would be read in the ANSI code page).
inline std::filesystem::path utf8Path(const std::string& name) { return std::u8string(name.begin(), name.end()); }

inline std::string readAll(const std::string& path) {
    std::ifstream in(utf8Path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(utf8Path(path), std::ios::binary);
    out << bytes;
}

inline std::set<std::string> filesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::u8string name = entry.path().filename().u8string();
        names.insert(std::string(name.begin(), name.end()));
    }
    return names;
}

#ifdef _WIN32
#include <windows.h>

// The file held open as another program may hold it, shared with nobody, while this lives.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path)
        : handle_(CreateFileW(utf8Path(path).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() { release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release() {
        if (held()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};
#else
// Linux has no sharing modes: a file open elsewhere may be replaced all the same. Nothing is held.
class HeldOpen {
public:
    explicit HeldOpen(const std::string&) {}
    bool held() const { return false; }
    void release() {}
};
#endif
