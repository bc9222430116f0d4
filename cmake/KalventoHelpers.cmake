# Shared build helpers: one static library per source folder, one test
# executable per test file, one precompiled Qt header reused everywhere.

set(KV_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Concurrent)

# The precompiled header is built once and reused by every library and test,
# so all of them must share the same compile flags and definitions.
add_library(kv_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kv_pch PUBLIC ${KV_QT_LIBS})
target_precompile_headers(kv_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/kv_pch.h)

add_library(kv_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(kv_test_pch PUBLIC ${KV_QT_LIBS} Qt5::Test)
target_precompile_headers(kv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/kv_test_pch.h)

# kv_add_library(<name> [DEPS <targets...>] [QT <extra Qt targets...>])
# Collects every .cpp/.h/.ui/.qrc below the current source folder.
function(kv_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;QT;EXCLUDE" ${ARGN})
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
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${KV_QT_LIBS} ${ARG_QT} ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  target_precompile_headers(${name} REUSE_FROM kv_pch)
endfunction()

set(KV_TEST_ENDPOINTS "KALVENTO_ENDPOINTS=${PROJECT_SOURCE_DIR}/tests/support/endpoints-loopback.ini")

# kv_add_test(<name> SOURCES <files...> LIBS <targets...> [XVFB])
# Registers a Qt Test executable with CTest on the offscreen platform
# (or under Xvfb for tests that need a real display, e.g. web views).
function(kv_add_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS;QT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Each test in a folder of its own, with its own settings and data
  # locations: tests that put files beside the program (a portable data
  # folder, translations) or write user settings cannot disturb each other
  # when CTest runs them in parallel.
  set(_home ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(_env "${KV_TEST_ENDPOINTS};XDG_CONFIG_HOME=${_home}/config;XDG_DATA_HOME=${_home}/data;XDG_CACHE_HOME=${_home}/cache")
  list(APPEND _env ${KV_SANITIZER_ENV})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kv_testsupport ${KV_QT_LIBS} Qt5::Test ${ARG_QT})
  target_precompile_headers(${name} REUSE_FROM kv_test_pch)
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1;QT_QPA_PLATFORM=xcb;${_env}")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${_env}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# kv_place_qt_translations(<target>)
# Copies Qt's own translations of the program's languages (qt_<lang>.qm, a
# catalogue that loads qtbase_<lang>.qm and the other module files from its
# own folder) into the folder "translations" beside the target's executable,
# where the language loader looks for them. Without Qt's translations
# (Debian: qttranslations5-l10n) nothing is copied and Qt's dialogs stay in
# English.
set(KV_LANGUAGES de en it)
function(kv_place_qt_translations target)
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
  get_target_property(_bin ${target} RUNTIME_OUTPUT_DIRECTORY)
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
  add_custom_target(${target}_qt_translations DEPENDS ${_outs})
  add_dependencies(${target} ${target}_qt_translations)
endfunction()
