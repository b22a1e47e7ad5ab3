# window_e2e.cmake -- the real window under a virtual X display: title, size, closing, the mouse and
# keyboard, resizing, sound and renderer faults, no display, restarts; and the start-up benchmark.
if(NOT TARGET quarvex)
  return()
endif()

# The benchmark needs only the platform; it prints its figures and is not a test.
add_executable(quarvex_startup_bench ${CMAKE_CURRENT_SOURCE_DIR}/e2e/startup_bench.cpp)
target_link_libraries(quarvex_startup_bench PRIVATE quarvex_sdl_platform quarvex_platform_common PNG::PNG)
target_compile_options(quarvex_startup_bench PRIVATE ${QUARVEX_WARNINGS})
