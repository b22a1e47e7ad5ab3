# windows_settings.cmake -- what the Windows build (tools/mingw/mingw-w64.cmake) adds to every target.
#
# Windows' headers without their min and max macros and the rarely used parts; the UTF-16 ("W")
# functions are always named explicitly. Every file opens in binary mode, as on Linux
# (platform/posix_on_windows/binary_files.c), so that a level file or a record is read and written byte
# for byte. The few POSIX names that shared files use and mingw-w64 lacks come from
# platform/posix_on_windows/posix_names.h.
# Static libraries only, so that every program is one .exe with no DLL beside it (Windows'
# platform files would take an import library, such as zlib's libz.dll.a, first).
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(ZLIB_USE_STATIC_LIBS ON)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/platform/posix_on_windows/posix_names.h>")
add_library(quarvex_binary_files STATIC ${CMAKE_SOURCE_DIR}/platform/posix_on_windows/binary_files.c)
link_libraries(quarvex_binary_files)

# GoogleTest from the source that Debian's googletest package installs, built for Windows.
set(QUARVEX_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, for the Windows tests")
