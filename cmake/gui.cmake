# The desktop program mosVantrel-qt and its widget tests. Qt 6 Widgets; forms from
# src/gui/forms (uic), pictures from src/gui/res (rcc), the 39 catalogues of src/gui/locale
# compiled with lrelease.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets DBus Test LinguistTools)

file(GLOB_RECURSE GUI_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/gui/*.cpp" "${CMAKE_SOURCE_DIR}/src/gui/*.h")
list(FILTER GUI_SOURCES EXCLUDE REGEX "/src/gui/main\\.cpp$")
file(GLOB GUI_FORMS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/gui/forms/*.ui")

# The forms are compiled explicitly: automatic uic would take the core's
# "support/ui_interface.h" for a form's header.
set(GUI_FORM_HEADERS "")
if(GUI_FORMS)
  qt6_wrap_ui(GUI_FORM_HEADERS ${GUI_FORMS})
endif()
add_library(mosvantrel_gui STATIC ${GUI_SOURCES} ${GUI_FORM_HEADERS} "${CMAKE_SOURCE_DIR}/src/gui/res/caldrix.qrc")
# The resources live in the library, so that the widget tests see the same pictures and
# catalogues as the program; a program using it calls Q_INIT_RESOURCE(caldrix) once (the
# catalogues' resource initialises itself).
set_target_properties(mosvantrel_gui PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(mosvantrel_gui PUBLIC "${CMAKE_SOURCE_DIR}/src" "${CMAKE_BINARY_DIR}")
target_link_libraries(mosvantrel_gui PUBLIC mosvantrel_core Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus)
target_compile_options(mosvantrel_gui PRIVATE ${MOSVANTREL_WARNINGS})

# Compiled-in catalogues, refreshed from the sources by scripts/update-translations and
# checked by scripts/check-translations. Unfinished entries are left out of the compiled
# catalogue, so an unfinished text shows in English.
file(GLOB GUI_TS_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/gui/locale/*.ts")
set_source_files_properties(${GUI_TS_FILES} PROPERTIES OUTPUT_LOCATION "${CMAKE_BINARY_DIR}/gui_translations")
qt6_add_translation(GUI_QM_FILES ${GUI_TS_FILES} OPTIONS -silent)
set(GUI_QM_RESOURCES "")
foreach(qm IN LISTS GUI_QM_FILES)
  get_filename_component(qm_name "${qm}" NAME_WE)
  string(REGEX REPLACE "^mosvantrel_" "" lang "${qm_name}")
  set_source_files_properties("${qm}" PROPERTIES QT_RESOURCE_ALIAS "${lang}")
  list(APPEND GUI_QM_RESOURCES "${qm}")
endforeach()

qt6_add_resources(mosvantrel_gui caldrix_translations PREFIX "/translations" BASE "${CMAKE_BINARY_DIR}/gui_translations"
                  FILES ${GUI_QM_RESOURCES})

add_executable(mosVantrel-qt "${CMAKE_SOURCE_DIR}/src/gui/main.cpp")
set_target_properties(mosVantrel-qt PROPERTIES AUTOMOC ON)
target_link_libraries(mosVantrel-qt PRIVATE mosvantrel_gui)
target_compile_options(mosVantrel-qt PRIVATE ${MOSVANTREL_WARNINGS})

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
