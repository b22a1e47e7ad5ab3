# system_sources.cmake -- which of a folder's files a system builds. A piece that only one system
# has is a file named for it, its twins beside it: *_linux.cpp on Linux, *_windows.cpp on Windows
# and *_web.cpp in the browser. The browser's C library is a POSIX one, so there the Linux pieces
# are built too, except where NAME_web.cpp takes the place of NAME_linux.cpp (or of a NAME.cpp
# that the desktop systems share) because the page does that job its own way.
function(quarvex_system_sources VARIABLE)
  set(files ${${VARIABLE}})
  if(EMSCRIPTEN)
    foreach(file ${files})
      if(file MATCHES "^(.*)_web\\.cpp$")
        list(REMOVE_ITEM files ${CMAKE_MATCH_1}.cpp ${CMAKE_MATCH_1}_linux.cpp)
      endif()
    endforeach()
    list(FILTER files EXCLUDE REGEX "_windows\\.cpp$")
  elseif(WIN32)
    list(FILTER files EXCLUDE REGEX "_(linux|web)\\.cpp$")
  else()
    list(FILTER files EXCLUDE REGEX "_(windows|web)\\.cpp$")
  endif()
  set(${VARIABLE} ${files} PARENT_SCOPE)
endfunction()
