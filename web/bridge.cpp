#include "web/bridge.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>

#include "app/accessible_texts.h"
#include "app/apply_settings.h"
#include "app/electron_motion.h"
#include "app/form_design.h"
#include "app/info_pages.h"
#include "app/link_query.h"
#include "app/measurement_log.h"
#include "app/number_format.h"
#include "app/setup_choices.h"
#include "render/resample.h"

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

// The state's pieces go into one string, to which each piece appends: the
// page asks for the state after every event, and a string made per number
// and text cost more than the rest of the state.
void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  // Runs of characters that need no escape go over in one piece.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    if (c == '"') {
      out.append("\\\"");
    } else if (c == '\\') {
      out.append("\\\\");
    } else if (c == '\n') {
      out.append("\\n");
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out.append(escaped);
    }
  }
  out.append(text.substr(plain));
  out.push_back('"');
}

template <typename Int>
void AppendInt(std::string& out, Int value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

const char* Flag(bool on) {
  return on ? "true" : "false";
}

void AppendJsonStrings(std::string& out, const std::vector<std::string>& texts) {
  out.push_back('[');
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendJsonString(out, texts[i]);
  }
  out.push_back(']');
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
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
  std::string out;
  out.reserve(32768);
  const auto member = [&out](const char* key) -> std::string& {
    return out.append(",\"").append(key).append("\":");
  };
  out.append("{\"client\":{\"width\":");
  AppendInt(out, client.width);
  AppendInt(member("height"), client.height);
  out.append("},\"controls\":[");
  bool first = true;
  for (const app::ControlDesign& c : app::Form1Design()) {
    if (!first) out.push_back(',');
    first = false;
    out.append("{\"name\":");
    AppendJsonString(out, c.name);
    member("kind").append("\"").append(KindName(c.kind)).append("\"");
    member("parent");
    AppendJsonString(out, c.parent);
    AppendInt(member("left"), c.left);
    AppendInt(member("top"), c.top);
    AppendInt(member("width"), c.width);
    AppendInt(member("height"), c.height);
    member("caption");
    AppendJsonString(out, texts_.Translate("Form1", c.caption));
    member("text").append(Colour(c.text));
    member("textHigh").append(Colour(app::TextColour(c, true)));
    member("face").append(Colour(c.face));
    AppendInt(member("font").append("{\"size\":"), c.font.pixel_size);
    member("bold").append(Flag(c.font.bold));
    member("spacing").append(Number(c.font.letter_spacing)).append("}");
    member("range").append("{\"vertical\":").append(Flag(c.range.vertical));
    AppendInt(member("min"), c.range.min);
    AppendInt(member("max"), c.range.max);
    AppendInt(member("small"), c.range.small_step);
    AppendInt(member("page"), c.range.page_step);
    AppendInt(member("start"), c.range.start);
    out.push_back('}');
    member("checked").append(Flag(c.checked));
    member("visible").append(Flag(c.visible));
    AppendInt(member("tab"), c.tab);
    member("picture");
    AppendJsonString(out, app::PictureFile(c, texts_.language()));
    member("access");
    AppendJsonString(out, app::AccessibleName(c.id, texts_));
    member("alt");
    AppendJsonString(out, app::PictureText(c, texts_.language()));
    out.push_back('}');
  }
  // The controls the page itself names, by what they are to it.
  const std::pair<const char*, app::Id> roles[] = {{"picture", app::Id::Picture},
                                                   {"logButton", app::Id::LogButton},
                                                   {"credit", app::Id::Credit},
                                                   {"firstFocus", app::Id::RotXSlider}};
  out.append("],\"roles\":{");
  for (const auto& [role, id] : roles) {
    if (out.back() != '{') out.push_back(',');
    AppendJsonString(out, role);
    out.push_back(':');
    AppendJsonString(out, app::NameOf(id));
  }
  out.append("}}");
  return out;
}

namespace {

// What a screen reader says of the sliders' values and of the picture.
void AppendSpoken(std::string& out, const app::Form1Model& model) {
  out.push_back('{');
  bool first = true;
  for (const app::Spoken& spoken : app::SpokenTexts(model)) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, app::NameOf(spoken.control));
    out.push_back(':');
    AppendJsonString(out, spoken.text);
  }
  out.push_back('}');
}

}  // namespace

namespace {

std::string JsonStrings(const std::vector<std::string>& texts) {
  std::string json;
  AppendJsonStrings(json, texts);
  return json;
}

// A setting's value as the page's controls take it: a switch true or
// false, a number in its units, a word as a string.
void AppendSettingValue(std::string& out, const app::Setting& setting,
                        const app::SettingValue& value) {
  if (const bool* on = std::get_if<bool>(&value)) {
    out.append(Flag(*on));
  } else if (const int* steps = std::get_if<int>(&value)) {
    out.append(app::Decimal(*steps, setting.places));
  } else {
    AppendJsonString(out, std::get<std::string>(value));
  }
}

// The set-up as it stands: each row's value, whether it may be changed
// now and its remark, by the row's name; the tube's index in the list and,
// for a tube of one's own, its numbers and why they were refused.
void AppendSetupState(std::string& out, const app::Form1Model& model) {
  const app::Setup setup = model.setup();
  const Apparatus& apparatus = model.world().apparatus;
  const std::vector<const app::Setting*> rows = app::SetupRows();
  const auto each = [&](const char* key, auto&& append) {
    out.append(key).push_back('{');
    bool first = true;
    for (const app::Setting* s : rows) {
      if (!first) out.push_back(',');
      first = false;
      AppendJsonString(out, s->name);
      out.push_back(':');
      append(*s);
    }
    out.push_back('}');
  };
  each("{\"values\":", [&](const app::Setting& s) { AppendSettingValue(out, s, s.get(setup)); });
  each(",\"enabled\":",
       [&](const app::Setting& s) { out.append(Flag(app::Enabled(s, setup, apparatus))); });
  each(",\"notes\":",
       [&](const app::Setting& s) { AppendJsonString(out, s.note ? s.note(model) : ""); });
  // A preset's numbers are not typed in: only one's own tube's are sent.
  const bool own = model.own_tube();
  out.append(",\"tube\":");
  AppendInt(out, app::TubeIndex(model.tube()));
  out.append(",\"word\":");
  AppendJsonString(out, model.tube());
  out.append(",\"own\":").append(Flag(own));
  out.append(",\"ownFields\":");
  if (own) {
    AppendJsonStrings(
        out, app::TubeFields(DimensionsOf(model.world().apparatus), model.decimal_separator()));
  } else {
    out.append("[]");
  }
  out.append(",\"ownMessage\":");
  AppendJsonString(out, model.own_tube_message());
  out.push_back('}');
}

}  // namespace

// The moving electron as it stands: shown, playing, the speed's index,
// the arrows' bits, the numbers beside it and what the arrows show.
void Bridge::AppendElectronState(std::string& out) const {
  const app::Form1Model& m = *model_;
  // Hidden, it has nothing to say (and a slider's move costs nothing more).
  const bool shown = m.electron_shown();
  out.append("{\"shown\":").append(Flag(shown));
  out.append(",\"playing\":").append(Flag(m.electron_playing()));
  out.append(",\"canPlay\":").append(Flag(m.CanPlayElectron()));
  out.append(",\"speed\":");
  AppendInt(out, m.motion_speed());
  out.append(",\"arrows\":");
  AppendInt(out, m.electron_arrows());
  out.append(",\"numbers\":");
  if (shown) {
    AppendJsonStrings(
        out, app::ElectronNumbers(m.world(), m.electron_ns(), texts_, m.decimal_separator()));
  } else {
    out.append("[]");
  }
  out.append(",\"spoken\":");
  AppendJsonString(out, shown ? app::ElectronSpoken(m.world(), texts_) : std::string());
  out.push_back('}');
}

std::string Bridge::StateJson() const {
  const app::FormState& s = model_->state();
  std::string out;
  out.reserve(2048);
  // One array of all controls, in design order.
  const auto list = [&](const char* key, const auto& item) {
    out.append(key).append(":[");
    for (std::size_t i = 0; i < s.value.size(); ++i) {
      if (i > 0) out.push_back(',');
      item(i);
    }
    out.append("],");
  };
  out.push_back('{');
  list("\"value\"", [&](std::size_t i) { AppendInt(out, s.value[i]); });
  list("\"min\"", [&](std::size_t i) { AppendInt(out, s.minimum[i]); });
  list("\"max\"", [&](std::size_t i) { AppendInt(out, s.maximum[i]); });
  list("\"visible\"", [&](std::size_t i) { out.append(Flag(s.visible[i])); });
  list("\"text\"", [&](std::size_t i) { AppendJsonString(out, s.text[i]); });
  const char* pages[] = {"simulation", "info", "coils"};
  out.append("\"closed\":").append(Flag(s.closed));
  out.append(",\"page\":\"").append(pages[static_cast<int>(model_->page())]).append("\"");
  out.append(",\"link\":");
  AppendJsonString(out, app::LinkQuery(*model_, chosen_));
  out.append(",\"frames\":");
  AppendInt(out, model_->frames_drawn());
  out.append(",\"runs\":");
  AppendInt(out, model_->trajectory_runs());
  out.append(",\"log_open\":").append(Flag(s.log_open));
  out.append(",\"asking\":").append(Flag(s.asking_to_discard));
  out.append(",\"unsaved\":").append(Flag(model_->log().unsaved()));
  out.append(",\"high_contrast\":").append(Flag(s.high_contrast));
  out.append(",\"setup\":");
  AppendSetupState(out, *model_);
  out.append(",\"electron\":");
  AppendElectronState(out);
  out.append(",\"spoken\":");
  AppendSpoken(out, *model_);
  out.push_back('}');
  return out;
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
      {"title", t::kTitle},
      {"savePath", t::kSavePath},
      {"pathFileName", t::kPathFileName},
      {"apply", t::kApplyOwnTube},
  };
  std::string json = TextsJson(texts, "Setup", texts_);
  // The tubes by their ids, a tube of one's own last with none.
  const std::vector<std::string> choices = app::TubeChoices(texts_, decimal_separator_);
  json += "\"tubes\":[";
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const std::string_view id = i < TubePresets().size() ? TubePresets()[i].id : "";
    json += std::string(i ? "," : "") + "[" + JsonString(id) + "," + JsonString(choices[i]) + "]";
  }
  // The parts of a tube of one's own: each caption, and whether it takes
  // whole numbers only.
  const std::vector<std::string> parts = app::TubePartCaptions(texts_);
  json += "],\"ownParts\":[";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    json += std::string(i ? "," : "") + "[" + JsonString(parts[i]) + "," +
            Flag(kTubeParts[i] == TubePart::kTurns) + "]";
  }
  json += "],\"rows\":[";
  // Each row as the page builds its control: its name, kind, caption and
  // line; a choice's words with their captions, a number's range and unit.
  for (const app::Setting* s : app::SetupRows()) {
    if (json.back() != '[') json.push_back(',');
    const char* kind = s->kind == app::SettingKind::kTube     ? "tube"
                       : s->kind == app::SettingKind::kWords  ? "choice"
                       : s->kind == app::SettingKind::kNumber ? "number"
                                                              : "switch";
    json += "{\"name\":" + JsonString(s->name) + ",\"kind\":" + JsonString(kind) +
            ",\"caption\":" + JsonString(app::CaptionText(*s, texts_)) +
            ",\"line\":" + std::to_string(s->line);
    if (s->kind == app::SettingKind::kWords) {
      json += ",\"choices\":[";
      for (int i = 0; i < 2; ++i) {
        json += std::string(i ? "," : "") + "[" + JsonString(s->words[i]) + "," +
                JsonString(app::WordCaption(*s, i, texts_)) + "]";
      }
      json += "]";
    }
    if (s->kind == app::SettingKind::kNumber) {
      const app::StepRange range = app::RangeOf(*s);
      json += ",\"min\":" + app::Decimal(range.min, s->places) +
              ",\"max\":" + app::Decimal(range.max, s->places) +
              ",\"step\":" + app::Decimal(1, s->places) + ",\"unit\":" + JsonString(s->unit);
    }
    json += "}";
  }
  return json + "]}";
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

// Long only for its table of texts, one line each.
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
      {"saveFirst", t::kSaveFirst},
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
      {"storageFull", FSR_TR_NOOP("Log",
                                  "Der Speicher des Browsers ist voll: Die Zeilen werden nicht "
                                  "mehr für ein Neuladen der Seite aufbewahrt. Als CSV speichern, "
                                  "um sie zu sichern.")},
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
  std::string colours;
  for (const auto& [name, colour] : {std::pair{"marked", app::kMarkedRowText},
                                     {"failure", app::kFailureText},
                                     {"points", app::kPlotPoints},
                                     {"line", app::kPlotLine}}) {
    colours += std::string(colours.empty() ? "{" : ",") + JsonString(name) + ":" +
               JsonString(CssColour(colour));
  }
  return TextsJson(texts, "Log", texts_) + "\"columns\":" + JsonStrings(app::ColumnTitles(texts_)) +
         ",\"diameterColumn\":" + std::to_string(app::kDiameterColumn) + ",\"colours\":" + colours +
         "}" + ",\"longestDiameter\":" + std::to_string(app::kLongestDiameterText) + "}";
}

std::string Bridge::PageTextsJson() const {
  const std::pair<const char*, std::string_view> texts[] = {
      {"ended", FSR_TR_NOOP("Page", "Die Simulation ist beendet.")},
      {"restart", FSR_TR_NOOP("Page", "Neu starten")},
      {"picture", FSR_TR_NOOP("Page", "Das Fadenstrahlrohr")},
      {"closeNotices", FSR_TR_NOOP("Page", "Hinweise schließen")},
      {"licences", FSR_TR_NOOP("Page", "Lizenzen")},
      {"licencesIntro", FSR_TR_NOOP("Page",
                                    "Diese Datei enthält außer dem Programm die Diagrammbibliothek "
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
  const app::LogPlot plot = app::PlotOf(rows, decimal_separator_, texts_);
  return json + "],\"lines\":" +
         JsonStrings(
             app::EvaluationLines(rows, model_->world().apparatus, decimal_separator_, texts_)) +
         ",\"plot\":{\"title\":" +
         JsonString(app::Fill(texts_.Translate("Page", kPlotTitle), {plot.y_title, plot.x_title})) +
         ",\"xTitle\":" + JsonString(plot.x_title) + ",\"yTitle\":" + JsonString(plot.y_title) +
         ",\"points\":" + JsonPoints(plot.points) + ",\"line\":" + JsonPoints(plot.line) +
         ",\"result\":" + JsonString(plot.result) + ",\"xMax\":" + Number(plot.x_max) +
         ",\"yMax\":" + Number(plot.y_max) +
         "},\"canMeasure\":" + (model_->CanMeasureDiameter() ? "true" : "false") + ",\"full\":" +
         JsonString(model_->log().full() ? app::LogFullText(texts_) : std::string()) + "}";
}

std::string Bridge::AddKeptRows(std::string_view kept) {
  const app::KeptRows result = model_->AddKeptRows(kept);
  return "{\"added\":" + std::to_string(result.added) +
         ",\"message\":" + JsonString(app::KeptRowsMessage(result, texts_)) + "}";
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
  const app::ParsedLink link = app::ParseLinkQuery(query, texts_);
  app::ApplySettings(*model_, link.settings);
  // The page's own settings, which the model does not keep.
  chosen_ = {};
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
