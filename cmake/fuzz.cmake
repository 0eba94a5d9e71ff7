# Fuzz targets (tests/fuzz/<name>_fuzz.cpp, one parser each).
# The plain build links them all into fuzz_replay, and CTest replays the stored inputs of
# each target (tests/fuzz/corpus/<name>/: seeds and the inputs that once broke a parser).
# With MOSVANTREL_FUZZ on (scripts/fuzz, clang with the sanitizers in the compile flags)
# every target becomes its own libFuzzer executable fuzz_<name>.
option(MOSVANTREL_FUZZ "Build the fuzz targets as libFuzzer executables" OFF)

set(FUZZ_DIR "${CMAKE_SOURCE_DIR}/tests/fuzz")
file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS "${FUZZ_DIR}/*_fuzz.cpp")

# The desktop program's text parsers need only Qt's core library (no application object):
# their targets link the parsers' own sources, and are left out where Qt 6 is missing.
set(FUZZ_QT_TARGETS paymenturi)
set(FUZZ_QT_SOURCES "")
foreach(name IN LISTS FUZZ_QT_TARGETS)
  list(APPEND FUZZ_QT_SOURCES "${FUZZ_DIR}/${name}_fuzz.cpp")
endforeach()
if(TARGET Qt6::Core)
  add_library(fuzz_gui_parsers STATIC "${CMAKE_SOURCE_DIR}/src/gui/util/paymenturi.cpp"
                                      "${CMAKE_SOURCE_DIR}/src/gui/util/units.cpp" "${CMAKE_SOURCE_DIR}/src/gui/util/units.h")
  set_target_properties(fuzz_gui_parsers PROPERTIES AUTOMOC ON)
  target_include_directories(fuzz_gui_parsers PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(fuzz_gui_parsers PUBLIC Qt6::Core)
  target_compile_options(fuzz_gui_parsers PRIVATE ${MOSVANTREL_WARNINGS})
else()
  list(REMOVE_ITEM FUZZ_TARGET_SOURCES ${FUZZ_QT_SOURCES})
endif()

if(MOSVANTREL_FUZZ)
  foreach(source IN LISTS FUZZ_TARGET_SOURCES)
    get_filename_component(name "${source}" NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name "${name}")
    add_executable(fuzz_${name} "${source}" "${FUZZ_DIR}/fuzz.cpp" "${FUZZ_DIR}/fuzz_fixtures.cpp" "${FUZZ_DIR}/libfuzzer_main.cpp")
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    target_compile_definitions(fuzz_${name} PRIVATE FUZZ_TARGET_NAME=${name})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE mosvantrel_core)
    if(name IN_LIST FUZZ_QT_TARGETS)
      target_link_libraries(fuzz_${name} PRIVATE fuzz_gui_parsers)
    endif()
    target_compile_options(fuzz_${name} PRIVATE ${MOSVANTREL_WARNINGS})
  endforeach()
else()
  add_executable(fuzz_replay ${FUZZ_TARGET_SOURCES} "${FUZZ_DIR}/fuzz.cpp" "${FUZZ_DIR}/fuzz_fixtures.cpp" "${FUZZ_DIR}/replay_main.cpp")
  set_target_properties(fuzz_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  target_link_libraries(fuzz_replay PRIVATE mosvantrel_core)
  if(TARGET fuzz_gui_parsers)
    target_link_libraries(fuzz_replay PRIVATE fuzz_gui_parsers)
  endif()
  target_compile_options(fuzz_replay PRIVATE ${MOSVANTREL_WARNINGS})
  foreach(source IN LISTS FUZZ_TARGET_SOURCES)
    get_filename_component(name "${source}" NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name "${name}")
    add_test(NAME Fuzz.${name} COMMAND fuzz_replay ${name} "${FUZZ_DIR}/corpus/${name}")
    set_tests_properties(Fuzz.${name} PROPERTIES TIMEOUT 120)
  endforeach()

  # Writes the seed inputs from real test-network data: fuzz_seeds DIR (run by hand).
  add_executable(fuzz_seeds "${FUZZ_DIR}/seeds_main.cpp" "${FUZZ_DIR}/fuzz_fixtures.cpp")
  set_target_properties(fuzz_seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  target_link_libraries(fuzz_seeds PRIVATE mosvantrel_testsupport)
  target_compile_options(fuzz_seeds PRIVATE ${MOSVANTREL_WARNINGS})
endif()
