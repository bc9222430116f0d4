# KV_SANITIZE: the second build of the test command (build-asan/). Clang with
# AddressSanitizer and UndefinedBehaviorSanitizer on every object, plus the
# coverage instrumentation libFuzzer needs, so the same libraries serve the
# tests and the fuzz drivers. Only the libraries below app, their tests and
# the fuzz drivers are built (KV_LIBRARIES_ONLY). Every sanitizer report ends
# the process with an error.
option(KV_SANITIZE "Build with -fsanitize=address,undefined and the fuzz drivers under libFuzzer" OFF)
option(KV_LIBRARIES_ONLY "Leave out the program, its tests and the benchmarks" ${KV_SANITIZE})

if(KV_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KV_SANITIZE needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Line tables are enough for the reports; -O1 keeps compiling cheap.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
  # The precompiled header must not carry a time stamp, or ccache could
  # never reuse the objects built against it.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  set(_asan "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/asan.supp")
  set(_ubsan "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/ubsan.supp")
  set(_lsan "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
  set(KV_SANITIZER_ENV "${_asan}" "${_ubsan}" "${_lsan}")
endif()
