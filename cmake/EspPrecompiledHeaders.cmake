# Precompiled headers. Qt's and GoogleTest's headers are most of the time a
# source over them takes to compile (Qt Widgets' about 3 s of a window
# source's 4.5 s on a two-core machine), and every such source reads the same
# ones. Each set is compiled once, in a target of its own, and reused by every
# target of its kind:
#   esp_use_qt_headers(TARGET)     a target over Qt Widgets
#   esp_use_qt_test_headers(TARGET) a Qt Test binary
#   esp_use_gtest_headers(TARGET)  a GoogleTest binary
# A reused header must be compiled as its users are (the same macros, and the
# same warnings: -Wpedantic changes what the compiler defines), so a target
# reuses a set only when it links what that set's target links, and the
# compiler refuses a header that does not fit (-Winvalid-pch, an error with
# ESP_WARNINGS_AS_ERRORS). Every source still includes
# what it uses: -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds the same program
# without them.

set(ESP_STANDARD_HEADERS <algorithm> <filesystem> <functional> <memory> <optional> <string> <vector>)

# The Qt headers the windows include most, and those they pull in.
set(ESP_QT_HEADERS
  <QApplication> <QDir> <QFile> <QFont> <QFontMetrics> <QImage> <QLabel> <QLineEdit> <QListWidget>
  <QPainter> <QPointer> <QPushButton> <QScreen> <QScrollBar> <QString> <QStringList> <QStyle>
  <QTimer> <QToolButton> <QWidget>)

# esp_precompiled_headers(NAME LIBRARIES lib... HEADERS header...): the target
# NAME that compiles HEADERS as a target linking LIBRARIES compiles them.
function(esp_precompiled_headers name)
  cmake_parse_arguments(ARG "" "" "LIBRARIES;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} esp_warnings)
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

if(ESP_BUILD_GUI)
  esp_precompiled_headers(esp_qt_headers LIBRARIES Qt6::Widgets HEADERS ${ESP_STANDARD_HEADERS} ${ESP_QT_HEADERS})
endif()
if(ESP_BUILD_TESTS)
  esp_precompiled_headers(esp_gtest_headers LIBRARIES GTest::gtest
                          HEADERS ${ESP_STANDARD_HEADERS} <cmath> <fstream> <sstream> <gtest/gtest.h>)
endif()

function(esp_use_qt_headers target)
  target_precompile_headers(${target} REUSE_FROM esp_qt_headers)
endfunction()

# Qt Test defines a test's source and build folders (QT_TESTCASE_SOURCEDIR,
# QT_TESTCASE_BUILDDIR) for every target linking it, from the target's own
# folder, and its headers read them: the precompiled set would have to be
# compiled once a test folder, about 20 s each. Only QFINDTESTDATA uses them,
# and no test does (each finds its files by paths of its own), so they are
# fixed to the tests' folders for every target and one set serves every Qt
# Test binary.
if(ESP_BUILD_GUI AND ESP_BUILD_TESTS)
  get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  list(APPEND test_definitions "QT_TESTCASE_BUILDDIR=\"${PROJECT_BINARY_DIR}/tests\""
                               "QT_TESTCASE_SOURCEDIR=\"${PROJECT_SOURCE_DIR}/tests\"")
  set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS ${test_definitions})
  esp_precompiled_headers(esp_qt_test_headers LIBRARIES Qt6::Widgets Qt6::Test
                          HEADERS ${ESP_STANDARD_HEADERS} ${ESP_QT_HEADERS} <QtTest>)
endif()

function(esp_use_qt_test_headers target)
  target_precompile_headers(${target} REUSE_FROM esp_qt_test_headers)
endfunction()

function(esp_use_gtest_headers target)
  target_precompile_headers(${target} REUSE_FROM esp_gtest_headers)
endfunction()
