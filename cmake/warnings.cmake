# warnings.cmake -- the warnings every Quarvex target is built with, set once: warnings are errors.
# A target takes them by linking quarvex_warnings; the tools that build on their own include this
# file too.
include_guard(GLOBAL)
set(QUARVEX_WARNINGS -Wall -Wextra -Werror)
add_library(quarvex_warnings INTERFACE)
target_compile_options(quarvex_warnings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${QUARVEX_WARNINGS}>)
