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
