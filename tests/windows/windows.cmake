# windows.cmake -- the tests of the Windows build's own programs, run under wine (see HACKING).
