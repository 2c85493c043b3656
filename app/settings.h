// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/catalogue.h"
#include "app/control_id.h"
#include "app/setup_choices.h"

namespace fsr::app {

class Form1Model;

// Every setting a user can give, one row each: the designed window's
// controls, the experiment's set-up, the electron on its path, the browser
// page's own and the snapshot command's own. The command line ("--voltage
// 200"), links and the address the page writes ("voltage=200"), --help, the
// set-up panels of both faces and the bridge's description of them all read
// this table; tests hold the manual pages to it. Its texts are German
// sources, translated where they are shown.
//
// A new display switch is a row here and a member of Display (sim_state.h)
// with its translation; a face needs nothing new.
enum class SettingKind : std::uint8_t {
  kSlider,     // a slider's value in the user's units, within its range and steps
  kBeamWidth,  // the beam width in pixels, one of the five buttons
  kSwitch,     // on or off: "--axes", "axes"
  kWords,      // one of two words: "--page info", "field=coils"
  kNumber,     // a number within the row's own range: "--heading 90"
  kTube,       // a tube by its word: "--tube r150-n130", "--tube r160-n140-b160-g50"
  kArrows,     // the electron's arrows: "--arrows v,F"
  kHide,       // what a test hides: "hide=evaluation,measure"
  kWindow,     // the command writes the whole window
  kOut,        // the command's file
  kPathCsv,    // the command's table of the path
  kEvaluate,   // the command evaluates a saved series instead
  kWorksheet,  // the command writes worksheets instead
  kTask,       // the worksheets' task: "--task helix"
  kNotes,      // the command writes the teacher's notes instead
  kHelp,
};

// A setting's value: a switch's state, a number as a count of its steps
// (1,1 A is 1100 steps of a milliampere), or a word.
using SettingValue = std::variant<bool, int, std::string>;

struct OwnRange {
  int min = 0, max = 0, start = 0;
};

struct Setting {
  std::string_view name;  // the link's parameter; on the command line "--" + name
  SettingKind kind;
  bool command_line;          // taken by the snapshot command
  bool link;                  // taken by links
  std::optional<Id> control;  // the designed slider or check box it sets
  bool tick = false;          // a switch of a check box: the tick "on" gives it
  int places = 0;             // a number: decimal places per step
  const char* metavar = "";   // the value's name in the help ("V", "GRAD")
  // The help line; %1, %2 … are filled by `fill` (a label's caption, the
  // presets, the earth field's numbers).
  const char* help = "";
  // A number's range for the help and the messages ("%1 bis %2 Volt in
  // ganzen Volt"), an example added to messages, a remark added to the help.
  const char* form = "";
  const char* example = "";
  const char* help_tail = "";
  std::string_view words[2] = {};  // kWords: the two values
  const char* allowed = "";        // kWords, kArrows: the notice for any other value
  OwnRange range = {};             // kNumber: its range and start
  std::vector<std::string> (*fill)(const Catalogue&) = nullptr;

  // Kept in the experiment's set-up: read, written, and whether a face may
  // change it now (always where there is no rule).
  SettingValue (*get)(const Setup&) = nullptr;
  void (*put)(Setup&, const SettingValue&) = nullptr;
  bool (*enabled)(const Setup&, const Apparatus&) = nullptr;
  // Kept elsewhere in the model (the electron): its value, nothing where
  // the model is as at start-up; and setting it.
  std::optional<SettingValue> (*read)(const Form1Model&) = nullptr;
  void (*write)(Form1Model&, const SettingValue&) = nullptr;
  bool on_path = false;  // written after the set-up: it lies on the path that gives

  // How the set-up beside the log shows it: on which line (none: not
  // there), with which caption (%1 … from `fill`), each word's caption,
  // a number's unit and whether it goes round (a compass heading); and a
  // remark beneath its line where the model has one.
  int line = -1;
  const char* caption = "";
  const char* word_captions[2] = {};
  const char* unit = "";
  bool circular = false;
  std::string (*note)(const Form1Model&) = nullptr;

  // The entry of the manual pages: a paragraph with *bold* and _italic_
  // words, its %1, %2 … from `fill`, then the number's range.
  const char* manual = "";
};
std::span<const Setting> Settings();
// The rows the set-up beside the log shows, line by line, each line in the
// table's order: the order in which it reads and the keyboard goes.
std::vector<const Setting*> SetupRows();
// The row of a link's parameter or an option's name without "--"; none for
// a name no setting has.
const Setting* FindSetting(std::string_view name);

// The settings a command line or a link gave, by row of Settings(); each
// checked against its row when it was given.
struct GivenSettings {
  std::vector<std::optional<SettingValue>> values =
      std::vector<std::optional<SettingValue>>(Settings().size());

  void Set(const Setting& setting, SettingValue value);
  void Reset(std::string_view name);
  const std::optional<SettingValue>& Of(std::string_view name) const;
  // Typed reads by name: a switch given, a number's steps, a word.
  bool On(std::string_view name) const;
  std::optional<int> Number(std::string_view name) const;
  std::optional<std::string> Word(std::string_view name) const;
};

// A number's range in its steps: a slider's from the design, the beam
// widths', or the row's own.
struct StepRange {
  int min, max, start;
};
StepRange RangeOf(const Setting& setting);
bool Ranged(const Setting& setting);

// A count of steps as a decimal number: 1100 steps of 0.001 is "1.1", or
// "1,1" with the separator ','.
std::string Decimal(long long steps, int places, std::string_view separator = ".");
// A decimal number with '.' or ',' as separator, as an exact integer count of
// 10^-places units ("1,1" with 3 places is 1100); nothing when the text is
// not such a number or has more fractional digits than `places` that are not
// zeros (`off_step` is then set).
std::optional<long long> ParseSteps(const std::string& text, int places, bool* off_step);

// A number given for a ranged setting in its steps, or why it is not one.
enum class NumberFault : std::uint8_t { kNone, kNotANumber, kOffStep, kOutOfRange };
std::optional<int> ReadNumber(const Setting& setting, const std::string& text, NumberFault* fault);

// "10 bis 400 Volt in ganzen Volt", in the catalogue's language.
std::string RangeText(const Setting& setting, const Catalogue& texts);
// The help line and the set-up's caption, filled in and translated.
std::string HelpText(const Setting& setting, const Catalogue& texts);
std::string CaptionText(const Setting& setting, const Catalogue& texts);
// The manual's paragraph, filled in and translated, in its light markup.
std::string ManualText(const Setting& setting, const Catalogue& texts);
std::string WordCaption(const Setting& setting, int word, const Catalogue& texts);

// Whether the model keeps the setting: a designed control's, the set-up's,
// the electron's; not the page's language and view nor the command's file.
bool KeptByModel(const Setting& setting);
// The value the model has now; nothing for a setting it does not keep (the
// page's language, the command's file) and where it is as at start-up
// without a value (the simulation shown, the electron hidden).
std::optional<SettingValue> ValueOf(const Form1Model& model, const Setting& setting);
// The same with the model's set-up already read, for a walk over many rows.
std::optional<SettingValue> ValueOf(const Form1Model& model, const Setup& setup,
                                    const Setting& setting);
// The value at start-up, where the setting has one.
std::optional<SettingValue> StartValue(const Setting& setting);
// Whether a face may change the setting now (a switch that cannot show
// anything, such as marks on a tube without any, is off).
bool Enabled(const Setting& setting, const Setup& setup, const Apparatus& apparatus);
// The value as a link writes it: a switch by its name alone (""), a number
// with a decimal comma and no trailing zeros, a word as it is.
std::string LinkText(const Setting& setting, const SettingValue& value);

// Why a tube given with a voltage or current it is not rated for cannot
// take them ("die Röhre r150-n130 ist für höchstens 300 V ausgelegt"), the
// voltage before the current; none where the tube takes every value given.
// A school set's tube and coils take only so much: such a value is refused
// rather than quietly lowered.
struct BeyondRating {
  std::string_view name;
  std::string why;
};
std::optional<BeyondRating> BeyondTheRating(const GivenSettings& given, const Catalogue& texts,
                                            std::string_view decimal_sign);

}  // namespace fsr::app
