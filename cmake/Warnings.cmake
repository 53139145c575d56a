# Warnings every target of the project compiles with.
add_library(plyfold_warnings INTERFACE)
target_compile_options(plyfold_warnings INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
  $<$<CXX_COMPILER_ID:Clang>:-Wno-ambiguous-reversed-operator>)
if(PLYFOLD_WERROR)
  target_compile_options(plyfold_warnings INTERFACE -Werror)
endif()
