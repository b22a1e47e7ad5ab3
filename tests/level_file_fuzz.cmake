# level_file_fuzz.cmake -- the libFuzzer target for the custom level reader; only with clang.
# The reader and the file layer are compiled into the target with coverage and sanitizers; the
# rest of the game comes from the ordinary libraries. `make fuzz` builds it in a clang tree of its
# own (build-fuzz) and runs it; `make test` does so whenever clang is installed, `make sanitize`
# always. build-fuzz/tests/level_file_fuzz -max_total_time=60 runs it longer.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(QUARVEX_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  add_executable(level_file_fuzz
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/level_file_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/ui/level_files.cpp
    ${CMAKE_SOURCE_DIR}/levelformat/level_codes.cpp
    ${CMAKE_SOURCE_DIR}/platform/common/files.cpp
    ${CMAKE_SOURCE_DIR}/platform/common/files_linux.cpp
    ${CMAKE_SOURCE_DIR}/platform/common/text_reader.cpp)
  target_link_libraries(level_file_fuzz PRIVATE ${QUARVEX_SIM_LIBS} quarvex_warnings)
  target_compile_options(level_file_fuzz PRIVATE ${QUARVEX_FUZZ_FLAGS})
  target_link_options(level_file_fuzz PRIVATE ${QUARVEX_FUZZ_FLAGS})
  # The load tries the plain-text notation first: its reader is fuzzed along.
  target_sources(level_file_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/ui/level_notation.cpp ${CMAKE_SOURCE_DIR}/levelformat/notation.cpp)
  add_test(NAME level_file_fuzz COMMAND level_file_fuzz -runs=5000 -max_len=4096 -seed=1)
endif()
