// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/setup_choices.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "sim/trajectory.h"

namespace fsr::app {

namespace {

// Turns tubes into the captions, field texts, range messages and notes a set-up shows, and turns
// typed fields back into dimensions. German source texts are looked up in the "Setup" context
// through this function and then filled, and Shown writes numbers with the caller's decimal sign.
// Two orders hold the code together: lists of tubes follow TubePresets() with the user's own tube
// last, and typed fields follow kTubeParts. FirstFault picks the part that is out of range, and
// RangeMessage words it for typed fields and tube words alike.
std::string T(const Catalogue& texts, std::string_view source) {
  return texts.Translate("Setup", source);
}

// A number of millimetres or turns as a field or a message shows it.
std::string Shown(double value, std::string_view decimal_separator) {
  // The number is formatted with a point, which is then replaced by the separator; a number
  // without one passes unchanged. With ",", 12.5 becomes "12,5" and 154 stays "154".
  std::string text = FormatGeneral(value, 6);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimal_separator);
  return text;
}

}  // namespace

// The radius is held in metres and widened to double before scaling, so 0.2 m reads "R = 200 mm".
std::string TubeCaption(const Apparatus& a, const Catalogue& texts,
                        std::string_view decimal_separator) {
  return Fill(T(texts, FSR_TR_NOOP("Setup", "R = %1 mm, %2 Windungen, Kolben %3 cm")),
              {Shown(static_cast<double>(a.coil_radius) * 1000, decimal_separator),
               FormatInt(a.turns_per_coil), FormatGeneral(BulbDiameterCm(a), 6)});
}

std::vector<std::string> TubeCaptions(const Catalogue& texts, std::string_view decimal_separator) {
  std::vector<std::string> captions;
  for (const TubePreset& preset : TubePresets()) {
    std::string caption = TubeCaption(preset.apparatus, texts, decimal_separator);
    // The designed tube is recognised by its address as the first preset, not by its id, so
    // whichever preset stands first gets this prefix. That relies on TubePresets() giving access
    // to the same storage at each call.
    if (&preset == &TubePresets().front())
      caption = Fill(T(texts, FSR_TR_NOOP("Setup", "wie entworfen: %1")), {caption});
    captions.push_back(caption);
  }
  return captions;
}

std::vector<std::string> TubeChoices(const Catalogue& texts, std::string_view decimal_separator) {
  std::vector<std::string> choices = TubeCaptions(texts, decimal_separator);
  // The own tube must stay behind all presets: its index is then the number of presets, which is
  // what TubeIndex returns for a word that is no preset's.
  choices.push_back(T(texts, setup_text::kOwnTube));
  return choices;
}

namespace {

// What a part may take, as a message says it.
std::string RangeMessage(TubePart part, const TubeDimensions& d, const Catalogue& texts,
                         std::string_view decimal_separator) {
  // The limit is worked out from the other dimensions as well, which is why the texts for the bulb
  // and the gun say "bei diesen Spulen" and "bei diesem Kolben". The same value can be allowed in
  // one tube and refused in another.
  const TubeLimit limit = LimitOf(part, d);
  std::string_view source;
  switch (part) {
    case TubePart::kCoilRadius:
      source = FSR_TR_NOOP("Setup", "Der Spulenradius muss zwischen %1 und %2 mm liegen.");
      break;
    case TubePart::kTurns:
      source =
          FSR_TR_NOOP("Setup", "Die Windungszahl muss eine ganze Zahl zwischen %1 und %2 sein.");
      break;
    case TubePart::kBulbDiameter:
      source = FSR_TR_NOOP("Setup",
                           "Der Kolbendurchmesser muss bei diesen Spulen zwischen %1 und %2 mm "
                           "liegen.");
      break;
    case TubePart::kGunExit:
      source = FSR_TR_NOOP("Setup",
                           "Die Kanone muss bei diesem Kolben %1 bis %2 mm von der Mitte "
                           "entfernt sein.");
      break;
  }
  return Fill(T(texts, source),
              {Shown(limit.min, decimal_separator), Shown(limit.max, decimal_separator)});
}

}  // namespace

// The order has to match kTubeParts, because ReadTube names a faulty field by using the field's
// index here.
std::vector<std::string> TubePartCaptions(const Catalogue& texts) {
  return {T(texts, FSR_TR_NOOP("Setup", "Spulenradius (mm)")),
          T(texts, FSR_TR_NOOP("Setup", "Windungen je Spule")),
          T(texts, FSR_TR_NOOP("Setup", "Kolbendurchmesser (mm)")),
          T(texts, FSR_TR_NOOP("Setup", "Kanone bis Mitte (mm)"))};
}

std::vector<std::string> TubeFields(const TubeDimensions& d, std::string_view decimal_separator) {
  std::vector<std::string> fields;
  // Uses the same order and decimal sign that ReadTube expects, so the texts can be shown for
  // editing and read back.
  for (const TubePart part : kTubeParts)
    fields.push_back(Shown(ValueOf(part, d), decimal_separator));
  return fields;
}

// Parsing stops at the first field that is not a number; ranges are checked only once every field
// has parsed, since a part's limits can depend on the others. The result holds either dimensions
// and an empty message, or a message and no dimensions.
TypedTube ReadTube(std::span<const std::string> typed, const Catalogue& texts,
                   std::string_view decimal_separator) {
  double values[std::size(kTubeParts)] = {};
  const std::vector<std::string> captions = TubePartCaptions(texts);
  for (std::size_t i = 0; i < std::size(kTubeParts); ++i) {
    // A copy is taken because the decimal sign is replaced in it, while the message below quotes
    // the text as it was typed. A field missing from `typed` is read as empty text instead of
    // being indexed beyond the end.
    std::string number(i < typed.size() ? Trimmed(typed[i]) : std::string_view());
    // Either decimal sign is taken: a point typed on a German page too.
    if (decimal_separator != ".")
      std::replace(number.begin(), number.end(), decimal_separator.front(), '.');
    const std::optional<double> value = ParseDecimal(number);
    if (!value) {
      return {std::nullopt,
              Fill(T(texts, FSR_TR_NOOP("Setup", "%1: „%2“ ist keine Zahl.")),
                   {captions[i], Quotable(i < typed.size() ? typed[i] : std::string())})};
    }
    values[i] = *value;
  }
  // Lengths to a tenth of a millimetre, as the tube's word carries them;
  // turns that are not whole are refused as out of range, not rounded.
  const auto tenths = [](double mm) { return std::nearbyint(mm * 10) / 10; };
  // The indices follow kTubeParts: radius, turns, bulb, gun. A typed radius of 150,04 mm becomes
  // 150.0, whereas 130,5 turns become -1, as does any count above 1e6, so that FirstFault reports
  // the turns and the user sees their range.
  const double turns = values[1];
  const TubeDimensions d{tenths(values[0]),
                         turns == std::floor(turns) && turns <= 1e6 ? static_cast<int>(turns) : -1,
                         tenths(values[2]), tenths(values[3])};
  if (const std::optional<TubePart> fault = FirstFault(d))
    return {std::nullopt, RangeMessage(*fault, d, texts, decimal_separator)};
  return {d, {}};
}

std::string TubePresetsText(const Catalogue& texts) {
  const std::string_view sign = DecimalSign(texts);
  std::vector<std::string> presets;
  for (const TubePreset& preset : TubePresets()) {
    const Apparatus& a = preset.apparatus;
    std::string what = TubeCaption(a, texts, sign);
    // A tube without marks keeps the plain caption; otherwise the caption so far becomes %1 of the
    // longer text. mark_count bounds the reading of the diameters.
    if (a.mark_count > 0) {
      std::vector<std::string> marks;
      for (int i = 0; i < a.mark_count; ++i)
        marks.push_back(Shown(a.mark_diameters_cm[static_cast<std::size_t>(i)], sign));
      what = Fill(T(texts, FSR_TR_NOOP("Setup", "%1, Messmarken bei %2 cm")),
                  {what, Listed(marks, T(texts, FSR_TR_NOOP("Setup", "%1 und %2")))});
    }
    // The asterisks are the manual's bold markup and belong to the translated text. Dividing by
    // 1000.0 rather than 1000 keeps fractions of an ampere: 1500 mA is shown as "1,5" with a
    // decimal comma.
    presets.push_back(
        Fill(T(texts, FSR_TR_NOOP("Setup", "*%1* (%2; höchstens %3 V und %4 A)")),
             {preset.id, what, FormatInt(a.max_voltage), Shown(a.max_current_ma / 1000.0, sign)}));
  }
  return Listed(presets, T(texts, FSR_TR_NOOP("Setup", "%1 oder %2")));
}

std::string TubePresetIds() {
  std::string ids;
  for (const TubePreset& preset : TubePresets())
    ids.append(ids.empty() ? "" : ", ").append(preset.id);
  return ids;
}

std::string TubeWordFault(std::string_view word, const Catalogue& texts,
                          std::string_view decimal_separator) {
  // A usable word is settled first, with an empty result. What remains is either a well-formed own
  // tube with a part out of range, or a word that cannot be read at all.
  if (TubeApparatus(word)) return {};
  const std::optional<TubeDimensions> own = ParseTubeId(word);
  // FirstFault is dereferenced without a test: a word that ParseTubeId reads but TubeApparatus
  // refuses must have a faulty part. Both checks therefore have to keep to the same limits.
  if (own) return RangeMessage(*FirstFault(*own), *own, texts, decimal_separator);
  return Fill(T(texts, FSR_TR_NOOP("Setup",
                                   "„%1“ ist keine bekannte Röhre; erlaubt: %2 oder eine eigene "
                                   "wie r150-n130-b160-g50 (Spulenradius, Windungen, "
                                   "Kolbendurchmesser, Kanone bis Mitte; mm).")),
              {Quotable(word), TubePresetIds()});
}

std::string SteppingNote(const Apparatus& apparatus, const SimState& state, const Catalogue& texts,
                         std::string_view decimal_separator) {
  // One part means the step is undivided, so there is nothing to say. Otherwise the note gives the
  // shortened step, converted from seconds to picoseconds: 1e-12 s in 4 parts is 0.250 ps.
  const int parts = StepDivision(apparatus, state.inputs);
  if (parts == 1) return {};
  const double picoseconds = static_cast<double>(apparatus.time_step) / parts * 1e12;
  return Fill(T(texts, FSR_TR_NOOP("Setup",
                                   "In diesem Feld rechnet das Programm mit %1-mal kürzeren "
                                   "Zeitschritten (%2 ps), damit sich die Kreise nicht schneller "
                                   "weiten als bei der entworfenen Röhre.")),
              {FormatInt(parts), FormatFixed(picoseconds, 3, decimal_separator)});
}

int TubeIndex(std::string_view id) {
  const auto presets = TubePresets();
  for (std::size_t i = 0; i < presets.size(); ++i)
    if (presets[i].id == id) return static_cast<int>(i);
  // An unknown id is not an error here: it gets the index just past the presets, the own tube's
  // place in TubeChoices.
  return static_cast<int>(presets.size());
}

}  // namespace fsr::app
