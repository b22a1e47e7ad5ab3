# package.cmake -- the Debian package of what install.cmake installs (cpack -G DEB; included by
# sdl.cmake, after it).
# (A new name for the setting, so that build folders holding the old placeholder address pick up this one.)
set(QUARVEX_PACKAGE_MAINTAINER "The Quarvex developers <quarvex@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarvex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "warehouse-keeper puzzle game: push every box onto a goal")
# One line of the control file per line here, each within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Quarvex is a puzzle game of the warehouse-keeper kind: walk a character
over a grid and push the boxes, one at a time, onto the goal squares.
It has two sets of 100 levels, a level editor, undo and redo, a score
with a time bonus, and six interface languages (Czech, English, Spanish,
French, Russian and Portuguese).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUARVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/quarvex/quarvex")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kdialog")
set(CPACK_STRIP_FILES ON)
find_program(QUARVEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUARVEX_DPKG_SHLIBDEPS)
  # The libraries the program links, SDL2, SDL2_mixer and libpng among them, with their versions.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0, libpng16-16, libc6, libstdc++6")
endif()
include(CPack)
