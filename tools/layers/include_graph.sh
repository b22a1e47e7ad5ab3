#!/bin/bash
# include_graph.sh -- the include graph between the project's folders and the libraries it uses,
# and a check of every arrow against what its folder may include.
#
#   tools/layers/include_graph.sh [REPO]
#
# Prints one line per arrow (FROM -> TO, how many includes) and exits 1 when one is not allowed.
#
# The game's layers point down: game > render, ui > core > levelformat, platform. Render and ui do
# not include each other; the level format stands on nothing of the game's, the platform neither,
# so that every tool can link it; and the game sees the platform only through its headers
# (platform/*.h), never one of its folders. The game includes no library beyond the standard one.
#
# The platform's folders: common/ (and posix_on_windows/, the POSIX names of the Windows build)
# stand on the platform's headers only; the two platforms, sdl/ and sim/, on those and common/,
# never on each other. A platform folder's subfolders count as the folder.
#
# The programs stand above all of that, and nothing below them includes one: the simulator
# (sim/), each tool (tools/NAME, with its subfolders), the tests (tests/, with theirs), and every
# other file named main.cpp, which starts a program in its platform's folder (the real game's).
# The simulator includes the game and the scripted platform; a tool includes the game, the
# platform, the simulator and the tools that others build on (the level solver and the level
# tool), never a test; the tests include anything.
#
# The libraries, seen by their headers in <...>: SDL only in the SDL platform, its program and the
# window's benchmarks (tools/bench: the floor of the window's figures measures SDL itself, beneath
# the platform); X11's in the SDL platform too (the pointer's hold calls the X libraries SDL has
# loaded for its window) and in the programs; Windows' own headers in the platform's folders;
# libpng in common/; the rest (zlib, cairo, GoogleTest) in the programs. The C and C++ libraries and the system's POSIX
# headers are not drawn.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

find levelformat core render ui game platform sim tools tests \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print 2>/dev/null | sort |
LC_ALL=C awk '
# The folders that FOLDER may include, besides itself, as patterns (* matches anything, / too).
function mayInclude(folder,    gameAndPlatform, toolLibraries) {
    gameAndPlatform = "game render ui core levelformat platform platform/*"
    toolLibraries = "tools/level_solver tools/levels"
    if (folder == "platform" || folder == "levelformat") return ""
    if (folder == "platform/common") return "platform <libpng> <windows>"
    if (folder == "platform/posix_on_windows") return "platform <windows>"
    if (folder == "platform/sdl") return "platform platform/common <SDL> <X11> <windows>"
    if (folder == "platform/sim") return "platform platform/common"
    if (folder == "core") return "levelformat platform"
    if (folder == "render" || folder == "ui") return "core levelformat platform"
    if (folder == "game") return "render ui core levelformat platform"
    if (folder == "sim") return "game render ui core levelformat platform platform/common platform/sim"
    if (folder == "platform/sdl/main.cpp") return gameAndPlatform " <SDL>"
    if (folder ~ /(^|\/)main\.cpp$/) return gameAndPlatform
    if (folder == "tools/bench") return gameAndPlatform " sim " toolLibraries " <SDL> <X11> <libpng>"
    if (folder ~ /^tools\//) return gameAndPlatform " sim " toolLibraries " <libpng> <zlib> <cairo> <X11> <gtest>"
    if (folder == "tests") return "*"
    return ""
}

# The folder a file counts in: a tool'"'"'s or the tests'"'"' subfolders count as theirs, so do a
# platform folder'"'"'s, and a main.cpp outside the programs'"'"' folders is a program of its own.
function folderOf(file,    parts, n) {
    n = split(file, parts, "/")
    if (parts[1] == "tests") return "tests"
    if (parts[1] == "tools" && n >= 3) return parts[1] "/" parts[2]
    if (parts[1] == "sim") return "sim"
    if (parts[n] == "main.cpp") return file
    if (parts[1] == "platform" && n >= 4) return parts[1] "/" parts[2]
    sub(/\/[^\/]*$/, "", file)
    return file
}

# The library a header in <...> belongs to, or "" for the C and C++ libraries and the system.
function libraryOf(header) {
    if (header ~ /^SDL[^\/]*\.h$|^SDL2\//) return "<SDL>"
    if (header ~ /^X11\//) return "<X11>"
    if (header ~ /^(png|pngconf)\.h$/) return "<libpng>"
    if (header == "zlib.h") return "<zlib>"
    if (header ~ /^(cairo[^\/]*\.h|ft2build\.h)$|^(freetype|fontconfig)\//) return "<cairo>"
    if (header ~ /^(gtest|gmock)\//) return "<gtest>"
    if (header ~ /^(windows|winbase|winuser|commdlg|psapi|shellapi|shlobj|io|direct)\.h$/) return "<windows>"
    return ""
}

# PATH with its "." and ".." steps worked out.
function tidy(path,    parts, n, i, out, k) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; ++i) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && k > 0 && out[k] != "..") { --k; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; ++i) path = path (i > 1 ? "/" : "") out[i]
    return path
}

# The file an include of FILE names: beside FILE, else from the top of the project, else (a
# folder the build adds to the include path) the one file whose path ends in it, preferring one of
# FILE'"'"'s own folder. Empty when there is none.
function resolve(file, included,    dir, path, list, n, i, found, count) {
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    path = tidy(dir "/" included)
    if (path in exists) return path
    if (included in exists) return included
    if (!(included in byEnd)) return ""
    n = split(byEnd[included], list, "\n")
    if (n == 1) return list[1]
    count = 0
    for (i = 1; i <= n; ++i)
        if (folderOf(list[i]) == folderOf(file)) { found = list[i]; ++count }
    return count == 1 ? found : ""
}

function allowed(from, to,    patterns, n, i, re) {
    n = split(mayInclude(from), patterns, " ")
    for (i = 1; i <= n; ++i) {
        re = patterns[i]
        gsub(/[.+?()|\[\]{}^$]/, "\\\\&", re)
        gsub(/\*/, ".*", re)
        if (to ~ ("^" re "$")) return 1
    }
    return 0
}

{ files[++fileCount] = $0; exists[$0] = 1 }

END {
    # Every tail of every path, for an include found through a folder on the include path.
    for (f = 1; f <= fileCount; ++f) {
        tail = files[f]
        while (match(tail, /\//)) {
            tail = substr(tail, RSTART + 1)
            if (tail in byEnd) byEnd[tail] = byEnd[tail] "\n" files[f]
            else byEnd[tail] = files[f]
        }
    }
    for (f = 1; f <= fileCount; ++f) {
        file = files[f]
        from = folderOf(file)
        while ((getline line < file) > 0) {
            if (line !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
            sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
            quote = substr(line, 1, 1)
            close_at = index(substr(line, 2), quote == "<" ? ">" : "\"")
            if (close_at == 0) continue
            included = substr(line, 2, close_at - 1)
            if (quote == "<" && !(included in exists)) {
                to = libraryOf(included)
                if (to == "") continue
            } else {
                path = resolve(file, included)
                to = path == "" ? "(not-found:" included ")" : folderOf(path)
            }
            if (to != from) ++edges[from " -> " to]
        }
        close(file)
    }
    bad = 0
    for (edge in edges) sorted[++edgeCount] = edge
    # Sorted by arrow, as sort -k2 does.
    for (i = 2; i <= edgeCount; ++i) {
        e = sorted[i]
        for (j = i - 1; j >= 1 && sorted[j] > e; --j) sorted[j + 1] = sorted[j]
        sorted[j + 1] = e
    }
    for (i = 1; i <= edgeCount; ++i) {
        split(sorted[i], part, " -> ")
        from = part[1]; to = part[2]; mark = ""
        if (to ~ /^\(not-found:/) {
            mark = "   <-- no such file in the project"
            bad = 1
        } else if (!allowed(from, to)) {
            mark = mayInclude(from) == "" ? "   <-- " from " includes nothing of the project'"'"'s" \
                                          : "   <-- " from " may include only: " mayInclude(from)
            bad = 1
        }
        printf "%-26s -> %-26s %3d%s\n", from, to, edges[sorted[i]], mark
    }
    exit bad
}'
