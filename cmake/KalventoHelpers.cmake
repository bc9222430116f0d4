# Shared build helpers: one static library per source folder, one test
# executable per test folder, one precompiled Qt header reused everywhere.

set(KV_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Concurrent)

# The precompiled header is built once and reused by every library and test,
# so all of them must share the same compile flags and definitions.
# The headers are named as includes, not as files: CMake writes a file path
# into the generated header as an absolute path, which would make the header
# (and so every ccache entry built on it) differ between two checkouts; GCC's
# precompiled headers are not reproducible, so a missed one misses them all.
set(KV_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <QtNetwork> <QtSql>)
add_library(kv_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kv_pch PUBLIC ${KV_QT_LIBS})
target_precompile_headers(kv_pch PRIVATE ${KV_PCH_HEADERS})

# Tests add QtTest and the entry macros of the shared test runner.
add_library(kv_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kv_test_pch PUBLIC ${KV_QT_LIBS} Qt5::Test)
target_include_directories(kv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_precompile_headers(kv_test_pch PRIVATE ${KV_PCH_HEADERS} <QtTest> [["TestEntry.h"]])

option(KV_UNITY_BUILD "Compile each library's sources in batches" ON)
set(KV_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")

# The folder and what it may include, for kv_check_includes().
macro(kv_record_deps name)
  string(REPLACE ";" "," _kv_deps "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY KV_CHECKED_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}|${name}|${_kv_deps}")
endmacro()

# kv_add_library(<name> [DEPS <targets...>] [QT <extra Qt targets...>] [NO_UNITY])
# Collects every .cpp/.h/.ui/.qrc below the current source folder.
function(kv_add_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;QT;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_ex ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "${_ex}")
  endforeach()
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(NOT _src)
    # A folder whose first class has not landed yet.
    add_library(${name} INTERFACE)
    kv_record_deps(${name} ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${KV_QT_LIBS} ${ARG_QT} ${ARG_DEPS})
    return()
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_ex ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "${_ex}")
  endforeach()
  add_library(${name} STATIC ${_src})
  kv_record_deps(${name} ${ARG_DEPS})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${KV_QT_LIBS} ${ARG_QT} ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  target_precompile_headers(${name} REUSE_FROM kv_pch)
  # Each compiler run pays for loading the precompiled Qt header and for
  # instantiating the same Qt templates; compiling a folder's sources in
  # batches pays it once per batch. File-local helpers (anonymous namespaces,
  # static functions) therefore need names that are unique in their folder.
  if(NOT ARG_NO_UNITY AND KV_UNITY_BUILD)
    kv_unity_batches(${name} ${_src})
  endif()
endfunction()

# The batches of a unity build, written by hand rather than by CMake's
# UNITY_BUILD: CMake includes each source by its absolute path, so a second
# checkout of the same sources misses every batch in ccache. These batches
# include their sources by a path relative to the batch file (both lie in
# the checkout), the same in every checkout. The sources stay in the target
# (for automoc and autouic) but are compiled only through their batch.
function(kv_unity_batches name)
  set(_cpp ${ARGN})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  list(SORT _cpp)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/kv_unity)
  set(_batch "")
  set(_n 0)
  set(_i 0)
  list(LENGTH _cpp _count)
  foreach(_file ${_cpp})
    file(RELATIVE_PATH _rel ${_dir} ${_file})
    string(APPEND _batch "#include \"${_rel}\"\n")
    math(EXPR _n "${_n} + 1")
    math(EXPR _i "${_i} + 1")
    if(_n EQUAL KV_UNITY_BATCH OR _i EQUAL _count)
      math(EXPR _no "(${_i} - 1) / ${KV_UNITY_BATCH}")
      set(_out ${_dir}/${name}_${_no}.cpp)
      file(CONFIGURE OUTPUT ${_out} CONTENT "/* generated: one batch of ${name} */\n${_batch}" @ONLY)
      target_sources(${name} PRIVATE ${_out})
      set(_batch "")
      set(_n 0)
    endif()
  endforeach()
  set_source_files_properties(${_cpp} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

set(KV_TEST_ENDPOINTS "KALVENTO_ENDPOINTS=${PROJECT_SOURCE_DIR}/tests/support/endpoints-loopback.ini")
# Tests that read the source tree (scripts, resource paths named in sources)
# find it through the environment, not a compiled-in path, so their objects
# are the same in every checkout.
set(KV_TEST_SOURCE_DIR "KV_SOURCE_DIR=${PROJECT_SOURCE_DIR};KV_BUILD_BIN_DIR=${PROJECT_BINARY_DIR}/bin")

# kv_add_test(<name> SOURCES <file> LIBS <targets...> [XVFB])
# Registers one Qt Test class with CTest on the offscreen platform (or under
# Xvfb for tests that need a real display, e.g. web views).
#
# The test classes of one test folder share one executable, test_<folder>
# (tests/support/TestRunner.cpp picks the class): linking every class on its
# own cost most of the build. Each test still gets a folder of its own,
# <name>/<name>, holding a hard link to that executable; the link's name
# selects the class, so the test runs, and is run by hand, exactly as a
# program of its own would, and tests that put files beside the program (a
# portable data folder, translations) or write user settings cannot disturb
# each other when CTest runs them in parallel. `--target <name>` builds the
# folder's executable and the links.
# A test file with a main() of its own (no QTEST_*MAIN) stays a program of
# its own.
function(kv_add_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS;QT" ${ARGN})
  set(_home ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(_env "${KV_TEST_ENDPOINTS};${KV_TEST_SOURCE_DIR};XDG_CONFIG_HOME=${_home}/config;XDG_DATA_HOME=${_home}/data;XDG_CACHE_HOME=${_home}/cache")
  list(APPEND _env ${KV_SANITIZER_ENV})
  # A test on a display loads the log-in browser's module, whose threads are
  # still running at exit, where LeakSanitizer's tracer cannot stop them (it
  # crashes, "Tracer caught signal 11"): such a test runs with every other
  # check of the sanitizers, but without the leak check at exit.
  if(KV_SANITIZE AND ARG_XVFB)
    list(TRANSFORM _env REPLACE "detect_leaks=1" "detect_leaks=0")
  endif()

  file(STRINGS ${ARG_SOURCES} _qtest_main REGEX "^QTEST_(GUILESS_|APPLESS_)?MAIN")
  if(_qtest_main)
    get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(_exe test_${_folder})
    if(NOT TARGET ${_exe})
      add_executable(${_exe} ${PROJECT_SOURCE_DIR}/tests/support/TestRunner.cpp)
      target_precompile_headers(${_exe} REUSE_FROM kv_test_pch)
      set_target_properties(${_exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      target_link_libraries(${_exe} PRIVATE kv_testsupport ${KV_QT_LIBS} Qt5::Test)
    endif()
    target_sources(${_exe} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${_exe} PRIVATE ${ARG_LIBS} ${ARG_QT})
    add_custom_command(TARGET ${_exe} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
                       COMMAND ln -f $<TARGET_FILE:${_exe}> ${_dir}/${name}
                       VERBATIM)
    add_custom_target(${name})
    add_dependencies(${name} ${_exe})
  else()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_dir})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} kv_testsupport ${KV_QT_LIBS} Qt5::Test ${ARG_QT})
    target_precompile_headers(${name} REUSE_FROM kv_test_pch)
  endif()
  # Under the sanitizers a run whose only failure is LeakSanitizer's own
  # tracer crashing is repeated once (see the script).
  set(_run "")
  if(KV_SANITIZE)
    set(_run ${PROJECT_SOURCE_DIR}/tests/sanitizers/retry-lsan-failure.sh)
  endif()
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND ${_run} xvfb-run -a -s "-screen 0 1600x1000x24" ${_dir}/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1;QT_QPA_PLATFORM=xcb;${_env}")
  else()
    add_test(NAME ${name} COMMAND ${_run} ${_dir}/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${_env}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# kv_add_test_folder(LIBS <targets...>): every tst_<name>.cpp of the current
# test folder as test_<folder>_<name>; files named tst_*_xvfb.cpp need a real
# display and run under Xvfb.
function(kv_add_test_folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  kv_record_deps(test ${ARG_LIBS} kv_testsupport)
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    string(REPLACE "tst_" "" _n ${_n})
    if(_n MATCHES "_xvfb$")
      kv_add_test(test_${_folder}_${_n} SOURCES ${_t} LIBS ${ARG_LIBS} XVFB)
    else()
      kv_add_test(test_${_folder}_${_n} SOURCES ${_t} LIBS ${ARG_LIBS})
    endif()
  endforeach()
endfunction()

# kv_check_includes(): the libraries link what their sources include, and no
# more. Every quoted #include of a header of another src/ folder needs that
# folder's library among the folder's DEPS (a test folder: among its LIBS,
# their DEPS and kv_testsupport's); a library named in DEPS that no source of
# the folder includes is an error too, so the DEPS stay the graph that
# docs/ARCHITECTURE.md draws. Runs at every configure.
function(kv_check_includes)
  file(GLOB _folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/*)
  foreach(_f ${_folders})
    if(NOT IS_DIRECTORY ${_f})
      continue()
    endif()
    get_filename_component(_lib ${_f} NAME)
    file(GLOB_RECURSE _headers RELATIVE ${_f} ${_f}/*.h)
    foreach(_h ${_headers})
      get_filename_component(_base ${_h} NAME)
      set(_owner_${_base} kv_${_lib})
      set(_owner_${_lib}/${_h} kv_${_lib})
    endforeach()
  endforeach()
  get_property(_entries GLOBAL PROPERTY KV_CHECKED_FOLDERS)
  foreach(_e ${_entries})
    string(REPLACE "|" ";" _parts "${_e}")
    list(GET _parts 0 _dir)
    list(GET _parts 1 _self)
    list(GET _parts 2 _deps)
    string(REPLACE "," ";" _deps "${_deps}")
    set(_allowed ${_deps})
    if(_self STREQUAL "test")
      foreach(_d ${_deps})
        get_property(_dd GLOBAL PROPERTY KV_DEPS_${_d})
        list(APPEND _allowed ${_dd})
      endforeach()
      get_property(_dd GLOBAL PROPERTY KV_DEPS_kv_testsupport)
      list(APPEND _allowed ${_dd})
    else()
      set_property(GLOBAL PROPERTY KV_DEPS_${_self} ${_deps})
    endif()
    file(GLOB_RECURSE _files ${_dir}/*.cpp ${_dir}/*.h)
    set(_used "")
    foreach(_file ${_files})
      file(STRINGS ${_file} _incs REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(_i ${_incs})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" _i "${_i}")
        set(_owner "")
        if(DEFINED _owner_${_i})
          set(_owner ${_owner_${_i}})
        else()
          get_filename_component(_ib ${_i} NAME)
          if(NOT _i MATCHES "/" AND DEFINED _owner_${_ib})
            set(_owner ${_owner_${_ib}})
          endif()
        endif()
        if(NOT _owner OR _owner STREQUAL _self)
          continue()
        endif()
        # A header beside the including file is its own folder's.
        get_filename_component(_fdir ${_file} DIRECTORY)
        if(EXISTS ${_fdir}/${_i})
          continue()
        endif()
        list(APPEND _used ${_owner})
        if(NOT _owner IN_LIST _allowed)
          file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_file})
          message(SEND_ERROR "${_rel} includes \"${_i}\" of ${_owner}, which is not among the DEPS/LIBS of its folder")
        endif()
      endforeach()
    endforeach()
    if(NOT _self STREQUAL "test")
      foreach(_d ${_deps})
        if(_d MATCHES "^kv_" AND NOT _d IN_LIST _used)
          file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_dir})
          message(SEND_ERROR "${_rel}: ${_d} is among the DEPS but no source of the folder includes a header of it")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# kv_place_qt_translations(<target> [DIR <folder>])
# Copies Qt's own translations of the program's languages (qt_<lang>.qm, a
# catalogue that loads qtbase_<lang>.qm and the other module files from its
# own folder) into the folder "translations" beside the target's executable
# (or in <folder>, e.g. a test's own folder), where the language loader looks
# for them; the target's build places them. Without Qt's translations
# (Debian: qttranslations5-l10n) nothing is copied and Qt's dialogs stay in
# English.
set(KV_LANGUAGES de en it)
function(kv_place_qt_translations target)
  cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
  if(NOT KV_QT_TRANSLATIONS_DIR)
    get_target_property(_qmake Qt5::qmake IMPORTED_LOCATION)
    execute_process(COMMAND ${_qmake} -query QT_INSTALL_TRANSLATIONS
                    OUTPUT_VARIABLE _dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(KV_QT_TRANSLATIONS_DIR "${_dir}" CACHE PATH "Folder of Qt's own .qm translations")
  endif()
  set(_files)
  foreach(_lang ${KV_LANGUAGES})
    file(GLOB _found CONFIGURE_DEPENDS "${KV_QT_TRANSLATIONS_DIR}/qt*_${_lang}.qm")
    list(APPEND _files ${_found})
  endforeach()
  if(NOT _files)
    message(STATUS "No Qt translations in '${KV_QT_TRANSLATIONS_DIR}': Qt's own texts stay English")
    return()
  endif()
  if(ARG_DIR)
    set(_bin ${ARG_DIR})
  else()
    get_target_property(_bin ${target} RUNTIME_OUTPUT_DIRECTORY)
  endif()
  set(_dest ${_bin}/translations)
  set(_outs)
  foreach(_f ${_files})
    get_filename_component(_n ${_f} NAME)
    list(APPEND _outs ${_dest}/${_n})
  endforeach()
  add_custom_command(OUTPUT ${_outs}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_dest}
                     COMMAND ${CMAKE_COMMAND} -E copy ${_files} ${_dest}
                     DEPENDS ${_files}
                     COMMENT "Placing Qt's translations beside ${target}")
  # One target per folder placed into, so that one program may have several.
  string(MAKE_C_IDENTIFIER "${_dest}" _tag)
  string(MD5 _tag "${_tag}")
  string(SUBSTRING "${_tag}" 0 8 _tag)
  add_custom_target(${target}_qt_translations_${_tag} DEPENDS ${_outs})
  add_dependencies(${target} ${target}_qt_translations_${_tag})
endfunction()
