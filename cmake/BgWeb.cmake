# The browser build: the same game compiled by Emscripten against the static
# libraries that scripts/web-deps.sh builds into BG_WEB_PREFIX. Configure it
# with emcmake (scripts/web.sh does): emcmake cmake -S . -B build-web.

if(DEFINED ENV{BG_WEB_PREFIX})
  set(_bg_web_prefix "$ENV{BG_WEB_PREFIX}")
else()
  set(_bg_web_prefix "$ENV{HOME}/.cache/backgammon-web")
endif()
set(BG_WEB_PREFIX "${_bg_web_prefix}" CACHE PATH
    "Where scripts/web-deps.sh put the WebAssembly libraries (as its BG_WEB_PREFIX)")
set(BG_WEB_ASSETS "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "A native build tree whose res/ and fonts/ the page ships")
if(NOT EXISTS "${BG_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${BG_WEB_PREFIX}: run scripts/web-deps.sh")
endif()

# The page ships no debugging information (it would triple the module).
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# The game, its plain libraries and their unit tests; the tools, benchmarks
# and the tests that need a window or the built art stay native.
set(BG_ONLY "src;tests/rules;tests/table;tests/platform/services;tests/model" CACHE STRING
    "Folders to build, e.g. 'src/rules;tests/rules' (empty: everything)")
set(BG_BUILD_ASSETS OFF CACHE BOOL "Build the asset tree (res/, fonts/) from assets/" FORCE)

# Only our own libraries are found, never the toolchain's ports, and they
# are named by the paths of their archives (see web-deps.sh).
set(ENV{PKG_CONFIG_LIBDIR} "${BG_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${BG_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${BG_WEB_PREFIX}")
# Header-only libraries (RapidJSON) have no pkg-config file.
include_directories(SYSTEM "${BG_WEB_PREFIX}/include")

# RapidJSON 1.1's member iterators compare both ways under C++20, which
# clang 14 reports as ambiguous though the choice is unique; GCC, which
# builds the desktop game, says nothing.
add_compile_options(-Wno-ambiguous-reversed-operator)

# Emscripten 3.1.6 runs its output under node only without node's fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
# Unit tests reach the real files (the network, the test folders) through
# node's own file system.
add_link_options(-sALLOW_MEMORY_GROWTH=1 $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,backgammon>>:-sNODERAWFS=1>)
# Two helpers of the JavaScript runtime that emcc adds only for its own SDL
# port: SDL's audio needs both, and the browser storage's callback calls
# through dynCall. In a file, as their names hold '$'.
set(_bg_web_helpers ${CMAKE_BINARY_DIR}/web-runtime-helpers.json)
file(WRITE ${_bg_web_helpers} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
add_link_options(-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_bg_web_helpers})

# The page: the game's script and module beside our own shell, its
# manifest and service worker, and the asset packs (web/pack.sh), whose
# pictures are WebP encoded into web-pictures/.
function(bg_web_page)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(backgammon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(backgammon PRIVATE
      -lidbfs.js
      -sFORCE_FILESYSTEM=1
      -sENVIRONMENT=web
      -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency)
  add_custom_target(web_page ALL
      COMMAND bash ${PROJECT_SOURCE_DIR}/web/pack.sh ${BG_WEB_ASSETS} ${site}
              ${CMAKE_BINARY_DIR}/web-pictures
      DEPENDS backgammon
      COMMENT "The page and its asset packs in ${site}"
      VERBATIM)
endfunction()
