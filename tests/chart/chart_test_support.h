// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the chart tests share: the sample characteristics, and a few questions
// asked of rendered images. The application object the widgets need is made
// by tests/app/qt_application.h.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <cmath>
#include <vector>

#include <qcustomplot.h>

#include "chart/characteristic/characteristic_chart.h"

namespace tomvela::testing {

// V from -10 to 0.5 by 0.1, with C in μF and 1/C² in 1/μF², as a run gives.
inline void AddSampleCv(SeriesSink& sink) {
  for (int i = 0; i <= 105; ++i) {
    const double v = -10 + i * 0.1;
    sink.Add(v, 2.58e-17 * std::sqrt(10.6 / (0.6 - v)) * 1e6);
  }
}
inline void AddSampleInverseSquare(SeriesSink& sink) {
  for (int i = 0; i <= 105; ++i) {
    const double v = -10 + i * 0.1;
    const double c = 2.58e-17 * std::sqrt(10.6 / (0.6 - v)) * 1e6;
    sink.Add(v, 1 / (c * c) * 1e-12);
  }
}

// The bounding box, in pixels, of the points every graph of plot in rect
// draws (of every graph when rect is null); empty when none.
inline QRectF PointsPixelRect(const QCustomPlot& plot, const QCPAxisRect* rect = nullptr) {
  QRectF box;
  for (int i = 0; i < plot.graphCount(); ++i) {
    const QCPGraph* graph = plot.graph(i);
    if (rect && graph->keyAxis()->axisRect() != rect) continue;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
      if (!std::isfinite(it->value)) continue;
      const QPointF at = graph->coordsToPixels(it->key, it->value);
      const QRectF point(at, QSizeF(1e-9, 1e-9));
      box = box.isNull() ? point : box.united(point);
    }
  }
  return box;
}

inline int CountPixels(const QImage& image, const QRect& area, QColor color) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (image.pixelColor(x, y) == color) ++count;
    }
  }
  return count;
}

// Pixels of area within distance of color in RGB: antialiased drawing
// blends its edges, so few pixels carry the colour exactly.
inline int CountNearPixels(const QImage& image, const QRect& area, QColor color,
                           int distance = 64) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int dr = c.red() - color.red();
      const int dg = c.green() - color.green();
      const int db = c.blue() - color.blue();
      if (dr * dr + dg * dg + db * db < distance * distance) ++count;
    }
  }
  return count;
}

inline bool IsDark(QColor color) { return color.lightness() < 96; }

// Columns of area in which at least 90% of the pixels are dark: the vertical
// lines of the plot (its frame and the left axis), left to right.
inline std::vector<int> VerticalLines(const QImage& image, const QRect& area) {
  std::vector<int> columns;
  for (int x = area.left(); x <= area.right(); ++x) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (IsDark(image.pixelColor(x, y))) ++dark;
    }
    if (dark * 10 >= area.height() * 9) columns.push_back(x);
  }
  return columns;
}

}  // namespace tomvela::testing
