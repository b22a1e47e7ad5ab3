# web_settings.cmake -- what the browser's build (tools/emscripten/emscripten.cmake) adds to every target.
#
# One thread (the page then runs from any static web server, without cross-origin isolation): the
# platform's picture decoding, sound device and icon take their single-thread paths
# (platform/common/process_web.cpp). The simulator reports a script's faults by exceptions.
# Programs run under node (the simulator, the tests, the build's own packers) read and write the
# real files of the machine; the page (QUARVEX_PAGE on its target) has files of its own in memory.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1
                 "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:QUARVEX_PAGE>>>:-sNODERAWFS=1;-sEXIT_RUNTIME=1>")
define_property(TARGET PROPERTY QUARVEX_PAGE BRIEF_DOCS "A program for the page, not for node" FULL_DOCS "web_settings.cmake")

# GoogleTest from the source that Debian's googletest package installs, built for the browser's
# runtime and run under node.
set(QUARVEX_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, for the tests under node")
