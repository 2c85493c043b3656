// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teacher_notes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/apparatus_sliders.h"
#include "app/hidden_parts.h"
#include "app/measurement_log.h"
#include "app/number_format.h"
#include "app/settings.h"
#include "sim/coil_field.h"
#include "sim/sim_state.h"

namespace fsr::app {

namespace {

// A help line or a manual's paragraph as plain text: one line, without the
// manual's marks for bold and italic.
std::string Plain(std::string text) {
  // The marks go before the spaces are joined, so a mark standing between two spaces leaves one
  // run of them: "a * b" becomes "a b".
  std::erase_if(text, [](char c) { return c == '*' || c == '_'; });
  std::string out;
  bool space = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n') {
      // A run of spaces and line breaks is remembered here and written as one space when the next
      // other character comes. Leading and trailing runs therefore vanish: " a \n b " becomes "a
      // b".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// What the model leaves out or rounds, each with what it does to the path,
// computed for the designed tube at its start-up settings.
SheetPage Simplifications(const Catalogue& texts) {
  // The lookup context is "Notes" here and in the builders below; the FSR_TR_NOOP around each
  // source text has to name the same context for its translation to be found.
  const auto T = [&texts](const char* source) { return texts.Translate("Notes", source); };
  const Apparatus a = DesignedApparatus();
  SheetPage page;
  page.heading = T(FSR_TR_NOOP("Notes", "Was das Modell vereinfacht"));
  // The real field against the homogeneous one, at the gun and at the glass.
  const double middle = static_cast<double>(CoilPairField(a, FSR_REAL(1.0), {}).z);
  // How many per cent the field's z component at x falls short of the one in the middle: a ratio
  // of 0.95 gives 5. Both fields are computed with the same second argument, so they can be
  // compared. A stronger field would give a negative number.
  const auto weaker = [&](Real x) {
    return (1 - static_cast<double>(CoilPairField(a, FSR_REAL(1.0), {x, 0, 0}).z) / middle) * 100;
  };
  page.blocks.push_back(SheetText(T(FSR_TR_NOOP("Notes", "Das homogene Feld")), true));
  // The values fill %1 to %4 in this order, so distance and loss alternate. The gun's exit has its
  // x negated because the sentence wants a distance from the middle, while weaker() gets the
  // signed position. The factor 100 turns metres into centimetres.
  page.blocks.push_back(
      Fill(T(FSR_TR_NOOP(
               "Notes",
               "In der Voreinstellung ist das Feld der Spulen überall so stark wie in ihrer "
               "Mitte. Das wirkliche Feld eines Helmholtz-Paars ist dort am gleichmäßigsten; am "
               "Austritt der Kanone (%1 cm von der Mitte) ist es um %2 % schwächer, am Glas "
               "(%3 cm) um %4 %. Die Wahl „wirkliches Feld“ (field=coils) rechnet mit ihm; die "
               "Kreise werden dann etwas weiter.")),
           {FormatFixed(static_cast<double>(-a.gun_exit_x) * 100, 0, texts),
            FormatFixed(weaker(a.gun_exit_x), 1, texts),
            FormatFixed(static_cast<double>(a.path_limit) * 100, 1, texts),
            FormatFixed(weaker(a.path_limit), 1, texts)}));
  // The designed stepping's widening at the start-up settings.
  const double B = std::fabs(static_cast<double>(FluxDensity(a, Amperes(1100))));
  // The angle ω·Δt in radians by which the path turns in one step, with ω = (e/m)·B. B is taken
  // without its sign above, because a negative angle would make the exponent below negative and
  // show the widening as a shrinking. The field must not be zero, since the next line divides by
  // this angle.
  const double wdt = SpecificCharge(a) * B * static_cast<double>(a.time_step);
  // A step multiplies the speed by √(1 + wdt²) and a turn takes about 2π/wdt steps; the root
  // halves the exponent to π/wdt. With wdt = 0.01 this is 1.0001 to the power 314.16, about
  // 1.0319, so 3.19 % per turn.
  const double per_turn = (std::pow(1 + wdt * wdt, std::numbers::pi / wdt) - 1) * 100;
  // The same growth over the whole path, the root again halving the exponent: 1000 steps at wdt =
  // 0.01 give 1.0001 to the power 500, about 5.13 %. Dividing by 2.0 keeps the half step of an odd
  // limit.
  const double whole = (std::pow(1 + wdt * wdt, a.step_limit / 2.0) - 1) * 100;
  page.blocks.push_back(SheetText(T(FSR_TR_NOOP("Notes", "Die Zeitschritte")), true));
  // The time step goes from seconds to picoseconds by the factor 1e12. The current of 1,1 A stands
  // as fixed words in the text and has to agree with the 1100 milliampere steps used for B above.
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Notes",
                    "Das Programm rechnet die Bahn in Schritten von %1 ps. Wie es entworfen ist, "
                    "nimmt jeder Schritt die Kraft aus der Geschwindigkeit vor dem Schritt und "
                    "vergrößert sie dadurch um den Faktor √(1 + (ω·Δt)²): Bei 1,1 A wächst der "
                    "Kreis um %2 % je Umlauf, über die %3 Schritte der Bahn um %4 %; e/m aus dem "
                    "Durchmesser fällt entsprechend etwas kleiner aus. Die Wahl „exakte Bahn“ "
                    "(integrator=exact) hält die Geschwindigkeit, und die Kreise schließen sich.")),
      {FormatFixed(static_cast<double>(a.time_step) * 1e12, 1, texts),
       FormatFixed(per_turn, 3, texts), std::to_string(a.step_limit),
       FormatFixed(whole, 2, texts)}));
  // Speed as Newton has it, against the relativistic speed, at the highest voltage.
  constexpr double kLight = 299792458;
  const double m = static_cast<double>(a.mass), e = static_cast<double>(a.charge);
  const double U = a.max_voltage;
  // Newton's speed from e·U = m·v²/2. The apparatus's own rounded e and m are used, so the page
  // describes the electron the program computes with.
  const double classical = std::sqrt(2 * e * U / m);
  // The kinetic energy e·U over the rest energy m·c² is what gamma exceeds 1 by. At 400 V that is
  // about 0.00078.
  const double gamma = 1 + e * U / (m * kLight * kLight);
  // Solves gamma = 1/√(1 - v²/c²) for v. At 400 V Newton's speed is about 4.0 % of the speed of
  // light and about 0.06 % above this one.
  const double relativistic = kLight * std::sqrt(1 - 1 / (gamma * gamma));
  page.blocks.push_back(SheetText(T(FSR_TR_NOOP("Notes", "Was fehlt")), true));
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Notes",
                    "Nicht relativistisch: Das Elektron hat die Geschwindigkeit √(2eU/m); bei %1 V "
                    "ist sie %2 % der Lichtgeschwindigkeit und um %3 % größer als die "
                    "relativistisch richtige.")),
      {std::to_string(a.max_voltage), FormatFixed(classical / kLight * 100, 1, texts),
       FormatFixed((classical / relativistic - 1) * 100, 2, texts)}));
  // This paragraph and the next two have no %1 to fill, so they go in as translated, without
  // Fill().
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Notes",
      "Keine Stöße mit dem Gas im Kolben: In der wirklichen Röhre macht das Gas den Strahl "
      "sichtbar und bremst und streut ihn ein wenig; das Programm zeigt den Strahl ohne es.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Notes",
      "Keine Raumladung: Die Elektronen des Strahls stoßen einander nicht ab; das Programm folgt "
      "einem einzigen Elektron.")));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Notes",
      "Der Start: Das Elektron beginnt am Austritt der Kanone mit der Energie e·U, bei Winkel 0 "
      "genau senkrecht zum Feld; die Beschleunigung in der Kanone selbst wird nicht gerechnet.")));
  // The deviation is negated because the sentence says "unter": e/m from the rounded constants is
  // about 1.75824 · 10¹¹ C/kg, about 0.03 % below the literature value, and should read as a
  // positive number. Both values are divided by 1e11 because the text prints that power itself.
  page.blocks.push_back(Fill(
      T(FSR_TR_NOOP("Notes",
                    "Die Konstanten: e = 1,6 · 10⁻¹⁹ C und m = 9,1 · 10⁻³¹ kg, gerundet. Das "
                    "Programm hat damit e/m = %1 · 10¹¹ C/kg, %2 % unter dem Literaturwert (CODATA "
                    "2022: %3 · 10¹¹ C/kg); das Messprotokoll vergleicht mit beiden.")),
      {FormatFixed(SpecificCharge(a) / 1e11, 5, texts),
       FormatFixed(-DeviationPercent(SpecificCharge(a), kCodataSpecificCharge), 2, texts),
       FormatFixed(kCodataSpecificCharge / 1e11, 5, texts)}));
  return page;
}

// A setting's range in words: a number's range, a choice's words, on or
// off, a tube's presets.
std::string RangeOfSetting(const Setting& s, const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Notes", source); };
  // A row with a numeric range is answered before its kind is looked at, so sliders and the like
  // need no case below.
  if (Ranged(s)) return RangeText(s, texts);
  switch (s.kind) {
    case SettingKind::kSwitch:
      return T(FSR_TR_NOOP("Notes", "gesetzt oder nicht"));
    case SettingKind::kWords:
      return std::string(s.words[0]) + " | " + std::string(s.words[1]);
    case SettingKind::kTask: {
      std::string words;
      // The separator goes before a word unless it is the first, so two words a and b give "a | b"
      // with nothing left over at the end.
      for (const std::string_view w : kTaskWords)
        words += (words.empty() ? "" : " | ") + std::string(w);
      return words;
    }
    case SettingKind::kTube: {
      std::string words;
      for (const TubePreset& p : TubePresets())
        words += (words.empty() ? "" : ", ") + std::string(p.id);
      // The source text begins with a space that parts it from the last id; a translation has to
      // keep it.
      return words + T(FSR_TR_NOOP("Notes", " oder eine eigene Röhre"));
    }
    case SettingKind::kArrows:
      // These words are written out here and not read from a table, so a change to the arrows'
      // words has to be made here too.
      return "v, F, B, split, scale";
    default:
      return T(FSR_TR_NOOP("Notes", "ein Dateiname"));
  }
}

// Every setting, as the table of settings has it: the link's parameter and
// the command's option, what it does, its range and its start.
SheetPage Parameters(const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Notes", source); };
  SheetPage page;
  page.heading = T(FSR_TR_NOOP("Notes", "Jeder Parameter der Links und jede Option des Befehls"));
  page.blocks.push_back(T(FSR_TR_NOOP(
      "Notes",
      "Ein Link stellt die Seite ein, etwa …/fadenstrahlrohr.html?tube=r150-n130&voltage=200; der "
      "Befehl fadenstrahlrohr-snapshot nimmt dieselben Namen mit zwei Strichen (--voltage 200). "
      "Ein "
      "Schalter steht im Link allein (axes), eine Zahl mit Dezimalkomma oder -punkt.")));
  SheetTable table;
  // The first row is the header. Its five columns set the order of the cells in the rows added
  // below.
  table.rows.push_back({T(FSR_TR_NOOP("Notes", "Name")), T(FSR_TR_NOOP("Notes", "Bedeutung")),
                        T(FSR_TR_NOOP("Notes", "Bereich")), T(FSR_TR_NOOP("Notes", "Start")),
                        T(FSR_TR_NOOP("Notes", "wo"))});
  for (const Setting& s : Settings()) {
    // A row that neither links nor the command take has no name a reader could use. Leaving it out
    // here is also what lets the last case of `where` below mean the command alone.
    if (!s.link && !s.command_line) continue;
    if (s.kind == SettingKind::kHelp) continue;
    // The help line comes first because it is short; the manual's paragraph is the fallback for a
    // row whose help line is empty.
    std::string meaning = Plain(HelpText(s, texts));
    if (meaning.empty()) {
      // The manual's first sentence.
      meaning = Plain(ManualText(s, texts));
      // Plain() has already turned line breaks into spaces, so a full stop at a line's end is
      // found as well. One is added to the position to keep the full stop: "Eins. Zwei." becomes
      // "Eins." A text of one sentence has no ". " and stays whole.
      if (const std::size_t end = meaning.find(". "); end != std::string::npos)
        meaning.resize(end + 1);
    }
    const std::optional<SettingValue> start = StartValue(s);
    // The dash stays for a setting without a start value. Otherwise the range is asked about
    // first: a ranged row holds its value as a count of steps, which std::get<int> relies on, as
    // it throws for another type. With 3 places, 1100 steps are shown as "1,1" where the decimal
    // sign is a comma.
    std::string start_text = "–";
    if (start && Ranged(s))
      start_text = Decimal(std::get<int>(*start), s.places, DecimalSign(texts));
    else if (start && std::holds_alternative<bool>(*start))
      start_text = std::get<bool>(*start) ? T(FSR_TR_NOOP("Notes", "gesetzt"))
                                          : T(FSR_TR_NOOP("Notes", "nicht gesetzt"));
    else if (start && std::holds_alternative<std::string>(*start))
      start_text = std::get<std::string>(*start);
    const std::string where = s.link && s.command_line ? T(FSR_TR_NOOP("Notes", "Link, Befehl"))
                              : s.link                 ? T(FSR_TR_NOOP("Notes", "Link"))
                                                       : T(FSR_TR_NOOP("Notes", "Befehl"));
    // The name stays untranslated, since it is what a user types in a link or, after two dashes,
    // on the command line.
    table.rows.push_back(
        {std::string(s.name), meaning, RangeOfSetting(s, texts), start_text, where});
  }
  page.blocks.push_back(std::move(table));
  return page;
}

// Builds a heading and one paragraph per source text, in the order of the list. Nothing here is
// computed or read from the settings, so a change to the keys, the contrast switch or the
// languages has to be carried into these texts by hand.
SheetPage Support(const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Notes", source); };
  SheetPage page;
  page.heading = T(FSR_TR_NOOP("Notes", "Für Schülerinnen und Schüler, die es brauchen"));
  for (const char* line : {
           FSR_TR_NOOP("Notes",
                       "Tastatur: Jedes Bedienelement ist mit der Tabulatortaste erreichbar; die "
                       "Schieberegler folgen den Pfeiltasten, Bild auf und ab, Pos1 und Ende."),
           FSR_TR_NOOP(
               "Notes",
               "Bildschirmleser: Jedes Element hat seinen Namen und seinen Wert mit Einheit; "
               "das Bild der Röhre wird in Worten beschrieben (ein Kreis mit seinem Radius, "
               "eine Schraube, eine Gerade, und ob der Strahl das Glas erreicht)."),
           FSR_TR_NOOP(
               "Notes",
               "Kontrast: contrast=high im Link oder der Wunsch des Browsers nach mehr Kontrast "
               "zeigt die Seite mit kräftigen Farben und Linien."),
           FSR_TR_NOOP("Notes",
                       "Weniger Bewegung: Wer im System weniger Bewegung wünscht, bekommt das "
                       "Elektron in Schritten statt als Film."),
           FSR_TR_NOOP("Notes",
                       "Sprache: Die Seite spricht Deutsch oder, für Englisch im Browser oder mit "
                       "lang=en, Englisch; die Arbeitsblätter mit --lang."),
       }) {
    // The list holds the German sources and the translation happens here, so a new line needs its
    // FSR_TR_NOOP with the context "Notes" but no call of its own.
    page.blocks.push_back(T(line));
  }
  return page;
}

// A page of words and what each stands for: a heading, a paragraph, then
// the table of the words (a column titled `word`) with their texts
// (`meaning`), translated.
template <std::size_t N>
SheetPage WordsPage(const char* heading, const char* intro, const char* word, const char* meaning,
                    const std::array<std::string_view, N>& words, const char* const (&texts_of)[N],
                    const Catalogue& texts) {
  // The heading, intro and column titles arrive as German sources and are translated in this
  // function; a caller that passed translated text would have it looked up a second time.
  const auto T = [&texts](const char* source) { return texts.Translate("Notes", source); };
  SheetPage page;
  page.heading = T(heading);
  page.blocks.push_back(T(intro));
  SheetTable table;
  table.rows.push_back({T(word), T(meaning)});
  // Word and text are paired by position. N is deduced from both arrays, so a word added without
  // its text does not compile; a wrong order would compile and put texts beside the wrong words.
  // The word itself is not translated, because it is typed as it stands.
  for (std::size_t i = 0; i < N; ++i)
    table.rows.push_back({std::string(words[i]), T(texts_of[i])});
  page.blocks.push_back(std::move(table));
  return page;
}

// What a test's link hides, part by part.
SheetPage Test(const Catalogue& texts) {
  // One text for each of kHiddenWords, in the same order.
  static const char* const kParts[] = {
      FSR_TR_NOOP("Notes",
                  "die Auswertung des Messprotokolls: e/m jeder Zeile mit seiner Unsicherheit, der "
                  "größte Beitrag, die erwartete Abweichung, Mittelwert und Gerade, das Diagramm; "
                  "das Protokoll hat nur seine Zeilen"),
      FSR_TR_NOOP(
          "Notes",
          "„Durchmesser messen“, der Durchmesser des Programms in der Tabelle, die Marke, die ein "
          "Kreis trifft, und der Radius in der Beschreibung des Bildes für Bildschirmleser"),
      FSR_TR_NOOP("Notes", "die Zahlen des Elektrons in Bewegung: v, r und T"),
      FSR_TR_NOOP(
          "Notes",
          "die Daten der Spulen: die Seite „Spulendaten“, das Feld B in der Tabelle und die Wahl "
          "der Röhre im Versuchsaufbau (für eine Aufgabe „bestimme die Windungszahl“; die Adresse "
          "nennt eine andere als die entworfene Röhre mit ihren Zahlen, tube=r150-n130)"),
  };
  return WordsPage(
      FSR_TR_NOOP("Notes", "Für einen Test"),
      FSR_TR_NOOP("Notes",
                  "hide=… im Link (--hide beim Befehl) verbirgt, was die Antwort verriete; die "
                  "Lösungen der Arbeitsblätter haben es. Verborgenes fehlt ganz: Es steht nicht im "
                  "Text der Seite, kein Bildschirmleser liest es, die gespeicherte Tabelle enthält "
                  "es nicht. Die Liste bleibt in der Adresse, was immer angeklickt wird, etwa "
                  "…/fadenstrahlrohr.html?hide=evaluation,measure."),
      FSR_TR_NOOP("Notes", "Wort"), FSR_TR_NOOP("Notes", "was fehlt"), kHiddenWords, kParts, texts);
}

// Pairs the task words with what they train, through WordsPage(). The words come from kTaskWords,
// the list RangeOfSetting() also shows, so the two pages name the same tasks.
SheetPage Tasks(const Catalogue& texts) {
  // One text for each of kTaskWords, in the same order; a new task needs its entry at the matching
  // place.
  static const char* const kTrains[] = {
      FSR_TR_NOOP("Notes",
                  "einen Durchmesser im Bild messen, e/m = 2U / (r² B²) anwenden, mit dem "
                  "Literaturwert vergleichen"),
      FSR_TR_NOOP("Notes",
                  "eine Messreihe auswerten: die Ursprungsgerade von 2U über r² B², ihre Steigung "
                  "und die Unsicherheit"),
      FSR_TR_NOOP("Notes",
                  "die Geschwindigkeit in Teile entlang und quer zum Feld zerlegen; Radius und "
                  "Ganghöhe einer Schraubenbahn"),
      FSR_TR_NOOP("Notes",
                  "Felder überlagern: das Erdfeld aus zwei Aufstellungen schätzen, die Grenzen der "
                  "Messgenauigkeit"),
  };
  return WordsPage(
      FSR_TR_NOOP("Notes", "Die Aufgaben der Arbeitsblätter"),
      FSR_TR_NOOP("Notes",
                  "fadenstrahlrohr-snapshot --worksheet blaetter.pdf --task AUFGABE --variants 30 "
                  "schreibt für jede Schülerin und jeden Schüler ein eigenes Blatt und danach die "
                  "Lösungen; derselbe --seed gibt dieselben Blätter."),
      FSR_TR_NOOP("Notes", "Aufgabe"), FSR_TR_NOOP("Notes", "was sie übt"), kTaskWords, kTrains,
      texts);
}

}  // namespace

// Puts the notes together from the builders above, all given the same catalogue, so the title and
// the pages share one language and number format. It depends on no present state of the model: the
// numbers are those of the designed tube and the starts those of the settings table.
Worksheets TeacherNotes(const Catalogue& texts) {
  Worksheets notes;
  notes.title =
      texts.Translate("Notes", FSR_TR_NOOP("Notes", "Fadenstrahlrohr: Hinweise für Lehrkräfte"));
  // The order here is the order of the pages: the model's simplifications, the parameters, the
  // support, the tasks and last the test, whatever the order of the functions above.
  notes.pages = {Simplifications(texts), Parameters(texts), Support(texts), Tasks(texts),
                 Test(texts)};
  return notes;
}

}  // namespace fsr::app
