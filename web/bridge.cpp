// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge.h"

#include "app/apply_settings.h"
#include "app/link_query.h"
#include "app/measurement_log.h"
#include "render/resample.h"
#include "web/json.h"

namespace fsr::web {

// The model is built from the member decimal_separator_, because the parameter has been moved from
// by then.
Bridge::Bridge(std::string decimal_separator, bool english)
    : decimal_separator_(std::move(decimal_separator)),
      texts_(english ? app::Language::English : app::Language::German),
      model_(std::make_unique<app::Form1Model>(decimal_separator_, texts_)) {}

void Bridge::AddText(std::string context, std::string source, std::string translation) {
  texts_.Add(std::move(context), std::move(source), std::move(translation));
}

std::string Bridge::LogCsv() const {
  return app::TableCsv(model_->log().rows(), model_->world().apparatus, model_->log().uncertainty(),
                       decimal_separator_, texts_, model_->hidden());
}

std::string Bridge::LogTabSeparated() const {
  return app::TableTabSeparated(model_->log().rows(), model_->world().apparatus,
                                model_->log().uncertainty(), decimal_separator_, texts_,
                                model_->hidden());
}

std::string Bridge::ApplyLink(std::string_view query) {
  const app::ParsedLink link = app::ParseLinkQuery(query, texts_);
  app::ApplySettings(*model_, link.settings);
  // The page's own settings, which the model does not keep.
  chosen_ = {};
  // The loop keeps what the link gave for settings that may stand in a link but that the model
  // does not keep. StateJson hands them to LinkQuery. Starting from an empty set stops an earlier
  // link's choices from lingering.
  for (const app::Setting& s : app::Settings()) {
    const auto& given = link.settings.Of(s.name);
    if (s.link && given && !app::KeptByModel(s)) chosen_.Set(s, *given);
  }
  std::string json = "[";
  for (const std::string& notice : app::FirstNotices(link.notices, kNoticesShown, texts_)) {
    if (json.size() > 1) json.push_back(',');
    json.append(JsonString(notice));
  }
  return json + "]";
}

void Bridge::Restart() {
  // With the last inputs forgotten, the next LogJsonIfChanged gives the whole log, even if the new
  // model's rows equal the old ones.
  log_given_.reset();
  // A test's link stays a test: what it hides, a new start hides too.
  const app::Hidden hidden = model_->hidden();
  // This destroys the old model, so `hidden` had to be copied out first, and references obtained
  // from model() end here. The link's choices in chosen_ survive.
  model_ = std::make_unique<app::Form1Model>(decimal_separator_, texts_);
  model_->WindowActivated();
  model_->SetHidden(hidden);
}

// The pointer is borrowed, not owned by the caller. A size of zero, a negative one or the frame's
// own width gives the frame unscaled.
const std::uint8_t* Bridge::FrameRgba(int size) {
  const Raster& frame = model_->frame();
  if (size > 0 && size != frame.width()) return resampler_.Resample(frame, size).data();
  // Where the raster holds a canvas's bytes, the page reads the frame itself.
  if constexpr (kCanvasPixels) return reinterpret_cast<const std::uint8_t*>(frame.data());
  // Four bytes per pixel, so 300 x 200 pixels need 240000. The cast makes the whole product a
  // std::size_t.
  rgba_.resize(static_cast<std::size_t>(frame.width()) * frame.height() * 4);
  CopyAsCanvasBytes(frame, rgba_.data());
  return rgba_.data();
}

}  // namespace fsr::web
