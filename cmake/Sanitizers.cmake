# AddressSanitizer and UndefinedBehaviorSanitizer for every target when asked.
if(PLYFOLD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(PLYFOLD_FUZZ)
  # Coverage instrumentation is added per source file (see plyfold_fuzz_coverage): clang 14 cannot
  # assemble instrumented coroutines.
  # The ignore list is named relative to the build folder (where the compiler runs), so the flags
  # stay the same in every clone and ccache reuses the fuzz build's objects.
  file(RELATIVE_PATH _ignorelist ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/cmake/sanitizer-ignorelist.txt)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -fsanitize-ignorelist=${_ignorelist})
  add_link_options(-fsanitize=address,undefined)
endif()

# Instruments the given sources for libFuzzer's coverage. clang 14 cannot assemble coroutines
# with coverage or with UBSan's checks, so sources that define coroutines keep AddressSanitizer only.
function(plyfold_fuzz_coverage)
  foreach(src IN LISTS ARGN)
    file(STRINGS "${src}" _coroutine REGEX "co_await|co_yield|co_return" LIMIT_COUNT 1)
    if(_coroutine)
      set_property(SOURCE "${src}" APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=undefined)
    else()
      set_property(SOURCE "${src}" APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()

# Every debug executable carries the whole game's debug information; compressed by the linker it
# takes about a third of the space (a sanitizer build's test binaries came to about 7 GB). Only the
# link changes, so compiled objects are still shared through ccache. The CI preset keeps line
# tables only (-g1): sanitizer reports still name files and lines, and each test binary is a
# fraction of the size (with full debug information a build folder took 14 GB).
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-Wl,--compress-debug-sections=zlib -Wl,-z,pack-relative-relocs)
  # The game library as a thin archive: it names its objects instead of copying them (over a
  # gigabyte per debug build folder otherwise).
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()
