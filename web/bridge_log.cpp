// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge.h"

#include "app/measurement_log.h"
#include "app/number_format.h"
#include "web/json.h"

// The measurement log as the page shows it.

namespace fsr::web {

namespace {

// The name of the plot for screen readers, y over x ("2·U_a in V über r²·B² …").
constexpr std::string_view kPlotTitle = FSR_TR_NOOP("Page", "%1 über %2");

// Gives an array of pairs, [[x,y],[x,y]], and "[]" for no points, so the result can be put into
// the JSON as it is.
std::string JsonPoints(const std::vector<app::Evaluation::Point>& points) {
  std::string json = "[";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) json += ",";
    json.append("[").append(app::FormatGeneral(points[i].x, 9));
    json.append(",").append(app::FormatGeneral(points[i].y, 9)).append("]");
  }
  return json + "]";
}

}  // namespace

// Builds one object in a single pass. The pieces open and close each other's brackets, so their
// order matters: the rows array opened first is closed only where "shown" is added.
std::string Bridge::LogJson() const {
  const auto& rows = model_->log().rows();
  const app::UncertaintySetup& uncertainty = model_->log().uncertainty();
  const app::Hidden& hidden = model_->hidden();
  std::string json = "{\"rows\":[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) json += ",";
    json += "{\"cells\":" +
            JsonStrings(app::RowCells(rows[i], uncertainty, decimal_separator_, texts_, hidden)) +
            ",\"name\":" + JsonString(app::RowName(i, texts_)) +
            ",\"circle\":" + (rows[i].circle() ? "true" : "false") +
            ",\"message\":" + JsonString(rows[i].message) + "}";
  }
  // A test that hides the evaluation gets none, and no plot: rows only.
  const app::LogPlot plot = hidden.evaluation
                                ? app::LogPlot{}
                                : app::PlotOf(rows, uncertainty, decimal_separator_, texts_);
  // One flag per column. With three columns and the middle one hidden this grows to
  // "[true,false,true"; a length above 1 means that a flag is already there and a comma is due.
  std::string shown = "[";
  for (const bool column : app::ShownColumns(hidden))
    shown += std::string(shown.size() > 1 ? "," : "") + (column ? "true" : "false");
  json += "],\"shown\":" + shown + "]";
  // The std::string is needed because two plain character pointers cannot be joined with +.
  json += ",\"hidden\":{\"evaluation\":" + std::string(hidden.evaluation ? "true" : "false") +
          ",\"measure\":" + (hidden.measure ? "true" : "false") + "}";
  // With the evaluation hidden the same keys are still written, with no lines and the default
  // plot, so the object keeps its shape. In the title the y title fills %1 and the x title %2.
  // "full" carries the message itself and is empty while the log has room.
  return json + ",\"lines\":" +
         JsonStrings(hidden.evaluation
                         ? std::vector<std::string>{}
                         : app::EvaluationLines(rows, model_->world().apparatus, uncertainty,
                                                decimal_separator_, texts_)) +
         ",\"plot\":{\"title\":" +
         JsonString(app::Fill(texts_.Translate("Page", kPlotTitle), {plot.y_title, plot.x_title})) +
         ",\"xTitle\":" + JsonString(plot.x_title) + ",\"yTitle\":" + JsonString(plot.y_title) +
         ",\"points\":" + JsonPoints(plot.points) + ",\"bars\":" + JsonPoints(plot.error_bars) +
         ",\"line\":" + JsonPoints(plot.line) + ",\"result\":" + JsonString(plot.result) +
         ",\"xMax\":" + Number(plot.x_max) + ",\"yMax\":" + Number(plot.y_max) +
         "},\"canMeasure\":" + (model_->CanMeasureDiameter() ? "true" : "false") + ",\"full\":" +
         JsonString(model_->log().full() ? app::LogFullText(texts_) : std::string()) + "}";
}

// The count and the message come from the same result, so they agree on what came back.
std::string Bridge::AddKeptRows(std::string_view kept) {
  const app::KeptRows result = model_->AddKeptRows(kept);
  return "{\"added\":" + std::to_string(result.added) +
         ",\"message\":" + JsonString(app::KeptRowsMessage(result, texts_)) + "}";
}

std::string Bridge::LogJsonIfChanged() {
  const Apparatus& apparatus = model_->world().apparatus;
  const bool can_measure = model_->CanMeasureDiameter();
  // log_given_ is tested first because the other comparisons read through it. It is empty before
  // the first call and after Restart, and then the full JSON is given.
  if (log_given_ && log_given_->rows == model_->log().rows() &&
      log_given_->uncertainty == model_->log().uncertainty() &&
      log_given_->charge == apparatus.charge && log_given_->mass == apparatus.mass &&
      log_given_->can_measure == can_measure)
    return {};
  // The rows are copied, not referred to: only a copy can show at the next call that the model's
  // own rows have changed. Whatever else LogJson comes to depend on belongs in LogInputs and in
  // the comparison above.
  log_given_ = LogInputs{model_->log().rows(), model_->log().uncertainty(), apparatus.charge,
                         apparatus.mass, can_measure};
  return LogJson();
}

}  // namespace fsr::web
