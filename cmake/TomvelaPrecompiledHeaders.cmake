# SPDX-License-Identifier: GPL-3.0-or-later
# tomvela_qt_precompiled_headers(target)
# Precompiles the Qt and QCustomPlot headers that nearly every source of a
# GUI target includes. qcustomplot.h alone pulls in most of QtCore, QtGui and
# QtWidgets, and parsing it was most of each chart source's compile time.
# Only for targets of several sources: a one-file target would parse the
# headers once either way.
function(tomvela_qt_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE
    <qcustomplot.h>
    <QtWidgets/QApplication>
    <QtWidgets/QWidget>
    <QtWidgets/QLabel>
    <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton>
    <QtCore/QString>
    <QtCore/QTimer>
    <string>
    <vector>)
endfunction()

# tomvela_reuse_qt_precompiled_headers(target)
# For a one-source Qt program (a timing program, tomvela-cli's pictures):
# takes the chart library's precompiled Qt headers instead of parsing them.
# Its definitions must be the chart library's (a definition of its own
# that the headers do not use is harmless to g++, not to clang).
function(tomvela_reuse_qt_precompiled_headers target)
  target_precompile_headers(${target} REUSE_FROM tomvela_chart)
endfunction()

# tomvela_unity_build(target)
# Compiles a GUI library as a unity build: up to eight sources per compile
# share one copy of every Qt inline function they use, where each source alone
# would generate and optimise its own (g++ at -O3 spent most of its time
# there). Names in the sources' unnamed namespaces must then differ from file
# to file. Not for the tests: their tables all call their row type Case.
function(tomvela_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()
