// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1_model.h"
#include "app/settings.h"
#include "render/resample.h"

namespace fsr::web {

// What the browser page needs of the application model, in plain values and
// JSON text: the page builds its elements from the design, forwards what the
// user does and mirrors the state; it holds no behaviour of its own.
class Bridge {
 public:
  // `decimal_separator` is the browser's (UTF-8); `english` chooses the
  // page's language, whose texts the page then adds with AddText.
  explicit Bridge(std::string decimal_separator, bool english = false);

  // One text of the English catalogue (context, German source, English).
  void AddText(std::string context, std::string source, std::string translation);

  // The design of the window as JSON: the client area the controls need and
  // the array of controls, captions in the page's language.
  std::string DesignJson() const;

  // The state as JSON: per control (in design order) its value, visibility
  // and text; whether "ENDE" ended the simulation; the page; the query that
  // sets up the present settings; the numbers of frames drawn and of
  // trajectory runs so far; whether the measurement log is open, whether the
  // model asks before discarding it, and whether it has unsaved rows; what a
  // screen reader says of the sliders' values and of the picture.
  std::string StateJson() const;

  // The measurement log's texts and column titles, as JSON.
  std::string LogTextsJson() const;
  // The set-up beside the log: {"title", "savePath", "pathFileName",
  // "apply", "tubes": [...], "ownParts": [...], "rows": [{"name", "kind",
  // "caption", "line", "choices": [[word, caption], ...], "min", "max",
  // "step", "unit"}, ...]}, its rows as SetupRows() gives them.
  std::string SetupJson() const;
  // The moving electron's texts: {"title", "show", "play", "pause", "back",
  // "forward", "speed", "velocity", "force", "field", "speeds": [...]}.
  std::string ElectronTextsJson() const;
  // The page's own texts (the end notice, its button, the picture's name,
  // the language's tag), as JSON.
  std::string PageTextsJson() const;
  // The teacher's notes in the page's language: {"title", "pages":
  // [{"heading", "blocks": [{"text", "strong"} or {"table": [[cell, ...],
  // ...]}, ...]}, ...]}, the first row of a table its header.
  std::string TeacherNotesJson() const;
  // The measurement log as JSON: per row its cells (as the table shows
  // them), whether it describes a circle and the message about a refused
  // diameter; the evaluation's
  // lines; the plot; whether the program can measure the present diameter.
  std::string LogJson() const;
  // The same, or an empty string where nothing it is made from (the rows,
  // the particle, whether the program can measure) has changed since this
  // last gave it: the page asks after every action while the log is open,
  // also for every frame of the moving electron.
  std::string LogJsonIfChanged();
  // Rows kept by an earlier run added back: how many came back, and what
  // the log says where some did not ({"added":N,"message":"..."}).
  std::string AddKeptRows(std::string_view kept);
  // The table as CSV (for a download) and tab-separated (for the clipboard).
  std::string LogCsv() const;
  std::string LogTabSeparated() const;

  // The first activation after the page is shown: builds the scene.
  void Start() { model_->WindowActivated(); }
  // A link's query applied from the start-up state; returns the notices of
  // the parameters that were ignored, in the page's language, as a JSON
  // array: the first few and a line that counts the rest. The language and
  // view the link chose stay in the address the state gives.
  std::string ApplyLink(std::string_view query);
  static constexpr std::size_t kNoticesShown = 3;
  // "Neu starten" after "ENDE": the start-up state again.
  void Restart();

  app::Form1Model& model() { return *model_; }
  const app::Form1Model& model() const { return *model_; }

  // The present frame as RGBA bytes, row by row (for a canvas), at its own
  // size or resampled to `size` x `size` pixels (AreaResampler).
  const std::uint8_t* FrameRgba(int size = 0);

  // Text handed across to the page stays here until the next hand-over.
  std::string scratch;

 private:
  // The moving electron's part of the state.
  void AppendElectronState(std::string& out) const;

  std::string decimal_separator_;
  app::TableCatalogue texts_;  // before the model, which keeps a reference
  std::unique_ptr<app::Form1Model> model_;
  app::GivenSettings chosen_;  // the link's language and view
  std::vector<std::uint8_t> rgba_;
  AreaResampler resampler_;
  // What the log's JSON was last made from by LogJsonIfChanged.
  struct LogInputs {
    std::vector<app::Measurement> rows;
    app::UncertaintySetup uncertainty;
    Real charge = 0, mass = 0;
    bool can_measure = false;
  };
  std::optional<LogInputs> log_given_;
};

}  // namespace fsr::web
