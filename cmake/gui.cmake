# The desktop program mosVantrel-qt and its widget tests. Qt 6 Widgets; forms from
# src/gui/forms (uic), pictures from src/gui/res (rcc), the 39 catalogues of src/gui/locale
# compiled with lrelease.
find_package(Qt6 COMPONENTS Core Gui Widgets DBus Test LinguistTools)
if(NOT Qt6_FOUND)
  message(STATUS "mosVantrel-qt left out: Qt 6 is not installed (scripts/install-deps gui)")
  return()
endif()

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
