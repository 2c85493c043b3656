#include "web/bridge.h"

#include "app/electron_motion.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "app/accessible_texts.h"
#include "app/form_design.h"
#include "app/info_pages.h"
#include "app/measurement_log.h"
#include "app/number_format.h"
#include "app/setup_choices.h"
#include "render/resample.h"
#include "snapshot/snapshot_options.h"

namespace fsr::web {

namespace {

// The name of the plot for screen readers, y over x ("2·U_a in V über r²·B² …").
constexpr std::string_view kPlotTitle = FSR_TR_NOOP("Page", "%1 über %2");

const char* KindName(app::Kind kind) {
  switch (kind) {
    case app::Kind::Form:
      return "form";
    case app::Kind::Panel:
      return "panel";
    case app::Kind::PaintBox:
      return "paintbox";
    case app::Kind::ScrollBar:
      return "scrollbar";
    case app::Kind::Button:
      return "button";
    case app::Kind::Label:
      return "label";
    case app::Kind::Edit:
      return "edit";
    case app::Kind::CheckBox:
      return "checkbox";
    case app::Kind::RadioButton:
      return "radio";
    case app::Kind::Image:
      return "image";
  }
  return "";
}

// "#rrggbb", or null for the platform's colour.
std::string Colour(const std::optional<Rgb>& colour) {
  if (!colour) return "null";
  char text[16];
  std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", RedOf(*colour), GreenOf(*colour),
                BlueOf(*colour));
  return text;
}

std::string Number(double value) {
  return app::FormatGeneral(value, 6);
}
// Whole numbers (the design's places, sizes and ranges) without the general
// format's work: the design's JSON is made while the page loads.
std::string Number(int value) {
  return std::to_string(value);
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

Bridge::Bridge(std::string decimal_separator, bool english)
    : decimal_separator_(std::move(decimal_separator)),
      texts_(english ? app::Language::English : app::Language::German),
      model_(std::make_unique<app::Form1Model>(decimal_separator_, texts_)) {}

void Bridge::AddText(std::string context, std::string source, std::string translation) {
  texts_.Add(std::move(context), std::move(source), std::move(translation));
}

std::string Bridge::DesignJson() const {
  const app::Size client = app::ClientAreaNeeded();
  std::string json = "{\"client\":{\"width\":" + Number(client.width) +
                     ",\"height\":" + Number(client.height) + "},\"controls\":[";
  const std::size_t start = json.size();
  for (const app::ControlDesign& c : app::Form1Design()) {
    if (json.size() > start) json += ",";
    json += "{\"name\":" + JsonString(c.name) + ",\"kind\":\"" + KindName(c.kind) +
            "\",\"parent\":" + JsonString(c.parent) + ",\"left\":" + Number(c.left) +
            ",\"top\":" + Number(c.top) + ",\"width\":" + Number(c.width) +
            ",\"height\":" + Number(c.height) +
            ",\"caption\":" + JsonString(texts_.Translate("Form1", c.caption)) +
            ",\"text\":" + Colour(c.text) + ",\"textHigh\":" + Colour(app::TextColour(c, true)) +
            ",\"face\":" + Colour(c.face) + ",\"font\":{\"size\":" + Number(c.font.pixel_size) +
            ",\"bold\":" + (c.font.bold ? "true" : "false") +
            ",\"spacing\":" + Number(c.font.letter_spacing) + "}" +
            ",\"range\":{\"vertical\":" + (c.range.vertical ? "true" : "false") +
            ",\"min\":" + Number(c.range.min) + ",\"max\":" + Number(c.range.max) +
            ",\"small\":" + Number(c.range.small_step) + ",\"page\":" + Number(c.range.page_step) +
            ",\"start\":" + Number(c.range.start) + "}" +
            ",\"checked\":" + (c.checked ? "true" : "false") +
            ",\"visible\":" + (c.visible ? "true" : "false") + ",\"tab\":" + Number(c.tab) +
            ",\"picture\":" + JsonString(app::PictureFile(c, texts_.language())) +
            ",\"access\":" + JsonString(app::AccessibleName(c.id, texts_)) +
            ",\"alt\":" + JsonString(app::PictureText(c, texts_.language())) + "}";
  }
  // The controls the page itself names, by what they are to it.
  const std::pair<const char*, app::Id> roles[] = {{"picture", app::Id::Picture},
                                                   {"logButton", app::Id::LogButton},
                                                   {"credit", app::Id::Credit},
                                                   {"firstFocus", app::Id::RotXSlider}};
  json += "],\"roles\":{";
  for (const auto& [role, id] : roles) {
    if (json.back() != '{') json += ",";
    json += JsonString(role) + ":" + JsonString(app::NameOf(id));
  }
  return json + "}}";
}

namespace {

// What a screen reader says of the sliders' values and of the picture.
std::string SpokenJson(const app::Form1Model& model) {
  std::string json;
  for (const app::Spoken& spoken : app::SpokenTexts(model)) {
    if (!json.empty()) json.append(",");
    json.append(JsonString(app::NameOf(spoken.control)))
        .append(":")
        .append(JsonString(spoken.text));
  }
  return json;
}

}  // namespace

namespace {

std::string JsonStrings(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json += ",";
    json += JsonString(texts[i]);
  }
  return json + "]";
}

// The set-up as it stands: the tube's index, whether it has marks and shows
// them, the field's and the stepping's index, the earth's field and heading.
std::string SetupStateJson(const app::Form1Model& model) {
  const Physics& p = model.physics();
  // A preset's numbers are not typed in: only one's own tube's are sent.
  const bool own = !FindTubePreset(model.tube());
  const auto flag = [](bool on) { return on ? "true" : "false"; };
  return std::string("{\"tube\":")
      .append(std::to_string(app::TubeIndex(model.tube())))
      .append(",\"marksAvailable\":")
      .append(flag(model.world().apparatus.mark_count > 0))
      .append(",\"marks\":")
      .append(flag(model.marks_visible()))
      .append(",\"field\":")
      .append(p.field == FieldModel::kCoils ? "1" : "0")
      .append(",\"tint\":")
      .append(flag(model.field_tint()))
      .append(",\"stepping\":")
      .append(p.integrator == Integrator::kExact ? "1" : "0")
      .append(",\"earth\":")
      .append(flag(p.earth.on))
      .append(",\"heading\":")
      .append(std::to_string(std::lrint(static_cast<double>(p.earth.heading_degrees))))
      .append(",\"word\":")
      .append(JsonString(model.tube()))
      .append(",\"own\":")
      .append(flag(own))
      .append(",\"ownFields\":")
      .append(own ? JsonStrings(app::TubeFields(DimensionsOf(model.world().apparatus),
                                                model.decimal_separator()))
                  : "[]")
      .append(",\"ownMessage\":")
      .append(JsonString(model.own_tube_message()))
      .append("}");
}

}  // namespace

// The moving electron as it stands: shown, playing, the speed's index,
// the arrows' bits, the numbers beside it and what the arrows show.
std::string Bridge::ElectronStateJson() const {
  const app::Form1Model& m = *model_;
  const auto flag = [](bool on) { return on ? "true" : "false"; };
  // Hidden, it has nothing to say (and a slider's move costs nothing more).
  const bool shown = m.electron_shown();
  return std::string("{\"shown\":")
      .append(flag(shown))
      .append(",\"playing\":")
      .append(flag(m.electron_playing()))
      .append(",\"reduced\":")
      .append(flag(m.reduced_motion()))
      .append(",\"speed\":")
      .append(std::to_string(m.motion_speed()))
      .append(",\"arrows\":")
      .append(std::to_string(m.electron_arrows()))
      .append(",\"numbers\":")
      .append(shown ? JsonStrings(app::ElectronNumbers(m.world(), m.electron_ns(), texts_,
                                                       m.decimal_separator()))
                    : "[]")
      .append(",\"spoken\":")
      .append(JsonString(shown ? app::ElectronSpoken(m.world(), texts_) : std::string()))
      .append("}");
}

std::string Bridge::StateJson() const {
  const app::FormState& s = model_->state();
  std::string values, minimum, maximum, visible, texts;
  for (std::size_t i = 0; i < s.value.size(); ++i) {
    if (i > 0) {
      values.push_back(',');
      minimum.push_back(',');
      maximum.push_back(',');
      visible.push_back(',');
      texts.push_back(',');
    }
    values.append(std::to_string(s.value[i]));
    minimum.append(std::to_string(s.minimum[i]));
    maximum.append(std::to_string(s.maximum[i]));
    visible.append(s.visible[i] ? "true" : "false");
    texts.append(JsonString(s.text[i]));
  }
  const char* pages[] = {"simulation", "info", "coils"};
  return "{\"value\":[" + values + "],\"min\":[" + minimum + "],\"max\":[" + maximum +
         "],\"visible\":[" + visible + "],\"text\":[" + texts +
         "],\"closed\":" + (s.closed ? "true" : "false") + ",\"page\":\"" +
         pages[static_cast<int>(model_->page())] +
         "\",\"link\":" + JsonString(LinkQuery(*model_, chosen_)) +
         ",\"frames\":" + std::to_string(model_->frames_drawn()) +
         ",\"runs\":" + std::to_string(model_->trajectory_runs()) +
         ",\"log_open\":" + (s.log_open ? "true" : "false") +
         ",\"asking\":" + (s.asking_to_discard ? "true" : "false") +
         ",\"unsaved\":" + (model_->log().unsaved() ? "true" : "false") +
         ",\"high_contrast\":" + (s.high_contrast ? "true" : "false") +
         ",\"setup\":" + SetupStateJson(*model_) + ",\"electron\":" + ElectronStateJson() +
         ",\"spoken\":{" + SpokenJson(*model_) + "}}";
}

namespace {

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

namespace {

// "{key: text, ..." (left open for more members): each text of `context`
// in the catalogue's language.
std::string TextsJson(std::span<const std::pair<const char*, std::string_view>> texts,
                      const char* context, const app::Catalogue& catalogue) {
  std::string json = "{";
  for (const auto& [key, text] : texts) {
    json.append(JsonString(key)).append(":").append(JsonString(catalogue.Translate(context, text)));
    json.append(",");
  }
  return json;
}

}  // namespace

std::string Bridge::SetupJson() const {
  namespace t = app::setup_text;
  const std::pair<const char*, std::string_view> texts[] = {
      {"title", t::kTitle},        {"tube", t::kTube},
      {"marks", t::kMarks},        {"field", t::kField},
      {"stepping", t::kStepping},  {"heading", t::kHeading},
      {"savePath", t::kSavePath},  {"pathFileName", t::kPathFileName},
      {"apply", t::kApplyOwnTube},
  };
  return TextsJson(texts, "Setup", texts_) + "\"earth\":" + JsonString(app::EarthCaption(texts_)) +
         ",\"tint\":" + JsonString(app::FieldTintCaption(texts_)) +
         ",\"largestHeading\":" + std::to_string(app::kLargestHeading) +
         ",\"tubes\":" + JsonStrings(app::TubeChoices(texts_, decimal_separator_)) +
         ",\"ownParts\":" + JsonStrings(app::TubePartCaptions(texts_)) +
         ",\"fields\":" + JsonStrings(app::FieldCaptions(texts_)) +
         ",\"steppings\":" + JsonStrings(app::SteppingCaptions(texts_)) + "}";
}

namespace {

// A colour as CSS writes it: "#a03c00".
std::string CssColour(Rgb colour) {
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return css;
}

}  // namespace

std::string Bridge::ElectronTextsJson() const {
  namespace t = app::electron_text;
  const std::pair<const char*, std::string_view> texts[] = {
      {"title", t::kTitle}, {"show", t::kShow},       {"play", t::kPlay},   {"pause", t::kPause},
      {"back", t::kBack},   {"forward", t::kForward}, {"speed", t::kSpeed},
  };
  // The arrows' switches: the bit, the caption and the arrow's colour in
  // the picture, for the legend beside the switch.
  const std::vector<std::string> captions = app::ArrowCaptions(texts_);
  std::string arrows;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const app::ArrowSwitch& a = app::kArrowSwitches[i];
    if (i > 0) arrows.push_back(',');
    arrows.append("{\"bit\":" + std::to_string(a.bit) + ",\"caption\":" + JsonString(captions[i]) +
                  ",\"colour\":" + (a.colour ? JsonString(CssColour(*a.colour)) : "null") + "}");
  }
  return TextsJson(texts, "Electron", texts_) +
         "\"speeds\":" + JsonStrings(app::MotionSpeedCaptions(texts_)) + ",\"arrows\":[" + arrows +
         "]}";
}

std::string Bridge::LogTextsJson() const {
  namespace t = app::log_text;
  const std::pair<const char*, std::string_view> texts[] = {
      {"title", t::kTitle},
      {"take", t::kTake},
      {"measure", t::kMeasure},
      {"measureUnavailable", t::kMeasureUnavailable},
      {"delete", t::kDelete},
      {"saveCsv", t::kSaveCsv},
      {"copy", t::kCopy},
      {"savePlot", t::kSavePlot},
      {"close", t::kClose},
      {"evaluation", t::kEvaluation},
      {"discardQuestion", t::kDiscardQuestion},
      {"discardDetail", t::kDiscardDetail},
      {"discard", t::kDiscard},
      {"cancel", t::kCancel},
      {"csvFileName", t::kCsvFileName},
      {"plotFileName", t::kPlotFileName},
      {"saved", t::kSaved},
      {"copied", t::kCopied},
      {"points", t::kPoints},
      {"fitLine", t::kFitLine},
      // The browser's own: it hands files to the browser and cannot know
      // whether they arrive; embedded in another page it may not save at all.
      {"handedOver", FSR_TR_NOOP("Log", "Zum Speichern an den Browser übergeben: ")},
      {"blocked", FSR_TR_NOOP("Log",
                              "Die Seite ist hier in eine andere eingebettet und darf keine "
                              "Dateien speichern. Die Tabelle steht unten zum Markieren und "
                              "Kopieren bereit.")},
      {"blockedPlot", FSR_TR_NOOP("Log",
                                  "Die Seite ist hier in eine andere eingebettet und darf keine "
                                  "Dateien speichern. Das Diagramm lässt sich über sein "
                                  "Kontextmenü (rechte Maustaste) kopieren.")},
      {"notCopied", FSR_TR_NOOP("Log",
                                "Die Seite darf hier nicht in die Zwischenablage schreiben. Die "
                                "Tabelle steht unten zum Markieren und Kopieren bereit.")},
      {"embedded", FSR_TR_NOOP("Log",
                               "Eingebettet: Diese Seite kann die Messreihe hier weder speichern "
                               "noch nach dem Schließen wiederherstellen. „Kopieren“ sichert "
                               "die Tabelle.")},
      {"restoreQuestion", FSR_TR_NOOP("Log", "Ungespeicherte Messreihe wiederherstellen?")},
      {"restoreDetail",
       FSR_TR_NOOP("Log", "Beim letzten Mal blieben Messwerte ungespeichert (Zeilen: %1).")},
      {"restore", FSR_TR_NOOP("Log", "Wiederherstellen")},
  };
  const std::string marked = CssColour(app::kMarkedRowText);
  return TextsJson(texts, "Log", texts_) + "\"columns\":" + JsonStrings(app::ColumnTitles(texts_)) +
         ",\"diameterColumn\":" + std::to_string(app::kDiameterColumn) +
         ",\"markedColour\":\"" + marked + "\"" +
         ",\"longestDiameter\":" + std::to_string(app::kLongestDiameterText) + "}";
}

std::string Bridge::PageTextsJson() const {
  const std::pair<const char*, std::string_view> texts[] = {
      {"ended", FSR_TR_NOOP("Page", "Die Simulation ist beendet.")},
      {"restart", FSR_TR_NOOP("Page", "Neu starten")},
      {"picture", FSR_TR_NOOP("Page", "Das Fadenstrahlrohr")},
      {"closeNotices", FSR_TR_NOOP("Page", "Hinweise schließen")},
      {"licences", FSR_TR_NOOP("Page", "Lizenzen")},
      {"licencesIntro",
       FSR_TR_NOOP("Page", "Diese Datei enthält außer dem Programm die Diagrammbibliothek "
                           "Chart.js und die Schrift Liberation Sans. Ihre Lizenzen:")},
      {"close", FSR_TR_NOOP("Page", "Schließen")},
  };
  const std::string json = TextsJson(texts, "Page", texts_);
  const bool english = texts_.language() == app::Language::English;
  return json + "\"lang\":\"" + (english ? "en" : "de") + "\"}";
}

std::string Bridge::LogJson() const {
  const auto& rows = model_->log().rows();
  std::string json = "{\"rows\":[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) json += ",";
    json += "{\"cells\":" + JsonStrings(app::RowCells(rows[i], decimal_separator_, texts_)) +
            ",\"name\":" + JsonString(app::RowName(i, texts_)) +
            ",\"circle\":" + (rows[i].circle() ? "true" : "false") +
            ",\"message\":" + JsonString(rows[i].message) + "}";
  }
  const app::Evaluation evaluation = app::Evaluate(rows);
  const app::LogPlot plot = app::PlotOf(evaluation, texts_);
  return json + "],\"lines\":" +
         JsonStrings(app::EvaluationLines(evaluation, app::Evaluate(rows, app::Diameters::Program),
                                          model_->world().apparatus, decimal_separator_, texts_)) +
         ",\"plot\":{\"title\":" +
         JsonString(app::Fill(texts_.Translate("Page", kPlotTitle), {plot.y_title, plot.x_title})) +
         ",\"xTitle\":" + JsonString(plot.x_title) + ",\"yTitle\":" + JsonString(plot.y_title) +
         ",\"points\":" + JsonPoints(plot.points) + ",\"line\":" + JsonPoints(plot.line) +
         ",\"xMax\":" + Number(plot.x_max) + ",\"yMax\":" + Number(plot.y_max) +
         "},\"canMeasure\":" + (model_->CanMeasureDiameter() ? "true" : "false") + "}";
}

std::string Bridge::LogJsonIfChanged() {
  const Apparatus& apparatus = model_->world().apparatus;
  const bool can_measure = model_->CanMeasureDiameter();
  if (log_given_ && log_given_->rows == model_->log().rows() &&
      log_given_->charge == apparatus.charge && log_given_->mass == apparatus.mass &&
      log_given_->can_measure == can_measure)
    return {};
  log_given_ = LogInputs{model_->log().rows(), apparatus.charge, apparatus.mass, can_measure};
  return LogJson();
}

std::string Bridge::LogCsv() const {
  return app::TableCsv(model_->log().rows(), decimal_separator_, texts_);
}

std::string Bridge::LogTabSeparated() const {
  return app::TableTabSeparated(model_->log().rows(), decimal_separator_, texts_);
}

std::string Bridge::ApplyLink(std::string_view query) {
  const ParsedLink link = ParseLinkQuery(query, texts_);
  ApplySnapshotOptions(*model_, link.options);
  chosen_ = {};
  chosen_.language = link.options.language;
  chosen_.contrast = link.options.contrast;
  std::string json = "[";
  for (const std::string& notice : FirstNotices(link.notices, kNoticesShown, texts_)) {
    if (json.size() > 1) json.push_back(',');
    json.append(JsonString(notice));
  }
  return json + "]";
}

void Bridge::Restart() {
  log_given_.reset();
  model_ = std::make_unique<app::Form1Model>(decimal_separator_, texts_);
  model_->WindowActivated();
}

const std::uint8_t* Bridge::FrameRgba(int size) {
  const Raster& frame = model_->frame();
  if (size > 0 && size != frame.width()) return resampler_.Resample(frame, size).data();
  // Where the raster holds a canvas's bytes, the page reads the frame itself.
  if constexpr (kCanvasPixels) return reinterpret_cast<const std::uint8_t*>(frame.data());
  rgba_.resize(static_cast<std::size_t>(frame.width()) * frame.height() * 4);
  CopyAsCanvasBytes(frame, rgba_.data());
  return rgba_.data();
}

}  // namespace fsr::web
