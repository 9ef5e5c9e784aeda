# Helpers that keep each subsystem folder's CMakeLists.txt to a few lines.
# Sources are globbed so that a new file in a folder needs no edit here.

# The standard and Qt headers most files include. Parsing Qt's headers is
# most of a Qt file's compile time, so the Qt-heavy targets share them
# precompiled. Only headers from outside the project belong here: a change to
# one of ours must not rebuild every file.
set(QV_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <functional> <memory> <optional> <string> <vector>
    <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDateTime> <QDir> <QFile>
    <QFileInfo> <QImage> <QLabel> <QLineEdit> <QMainWindow> <QPainter>
    <QRegularExpression> <QString> <QStringList> <QTabWidget> <QTimer> <QToolButton>
    <QWidget>)
# The test programs and the benchmarks add the test framework.
set(QV_TEST_PRECOMPILED_HEADERS ${QV_PRECOMPILED_HEADERS} <gtest/gtest.h>)

# qv_fast_build(<target> <group> [header...])
# Compiles a Qt-heavy target in batches (QV_UNITY_BUILD) and with the
# precompiled headers of its group: the group's first target compiles them,
# the others reuse its copy. A group's targets must be compiled with the same
# flags (a static library's -fPIC and a program's -fPIE do not mix).
function(qv_fast_build target group)
  if(QV_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC takes a batch's included files for headers and would warn of a test
    # fixture in an anonymous namespace as if it were declared in one.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(NOT QV_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QV_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY QV_PCH_OWNER_${group} ${target})
  endif()
endfunction()

# qv_library(<name> [QT [OWN_PCH]] [DEPS dep...])
# A static library from every .cpp/.h of the calling folder. QT links Qt Widgets
# and shares the libraries' precompiled headers, or compiles its own with
# OWN_PCH (a library with a compile definition of its own needs that).
function(qv_library name)
  cmake_parse_arguments(ARG "QT;OWN_PCH" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets
                          Qt6::PrintSupport Qt6::Network)
    if(ARG_OWN_PCH)
      qv_fast_build(${name} ${name} ${QV_PRECOMPILED_HEADERS})
    else()
      qv_fast_build(${name} libraries ${QV_PRECOMPILED_HEADERS})
    endif()
  endif()
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY QV_ALL_LIBRARIES ${name})
endfunction()

# Every subsystem library, in the order the folders were added.
function(qv_all_libraries out)
  get_property(libs GLOBAL PROPERTY QV_ALL_LIBRARIES)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()
