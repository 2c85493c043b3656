// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge.h"

#include <variant>

#include "app/electron_motion.h"
#include "app/measurement_log.h"
#include "app/setup_choices.h"
#include "app/teacher_notes.h"
#include "web/json.h"

// The page's texts in its language: the set-up, the electron, the log,
// the page itself, the teacher's notes.

namespace fsr::web {

// Builds the description from which the page makes its set-up controls. It holds names, captions
// and limits but no current values. TextsJson opens the object and leaves it ending in a comma, so
// the next member is appended without one, and the last return has to close it.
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
  // The order of this array matters: the page chooses a tube by its index in it, through
  // fsr_set_tube, so an entry left out or moved here would make the index mean another tube.
  json += "\"tubes\":[";
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Choices and presets are matched by position, and there are more choices than presets. The
    // size check keeps the index within the presets; without it the entry for a tube of one's own
    // would read past their end.
    const std::string_view id = i < TubePresets().size() ? TubePresets()[i].id : "";
    // The comma goes before each element but the first, so no trailing comma is left, which JSON
    // forbids. The std::string around it is needed because two plain literals cannot be joined
    // with +.
    json += std::string(i ? "," : "") + "[" + JsonString(id) + "," + JsonString(choices[i]) + "]";
  }
  // The parts of a tube of one's own: each caption, and whether it takes
  // whole numbers only.
  const std::vector<std::string> parts = app::TubePartCaptions(texts_);
  json += "],\"ownParts\":[";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Caption i belongs to kTubeParts[i], so TubePartCaptions must keep that array's order and
    // length. Only the turns get a true flag.
    json += std::string(i ? "," : "") + "[" + JsonString(parts[i]) + "," +
            Flag(kTubeParts[i] == TubePart::kTurns) + "]";
  }
  json += "],\"rows\":[";
  // Each row as the page builds its control: its name, kind, caption and
  // line; a choice's words with their captions, a number's range and unit.
  for (const app::Setting* s : app::SetupRows()) {
    // This loop has no index, so the last character tells whether a row came before: after
    // "rows":[ it is a bracket and no comma is due, after a finished row it is a closing brace and
    // one is.
    if (json.back() != '[') json.push_back(',');
    // The last case takes whatever is not named above it, so a new SettingKind would reach the
    // page as a switch until it gets a case here.
    const char* kind = s->kind == app::SettingKind::kTube     ? "tube"
                       : s->kind == app::SettingKind::kWords  ? "choice"
                       : s->kind == app::SettingKind::kNumber ? "number"
                                                              : "switch";
    // The name goes out untranslated beside its translated caption, because the page hands it back
    // to fsr_set_setting, which finds the setting by it.
    json += "{\"name\":" + JsonString(s->name) + ",\"kind\":" + JsonString(kind) +
            ",\"caption\":" + JsonString(app::CaptionText(*s, texts_)) +
            ",\"line\":" + std::to_string(s->line);
    if (s->kind == app::SettingKind::kWords) {
      json += ",\"choices\":[";
      // A choice has exactly two words. Each is sent as the pair of the word itself, which the
      // page returns as the typed value, and the caption it shows for it.
      for (int i = 0; i < 2; ++i) {
        json += std::string(i ? "," : "") + "[" + JsonString(s->words[i]) + "," +
                JsonString(app::WordCaption(*s, i, texts_)) + "]";
      }
      json += "]";
    }
    if (s->kind == app::SettingKind::kNumber) {
      const app::StepRange range = app::RangeOf(*s);
      // The three numbers stand without quotes, so Decimal must write them as JSON does, with a
      // point, even where the page shows a decimal comma. All use the setting's own number of
      // places.
      json += ",\"min\":" + app::Decimal(range.min, s->places) +
              ",\"max\":" + app::Decimal(range.max, s->places) +
              ",\"step\":" + app::Decimal(1, s->places) + ",\"unit\":" + JsonString(s->unit);
    }
    json += "}";
  }
  return json + "]}";
}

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
    // Captions and switches are matched by position, so ArrowCaptions must follow the order of
    // kArrowSwitches.
    const app::ArrowSwitch& a = app::kArrowSwitches[i];
    if (i > 0) arrows.push_back(',');
    // The page combines these bits and returns them through fsr_set_arrows, which narrows them to
    // eight bits, so a switch's bit has to fit in those. An arrow without a colour gets a bare
    // null, and the optional is read only when it is set.
    arrows.append("{\"bit\":" + std::to_string(a.bit) + ",\"caption\":" + JsonString(captions[i]) +
                  ",\"colour\":" + (a.colour ? JsonString(CssColour(*a.colour)) : "null") + "}");
  }
  // The place of a speed in this list is the index the page passes to fsr_set_motion_speed.
  return TextsJson(texts, "Electron", texts_) +
         "\"speeds\":" + JsonStrings(app::MotionSpeedCaptions(texts_)) + ",\"arrows\":[" + arrows +
         "]}";
}

// Long only for its table of texts, one line each.
std::string Bridge::LogTextsJson() const {
  namespace t = app::log_text;
  // The keys are what the page looks texts up by. Translations are added by context and source
  // text, so the context in each FSR_TR_NOOP must be the "Log" given to TextsJson below, and a
  // changed German wording needs the same change in its translation's source.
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
      {"restoreQuestion", t::kRestoreQuestion},
      {"restoreDetail", t::kRestoreDetail},
      {"restore", t::kRestore},
  };
  std::string colours;
  // The first entry spells out std::pair because a bare braced entry has no type of its own; the
  // others take theirs from it.
  for (const auto& [name, colour] : {std::pair{"marked", app::kMarkedRowText},
                                     {"failure", app::kFailureText},
                                     {"points", app::kPlotPoints},
                                     {"line", app::kPlotLine}}) {
    // An empty string means this is the first colour and opens the object; later ones get a comma.
    // The closing brace is added in the return below.
    colours += std::string(colours.empty() ? "{" : ",") + JsonString(name) + ":" +
               JsonString(CssColour(colour));
  }
  return TextsJson(texts, "Log", texts_) + "\"columns\":" + JsonStrings(app::ColumnTitles(texts_)) +
         ",\"diameterColumn\":" + std::to_string(app::kDiameterColumn) +
         ",\"uncertaintyColumn\":" + std::to_string(app::kDiameterUncertaintyColumn) +
         ",\"colours\":" + colours + "}" +
         ",\"longestDiameter\":" + std::to_string(app::kLongestDiameterText) + "}";
}

std::string Bridge::PageTextsJson() const {
  const std::pair<const char*, std::string_view> texts[] = {
      {"ended", FSR_TR_NOOP("Page", "Die Simulation ist beendet.")},
      {"restart", FSR_TR_NOOP("Page", "Neu starten")},
      {"picture", FSR_TR_NOOP("Page", "Das Fadenstrahlrohr")},
      {"closeNotices", FSR_TR_NOOP("Page", "Hinweise schließen")},
      {"licences", FSR_TR_NOOP("Page", "Lizenzen")},
      {"licencesIntro", FSR_TR_NOOP("Page",
                                    "Das Programm ist freie Software unter der GNU General Public "
                                    "License, Version 3 oder später. Diese Datei enthält außer dem "
                                    "Programm die Diagrammbibliothek Chart.js und die Schrift "
                                    "Liberation Sans. Die Lizenzen:")},
      {"close", FSR_TR_NOOP("Page", "Schließen")},
      {"teacherNotes", FSR_TR_NOOP("Page", "Hinweise für Lehrkräfte")},
  };
  const std::string json = TextsJson(texts, "Page", texts_);
  const bool english = texts_.language() == app::Language::English;
  // Both values are fixed and need no escaping, so they are written without JsonString. Any
  // language but English is reported as "de".
  return json + "\"lang\":\"" + (english ? "en" : "de") + "\"}";
}

// Writes the whole object itself instead of starting from TextsJson, since TeacherNotes already
// returns its texts in the catalogue's language. Each page becomes a heading and a list of blocks,
// which the page tells apart by their key, "text" or "table".
std::string Bridge::TeacherNotesJson() const {
  const app::Worksheets notes = app::TeacherNotes(texts_);
  std::string json = "{\"title\":" + JsonString(notes.title) + ",\"pages\":[";
  for (std::size_t p = 0; p < notes.pages.size(); ++p) {
    const app::SheetPage& page = notes.pages[p];
    json +=
        std::string(p ? "," : "") + "{\"heading\":" + JsonString(page.heading) + ",\"blocks\":[";
    // Tracks whether a block has been written, not its index, because some are skipped. With a
    // picture, a text and a table, the text is the first one written and gets no comma, and the
    // table gets one; going by the index would put a comma right after the opening bracket.
    bool first = true;
    for (const app::SheetBlock& block : page.blocks) {
      // get_if gives null when the block holds another type, so the branches try one type after
      // the other.
      if (const auto* text = std::get_if<app::SheetText>(&block)) {
        json += std::string(first ? "" : ",") + "{\"text\":" + JsonString(text->text) +
                ",\"strong\":" + (text->strong ? "true" : "false") + "}";
      } else if (const auto* table = std::get_if<app::SheetTable>(&block)) {
        json += std::string(first ? "" : ",") + "{\"table\":[";
        // A table is an array of rows, each an array of its cells' texts, appended straight to the
        // one string.
        for (std::size_t r = 0; r < table->rows.size(); ++r) {
          if (r) json += ",";
          AppendJsonStrings(json, table->rows[r]);
        }
        json += "]}";
      } else {
        continue;  // the notes have no pictures and no room for working
      }
      // Reached only when a block was written, as the continue above passes it by.
      first = false;
    }
    json += "]}";
  }
  return json + "]}";
}

}  // namespace fsr::web
