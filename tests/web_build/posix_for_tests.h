// posix_for_tests.h -- the glibc calls of the tests that the browser's C library lacks, for the
// tests built for node (force-included there by tests/CMakeLists.txt).
#pragma once

#include <malloc.h>

// The heap's figures: its mallinfo has the same fields as glibc's mallinfo2, in ints.
#define mallinfo2 mallinfo
