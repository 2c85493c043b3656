// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log_chart.h"

#include <QChart>
#include <QGraphicsPathItem>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/widgets.h"

namespace fsr {

using ui::Q;

LogChart::LogChart(const QString& points_name, const QString& line_name) {
  points_ = new QScatterSeries;
  points_->setName(points_name);
  points_->setMarkerSize(9);
  points_->setColor(ui::ToQColor(app::kPlotPoints));
  points_->setBorderColor(ui::ToQColor(app::kPlotPoints));
  line_ = new QLineSeries;
  line_->setName(line_name);
  line_->setPen(QPen(ui::ToQColor(app::kPlotLine), 2));
  auto* chart = new QChart;
  chart->addSeries(points_);
  chart->addSeries(line_);
  x_axis_ = new QValueAxis;
  y_axis_ = new QValueAxis;
  chart->addAxis(x_axis_, Qt::AlignBottom);
  chart->addAxis(y_axis_, Qt::AlignLeft);
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(points_), static_cast<QAbstractSeries*>(line_)}) {
    series->attachAxis(x_axis_);
    series->attachAxis(y_axis_);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The view lets go of the chart it was made with: it goes with it.
  QChart* made_with = this->chart();
  setChart(chart);
  delete made_with;
  setRenderHint(QPainter::Antialiasing);
  bars_ = new QGraphicsPathItem(chart);
  bars_->setPen(QPen(ui::ToQColor(app::kPlotPoints), 1.5));
  bars_->setZValue(10);  // over the series
  connect(chart, &QChart::plotAreaChanged, this, [this] { DrawBars(); });
  // Narrow enough for the log's strip beside the window on a projector of
  // 1024 pixels.
  setMinimumSize(240, 260);
}

void LogChart::Show(const app::LogPlot& plot) {
  result_ = Q(plot.result);
  QList<QPointF> points;
  for (const auto& p : plot.points)
    points << QPointF(p.x, p.y);
  points_->replace(points);
  QList<QPointF> line;
  for (const auto& p : plot.line)
    line << QPointF(p.x, p.y);
  line_->replace(line);
  x_axis_->setTitleText(Q(plot.x_title));
  y_axis_->setTitleText(Q(plot.y_title));
  x_axis_->setRange(0, plot.x_max);
  y_axis_->setRange(0, plot.y_max);
  // Each tick's label with as many decimals as its step needs: an empty
  // plot's axis of 0 to 2 reads 0, 0.5, 1, ..., not 0, 1, 1, 2.
  for (QValueAxis* axis : {x_axis_, y_axis_}) {
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    int decimals = 0;
    for (double scaled = step; decimals < 6; ++decimals, scaled *= 10) {
      if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled) break;
    }
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  }
  // Tick labels with the user's decimal separator.
  chart()->setLocale(QLocale());
  chart()->setLocalizeNumbers(true);
  points_shown_ = plot.points;
  bars_shown_ = plot.error_bars;
  DrawBars();
}

void LogChart::DrawBars() {
  // A line across and one up through each point, a short stroke at each end.
  constexpr double kCap = 4;
  QPainterPath path;
  const auto at = [this](double x, double y) { return chart()->mapToPosition({x, y}, points_); };
  for (std::size_t i = 0; i < points_shown_.size() && i < bars_shown_.size(); ++i) {
    const auto& p = points_shown_[i];
    const auto& bar = bars_shown_[i];
    const QPointF left = at(p.x - bar.x, p.y), right = at(p.x + bar.x, p.y);
    const QPointF top = at(p.x, p.y + bar.y), bottom = at(p.x, std::max(0.0, p.y - bar.y));
    path.moveTo(left);
    path.lineTo(right);
    path.moveTo(top);
    path.lineTo(bottom);
    for (const QPointF& end : {left, right}) {
      path.moveTo(end.x(), end.y() - kCap);
      path.lineTo(end.x(), end.y() + kCap);
    }
    for (const QPointF& end : {top, bottom}) {
      path.moveTo(end.x() - kCap, end.y());
      path.lineTo(end.x() + kCap, end.y());
    }
  }
  bars_->setPath(path);
}

QImage LogChart::Picture(int width) {
  const QSize shown = size();
  const int scale = std::max(1, (width + shown.width() - 1) / shown.width());
  const int band = 40 * scale;  // pixels for the result's line
  QImage image(shown.width() * scale, shown.height() * scale + band, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  render(&painter, QRectF(0, 0, image.width(), shown.height() * scale));
  QFont font = chart()->font();
  font.setPixelSize(14 * scale);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(10 * scale, shown.height() * scale, image.width() - 20 * scale, band),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, result_);
  return image;
}

}  // namespace fsr
