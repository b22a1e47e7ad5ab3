// temp_files.h -- a folder of its own for a test, removed afterwards; with the whole-file helpers of file_support.h.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/file_support.h"

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        char pattern[] = "/tmp/quarvex-test-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};
