# warnings.cmake -- the warnings every Quarvex target is built with, set once: warnings are errors.
# A target takes them by linking quarvex_warnings; the tools that build on their own include this
# file too. -Wconversion as gcc has it for C++, which leaves out the changes of signedness: clang's
# takes them in too, so the clang builds (make fuzz) leave them out by name.
include_guard(GLOBAL)
set(QUARVEX_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Werror)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND QUARVEX_WARNINGS -Wno-sign-conversion)
endif()
# In the browser's build sizes are 32 bits wide: a 64-bit count (exact on the desktop, where the
# warnings are checked) given as a size is narrowed there by the platform, not by the code.
if(EMSCRIPTEN)
  list(APPEND QUARVEX_WARNINGS -Wno-shorten-64-to-32)
endif()
add_library(quarvex_warnings INTERFACE)
target_compile_options(quarvex_warnings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${QUARVEX_WARNINGS}>)
