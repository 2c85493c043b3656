// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QImage>
#include <QString>

#include "app/measurement_log.h"

class QGraphicsPathItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace fsr {

// The measurement log's plot on the desktop: the rows' points with their
// error bars and the line through the origin (Qt Charts), in the log's
// colours, its ticks in the user's number format; and the picture
// "Diagramm speichern" writes.
class LogChart : public QChartView {
 public:
  LogChart(const QString& points_name, const QString& line_name);

  // Shows `plot` (its points, line, axes and result).
  void Show(const app::LogPlot& plot);
  // The plot drawn anew at least `width` pixels wide, at a whole multiple
  // of its size (its lines and letters are drawn, not enlarged), with the
  // result beneath it.
  QImage Picture(int width);

 private:
  // The error bars drawn where the points are now: again whenever the plot
  // area moves or the axes change.
  void DrawBars();

  QScatterSeries* points_;
  QLineSeries* line_;
  QValueAxis *x_axis_, *y_axis_;
  QString result_;
  // Qt Charts has no error bars: a path item on the chart draws them.
  QGraphicsPathItem* bars_;
  std::vector<app::Evaluation::Point> points_shown_, bars_shown_;
};

}  // namespace fsr
