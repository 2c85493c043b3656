// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/form1_model.h"
#include "app/form_design.h"
#include "app/frame_pipeline.h"
#include "app/hidden_parts.h"
#include "app/number_format.h"
#include "render/frame.h"
#include "scene/electron.h"

namespace fsr::app {

namespace {

// Describes the program's settings in one table and answers questions about them: names, ranges,
// texts, start values and current values. A row finds its value in one of three ways: through get
// and put on a Setup, through read and write on the window's model, or through the control it
// names. Numbers travel as whole steps of 10^-places of their unit, so typed text passes through
// ParseSteps and ReadNumber into steps, and Decimal turns steps back into text. GivenSettings
// stores its values by a row's position in the table, so a Setting passed to it has to be an
// element of that table and not a copy. Kinds, function members and table order together steer the
// functions below, which test them in a fixed order.
bool On(const SettingValue& v) {
  return std::get<bool>(v);
}
int Steps(const SettingValue& v) {
  return std::get<int>(v);
}
// Returns a reference into the variant, so it is valid only while v lives and still holds the same
// string.
const std::string& Word(const SettingValue& v) {
  return std::get<std::string>(v);
}

// A value as a count of steps of 10^-places of its unit.
int StepsOf(double value, int places) {
  // Rounding to the nearest step matters because decimal fractions are inexact in binary: 0.29 *
  // 100 is slightly below 29, and a plain cast would give 28. The places passed here scale the
  // stored value and may differ from the row's own places: "dk" stores a fraction but shows
  // percent with one place, so it passes 3, and 0.005 becomes 5 steps, shown as 0.5 %.
  return static_cast<int>(std::lround(value * std::pow(10.0, places)));
}

// The numbers the earth field's texts name: its magnitude in µT and its
// inclination in degrees.
std::vector<std::string> EarthNumbers(const Catalogue&) {
  // The numbers come from a default-constructed EarthField, so the texts name the built-in field
  // and not one that a setup has changed.
  const EarthField earth;
  // The order is fixed by the texts of the "earth-field" row: the magnitude fills %1 and the
  // inclination %2. Both are rounded to whole numbers, since a cast alone would cut a float just
  // below a whole number down by one.
  return {FormatInt(static_cast<int>(std::lrint(static_cast<double>(earth.magnitude) * 1e6))),
          FormatInt(static_cast<int>(std::lrint(static_cast<double>(earth.inclination_degrees))))};
}

// The percentage from which the tinted beam is orange: the last colour's start.
std::vector<std::string> TintNumbers(const Catalogue&) {
  // An entry's below is the upper end of its colour, so the last colour starts where the last but
  // one ends. With four entries, for example, that is index 2. The table therefore needs at least
  // two entries.
  const float orange = kFieldTints[std::size(kFieldTints) - 2].below;
  // The limit is a fraction and the text wants a percentage: 0.05 would become "5". Rounding
  // absorbs the float's inexactness.
  return {FormatInt(static_cast<int>(std::lrint(orange * 100)))};
}

// Quotes the slider's label as the window's design has it, in the catalogue's language, so that
// the help follows a renamed or translated label. It fills %1; ManualText appends the range behind
// it, which is why that row's manual text has the range at %2.
std::vector<std::string> RotXLabel(const Catalogue& texts) {
  return {texts.Translate("Form1", Design(Id::RotXLabel).caption)};
}
// The counterpart of RotXLabel for the other view slider, with the same placeholder order.
std::vector<std::string> RotYLabel(const Catalogue& texts) {
  return {texts.Translate("Form1", Design(Id::RotYLabel).caption)};
}
// Gives two arguments for two different texts: the help of the "tube" row uses %1, the bare ids,
// and its manual text uses %2, the descriptive list. Swapping them would exchange the two lists
// without any error.
std::vector<std::string> Presets(const Catalogue& texts) {
  return {TubePresetIds(), TubePresetsText(texts)};
}

// The rows, in the order of the help text. The sliders' ranges and start
// values come from the window's design: the user gives volts, amperes and
// degrees, `places` decimal places per slider step, while the slider counts
// its own steps. Every field left out of a row keeps the default written on
// it; GCC 12 warns about designated initialisers that leave fields out all
// the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
const Setting kSettings[] = {
    {.name = "out", .kind = SettingKind::kOut, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "DATEI"),
     .manual = FSR_TR_NOOP("Manual", "Die Datei, die geschrieben wird. Muss angegeben werden. *-* schreibt ein PNG-Bild in die Standardausgabe; eine FIFO oder ein Gerät wie ein Terminal nimmt das Bild als Strom. Eine vorhandene Datei wird erst ersetzt, wenn die neue vollständig ist, und behält ihre Rechte; eine Datei mit mehreren Namen (harte Links) wird an Ort und Stelle geschrieben, damit jeder Name sie zeigt; eine schreibgeschützte Datei wird abgelehnt. Symbolischen Links folgt der Befehl nur, wo das System es dem Benutzer erlaubt (in einem gemeinsamen Ordner wie /tmp nicht dem Link eines anderen Benutzers).")},
    {.name = "voltage", .kind = SettingKind::kSlider, .command_line = true, .link = true,
     .control = Id::VoltageSlider, .places = 0, .metavar = "V",
     .help = FSR_TR_NOOP("Snapshot", "Beschleunigungsspannung"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Volt in ganzen Volt"),
     .manual = FSR_TR_NOOP("Manual", "Beschleunigungsspannung, %1.")},
    {.name = "current", .kind = SettingKind::kSlider, .command_line = true, .link = true,
     .control = Id::CurrentSlider, .places = 3, .metavar = "A",
     .help = FSR_TR_NOOP("Snapshot", "Spulenstrom"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Ampere in Schritten von %3"),
     .example = FSR_TR_NOOP("Snapshot", " (1,1 oder 1.1)"),
     .help_tail = FSR_TR_NOOP("Snapshot", "; Dezimalkomma\n                     oder -punkt"),
     .manual = FSR_TR_NOOP("Manual", "Spulenstrom, %1. Dezimalkomma und Dezimalpunkt sind beide erlaubt: *1,1* und *1.1* sind beide 1100 mA.")},
    {.name = "angle", .kind = SettingKind::kSlider, .command_line = true, .link = true,
     .control = Id::AngleSlider, .places = 1, .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Winkel der Kanone gegen die Senkrechte"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Grad in Schritten von %3"),
     .manual = FSR_TR_NOOP("Manual", "Winkel der Elektronenkanone gegen die Senkrechte, %1.")},
    {.name = "rot-x", .kind = SettingKind::kSlider, .command_line = true, .link = true,
     .control = Id::RotXSlider, .places = 0, .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Ansichtsregler „%1“"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"), .fill = RotXLabel,
     .manual = FSR_TR_NOOP("Manual", "Der Ansichtsregler „%1“, %2.")},
    {.name = "rot-y", .kind = SettingKind::kSlider, .command_line = true, .link = true,
     .control = Id::RotYSlider, .places = 0, .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Ansichtsregler „%1“"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"), .fill = RotYLabel,
     .manual = FSR_TR_NOOP("Manual", "Der Ansichtsregler „%1“, %2.")},
    {.name = "axes", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .control = Id::AxesBox, .tick = true,
     .help = FSR_TR_NOOP("Snapshot", "das Koordinatensystem zeigen"),
     .manual = FSR_TR_NOOP("Manual", "Das Koordinatensystem mit Zentimeter-Einteilung zeigen.")},
    {.name = "no-x-axis", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .control = Id::XAxisBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "die x-Achse ausblenden"),
     .manual = FSR_TR_NOOP("Manual", "Die x-Achse des Koordinatensystems ausblenden.")},
    {.name = "no-y-axis", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .control = Id::YAxisBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "die y-Achse ausblenden"),
     .manual = FSR_TR_NOOP("Manual", "Die y-Achse des Koordinatensystems ausblenden.")},
    {.name = "no-z-axis", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .control = Id::ZAxisBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "die z-Achse ausblenden"),
     .manual = FSR_TR_NOOP("Manual", "Die z-Achse des Koordinatensystems ausblenden.")},
    {.name = "no-cube", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .control = Id::CubeBox, .tick = false,
     .help = FSR_TR_NOOP("Snapshot", "den Würfel ausblenden"),
     .manual = FSR_TR_NOOP("Manual", "Den gepunkteten Würfel ausblenden.")},
    {.name = "coils", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .control = Id::CoilsBox, .tick = true,
     .help = FSR_TR_NOOP("Snapshot", "die Helmholtz-Spulen zeigen"),
     .manual = FSR_TR_NOOP("Manual", "Die Helmholtz-Spulen zeigen.")},
    {.name = "beam-width", .kind = SettingKind::kBeamWidth, .command_line = true, .link = true,
     .metavar = "N", .help = FSR_TR_NOOP("Snapshot", "Strahlbreite"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Pixel"),
     .manual = FSR_TR_NOOP("Manual", "Breite des gezeichneten Strahls, %1.")},
    {.name = "window", .kind = SettingKind::kWindow, .command_line = true, .link = false,
     .help = FSR_TR_NOOP("Snapshot", "das ganze Fenster schreiben statt des Bildes"),
     .manual = FSR_TR_NOOP("Manual", "Das ganze Fenster in seiner normalen Größe schreiben statt des Bildes.")},
    // The pages, by the buttons that show them.
    {.name = "page", .kind = SettingKind::kWords, .command_line = true, .link = true,
     .metavar = "info|coils",
     .help = FSR_TR_NOOP("Snapshot", "das ganze Fenster mit dieser Informationsseite schreiben"),
     .words = {"info", "coils"}, .allowed = FSR_TR_NOOP("Link", "erlaubt sind info und coils."),
     .read = [](const Form1Model& m) -> std::optional<SettingValue> {
       // With neither page open the result is empty, so the setting counts as having no value
       // instead of naming a page that isn't there.
       if (m.page() == Page::Information) return std::string("info");
       if (m.page() == Page::CoilData) return std::string("coils");
       return std::nullopt;
     },
     .write = [](Form1Model& m, const SettingValue& v) {
       // Goes through the page's button, so that a link or option takes the same path in the model
       // as a click. Every word other than "info" ends at the coils button, so the word has to be
       // checked against the row's words beforehand.
       m.Click(Word(v) == "info" ? Id::InfoButton : Id::CoilsButton);
     },
     .manual = FSR_TR_NOOP("Manual", "Das ganze Fenster mit der Informationsseite oder der Seite der Spulendaten schreiben.")},
    {.name = "tube", .kind = SettingKind::kTube, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "NAME"),
     .help = FSR_TR_NOOP("Snapshot",
                         "die Röhre mit ihren Spulen: %1, oder eine eigene wie "
                         "r150-n130-b160-g50 (Spulenradius, Windungen, Kolbendurchmesser, Kanone "
                         "bis Mitte; mm)"),
     .fill = Presets,
     .get = [](const Setup& s) -> SettingValue { return s.tube; },
     .put = [](Setup& s, const SettingValue& v) { s.tube = Word(v); },
     .line = 0, .caption = setup_text::kTube.data(),
     .manual = FSR_TR_NOOP("Manual", "Die Röhre mit ihren Spulen, ohne Angabe die erste: %2. Ein Wert von *--voltage* oder *--current* über dem, was die Röhre verträgt, wird abgelehnt. Das Bild zeigt den gewählten Kolben und die Spulen. Eine eigene Röhre wird mit ihren vier Zahlen benannt, *r*_RADIUS_*-n*_WINDUNGEN_*-b*_KOLBEN_*-g*_KANONE_ (Millimeter auf ein Zehntel, Dezimalpunkt; z. B. *r160-n140-b160-g50*): der Radius der Spulen (100 bis 200 mm, ihr Abstand ist gleich groß), ihre Windungen (10 bis 1000), der Innendurchmesser des Kolbens (60 mm bis zum 1,25fachen Spulenradius, höchstens 200 mm) und der Abstand der Kanone von der Mitte (10 mm bis 10 mm vor dem Glas). Sie hat keine Messmarken. Eine Zahl außerhalb ihres Bereichs wird mit dem Bereich abgelehnt.")},
    {.name = "marks", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "die Messmarken der Röhre zeigen (wo sie welche hat)"),
     .get = [](const Setup& s) -> SettingValue { return s.shown.MarksVisible; },
     .put = [](Setup& s, const SettingValue& v) { s.shown.MarksVisible = On(v); },
     // Only a tube with marks can show them.
     .enabled = [](const Setup&, const Apparatus& a) { return a.mark_count > 0; },
     .line = 0, .caption = FSR_TR_NOOP("Setup", "Messmarken zeigen"),
     .manual = FSR_TR_NOOP("Manual", "Die Messmarken der Röhre zeigen, wo sie welche hat: ein Kreis mit dem Durchmesser einer Marke trifft ihren Strich.")},
    {.name = "field", .kind = SettingKind::kWords, .command_line = true, .link = true,
     .metavar = "homogeneous|coils",
     .help = FSR_TR_NOOP("Snapshot", "das Feld der Spulen: überall wie in der Mitte oder das\n"
                                     "                     wirkliche Feld der beiden Spulen"),
     .words = {"homogeneous", "coils"},
     .allowed = FSR_TR_NOOP("Link", "erlaubt sind homogeneous und coils."),
     .get = [](const Setup& s) -> SettingValue {
       // The explicit std::string makes the variant hold its string alternative; the conditional
       // by itself yields a const char*. The words must match those listed in the row's words,
       // because other code compares them as text.
       return std::string(s.physics.field == FieldModel::kCoils ? "coils" : "homogeneous");
     },
     .put = [](Setup& s, const SettingValue& v) {
       // Every word but "coils" selects the homogeneous field, so an unknown word would pass
       // unnoticed here. Checking against the row's words belongs before the call.
       s.physics.field = Word(v) == "coils" ? FieldModel::kCoils : FieldModel::kHomogeneous;
     },
     .line = 1, .caption = FSR_TR_NOOP("Setup", "Feld"),
     .word_captions = {FSR_TR_NOOP("Setup", "homogen (wie in der Mitte)"),
                       FSR_TR_NOOP("Setup", "wirkliches Feld der Spulen")},
     .manual = FSR_TR_NOOP("Manual", "Das Feld der Spulen: ohne Angabe homogen, überall so, wie die Formel der Helmholtz-Spulen es für die Mitte gibt; mit *coils* das wirkliche Feld der beiden Kreisspulen (Biot–Savart), das nach außen schwächer wird und sich biegt.")},
    {.name = "integrator", .kind = SettingKind::kWords, .command_line = true, .link = true,
     .metavar = "designed|exact",
     .help = FSR_TR_NOOP("Snapshot", "die Schritte der Bahn: wie im entworfenen Programm oder\n"
                                     "                     exakt (die Geschwindigkeit bleibt, Kreise schließen sich)"),
     .words = {"designed", "exact"},
     .allowed = FSR_TR_NOOP("Link", "erlaubt sind designed und exact."),
     .get = [](const Setup& s) -> SettingValue {
       // Follows the pattern of the "field" row: one value is named explicitly and everything else
       // reads as "designed". A further integrator would need its own branch here and in put, or
       // it would be reported as "designed".
       return std::string(s.physics.integrator == Integrator::kExact ? "exact" : "designed");
     },
     .put = [](Setup& s, const SettingValue& v) {
       // The inverse of get above; the two must stay in step so that a value read from a setup and
       // put back leaves the setup unchanged.
       s.physics.integrator = Word(v) == "exact" ? Integrator::kExact : Integrator::kDesigned;
     },
     .line = 1, .caption = FSR_TR_NOOP("Setup", "Bahnberechnung"),
     .word_captions = {FSR_TR_NOOP("Setup", "wie entworfen (Kreise weiten sich)"),
                       FSR_TR_NOOP("Setup", "exakt (Kreise schließen sich)")},
     .note = [](const Form1Model& m) {
       // The note is worked out from the model's present apparatus and state, not from the setting
       // alone, so it has to be fetched again when either changes.
       return SteppingNote(m.world().apparatus, m.world().state, m.texts(),
                           m.decimal_separator());
     },
     .manual = FSR_TR_NOOP("Manual", "Wie die Bahn in Schritten berechnet wird: ohne Angabe wie im entworfenen Programm (die Kreise werden von Umlauf zu Umlauf etwas weiter); mit *exact* dreht jeder Schritt die Geschwindigkeit um das Feld, die Geschwindigkeit bleibt und die Kreise schließen sich.")},
    {.name = "earth-field", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "das Magnetfeld der Erde hinzunehmen (%1 µT, %2° Inklination)"),
     .fill = EarthNumbers,
     .get = [](const Setup& s) -> SettingValue { return s.physics.earth.on; },
     .put = [](Setup& s, const SettingValue& v) { s.physics.earth.on = On(v); },
     .line = 3, .caption = FSR_TR_NOOP("Setup", "Erdfeld hinzunehmen (%1 µT, %2°)"),
     .manual = FSR_TR_NOOP("Manual", "Das Magnetfeld der Erde hinzunehmen: %1 µT bei %2 Grad Inklination, wie in Deutschland.")},
    {.name = "heading", .kind = SettingKind::kNumber, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "GRAD"),
     .help = FSR_TR_NOOP("Snapshot", "Ausrichtung der Röhre für das Erdfeld (Himmelsrichtung von\n"
                                     "                     der Kanone zur Mitte des Kolbens, Grad von Norden)"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ganze Grad"),
     .range = {0, kLargestHeading, 0},
     .get = [](const Setup& s) -> SettingValue {
       // The row has no decimal places, so a heading with a fraction is rounded on reading: 90.4
       // degrees reads as 90. Putting the value back would then store the rounded heading.
       return static_cast<int>(std::lrint(static_cast<double>(s.physics.earth.heading_degrees)));
     },
     .put = [](Setup& s, const SettingValue& v) {
       // No division is needed here, unlike in the uncertainty rows: with zero places one step is
       // one degree.
       s.physics.earth.heading_degrees = static_cast<Real>(Steps(v));
     },
     // The heading matters only with the earth's field.
     .enabled = [](const Setup& s, const Apparatus&) { return s.physics.earth.on; },
     .line = 3, .caption = FSR_TR_NOOP("Setup", "Ausrichtung der Röhre (Grad von Norden)"),
     .unit = "°", .circular = true,
     .manual = FSR_TR_NOOP("Manual", "Ausrichtung der Röhre für das Erdfeld: die Himmelsrichtung von der Seite der Kanone zur Mitte des Kolbens, %1 (0, Norden).")},
    {.name = "field-tint", .kind = SettingKind::kSwitch, .command_line = true, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "den Strahl im wirklichen Feld nach der Abweichung vom Feld\n"
                                     "                     in der Mitte färben (blau: wie dort, orange: %1 % und mehr)"),
     .fill = TintNumbers,
     .get = [](const Setup& s) -> SettingValue { return s.shown.FieldTint; },
     .put = [](Setup& s, const SettingValue& v) { s.shown.FieldTint = On(v); },
     // Only the real field's beam has colours to show.
     .enabled = [](const Setup& s, const Apparatus&) {
       // This decides only whether the row is enabled. FieldTint itself stays as it was when the
       // field is switched back to homogeneous, so the choice returns with the real field.
       return s.physics.field == FieldModel::kCoils;
     },
     .line = 2,
     .caption = FSR_TR_NOOP("Setup", "Strahl nach Feldstärke färben (blau: wie in der "
                                     "Mitte, orange: ab %1 % schwächer)"),
     .manual = FSR_TR_NOOP("Manual", "Im wirklichen Feld der Spulen den Strahl danach färben, wie viel schwächer das Feld dort ist als in der Mitte: das Blau des Strahls unter einem Viertelprozent, über Violett bis zu einem dunklen Orange ab %1 Prozent.")},
    // The measurement log's uncertainties: the method and the reading
    // uncertainties, in the units the meters show.
    {.name = "method", .kind = SettingKind::kWords, .command_line = true, .link = true,
     .metavar = "gum|worst-case",
     .help = FSR_TR_NOOP("Snapshot", "wie die Ergebnisse des Messprotokolls ihre Unsicherheit\n"
                                     "                     bekommen: Standardunsicherheit (GUM) oder Größtfehler"),
     .words = {"gum", "worst-case"},
     .allowed = FSR_TR_NOOP("Link", "erlaubt sind gum und worst-case."),
     .get = [](const Setup& s) -> SettingValue {
       // The words here, in words and in put have to agree letter for letter, hyphen included,
       // since put compares the text "worst-case" and takes anything else as "gum".
       return std::string(s.uncertainty.method == UncertaintyMethod::kWorstCase ? "worst-case" : "gum");
     },
     .put = [](Setup& s, const SettingValue& v) {
       // As with the other word rows, the fallback is the method that get reports for everything
       // but kWorstCase, so reading and putting back keeps the method.
       s.uncertainty.method =
           Word(v) == "worst-case" ? UncertaintyMethod::kWorstCase : UncertaintyMethod::kGum;
     },
     .line = 4, .caption = FSR_TR_NOOP("Setup", "Messunsicherheit"),
     .word_captions = {FSR_TR_NOOP("Setup", "Standardunsicherheit (GUM)"),
                       FSR_TR_NOOP("Setup", "Größtfehlerabschätzung")},
     .note = [](const Form1Model& m) {
       // Reads the method from the model's current setup, so the formula shown under the row
       // changes together with the choice.
       return UncertaintyFormula(m.experiment().setup().uncertainty.method, m.texts());
     },
     .manual = FSR_TR_NOOP("Manual", "Wie das Messprotokoll die Unsicherheit seiner Ergebnisse abschätzt: ohne Angabe als Standardunsicherheit nach dem GUM, die relativen Beiträge von U, B und r quadratisch addiert, beim Mittelwert mit der Streuung s/√n der Zeilen; mit *worst-case* als Größtfehler, die Beiträge einfach addiert, beim Mittelwert der größere aus diesem und der größten Abweichung einer Zeile. Ein Ergebnis heißt verträglich mit dem Literaturwert, wenn dieser höchstens die doppelte Standardunsicherheit oder den Größtfehler vom Ergebnis entfernt liegt.")},
    {.name = "du", .kind = SettingKind::kNumber, .command_line = true, .link = true,
     .places = 1, .metavar = "V",
     .help = FSR_TR_NOOP("Snapshot", "Unsicherheit der abgelesenen Spannung"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Volt in Schritten von %3"),
     .range = {0, 500, 10},
     .get = [](const Setup& s) -> SettingValue { return StepsOf(s.uncertainty.reading.volts, 1); },
     .put = [](Setup& s, const SettingValue& v) { s.uncertainty.reading.volts = Steps(v) / 10.0; },
     .line = 4, .caption = "ΔU", .unit = "V",
     .manual = FSR_TR_NOOP("Manual", "Unsicherheit der abgelesenen Beschleunigungsspannung im Messprotokoll, %1 (ohne Angabe 1 V).")},
    {.name = "di", .kind = SettingKind::kNumber, .command_line = true, .link = true,
     .places = 3, .metavar = "A",
     .help = FSR_TR_NOOP("Snapshot", "Unsicherheit des abgelesenen Spulenstroms"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 Ampere in Schritten von %3"),
     .range = {0, 1000, 10},
     .get = [](const Setup& s) -> SettingValue { return StepsOf(s.uncertainty.reading.amperes, 3); },
     .put = [](Setup& s, const SettingValue& v) { s.uncertainty.reading.amperes = Steps(v) / 1000.0; },
     .line = 4, .caption = "ΔI", .unit = "A",
     .manual = FSR_TR_NOOP("Manual", "Unsicherheit des abgelesenen Spulenstroms im Messprotokoll, %1 (ohne Angabe 0,01 A).")},
    {.name = "dd", .kind = SettingKind::kNumber, .command_line = true, .link = true,
     .places = 2, .metavar = "CM",
     .help = FSR_TR_NOOP("Snapshot", "Unsicherheit des abgelesenen Durchmessers"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 cm in Schritten von %3"),
     .range = {0, 200, 10},
     .get = [](const Setup& s) -> SettingValue { return StepsOf(s.uncertainty.reading.diameter_cm, 2); },
     .put = [](Setup& s, const SettingValue& v) { s.uncertainty.reading.diameter_cm = Steps(v) / 100.0; },
     .line = 4, .caption = "Δd", .unit = "cm",
     .manual = FSR_TR_NOOP("Manual", "Unsicherheit des abgelesenen Durchmessers im Messprotokoll, %1 (ohne Angabe 0,1 cm: ein Millimeter, wie man am Koordinatensystem oder an den Marken der Röhre abliest).")},
    {.name = "dk", .kind = SettingKind::kNumber, .command_line = true, .link = true,
     .places = 1, .metavar = "%",
     .help = FSR_TR_NOOP("Snapshot", "relative Unsicherheit der Spulenkonstante k = B/I"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 % in Schritten von %3"),
     .range = {0, 200, 0},
     .get = [](const Setup& s) -> SettingValue { return StepsOf(s.uncertainty.reading.coil_relative, 3); },
     .put = [](Setup& s, const SettingValue& v) { s.uncertainty.reading.coil_relative = Steps(v) / 1000.0; },
     .line = 4, .caption = "Δk/k", .unit = "%",
     .manual = FSR_TR_NOOP("Manual", "Relative Unsicherheit der Spulenkonstante k = B/I im Messprotokoll, %1 (ohne Angabe 0: die Spulenkonstante gilt als genau).")},
    {.name = "electron-at", .kind = SettingKind::kNumber, .command_line = true, .link = true,
     .places = 1, .metavar = "NS",
     .help = FSR_TR_NOOP("Snapshot", "das Elektron auf seiner Bahn zeigen, so viele Nanosekunden\n"
                                     "                     nach dem Austritt aus der Kanone"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2 ns in Schritten von %3 ns"),
     .range = {0, 3200, 0},
     .read = [](const Form1Model& m) -> std::optional<SettingValue> {
       // An electron that isn't shown gives no value, which differs from a value of 0: zero steps
       // is the electron at the moment it leaves the gun.
       if (!m.electron().shown()) return std::nullopt;
       // One step is a tenth of a nanosecond, so 47 ns reads as 470, and the row's upper limit of
       // 3200 steps is 320 ns. The time is the one asked for, as asked_ns returns it, and write
       // divides by the same 10.
       return static_cast<int>(std::lrint(m.electron().asked_ns() * 10));
     },
     .write = [](Form1Model& m, const SettingValue& v) { m.electron().ShowAt(Steps(v) / 10.0); },
     .on_path = true,
     .manual = FSR_TR_NOOP("Manual", "Das Elektron auf seiner Bahn als schwarzen Punkt zeigen, so viele Nanosekunden nach dem Austritt aus der Kanone: %1 (ein Kreis bei 1,1 A dauert etwa 47 ns). Die Bahn selbst wird gezeichnet wie immer.")},
    {.name = "arrows", .kind = SettingKind::kArrows, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "LISTE"),
     .help = FSR_TR_NOOP("Snapshot", "Pfeile am Elektron, durch Kommas getrennt: v (Geschwindigkeit),\n"
                                     "                     F (Lorentzkraft), B (Magnetfeld), split (v\n"
                                     "                     zerlegt längs und quer zu B), scale (v als\n"
                                     "                     Weg in 5 ns)"),
     .allowed = FSR_TR_NOOP("Link", "erlaubt ist eine Liste aus v, F, B, split und scale, etwa v,F."),
     .read = [](const Form1Model& m) -> std::optional<SettingValue> {
       // No arrows means no value, so that the row is left out rather than represented by a list
       // without entries.
       if (m.electron().arrows() == 0) return std::nullopt;
       return ArrowsWord(m.electron().arrows());
     },
     .write = [](Form1Model& m, const SettingValue& v) {
       // The result of ArrowsFromWord is dereferenced without a test. The word must therefore be
       // one it accepts, as the words built by ArrowsWord in read are meant to be; text from
       // outside has to be checked before write is called.
       m.electron().SetArrows(*ArrowsFromWord(Word(v)));
     },
     .on_path = true,
     .manual = FSR_TR_NOOP("Manual", "Pfeile am Elektron, durch Kommas getrennt: *v* (seine Geschwindigkeit, blaugrün), *F* (die Lorentzkraft auf es, violett), *B* (das Magnetfeld, wo es ist, dunkelblau), *split* (die Teile der Geschwindigkeit längs und quer zum Feld, dünner, in der Farbe der Geschwindigkeit: bei gedrehter Kanone bleibt der Teil längs des Feldes, der Teil quer dazu dreht sich) und *scale* (die Geschwindigkeit als der Weg des Elektrons in 5 ns statt einer Länge für jede Geschwindigkeit); etwa *v,F* oder *v,split*.")},
    // A test: what would give the answer away.
    {.name = "hide", .kind = SettingKind::kHide, .command_line = true, .link = true,
     .metavar = FSR_TR_NOOP("Snapshot", "LISTE"),
     .help = FSR_TR_NOOP("Snapshot", "für einen Test verbergen, durch Kommas getrennt: evaluation\n"
                                     "                     (die Auswertung des Messprotokolls), measure (Durchmesser\n"
                                     "                     messen), electron (v, r und T des Elektrons), coils (die\n"
                                     "                     Daten der Spulen)"),
     .allowed = FSR_TR_NOOP("Link", "erlaubt ist eine Liste aus evaluation, measure, electron und coils, etwa evaluation,measure."),
     .read = [](const Form1Model& m) -> std::optional<SettingValue> {
       // Hiding nothing counts as no value, as with the arrows above.
       if (!m.hidden().any()) return std::nullopt;
       // HiddenWord and HiddenFromWord form a pair: write takes the word apart again and
       // dereferences the result directly, so it too needs a word that was already checked.
       return HiddenWord(m.hidden());
     },
     .write = [](Form1Model& m, const SettingValue& v) { m.SetHidden(*HiddenFromWord(Word(v))); },
     .manual = FSR_TR_NOOP("Manual", "Für einen Test verbergen, was die Antwort verriete (die Lösungen der Lehrkraft haben es), durch Kommas getrennt: *evaluation* die Auswertung des Messprotokolls (nur seine Zeilen, ohne e/m und seine Unsicherheit, ohne Diagramm; auch nicht in der gespeicherten Tabelle), *measure* das Messen des Durchmessers durch das Programm (der Knopf, die Spalte, die Marke, die ein Kreis trifft), *electron* die Zahlen v, r und T des Elektrons, *coils* die Daten der Spulen (ihre Seite, das Feld B, die Wahl der Röhre). Verborgenes fehlt ganz: kein Bildschirmleser liest es, keine Datei enthält es. Im Link bleibt die Liste in der Adresse.")},
    {.name = "lang", .kind = SettingKind::kWords, .command_line = true, .link = true,
     .metavar = "de|en",
     .help = FSR_TR_NOOP("Snapshot", "die Sprache der Arbeitsblätter und der Hinweise für Lehrkräfte\n"
                                     "                     (sonst die der Umgebung); im Link die der Seite"),
     .words = {"de", "en"}, .allowed = FSR_TR_NOOP("Link", "erlaubt sind de und en."),
     .manual = FSR_TR_NOOP("Manual", "Die Sprache der Arbeitsblätter von *--worksheet* und der Hinweise von *--teacher-notes*: *de* Deutsch, *en* Englisch. Ohne die Option die Sprache der Umgebung.")},
    {.name = "contrast", .kind = SettingKind::kWords, .command_line = false, .link = true,
     .help = FSR_TR_NOOP("Snapshot", "die Seite mit kräftigen Farben und Linien (high) oder wie entworfen"),
     .words = {"high", "normal"}, .allowed = FSR_TR_NOOP("Link", "erlaubt sind high und normal.")},
    {.name = "path-csv", .kind = SettingKind::kPathCsv, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "DATEI"),
     .help = FSR_TR_NOOP("Snapshot", "die Bahn auch als Tabelle in DATEI schreiben (CSV: Zeit in s,\n"
                                     "                     x, y, z in m; - für die Standardausgabe)"),
     .manual = FSR_TR_NOOP("Manual", "Die Bahn auch als CSV-Tabelle schreiben: eine Zeile für den Austritt aus der Kanone und für jeden gezeichneten Punkt, die Zeit in Sekunden und x, y, z in Metern, mit allen Stellen der Rechnung; ',' zwischen den Spalten, in einer deutschen Umgebung mit Dezimalkomma ';'. Geschrieben wie *--out*, nie in dieselbe Datei.")},
    {.name = "evaluate", .kind = SettingKind::kEvaluate, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "DATEI"),
     .help = FSR_TR_NOOP("Snapshot", "statt eines Bildes eine gespeicherte Messreihe (CSV des\n"
                                     "                     Messprotokolls; - für die Standardeingabe)\n"
                                     "                     auswerten und die Auswertung ausgeben"),
     .manual = FSR_TR_NOOP("Manual", "Statt eines Bildes eine gespeicherte Messreihe auswerten: eine CSV-Datei des Messprotokolls aus dem Fenster oder der Seite (deutsch oder englisch, mit oder ohne die Spalten der Unsicherheiten) oder die kopierte Tabelle als Textdatei; *-* liest sie von der Standardeingabe. Der Befehl gibt die Auswertung des Messprotokolls in der Sprache der Umgebung aus. Die Methode und die Unsicherheiten der Ablesung stehen in der Datei; *--method*, *--du*, *--di*, *--dd* und *--dk* gehen ihnen vor, andere Optionen gelten hier nicht. Eine Datei, die keine solche Messreihe ist, wird mit ihrer Zeile und dem Grund abgelehnt; eine Zeile, die keine Messung sein kann, wird mit ihrer Zeile und dem Grund genannt und weggelassen, die übrigen werden ausgewertet.")},
    // Worksheets for a class instead of a picture.
    {.name = "worksheet", .kind = SettingKind::kWorksheet, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "DATEI.pdf"),
     .help = FSR_TR_NOOP("Snapshot", "statt eines Bildes Arbeitsblätter als PDF schreiben: jede\n"
                                     "                     Variante eine Seite, dann die Lösungen"),
     .manual = FSR_TR_NOOP("Manual", "Statt eines Bildes Arbeitsblätter für eine Klasse als PDF (A4) schreiben: jede Variante eine Seite mit der Aufgabe, dem Bild der Röhre von vorn mit dem Koordinatensystem (in wahrer Größe, wo die Seite es fasst, sonst mit dem Maßstab darunter), einer Tabelle zum Ausfüllen und Platz für die Rechnung; danach die Lösungen für die Lehrkraft mit den Einstellungen, dem Durchmesser der Bahn und der Auswertung des Messprotokolls. Die Röhre, das Feld, die Bahn und die Unsicherheiten folgen den Optionen wie sonst; Bildoptionen gelten hier nicht. Geschrieben wie *--out*.")},
    {.name = "teacher-notes", .kind = SettingKind::kNotes, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "DATEI.pdf"),
     .help = FSR_TR_NOOP("Snapshot", "statt eines Bildes die Hinweise für Lehrkräfte als PDF schreiben"),
     .manual = FSR_TR_NOOP("Manual", "Statt eines Bildes die Hinweise für Lehrkräfte als PDF schreiben, vom Programm selbst gemacht: was das Modell vereinfacht und wie viel das ausmacht, jeder Parameter der Links und jede Option dieses Befehls mit Bedeutung, Bereich und Startwert, was das Programm Schülerinnen und Schülern bietet, die es brauchen, und die Aufgaben der Arbeitsblätter. In der Sprache von *--lang* oder der Umgebung; geschrieben wie *--out*.")},
    {.name = "task", .kind = SettingKind::kTask, .command_line = true, .link = false,
     .metavar = FSR_TR_NOOP("Snapshot", "AUFGABE"),
     .help = FSR_TR_NOOP("Snapshot", "die Aufgabe der Arbeitsblätter: circle (ohne die Option),\n"
                                     "                     series, helix oder earth-field"),
     .manual = FSR_TR_NOOP("Manual", "Die Aufgabe der Arbeitsblätter. *circle* (ohne die Option): den Durchmesser der Kreisbahn am gedruckten Bild messen und e/m berechnen. *series*: eine Tabelle von fünf Messungen bei festem Strom (mit der Streuung einer Ablesung) mit der Ursprungsgeraden und der Unsicherheit auswerten. *helix*: die Kanone gedreht; Durchmesser und Ganghöhe der Schraubenbahn von vorn und von der Seite messen, die Geschwindigkeit entlang und quer zum Feld. *earth-field*: dieselbe Einstellung mit der Achse der Spulen nach Norden und nach Süden; den waagerechten Teil des Erdfelds schätzen.")},
    {.name = "variants", .kind = SettingKind::kNumber, .command_line = true, .link = false,
     .metavar = "N",
     .help = FSR_TR_NOOP("Snapshot", "wie viele verschiedene Arbeitsblätter"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2"),
     .range = {1, 40, 1},
     .manual = FSR_TR_NOOP("Manual", "Wie viele verschiedene Arbeitsblätter *--worksheet* schreibt, %1: Spannung und Strom im Rahmen dessen, wofür die Röhre ausgelegt ist, Kreise, die in den Kolben passen, und möglichst verschiedene Durchmesser.")},
    {.name = "seed", .kind = SettingKind::kNumber, .command_line = true, .link = false,
     .metavar = "S",
     .help = FSR_TR_NOOP("Snapshot", "Startwert der Zufallszahlen der Arbeitsblätter"),
     .form = FSR_TR_NOOP("Range", "%1 bis %2"),
     .range = {1, 999999, 1},
     .manual = FSR_TR_NOOP("Manual", "Der Startwert der Zufallszahlen, aus denen *--worksheet* die Varianten macht, %1: derselbe Startwert gibt dieselben Blätter, Byte für Byte.")},
    {.name = "help", .kind = SettingKind::kHelp, .command_line = true, .link = false,
     .help = FSR_TR_NOOP("Snapshot", "diesen Text zeigen"),
     .manual = FSR_TR_NOOP("Manual", "Den Aufruf mit Einheiten und Bereichen ausgeben.")},
};
// clang-format on
#pragma GCC diagnostic pop

std::size_t IndexOf(std::string_view name) {
  // Compares whole names, case included, and stops at the first match, so a second row with the
  // same name could not be reached by name.
  for (std::size_t i = 0; i < std::size(kSettings); ++i)
    if (kSettings[i].name == name) return i;
  // One past the last row stands for "not found". FindSetting tests for it; the GivenSettings
  // methods use the index as it is and so rely on being asked for names from the table.
  return std::size(kSettings);
}

}  // namespace

// The span refers to a static array, so pointers to its elements stay valid for the whole run. An
// element's position is also its slot in GivenSettings.
std::span<const Setting> Settings() {
  return kSettings;
}

// Collects the rows that have a place in the setup, in the order they are to be shown. The result
// holds pointers into the table, so its elements can be handed to GivenSettings::Set.
std::vector<const Setting*> SetupRows() {
  std::vector<const Setting*> rows;
  // A negative line marks a row that has no place in the setup, such as one that belongs to the
  // command line alone.
  for (const Setting& s : kSettings)
    if (s.line >= 0) rows.push_back(&s);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Setting* a, const Setting* b) { return a->line < b->line; });
  return rows;
}

// The lookup for names that may be unknown: it returns null for them, where the GivenSettings
// methods expect a name that exists. The pointer leads into the table itself, as Set needs.
const Setting* FindSetting(std::string_view name) {
  const std::size_t i = IndexOf(name);
  return i < std::size(kSettings) ? &kSettings[i] : nullptr;
}

// A value given twice replaces the earlier one, so the last one counts.
void GivenSettings::Set(const Setting& setting, SettingValue value) {
  // The slot is found by pointer subtraction from the start of the table, which is defined only
  // for an element of that very array. A copied Setting would yield a meaningless index.
  values[static_cast<std::size_t>(&setting - kSettings)] = std::move(value);
}

// Afterwards Of returns an empty optional for this name, as if the setting had not been given. The
// name must be in the table, because the index goes into values unchecked.
void GivenSettings::Reset(std::string_view name) {
  values[IndexOf(name)].reset();
}

// Returns a reference to the slot, so a later Set or Reset of the same name shows through it. An
// empty optional means not given. The name has to be one from the table, as for Reset.
const std::optional<SettingValue>& GivenSettings::Of(std::string_view name) const {
  return values[IndexOf(name)];
}

// Merges "not given" and "given as false" into false; a caller that must tell them apart has to
// use Of. The answer is about the setting and not about its box: On("no-cube") is true when the
// cube is to be hidden.
bool GivenSettings::On(std::string_view name) const {
  const auto& v = Of(name);
  return v && std::get<bool>(*v);
}

// Returns steps, not units: a current given as 1,1 comes back as 1100. Asking for a row whose
// value is a switch or a word throws std::bad_variant_access.
std::optional<int> GivenSettings::Number(std::string_view name) const {
  const auto& v = Of(name);
  if (!v) return std::nullopt;
  return std::get<int>(*v);
}

// Returns a copy, which stays usable after the slot is reset. As in Number, a value of another
// type throws.
std::optional<std::string> GivenSettings::Word(std::string_view name) const {
  const auto& v = Of(name);
  if (!v) return std::nullopt;
  return std::get<std::string>(*v);
}

// Names the kinds for which RangeOf has a meaningful answer. StartValue and ManualText ask here
// before calling it, so a new numeric kind has to be added in both places.
bool Ranged(const Setting& s) {
  return s.kind == SettingKind::kSlider || s.kind == SettingKind::kBeamWidth ||
         s.kind == SettingKind::kNumber;
}

// Limits and start are in steps, like the values they are compared with: "di" has 0 to 1000 at
// three places, which is 0 to 1 A. Call it only for rows that pass Ranged, because it cannot
// report that a row has no range.
StepRange RangeOf(const Setting& setting) {
  if (setting.kind == SettingKind::kNumber)
    return {setting.range.min, setting.range.max, setting.range.start};
  // Among the ranged kinds, the beam width is the one left with neither a range of its own nor a
  // control, so a missing control is taken to mean it. A switch or word row without a control
  // would wrongly get this range too.
  if (!setting.control) return {1, kBeamWidths, DesignedSettings().beam_width};
  // A slider's limits are read from the window's design, so that command line, link and window
  // accept the same positions.
  const ScrollRange& r = Design(*setting.control).range;
  return {r.min, r.max, r.start};
}

// Writes steps as a decimal number in whole-number arithmetic, so no binary rounding can creep in.
// For example, 1100 steps at three places and "," give 1 and the fraction "100", which is trimmed
// to "1,1"; 2000 steps give "2".
std::string Decimal(long long steps, int places, std::string_view separator) {
  long long scale = 1;
  for (int i = 0; i < places; ++i)
    scale *= 10;
  // The sign is set aside because division would lose it for small values: -5 at one place has the
  // whole part 0, and only the sign added at the end makes it "-0,5".
  const long long magnitude = steps < 0 ? -steps : steps;
  std::string text = std::to_string(magnitude / scale);
  // The fraction's digits with their leading zeros: 25 thousandths is "025".
  std::string fraction = std::to_string(scale + magnitude % scale).substr(1);
  // Trailing zeros go, and a fraction that becomes empty takes its separator with it, so a whole
  // number ends without a dangling comma.
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  if (!fraction.empty()) text.append(separator).append(fraction);
  return steps < 0 ? "-" + text : text;
}

// Reads a decimal number exactly, without passing through a double. It takes "." and "," alike,
// whatever the language, and reports two kinds of failure: an empty result with *off_step false is
// not a number, and one with *off_step true is a number that lies between two steps. At three
// places, "1,1" gives whole "1" and fraction "100", hence 1100.
std::optional<long long> ParseSteps(const std::string& text, int places, bool* off_step) {
  // [sign] digits [separator digits], with a digit somewhere.
  *off_step = false;
  std::size_t i = 0;
  // The sign is remembered apart from the digits, since "-0,5" has a whole part of 0 that could
  // not carry it.
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  // Moves the shared index i to the first character that is not a digit, so the two calls continue
  // from each other. The cast to unsigned char is needed because std::isdigit is undefined for
  // negative char values, which bytes of non-ASCII text can be.
  const auto digits = [&](std::string& into) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
      into += text[i++];
  };
  std::string whole, fraction;
  digits(whole);
  // Takes one separator at most. In "1.100,5" the second one stops the digits early, and the test
  // for the end of the text then refuses it, so grouped thousands are not misread.
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    digits(fraction);
  }
  // Refuses leftover characters, including spaces and units, and text without any digit, such as
  // "", "-" or ",". The limit of nine whole digits keeps the conversion below from overflowing:
  // with the table's three places at most, twelve digits remain. Leading zeros count towards the
  // nine.
  if (i != text.size() || (whole.empty() && fraction.empty()) || whole.size() > 9) {
    return std::nullopt;
  }
  // Digits beyond one step must be zeros.
  if (fraction.size() > static_cast<std::size_t>(places)) {
    // At three places "1,1000" is accepted, because what lies beyond the third digit is zero,
    // while "1,1005" is off the step. With zero places, "250,0" is still 250.
    if (fraction.find_first_not_of('0', static_cast<std::size_t>(places)) != std::string::npos) {
      *off_step = true;
      return std::nullopt;
    }
    // Only zeros are cut off here, as the test above has shown, so the value does not change.
    fraction.resize(static_cast<std::size_t>(places));
  }
  // Padding on the right gives each digit its place value: "1" at three places becomes "100", a
  // hundred thousandths. The subtraction cannot wrap around, because the fraction is no longer
  // than places by now.
  fraction.append(static_cast<std::size_t>(places) - fraction.size(), '0');
  // The leading "0" keeps std::stoll from throwing on an empty string: ",0" at zero places passes
  // the tests, but its whole part and its shortened fraction are both empty. It doesn't make the
  // number octal, since std::stoll reads base 10 by default.
  const long long value = std::stoll("0" + whole + fraction);
  return negative ? -value : value;
}

// Reads typed text as steps within the setting's range. *fault is written on every call, kNone
// included, so callers need not set it first, but the pointer must be valid. For "variants", which
// runs from 1 to 40, "abc" is kNotANumber, "2,5" is kOffStep and "41" is kOutOfRange.
std::optional<int> ReadNumber(const Setting& setting, const std::string& text, NumberFault* fault) {
  const StepRange range = RangeOf(setting);
  bool off_step = false;
  const std::optional<long long> steps = ParseSteps(text, setting.places, &off_step);
  *fault = !steps ? off_step ? NumberFault::kOffStep : NumberFault::kNotANumber
           : *steps < range.min || *steps > range.max ? NumberFault::kOutOfRange
                                                      : NumberFault::kNone;
  if (*fault != NumberFault::kNone) return std::nullopt;
  // Narrowing comes after the range test on purpose: at three places, nine whole digits make a
  // number far beyond int, which has to be refused before the cast could change it.
  return static_cast<int>(*steps);
}

// Fills the row's range sentence with the lower limit, the upper limit and the size of one step,
// in that order. "du", with 0 to 500 steps at one place, gives 0, 50 and 0.1, written with the
// catalogue's decimal sign. A form without %3, as for whole degrees, simply does not use the step.
std::string RangeText(const Setting& setting, const Catalogue& texts) {
  const StepRange range = RangeOf(setting);
  const auto number = [&](long long steps) {
    return Decimal(steps, setting.places, DecimalSign(texts));
  };
  return Fill(texts.Translate("Range", setting.form),
              {number(range.min), number(range.max), number(1)});
}

std::string HelpText(const Setting& setting, const Catalogue& texts) {
  // A row without a help text, such as "out", yields an empty string and skips both translation
  // and fill. The test looks at the first character, so help must point to a string and not be
  // null.
  if (!*setting.help) return {};
  return Fill(texts.Translate("Snapshot", setting.help),
              setting.fill ? setting.fill(texts) : std::vector<std::string>{});
}

// Shares the fill function with HelpText, so a placeholder must mean the same in both texts: in
// "earth-field", %1 is the magnitude and %2 the inclination in help and caption alike.
std::string CaptionText(const Setting& setting, const Catalogue& texts) {
  return Fill(texts.Translate("Setup", setting.caption),
              setting.fill ? setting.fill(texts) : std::vector<std::string>{});
}

std::string ManualText(const Setting& setting, const Catalogue& texts) {
  std::vector<std::string> args = setting.fill ? setting.fill(texts) : std::vector<std::string>{};
  // The range goes behind the row's own arguments, so its placeholder number depends on the row:
  // %1 for "voltage", which has no fill function, but %2 for "rot-x", whose label comes first.
  if (Ranged(setting)) args.push_back(RangeText(setting, texts));
  return Fill(texts.Translate("Manual", setting.manual), args);
}

// word is an index into word_captions, which runs parallel to the row's words: 1 in the "field"
// row is the caption for "coils". The index is used unchecked, so it has to come from a row that
// has captions and lie within them.
std::string WordCaption(const Setting& setting, int word, const Catalogue& texts) {
  return texts.Translate("Setup", setting.word_captions[word]);
}

// Mirrors the branches of ValueOf: true for rows it has a way to read from the model, false for
// those like "lang" or "seed", for which it returns nothing. True does not promise a value, since
// a read function may return none. A new source of values has to be added in both.
bool KeptByModel(const Setting& s) {
  return s.control || s.get || s.read || s.kind == SettingKind::kBeamWidth;
}

// Uses the model's own setup, which is the usual case; the overload below accepts a different one.
std::optional<SettingValue> ValueOf(const Form1Model& model, const Setting& setting) {
  return ValueOf(model, model.experiment().setup(), setting);
}

// Lets a caller ask about a setup that differs from the model's. Only rows with a get function
// follow the setup passed in; controls, pages, electron and beam width are still read from the
// model.
std::optional<SettingValue> ValueOf(const Form1Model& model, const Setup& setup,
                                    const Setting& setting) {
  // The order sets precedence: a setup function first, then a model function, then the control.
  // Rows without any of these fall through to the beam width or to no value.
  if (setting.get) return setting.get(setup);
  if (setting.read) return setting.read(model);
  if (!setting.control) {
    if (setting.kind == SettingKind::kBeamWidth) return model.SelectedBeamWidth();
    return std::nullopt;
  }
  // Comparing with tick turns the box's state into the option's meaning. For "no-cube", tick is
  // false, so an unticked box makes the setting true; for "axes", tick is true and both agree.
  if (setting.kind == SettingKind::kSwitch) return model.Ticked(*setting.control) == setting.tick;
  // A slider's position is already a count of the setting's steps, so it needs no conversion.
  return model.Position(*setting.control);
}

// Gives the value a setting has before anyone changes it, in the same form as ValueOf, so the two
// can be compared. An empty result means that the row starts without a value.
std::optional<SettingValue> StartValue(const Setting& setting) {
  // A default Setup is the source here, so the start in the range of rows such as "du" plays no
  // part in this answer.
  if (setting.get) return setting.get(Setup{});
  // Has to come before the Ranged test: "electron-at" has a range whose start is 0, but its true
  // start is no electron shown, which is no value at all.
  if (setting.read) return std::nullopt;
  if (setting.kind == SettingKind::kSwitch && setting.control)
    return Design(*setting.control).checked == setting.tick;
  // Reached by sliders, the beam width and numbers kept outside the setup, such as "variants" with
  // a start of 1.
  if (Ranged(setting)) return RangeOf(setting).start;
  return std::nullopt;
}

// A row without a condition is enabled. The condition sees the setup and apparatus passed in, so a
// choice can be tried out before it is applied.
bool Enabled(const Setting& setting, const Setup& setup, const Apparatus& apparatus) {
  return !setting.enabled || setting.enabled(setup, apparatus);
}

// A switch yields empty text whether it is true or false, so the caller must decide from the value
// itself whether to write it. Numbers get a comma in every language, so one setting gives one
// spelling: 1100 for the current is "1,1", which ParseSteps reads back as 1100.
std::string LinkText(const Setting& setting, const SettingValue& value) {
  if (std::holds_alternative<bool>(value)) return {};
  if (std::holds_alternative<std::string>(value)) return std::get<std::string>(value);
  return Decimal(std::get<int>(value), setting.places, ",");
}

// Checks the given voltage and current against the limits of the given tube. It reports the first
// one exceeded, voltage before current, and returns nothing where both fit or no tube was named.
std::optional<BeyondRating> BeyondTheRating(const GivenSettings& given, const Catalogue& texts,
                                            std::string_view decimal_sign) {
  const std::optional<std::string> tube = given.Word("tube");
  if (!tube) return std::nullopt;
  // The result is dereferenced without a test, so the tube's name must already have been accepted
  // before the settings arrive here.
  const Apparatus rated = *TubeApparatus(*tube);
  // Each limit is in the steps of its setting, volts and milliamperes, so it can be compared
  // directly with Number; the text beside it is what the message shows. A current limit of 2000
  // would be shown as 2.0 A with the given decimal sign.
  const struct {
    std::string_view name;
    int limit;
    std::string shown;
  } limits[] = {
      {"voltage", rated.max_voltage, std::to_string(rated.max_voltage) + " V"},
      {"current", rated.max_current_ma,
       FormatFixed(rated.max_current_ma / 1000.0, 1, decimal_sign) + " A"},
  };
  for (const auto& l : limits) {
    const std::optional<int> value = given.Number(l.name);
    // The magnitude counts, so a negative value is held to the same limit as a positive one. A
    // value exactly at the limit passes, and a setting that was not given is skipped.
    if (!value || std::abs(*value) <= l.limit) continue;
    return BeyondRating{
        l.name, Fill(texts.Translate("Snapshot", FSR_TR_NOOP("Snapshot",
                                                             "die Röhre %1 ist für höchstens "
                                                             "%2 ausgelegt")),
                     {*tube, l.shown})};
  }
  return std::nullopt;
}

}  // namespace fsr::app
