# The installed layout:
#   bin/backgammon, bin/bgtool, bin/bgtrain
#   share/backgammon/res/, share/backgammon/fonts/   the built asset tree
#   share/applications/backgammon.desktop
#   share/icons/hicolor/NxN/apps/backgammon.png
# The programs find share/backgammon/ relative to their own folder, so an
# installed tree keeps working when it is moved elsewhere as a whole.
include(GNUInstallDirs)

set(BG_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/backgammon)
file(RELATIVE_PATH BG_DATA_DIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/backgammon)

# Lets `target` find the installed asset tree as BG_DATA_DIR_FROM_BIN, a
# path relative to the folder of the executable.
function(bg_find_data_beside_program target)
  target_compile_definitions(${target} PRIVATE BG_DATA_DIR_FROM_BIN="${BG_DATA_DIR_FROM_BIN}")
endfunction()

install(DIRECTORY ${CMAKE_BINARY_DIR}/res ${CMAKE_BINARY_DIR}/fonts
        DESTINATION ${BG_INSTALL_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/backgammon.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(BG_BUILD_ASSETS)
  # Drawn with the rest of the art (assets/art/shared_logo.py).
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
