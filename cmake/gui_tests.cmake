# The desktop program's widget tests and the screen grabber of the whole-program GUI tests.
# Widget tests run without a display (QT_QPA_PLATFORM=offscreen, set by their main).
file(GLOB_RECURSE GUI_TEST_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/gui/*_test.cpp")
if(GUI_TEST_SOURCES)
  # The shared test headers are listed so that automoc sees their Q_OBJECT classes.
  file(GLOB GUI_TEST_HEADERS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/gui/*.h")
  # The catalogues that the translation test checks in full: the codes listed in
  # src/gui/locale/COMPLETE. Editing that file reconfigures, so that the test list follows.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/gui/locale/COMPLETE")
  file(STRINGS "${CMAKE_SOURCE_DIR}/src/gui/locale/COMPLETE" GUI_COMPLETE_LINES)
  set(GUI_COMPLETE_LANGUAGES "")
  foreach(line IN LISTS GUI_COMPLETE_LINES)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      string(APPEND GUI_COMPLETE_LANGUAGES " ${line}")
    endif()
  endforeach()
  string(STRIP "${GUI_COMPLETE_LANGUAGES}" GUI_COMPLETE_LANGUAGES)
  add_executable(gui_tests ${GUI_TEST_SOURCES} ${GUI_TEST_HEADERS} "${CMAKE_SOURCE_DIR}/tests/gui/gui_test_main.cpp")
  set_target_properties(gui_tests PROPERTIES AUTOMOC ON)
  target_compile_definitions(gui_tests PRIVATE GUI_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/gui/data"
                             GUI_SOURCE_DIR="${CMAKE_SOURCE_DIR}/src/gui"
                             GUI_LOCALE_DIR="${CMAKE_SOURCE_DIR}/src/gui/locale"
                             CHECK_TRANSLATIONS_SCRIPT="${CMAKE_SOURCE_DIR}/scripts/check-translations"
                             GUI_COMPLETE_LANGUAGES="${GUI_COMPLETE_LANGUAGES}")
  # The wallet and chain fixtures come from the shared test helpers; gui_test_main.cpp keeps
  # its own entry point.
  target_link_libraries(gui_tests PRIVATE mosvantrel_gui mosvantrel_testsupport Qt6::Test GTest::gtest GTest::gmock)
  target_include_directories(gui_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_options(gui_tests PRIVATE ${MOSVANTREL_WARNINGS})
  gtest_discover_tests(gui_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  add_test(NAME WholeProgram.gui_tests COMMAND gui_tests)
  set_tests_properties(WholeProgram.gui_tests PROPERTIES TIMEOUT 900 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# A small X client that saves the screen of the display it runs on: the Xvfb tests of
# the real program take their screenshots with it.
add_executable(gui_screengrab "${CMAKE_SOURCE_DIR}/tests/gui/tools/screengrab.cpp")
target_link_libraries(gui_screengrab PRIVATE Qt6::Gui)
target_compile_options(gui_screengrab PRIVATE ${MOSVANTREL_WARNINGS})

# The history benchmark drives the GUI's models.
if(TARGET mosvantrel_bench)
  target_link_libraries(mosvantrel_bench PRIVATE mosvantrel_gui)
endif()

# The rules of scripts/check-translations, on small catalogues made for each rule.
add_test(NAME scripts.check_translations
         COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tests/gui/scripts/check_translations_test.py")
