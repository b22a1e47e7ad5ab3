// file_support.h -- small helpers of the file tests: whole files in and out, the names in a folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// What the system's file names can do: on Windows names that differ only in case are one file, and
// a symbolic link needs a right that a player does not have (wine has none at all).
#ifdef _WIN32
constexpr bool caseSensitiveNames = false;
constexpr bool symbolicLinks = false;
#else
constexpr bool caseSensitiveNames = true;
constexpr bool symbolicLinks = true;
#endif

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
