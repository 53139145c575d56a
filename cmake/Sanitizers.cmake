# AddressSanitizer and UndefinedBehaviorSanitizer for every target when asked.
if(PLYFOLD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(PLYFOLD_FUZZ)
  # Coverage instrumentation is added per source file (see plyfold_fuzz_coverage): clang 14 cannot
  # assemble instrumented coroutines.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Instruments the given sources for libFuzzer's coverage, except those that define coroutines.
function(plyfold_fuzz_coverage)
  foreach(src IN LISTS ARGN)
    file(STRINGS "${src}" _coroutine REGEX "co_await|co_yield|co_return" LIMIT_COUNT 1)
    if(NOT _coroutine)
      set_property(SOURCE "${src}" APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()
