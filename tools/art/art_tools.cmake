# The asset build's own program; included by tools/art and by assets/, once.
include_guard(GLOBAL)

pkg_check_modules(BG_ART_STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(BG_ART_TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)

add_executable(bg_art
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_packer.cpp)
target_link_libraries(bg_art PRIVATE bg_warnings PkgConfig::BG_ART_STB PkgConfig::BG_ART_TINYXML2)
