<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Access</name>
    <message>
        <source>Drehung um die x-Achse</source>
        <translation>Turn about the x axis</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Drehung links-rechts</source>
        <translation>Turn left-right</translation>
    </message>
    <message>
        <source>Spulenstrom</source>
        <translation>Coil current</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung</source>
        <translation>Accelerating voltage</translation>
    </message>
    <message>
        <source>Winkel der Elektronenkanone</source>
        <translation>Angle of the electron gun</translation>
    </message>
    <message>
        <source>Drehung um die x-Achse in Grad</source>
        <translation>Turn about the x axis in degrees</translation>
    </message>
    <message>
        <source>Drehung links-rechts in Grad</source>
        <translation>Turn left-right in degrees</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung in Volt</source>
        <translation>Accelerating voltage in volts</translation>
    </message>
    <message>
        <source>Spulenstrom in Ampere</source>
        <translation>Coil current in amperes</translation>
    </message>
    <message>
        <source>Winkel der Elektronenkanone in Grad</source>
        <translation>Angle of the electron gun in degrees</translation>
    </message>
    <message>
        <source>Ansicht auf 0 Grad zurücksetzen</source>
        <translation>Turn the view back to 0 degrees</translation>
    </message>
    <message>
        <source>Spulenstrom auf null</source>
        <translation>Coil current to zero</translation>
    </message>
    <message>
        <source>Winkel auf null</source>
        <translation>Angle to zero</translation>
    </message>
    <message>
        <source>Strahl 1 Pixel dick</source>
        <translation>Beam 1 pixel wide</translation>
    </message>
    <message>
        <source>Strahl 2 Pixel dick</source>
        <translation>Beam 2 pixels wide</translation>
    </message>
    <message>
        <source>Strahl 3 Pixel dick</source>
        <translation>Beam 3 pixels wide</translation>
    </message>
    <message>
        <source>Strahl 4 Pixel dick</source>
        <translation>Beam 4 pixels wide</translation>
    </message>
    <message>
        <source>Strahl 5 Pixel dick</source>
        <translation>Beam 5 pixels wide</translation>
    </message>
    <message>
        <source>Das Fadenstrahlrohr</source>
        <translation>The fine-beam tube</translation>
    </message>
    <message>
        <source>, die den Glaskolben verlässt</source>
        <translation> that leaves the bulb</translation>
    </message>
    <message>
        <source>Elektronenstrahl: eine gerade Bahn ohne Magnetfeld</source>
        <translation>Electron beam: a straight path without a magnetic field</translation>
    </message>
    <message>
        <source>Elektronenstrahl: eine gerade Bahn längs des Magnetfelds</source>
        <translation>Electron beam: a straight path along the magnetic field</translation>
    </message>
    <message>
        <source>Elektronenstrahl: eine Schraubenlinie um die Feldrichtung</source>
        <translation>Electron beam: a helix around the field direction</translation>
    </message>
    <message>
        <source>Elektronenstrahl: ein Kreisbogen mit %1 cm Radius, der den Glaskolben verlässt</source>
        <translation>Electron beam: an arc of %1 cm radius that leaves the bulb</translation>
    </message>
    <message>
        <source>Elektronenstrahl: eine Kreisbahn mit %1 cm Radius</source>
        <translation>Electron beam: a circle of %1 cm radius</translation>
    </message>
    <message>
        <source>Elektronenstrahl: ein Kreisbogen, der den Glaskolben verlässt</source>
        <translation>Electron beam: an arc that leaves the glass bulb</translation>
    </message>
    <message>
        <source>Elektronenstrahl: eine Kreisbahn</source>
        <translation>Electron beam: a circular path</translation>
    </message>
</context>
<context>
    <name>Electron</name>
    <message>
        <source>r = m·v/(e·B) = %1 cm</source>
        <translation>r = m·v/(e·B) = %1 cm</translation>
    </message>
    <message>
        <source>T = 2π·m/(e·B) = %1 ns</source>
        <translation>T = 2π·m/(e·B) = %1 ns</translation>
    </message>
    <message>
        <source>Ganghöhe h = v∥·T = %1 cm</source>
        <translation>pitch h = v∥·T = %1 cm</translation>
    </message>
    <message>
        <source>t = %1 ns, %2 Umläufe</source>
        <translation>t = %1 ns, %2 revolutions</translation>
    </message>
    <message>
        <source>t = %1 ns</source>
        <translation>t = %1 ns</translation>
    </message>
    <message>
        <source>Ohne Magnetfeld wirkt keine Kraft: das Elektron fliegt geradeaus.</source>
        <translation>Without a magnetic field no force acts: the electron flies straight on.</translation>
    </message>
    <message>
        <source>Die Kraft steht senkrecht zur Geschwindigkeit und zum Feld; der Teil der Geschwindigkeit längs des Feldes bleibt: eine Schraubenbahn.</source>
        <translation>The force is at right angles to the velocity and to the field; the part of the velocity along the field stays: a helix.</translation>
    </message>
    <message>
        <source>Die Kraft zeigt zur Kreismitte, senkrecht zur Geschwindigkeit; die Geschwindigkeit bleibt gleich groß.</source>
        <translation>The force points to the circle&apos;s centre, at right angles to the velocity; the speed stays the same.</translation>
    </message>
    <message>
        <source>%1 ns je Sekunde</source>
        <translation>%1 ns per second</translation>
    </message>
    <message>
        <source>Elektron in Bewegung</source>
        <translation>The electron in motion</translation>
    </message>
    <message>
        <source>Elektron zeigen</source>
        <translation>Show the electron</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Schritt vor</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Geschwindigkeit v</source>
        <translation>velocity v</translation>
    </message>
    <message>
        <source>Lorentzkraft F</source>
        <translation>Lorentz force F</translation>
    </message>
    <message>
        <source>Magnetfeld B</source>
        <translation>magnetic field B</translation>
    </message>
    <message>
        <source>v∥ = %1 m/s längs B, v⊥ = %2 m/s quer</source>
        <translation>v∥ = %1 m/s along B, v⊥ = %2 m/s across</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit ist zerlegt: der Teil längs des Feldes bleibt gleich, der Teil quer dazu dreht sich im Kreis.</source>
        <translation>The velocity is split: the part along the field stays the same, the part across it turns round in a circle.</translation>
    </message>
    <message>
        <source>v zerlegt: längs und quer zu B</source>
        <translation>v split: along and across B</translation>
    </message>
    <message>
        <source>v maßstäblich: der Weg in %1 ns</source>
        <translation>v to scale: the way in %1 ns</translation>
    </message>
    <message>
        <source>|v| = %1 m/s, die Kraft ändert nur die Richtung von v</source>
        <translation>|v| = %1 m/s, the force changes only the direction of v</translation>
    </message>
    <message>
        <source>r = m·v⊥/(e·B) = %1 cm</source>
        <translation>r = m·v⊥/(e·B) = %1 cm</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Das Fadenstrahlrohr zur e/m-Bestimmung      </source>
        <translation>The fine-beam tube: determining e/m      </translation>
    </message>
    <message>
        <source>Drehung des Würfels</source>
        <translation>Turning the cube</translation>
    </message>
    <message>
        <source>(mithilfe der Schieberegler)</source>
        <translation>(with the sliders)</translation>
    </message>
    <message>
        <source>um die x-Achse</source>
        <translation>about the x axis</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>°</translation>
    </message>
    <message>
        <source>links &lt;-&gt; rechts</source>
        <translation>left ↔ right</translation>
    </message>
    <message>
        <source>Koordinatensystem</source>
        <translation>Coordinate system</translation>
    </message>
    <message>
        <source>x-Achse</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y-Achse</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>z-Achse</source>
        <translation>z axis</translation>
    </message>
    <message>
        <source>Würfel sichtbar</source>
        <translation>Cube visible</translation>
    </message>
    <message>
        <source>Helmholtzspulen sichtbar</source>
        <translation>Helmholtz coils visible</translation>
    </message>
    <message>
        <source>Dicke des Elektronenstrahls</source>
        <translation>Width of the electron beam</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Spulenstrom I  = </source>
        <translation>Coil current I = </translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Winkel =</source>
        <translation>Angle =</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Spulendaten</source>
        <translation>Coil data</translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Measurements</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>„%1“ wird ignoriert: %2</source>
        <translation>“%1” is ignored: %2</translation>
    </message>
    <message>
        <source>ein %-Zeichen steht nicht vor zwei Hexadezimalziffern.</source>
        <translation>a %-sign does not come before two hexadecimal digits.</translation>
    </message>
    <message>
        <source>„%1“ steht schon vorher im Link.</source>
        <translation>“%1” comes earlier in the link.</translation>
    </message>
    <message>
        <source>„%1“ steht ohne Wert.</source>
        <translation>“%1” takes no value.</translation>
    </message>
    <message>
        <source>erlaubt sind %1.</source>
        <translation>allowed: %1.</translation>
    </message>
    <message>
        <source>erlaubt sind info und coils.</source>
        <translation>allowed: info and coils.</translation>
    </message>
    <message>
        <source>erlaubt sind de und en.</source>
        <translation>allowed: de and en.</translation>
    </message>
    <message>
        <source>diesen Parameter kennt die Seite nicht.</source>
        <translation>the page does not know this parameter.</translation>
    </message>
    <message>
        <source>erlaubt sind high und normal.</source>
        <translation>allowed: high and normal.</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Der Link ist mit %1 Zeichen zu lang (höchstens %2); seine Einstellungen werden ignoriert.</source>
        <translation>The link is too long at %1 characters (at most %2); its settings are ignored.</translation>
    </message>
    <message>
        <source>erlaubt sind homogeneous und coils.</source>
        <translation>allowed are homogeneous and coils.</translation>
    </message>
    <message>
        <source>erlaubt sind designed und exact.</source>
        <translation>allowed are designed and exact.</translation>
    </message>
    <message>
        <source>erlaubt ist eine Liste aus v, F, B, split und scale, etwa v,F.</source>
        <translation>allowed is a list of v, F, B, split and scale, such as v,F.</translation>
    </message>
    <message>
        <source>erlaubt sind gum und worst-case.</source>
        <translation>allowed are gum and worst-case.</translation>
    </message>
    <message>
        <source>erlaubt ist eine Liste aus evaluation, measure, electron und coils, etwa evaluation,measure.</source>
        <translation>allowed is a list of evaluation, measure, electron and coils, for example evaluation,measure.</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Es fehlt das Recht, dort zu schreiben.</source>
        <translation>You may not write there.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es einen Ordner.</source>
        <translation>There is a folder of that name.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gespeichert. %2</source>
        <translation>The file “%1” was not saved. %2</translation>
    </message>
    <message>
        <source>I = 0: kein Magnetfeld, keine Kreisbahn</source>
        <translation>I = 0: no magnetic field, no circle</translation>
    </message>
    <message>
        <source>Winkel ≠ 0: Schraubenbahn, keine Kreisbahn</source>
        <translation>angle ≠ 0: a helix, not a circle</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl. Bitte den Durchmesser in cm eingeben, z. B. 8,5.</source>
        <translation>“%1” is not a number. Please enter the diameter in cm, e.g. 8.5.</translation>
    </message>
    <message>
        <source>Noch keine Auswertung: einen Messwert übernehmen und seinen Durchmesser d eintragen.</source>
        <translation>No evaluation yet: take a reading and enter its diameter d.</translation>
    </message>
    <message>
        <source>Wert des Programms: %1 = %2·10¹¹ C/kg</source>
        <translation>The program&apos;s value: %1 = %2·10¹¹ C/kg</translation>
    </message>
    <message>
        <source>r²·B² in 10⁻⁹ T²·m²</source>
        <translation>r²·B² in 10⁻⁹ T²·m²</translation>
    </message>
    <message>
        <source>Winkel (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Messprotokoll – Fadenstrahlrohr</source>
        <translation>Measurements – Fine-beam tube</translation>
    </message>
    <message>
        <source>Messwert übernehmen</source>
        <translation>Take reading</translation>
    </message>
    <message>
        <source>Durchmesser messen</source>
        <translation>Measure diameter</translation>
    </message>
    <message>
        <source>Der Strahl läuft nicht einmal ganz herum, ohne den Glaskolben zu verlassen.</source>
        <translation>The beam leaves the bulb before it has gone once round.</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>CSV speichern</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Messprotokoll verwerfen?</source>
        <translation>Discard the measurements?</translation>
    </message>
    <message>
        <source>Die Messwerte wurden noch nicht gespeichert und gehen beim Beenden verloren.</source>
        <translation>The readings have not been saved and will be lost when the program ends.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>messprotokoll.csv</source>
        <translation>measurements.csv</translation>
    </message>
    <message>
        <source>messprotokoll.png</source>
        <translation>measurements.png</translation>
    </message>
    <message>
        <source>Gespeichert: </source>
        <translation>Saved: </translation>
    </message>
    <message>
        <source>Die Tabelle ist in der Zwischenablage.</source>
        <translation>The table is on the clipboard.</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Ausgleichsgerade</source>
        <translation>Best-fit line</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>d Programm (cm)</source>
        <translation>program&apos;s d (cm)</translation>
    </message>
    <message>
        <source>Zum Speichern an den Browser übergeben: </source>
        <translation>Handed to the browser to save: </translation>
    </message>
    <message>
        <source>Die Seite ist hier in eine andere eingebettet und darf keine Dateien speichern. Die Tabelle steht unten zum Markieren und Kopieren bereit.</source>
        <translation>This page is embedded in another one here and may not save files. The table is below, to select and copy.</translation>
    </message>
    <message>
        <source>Die Seite ist hier in eine andere eingebettet und darf keine Dateien speichern. Das Diagramm lässt sich über sein Kontextmenü (rechte Maustaste) kopieren.</source>
        <translation>This page is embedded in another one here and may not save files. The plot can be copied from its context menu (right mouse button).</translation>
    </message>
    <message>
        <source>Die Seite darf hier nicht in die Zwischenablage schreiben. Die Tabelle steht unten zum Markieren und Kopieren bereit.</source>
        <translation>This page may not write to the clipboard here. The table is below, to select and copy.</translation>
    </message>
    <message>
        <source>Eingebettet: Diese Seite kann die Messreihe hier weder speichern noch nach dem Schließen wiederherstellen. „Kopieren“ sichert die Tabelle.</source>
        <translation>Embedded: this page can neither save the series here nor bring it back after it is closed. “Copy” keeps the table.</translation>
    </message>
    <message>
        <source>Ungespeicherte Messreihe wiederherstellen?</source>
        <translation>Restore the unsaved series?</translation>
    </message>
    <message>
        <source>Beim letzten Mal blieben Messwerte ungespeichert (Zeilen: %1).</source>
        <translation>Last time, measurements were left unsaved (rows: %1).</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Der Name führt über Verknüpfungen im Kreis.</source>
        <translation>The name leads round in a circle of links.</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler Nummer %1.</source>
        <translation>The system reports error number %1.</translation>
    </message>
    <message>
        <source>Der Durchmesser muss größer als 0 cm und höchstens %1 cm sein.</source>
        <translation>The diameter must be more than 0 cm and at most %1 cm.</translation>
    </message>
    <message>
        <source>trifft die Marke bei %1 cm</source>
        <translation>meets the mark at %1 cm</translation>
    </message>
    <message>
        <source>Die Zeilen stammen aus beiden Bahnberechnungen: Die exakte dreht die Geschwindigkeit nur, ihre Kreise schließen sich und geben e/m des Programms; die entworfene weitet die Kreise je Umlauf etwas, ihr e/m fällt kleiner aus.</source>
        <translation>The rows come from both ways of computing the path: the exact one only turns the velocity, its circles close and give the program&apos;s e/m; the designed one widens the circles a little with every turn, its e/m comes out smaller.</translation>
    </message>
    <message>
        <source>wirkliches Feld</source>
        <translation>real field</translation>
    </message>
    <message>
        <source>exakte Bahn</source>
        <translation>exact path</translation>
    </message>
    <message>
        <source>mit Erdfeld, Ausrichtung %1°</source>
        <translation>with the earth&apos;s field, facing %1°</translation>
    </message>
    <message>
        <source>wie entworfen</source>
        <translation>as designed</translation>
    </message>
    <message>
        <source>%1 Zeilen (%2)</source>
        <translation>%1 rows (%2)</translation>
    </message>
    <message>
        <source>; Abweichung: %1 vom Wert des Programms, %2 von CODATA</source>
        <translation>; deviation: %1 from the program&apos;s value, %2 from CODATA</translation>
    </message>
    <message>
        <source>Messreihe %1: %2</source>
        <translation>Series %1: %2</translation>
    </message>
    <message>
        <source>Wirkliches Spulenfeld: Abseits der Mitte ist es schwächer, als die Formel für die Mitte sagt. Je weiter außen die Bahn verläuft, desto weiter wird der Kreis und desto kleiner kommt e/m heraus – auch bei einem kleinen Kreis nahe der Kanone. Um wie viel, steht bei jeder Zeile („erwartete Abweichung“).</source>
        <translation>Real coil field: away from the middle it is weaker than the formula for the middle says. The further out the path runs, the wider the circle and the smaller e/m comes out – a small circle near the gun too. Each row says by how much (“expected deviation”).</translation>
    </message>
    <message>
        <source>Mit dem Erdfeld wirkt die Summe beider Felder: Je nach Ausrichtung der Röhre wird der Kreis kleiner oder größer und verschoben, die Bahn kippt leicht.</source>
        <translation>With the earth&apos;s field the sum of both fields acts: depending on the way the tube faces, the circle becomes smaller or larger and shifts, and the path tilts slightly.</translation>
    </message>
    <message>
        <source>erwartete Abweichung von e/m: %1</source>
        <translation>expected deviation of e/m: %1</translation>
    </message>
    <message>
        <source>2·Uₐ in V</source>
        <translation>2·Uₐ in V</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Die simulierten Kreise fallen etwas zu weit aus: Jeder Zeitschritt der Simulation multipliziert die Geschwindigkeit des Elektrons mit √(1 + (ω·Δt)²), sodass die Bahn von Umlauf zu Umlauf ein wenig wächst. Wie viel das ausmacht, steht bei jeder Zeile („erwartete Abweichung“).</source>
        <translation>The simulated circles come out slightly wide: each time step of the simulation multiplies the electron&apos;s speed by √(1 + (ω·Δt)²), so the path grows a little from turn to turn. Each row says how much that makes (“expected deviation”).</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert: Es ist kein Dateiname angegeben.</source>
        <translation>Nothing was saved: no file name was given.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es ein Laufwerk, keine Datei.</source>
        <translation>That name is a drive, not a file.</translation>
    </message>
    <message>
        <source>Das Protokoll ist voll: Es hält höchstens %1 Zeilen. Als CSV speichern und Zeilen löschen, um weiter zu messen.</source>
        <translation>The log is full: it holds at most %1 rows. Save it as CSV and delete rows to measure on.</translation>
    </message>
    <message>
        <source>Wiederhergestellt: %1 von %2 Zeilen.</source>
        <translation>Restored: %1 of %2 rows.</translation>
    </message>
    <message>
        <source>Der Speicher des Browsers ist voll: Die Zeilen werden nicht mehr für ein Neuladen der Seite aufbewahrt. Als CSV speichern, um sie zu sichern.</source>
        <translation>The browser&apos;s storage is full: the rows are no longer kept for a reload of the page. Save them as CSV to keep them.</translation>
    </message>
    <message>
        <source>Beschädigt oder unmöglich, daher weggelassen: %1.</source>
        <translation>Damaged or impossible, so left out: %1.</translation>
    </message>
    <message>
        <source>Weggelassen, weil das Protokoll höchstens %2 Zeilen hält: %1.</source>
        <translation>Left out because the log holds at most %2 rows: %1.</translation>
    </message>
    <message>
        <source>Je Zeile: Δ(e/m)/(e/m) = ΔU/U + 2·ΔB/B + 2·Δd/d mit ΔB/B = ΔI/I + Δk/k. Mittelwert: der größere aus dem Mittelwert der Größtfehler der Zeilen und der größten Abweichung einer Zeile vom Mittelwert. Verträglich, wo der Literaturwert höchstens Δ entfernt ist.</source>
        <translation>Per row: Δ(e/m)/(e/m) = ΔU/U + 2·ΔB/B + 2·Δd/d with ΔB/B = ΔI/I + Δk/k. Mean: the larger of the mean of the rows&apos; maximum errors and the largest distance of a row from the mean. Compatible where the reference value lies at most Δ away.</translation>
    </message>
    <message>
        <source> — verträglich mit dem Literaturwert</source>
        <translation> — compatible with the reference value</translation>
    </message>
    <message>
        <source> — nicht verträglich mit dem Literaturwert: %1 Unsicherheiten darunter</source>
        <translation> — not compatible with the reference value: %1 uncertainties below it</translation>
    </message>
    <message>
        <source> — nicht verträglich mit dem Literaturwert: %1 Unsicherheiten darüber</source>
        <translation> — not compatible with the reference value: %1 uncertainties above it</translation>
    </message>
    <message>
        <source>Standardunsicherheit des Mittelwerts aus den Ablesungen (%1) und der Streuung der Zeilen (s/√n = %2, s = %3), quadratisch addiert; in 10¹¹ C/kg</source>
        <translation>Standard uncertainty of the mean from the readings (%1) and the rows&apos; scatter (s/√n = %2, s = %3), added in squares; in 10¹¹ C/kg</translation>
    </message>
    <message>
        <source>Größtfehler des Mittelwerts: die größte Abweichung einer Zeile vom Mittelwert (%1), größer als der aus den Ablesungen (%2); in 10¹¹ C/kg</source>
        <translation>Maximum error of the mean: the largest distance of a row from the mean (%1), larger than that from the readings (%2); in 10¹¹ C/kg</translation>
    </message>
    <message>
        <source>Größtfehler des Mittelwerts aus den Ablesungen (%1), größer als die größte Abweichung einer Zeile vom Mittelwert (%2); in 10¹¹ C/kg</source>
        <translation>Maximum error of the mean from the readings (%1), larger than the largest distance of a row from the mean (%2); in 10¹¹ C/kg</translation>
    </message>
    <message>
        <source>Keine Gerade durch den Ursprung trifft alle Fehlerbalken.</source>
        <translation>No line through the origin meets every error bar.</translation>
    </message>
    <message>
        <source>Geraden durch den Ursprung, die alle Fehlerbalken treffen: Steigung %1 bis %2 · 10¹¹ C/kg; der Literaturwert liegt darin.</source>
        <translation>Lines through the origin that meet every error bar: slope %1 to %2 · 10¹¹ C/kg; the reference value lies within.</translation>
    </message>
    <message>
        <source>Geraden durch den Ursprung, die alle Fehlerbalken treffen: Steigung %1 bis %2 · 10¹¹ C/kg; der Literaturwert liegt nicht darin.</source>
        <translation>Lines through the origin that meet every error bar: slope %1 to %2 · 10¹¹ C/kg; the reference value lies outside.</translation>
    </message>
    <message>
        <source>Aus Zeile %1: e/m = %2</source>
        <translation>From row %1: e/m = %2</translation>
    </message>
    <message>
        <source>Mittelwert aus %1: e/m = %2</source>
        <translation>Mean of %1: e/m = %2</translation>
    </message>
    <message>
        <source>Steigung der Ausgleichsgeraden durch den Ursprung: e/m = %1 (Standardunsicherheit aus den Abständen der Punkte von der Geraden)</source>
        <translation>Slope of the best-fit line through the origin: e/m = %1 (standard uncertainty from the points&apos; distances from the line)</translation>
    </message>
    <message>
        <source>Mit dem Durchmesser des Programms (aus der Bahn, auf %3 cm genau) aus Zeile %1: e/m = %2</source>
        <translation>With the program&apos;s diameter (from the path, to %3 cm) from row %1: e/m = %2</translation>
    </message>
    <message>
        <source>Mit den Durchmessern des Programms (aus der Bahn, auf %3 cm genau) aus %1: e/m = %2 (Steigung der Ausgleichsgeraden)</source>
        <translation>With the program&apos;s diameters (from the path, to %3 cm) from %1: e/m = %2 (slope of the best-fit line)</translation>
    </message>
    <message>
        <source>die entworfene Bahnberechnung (ihre Kreise weiten sich)</source>
        <translation>the designed stepping (its circles widen)</translation>
    </message>
    <message>
        <source>das wirkliche Feld der Spulen</source>
        <translation>the coils&apos; real field</translation>
    </message>
    <message>
        <source>das Erdfeld</source>
        <translation>the earth&apos;s field</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>größter Beitrag: Spannung</source>
        <translation>largest part: voltage</translation>
    </message>
    <message>
        <source>größter Beitrag: Spulenstrom</source>
        <translation>largest part: coil current</translation>
    </message>
    <message>
        <source>größter Beitrag: Durchmesser</source>
        <translation>largest part: diameter</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>Je Zeile: u(e/m)/(e/m) = √((u(U)/U)² + (2·u(B)/B)² + (2·u(d)/d)²) mit u(B)/B = √((u(I)/I)² + (u(k)/k)²). Mittelwert: u = √(ū² + (s/√n)²), ū der Mittelwert der Unsicherheiten der Zeilen. Verträglich, wo der Literaturwert höchstens 2·u entfernt ist.</source>
        <translation>Per row: u(e/m)/(e/m) = √((u(U)/U)² + (2·u(B)/B)² + (2·u(d)/d)²) with u(B)/B = √((u(I)/I)² + (u(k)/k)²). Mean: u = √(ū² + (s/√n)²), ū the mean of the rows&apos; uncertainties. Compatible where the reference value lies at most 2·u away.</translation>
    </message>
    <message>
        <source>Das ist keine Messreihe des Messprotokolls: die Zeile der Spaltentitel fehlt, die mit „U_a (V)“ beginnt.</source>
        <translation>This is not a series of the measurement log: the line of column titles that begins with “U_a (V)” is missing.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 Spalten; das Messprotokoll schreibt %3 oder %4.</source>
        <translation>Line %1: %2 columns; the measurement log writes %3 or %4.</translation>
    </message>
    <message>
        <source>Die Datei hat mehr als %1 Zeilen; so viele hält das Messprotokoll nicht.</source>
        <translation>The file has more than %1 rows; the measurement log does not hold so many.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ in der Spalte „%3“ ist keine Zahl.</source>
        <translation>Line %1: “%2” in the column “%3” is not a number.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ in der Spalte „%3“ ist kein Wert des Reglers.</source>
        <translation>Line %1: “%2” in the column “%3” is not a value of the slider.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ nennt keine Röhre mit ihrer Rechnung.</source>
        <translation>Line %1: “%2” names no tube with its physics.</translation>
    </message>
    <message>
        <source>Zeile %1: B = %2 mT gehört nicht zum Strom %3 A in den Spulen dieser Röhre.</source>
        <translation>Line %1: B = %2 mT does not belong to the current %3 A in this tube&apos;s coils.</translation>
    </message>
    <message>
        <source>Zeile %1: Ein Wert liegt außerhalb dessen, was eine Messung mit dieser Röhre haben kann (Bereich des Reglers, Nennwerte der Röhre, Durchmesser des Kolbens).</source>
        <translation>Line %1: a value lies beyond what a reading with this tube can have (the slider&apos;s range, the tube&apos;s ratings, the bulb&apos;s diameter).</translation>
    </message>
    <message>
        <source>Zeile %1: %2 „%3“ ist nicht möglich; erlaubt: %4.</source>
        <translation>Line %1: %2 “%3” is not possible; allowed: %4.</translation>
    </message>
    <message>
        <source>Aufbau</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Keiner der Fehler, die das Programm kennt, ist hier eingeschaltet und macht e/m kleiner: zu prüfen sind die Ablesungen.</source>
        <translation>None of the errors the program knows of is switched on here and makes e/m smaller: check the readings.</translation>
    </message>
    <message>
        <source>Keiner der Fehler, die das Programm kennt, ist hier eingeschaltet und macht e/m größer: zu prüfen sind die Ablesungen, etwa ein zu klein gelesener Durchmesser.</source>
        <translation>None of the errors the program knows of is switched on here and makes e/m larger: check the readings, such as a diameter read too small.</translation>
    </message>
    <message>
        <source>Eingeschaltet ist, was das Programm als solchen Fehler kennt: %1.</source>
        <translation>Switched on is what the program knows as such an error: %1.</translation>
    </message>
    <message>
        <source>Der Literaturwert liegt über dem Unsicherheitsbereich des Ergebnisses: Das deutet auf einen systematischen Fehler.</source>
        <translation>The reference value lies above the result&apos;s range of uncertainty: this points to a systematic error.</translation>
    </message>
    <message>
        <source>Der Literaturwert liegt unter dem Unsicherheitsbereich des Ergebnisses: Das deutet auf einen systematischen Fehler.</source>
        <translation>The reference value lies below the result&apos;s range of uncertainty: this points to a systematic error.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Unsicherheit des Durchmessers: erlaubt sind 0 bis %2 cm, z. B. 0,2; leer gilt der Wert der Messreihe.</source>
        <translation>“%1” is no uncertainty of the diameter: 0 to %2 cm are allowed, e.g. 0.2; empty, the series&apos; value holds.</translation>
    </message>
    <message>
        <source>%1 von %2 Zeilen ausgewertet; weggelassen, weil sie keine Messung sein können: %3.</source>
        <translation>%1 of %2 rows evaluated; left out because they cannot be a measurement: %3.</translation>
    </message>
    <message>
        <source>Das Programm, das die Ausgabe lesen sollte, ist beendet.</source>
        <translation>The program that was to read the output has ended.</translation>
    </message>
    <message>
        <source>Die Standardausgabe ist geschlossen.</source>
        <translation>Standard output is closed.</translation>
    </message>
    <message>
        <source>Die Ausgabe ist unvollständig. %1</source>
        <translation>The output is incomplete. %1</translation>
    </message>
    <message>
        <source>Ihr bisheriger Inhalt ist unverändert.</source>
        <translation>Its previous content is unchanged.</translation>
    </message>
    <message>
        <source>Ihr bisheriger Inhalt ließ sich nicht wiederherstellen: Die Datei ist unvollständig.</source>
        <translation>Its previous content could not be restored: the file is incomplete.</translation>
    </message>
    <message>
        <source>Die Zeilen lassen sich nicht für den Fall eines Absturzes aufbewahren (Ordner „%1“). Als CSV speichern, um sie zu sichern.</source>
        <translation>The rows cannot be kept in case of a crash (folder “%1”). Save as CSV to keep them safe.</translation>
    </message>
    <message>
        <source>Die Änderungen seit dem letzten Speichern gehen beim Beenden verloren.</source>
        <translation>The changes since the last save will be lost when the program ends.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Die Datei, die geschrieben wird. Muss angegeben werden. *-* schreibt ein PNG-Bild in die Standardausgabe; eine FIFO oder ein Gerät wie ein Terminal nimmt das Bild als Strom. Eine vorhandene Datei wird erst ersetzt, wenn die neue vollständig ist, und behält ihre Rechte; eine Datei mit mehreren Namen (harte Links) wird an Ort und Stelle geschrieben, damit jeder Name sie zeigt; eine schreibgeschützte Datei wird abgelehnt. Symbolischen Links folgt der Befehl nur, wo das System es dem Benutzer erlaubt (in einem gemeinsamen Ordner wie /tmp nicht dem Link eines anderen Benutzers).</source>
        <translation>The file to write. Required. *-* writes a PNG picture to standard output; a FIFO or a device such as a terminal takes the picture as a stream. An existing file is replaced only once the new one is complete and keeps its permissions; a file with several names (hard links) is written in place, so that every name shows it; a write-protected file is refused. Symbolic links are followed only where the system lets the user follow them (in a shared folder such as /tmp, not another user&apos;s link).</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung, %1.</source>
        <translation>Accelerating voltage, %1.</translation>
    </message>
    <message>
        <source>Spulenstrom, %1. Dezimalkomma und Dezimalpunkt sind beide erlaubt: *1,1* und *1.1* sind beide 1100 mA.</source>
        <translation>Coil current, %1. A decimal point or a decimal comma may be used: *1.1* and *1,1* are both 1100 mA.</translation>
    </message>
    <message>
        <source>Winkel der Elektronenkanone gegen die Senkrechte, %1.</source>
        <translation>Angle of the electron gun against the vertical, %1.</translation>
    </message>
    <message>
        <source>Der Ansichtsregler „%1“, %2.</source>
        <translation>The view slider “%1”, %2.</translation>
    </message>
    <message>
        <source>Das Koordinatensystem mit Zentimeter-Einteilung zeigen.</source>
        <translation>Show the coordinate system with centimetre ticks.</translation>
    </message>
    <message>
        <source>Die x-Achse des Koordinatensystems ausblenden.</source>
        <translation>Untick the x axis of the coordinate system.</translation>
    </message>
    <message>
        <source>Die y-Achse des Koordinatensystems ausblenden.</source>
        <translation>Untick the y axis of the coordinate system.</translation>
    </message>
    <message>
        <source>Die z-Achse des Koordinatensystems ausblenden.</source>
        <translation>Untick the z axis of the coordinate system.</translation>
    </message>
    <message>
        <source>Den gepunkteten Würfel ausblenden.</source>
        <translation>Hide the dotted reference cube.</translation>
    </message>
    <message>
        <source>Die Helmholtz-Spulen zeigen.</source>
        <translation>Show the Helmholtz coils.</translation>
    </message>
    <message>
        <source>Breite des gezeichneten Strahls, %1.</source>
        <translation>Width of the drawn beam, %1.</translation>
    </message>
    <message>
        <source>Das ganze Fenster in seiner normalen Größe schreiben statt des Bildes.</source>
        <translation>Write the whole window at its normal size instead of the picture.</translation>
    </message>
    <message>
        <source>Das ganze Fenster mit der Informationsseite oder der Seite der Spulendaten schreiben.</source>
        <translation>Write the whole window with the information page or the coil-data page shown.</translation>
    </message>
    <message>
        <source>Die Röhre mit ihren Spulen, ohne Angabe die erste: %2. Ein Wert von *--voltage* oder *--current* über dem, was die Röhre verträgt, wird abgelehnt. Das Bild zeigt den gewählten Kolben und die Spulen. Eine eigene Röhre wird mit ihren vier Zahlen benannt, *r*_RADIUS_*-n*_WINDUNGEN_*-b*_KOLBEN_*-g*_KANONE_ (Millimeter auf ein Zehntel, Dezimalpunkt; z. B. *r160-n140-b160-g50*): der Radius der Spulen (100 bis 200 mm, ihr Abstand ist gleich groß), ihre Windungen (10 bis 1000), der Innendurchmesser des Kolbens (60 mm bis zum 1,25fachen Spulenradius, höchstens 200 mm) und der Abstand der Kanone von der Mitte (10 mm bis 10 mm vor dem Glas). Sie hat keine Messmarken. Eine Zahl außerhalb ihres Bereichs wird mit dem Bereich abgelehnt.</source>
        <translation>The tube and its coils, by default the first: %2. A *--voltage* or *--current* beyond what the tube takes is refused. The picture draws the chosen bulb and coils. A tube of one&apos;s own is named by its four numbers, *r*_RADIUS_*-n*_TURNS_*-b*_BULB_*-g*_GUN_ (millimetres to a tenth; e.g. *r160-n140-b160-g50*): the coils&apos; radius (100 to 200 mm, their spacing equals it), their turns (10 to 1000), the bulb&apos;s inside diameter (60 mm to 1.25 times the coils&apos; radius, at most 200 mm) and the gun exit&apos;s distance from the centre (10 mm to 10 mm inside the glass). It has no marks. A number out of its range is refused with the range.</translation>
    </message>
    <message>
        <source>Die Messmarken der Röhre zeigen, wo sie welche hat: ein Kreis mit dem Durchmesser einer Marke trifft ihren Strich.</source>
        <translation>Show the tube&apos;s measuring marks, where it has any: a circle of a mark&apos;s diameter meets its bar.</translation>
    </message>
    <message>
        <source>Das Feld der Spulen: ohne Angabe homogen, überall so, wie die Formel der Helmholtz-Spulen es für die Mitte gibt; mit *coils* das wirkliche Feld der beiden Kreisspulen (Biot–Savart), das nach außen schwächer wird und sich biegt.</source>
        <translation>The coils&apos; field: by default homogeneous, everywhere as the Helmholtz formula gives it in the middle; with *coils* the real field of the two circular coils (Biot–Savart), weaker and bent away from the middle.</translation>
    </message>
    <message>
        <source>Wie die Bahn in Schritten berechnet wird: ohne Angabe wie im entworfenen Programm (die Kreise werden von Umlauf zu Umlauf etwas weiter); mit *exact* dreht jeder Schritt die Geschwindigkeit um das Feld, die Geschwindigkeit bleibt und die Kreise schließen sich.</source>
        <translation>How the path is stepped: by default as the program was designed (the circles widen slightly from turn to turn); with *exact* each step turns the velocity about the field, so the speed stays and circles close.</translation>
    </message>
    <message>
        <source>Das Magnetfeld der Erde hinzunehmen: %1 µT bei %2 Grad Inklination, wie in Deutschland.</source>
        <translation>Add the earth&apos;s magnetic field: %1 µT at an inclination of %2 degrees, as in Germany.</translation>
    </message>
    <message>
        <source>Ausrichtung der Röhre für das Erdfeld: die Himmelsrichtung von der Seite der Kanone zur Mitte des Kolbens, %1 (0, Norden).</source>
        <translation>The direction the tube faces, for the earth&apos;s field: the compass bearing from the gun&apos;s side of the bulb to its middle, %1 (0, north).</translation>
    </message>
    <message>
        <source>Im wirklichen Feld der Spulen den Strahl danach färben, wie viel schwächer das Feld dort ist als in der Mitte: das Blau des Strahls unter einem Viertelprozent, über Violett bis zu einem dunklen Orange ab %1 Prozent.</source>
        <translation>In the coils&apos; real field, colour the beam by how much weaker the field is where it passes than in the middle: the beam&apos;s blue below a quarter percent, through purple to a dark orange from %1 percent on.</translation>
    </message>
    <message>
        <source>Das Elektron auf seiner Bahn als schwarzen Punkt zeigen, so viele Nanosekunden nach dem Austritt aus der Kanone: %1 (ein Kreis bei 1,1 A dauert etwa 47 ns). Die Bahn selbst wird gezeichnet wie immer.</source>
        <translation>Show the electron on its path, as a black dot, this many nanoseconds after it left the gun: %1 (a circle at 1.1 A takes about 47 ns). The path itself is drawn as always.</translation>
    </message>
    <message>
        <source>Pfeile am Elektron, durch Kommas getrennt: *v* (seine Geschwindigkeit, blaugrün), *F* (die Lorentzkraft auf es, violett), *B* (das Magnetfeld, wo es ist, dunkelblau), *split* (die Teile der Geschwindigkeit längs und quer zum Feld, dünner, in der Farbe der Geschwindigkeit: bei gedrehter Kanone bleibt der Teil längs des Feldes, der Teil quer dazu dreht sich) und *scale* (die Geschwindigkeit als der Weg des Elektrons in 5 ns statt einer Länge für jede Geschwindigkeit); etwa *v,F* oder *v,split*.</source>
        <translation>Arrows at the electron, a comma list of *v* (its velocity, bluish green), *F* (the Lorentz force on it, violet), *B* (the magnetic field where it is, dark navy), *split* (the velocity&apos;s parts along and across the field, thinner, in the velocity&apos;s colour: with the gun turned, the part along the field stays while the part across it turns) and *scale* (the velocity as the way the electron goes in 5 ns, instead of one length for every speed); e.g. *v,F* or *v,split*.</translation>
    </message>
    <message>
        <source>Die Bahn auch als CSV-Tabelle schreiben: eine Zeile für den Austritt aus der Kanone und für jeden gezeichneten Punkt, die Zeit in Sekunden und x, y, z in Metern, mit allen Stellen der Rechnung; &apos;,&apos; zwischen den Spalten, in einer deutschen Umgebung mit Dezimalkomma &apos;;&apos;. Geschrieben wie *--out*, nie in dieselbe Datei.</source>
        <translation>Also write the path as a CSV table: one row for the gun exit and for each drawn point, time in seconds and x, y, z in metres, with every digit of the computation; &apos;,&apos; between the columns, or &apos;;&apos; with a decimal comma in a German locale. Written as *--out* is, and never to the same file.</translation>
    </message>
    <message>
        <source>Den Aufruf mit Einheiten und Bereichen ausgeben.</source>
        <translation>Print the usage with units and ranges.</translation>
    </message>
    <message>
        <source>Unsicherheit der abgelesenen Beschleunigungsspannung im Messprotokoll, %1 (ohne Angabe 1 V).</source>
        <translation>Uncertainty of the accelerating voltage as read, in the measurement log, %1 (1 V if not given).</translation>
    </message>
    <message>
        <source>Unsicherheit des abgelesenen Spulenstroms im Messprotokoll, %1 (ohne Angabe 0,01 A).</source>
        <translation>Uncertainty of the coil current as read, in the measurement log, %1 (0.01 A if not given).</translation>
    </message>
    <message>
        <source>Unsicherheit des abgelesenen Durchmessers im Messprotokoll, %1 (ohne Angabe 0,1 cm: ein Millimeter, wie man am Koordinatensystem oder an den Marken der Röhre abliest).</source>
        <translation>Uncertainty of the diameter as read, in the measurement log, %1 (0.1 cm if not given: a millimetre, as one reads it on the coordinate system or at the tube&apos;s marks).</translation>
    </message>
    <message>
        <source>Relative Unsicherheit der Spulenkonstante k = B/I im Messprotokoll, %1 (ohne Angabe 0: die Spulenkonstante gilt als genau).</source>
        <translation>Relative uncertainty of the coil constant k = B/I in the measurement log, %1 (0 if not given: the coil constant is taken as exact).</translation>
    </message>
    <message>
        <source>Wie das Messprotokoll die Unsicherheit seiner Ergebnisse abschätzt: ohne Angabe als Standardunsicherheit nach dem GUM, die relativen Beiträge von U, B und r quadratisch addiert, beim Mittelwert mit der Streuung s/√n der Zeilen; mit *worst-case* als Größtfehler, die Beiträge einfach addiert, beim Mittelwert der größere aus diesem und der größten Abweichung einer Zeile. Ein Ergebnis heißt verträglich mit dem Literaturwert, wenn dieser höchstens die doppelte Standardunsicherheit oder den Größtfehler vom Ergebnis entfernt liegt.</source>
        <translation>How the measurement log estimates its results&apos; uncertainty: by default as the standard uncertainty of the GUM, the relative parts of U, B and r added in squares, for the mean together with the rows&apos; scatter s/√n; with *worst-case* as the maximum error, the parts simply added, for the mean the larger of that and the largest distance of a row. A result is compatible with the reference value where that lies at most twice the standard uncertainty or the maximum error away from it.</translation>
    </message>
    <message>
        <source>Statt eines Bildes Arbeitsblätter für eine Klasse als PDF (A4) schreiben: jede Variante eine Seite mit der Aufgabe, dem Bild der Röhre von vorn mit dem Koordinatensystem (in wahrer Größe, wo die Seite es fasst, sonst mit dem Maßstab darunter), einer Tabelle zum Ausfüllen und Platz für die Rechnung; danach die Lösungen für die Lehrkraft mit den Einstellungen, dem Durchmesser der Bahn und der Auswertung des Messprotokolls. Die Röhre, das Feld, die Bahn und die Unsicherheiten folgen den Optionen wie sonst; Bildoptionen gelten hier nicht. Geschrieben wie *--out*.</source>
        <translation>Instead of a picture, write worksheets for a class as a PDF (A4): each variant a page with the task, the picture of the tube head-on with the coordinate system (at its true size where the page holds it, otherwise with the scale beneath), a table to fill in and room for the working; then the key for the teacher with the settings, the diameter of the path and the evaluation of the measurement log. The tube, the field, the path and the uncertainties follow the options as elsewhere; picture options do not apply here. Written like *--out*.</translation>
    </message>
    <message>
        <source>Wie viele verschiedene Arbeitsblätter *--worksheet* schreibt, %1: Spannung und Strom im Rahmen dessen, wofür die Röhre ausgelegt ist, Kreise, die in den Kolben passen, und möglichst verschiedene Durchmesser.</source>
        <translation>How many different worksheets *--worksheet* writes, %1: voltage and current within what the tube is rated for, circles that fit the bulb, and diameters as different as the tube allows.</translation>
    </message>
    <message>
        <source>Der Startwert der Zufallszahlen, aus denen *--worksheet* die Varianten macht, %1: derselbe Startwert gibt dieselben Blätter, Byte für Byte.</source>
        <translation>The seed of the random numbers from which *--worksheet* makes the variants, %1: the same seed gives the same sheets, byte for byte.</translation>
    </message>
    <message>
        <source>Die Aufgabe der Arbeitsblätter. *circle* (ohne die Option): den Durchmesser der Kreisbahn am gedruckten Bild messen und e/m berechnen. *series*: eine Tabelle von fünf Messungen bei festem Strom (mit der Streuung einer Ablesung) mit der Ursprungsgeraden und der Unsicherheit auswerten. *helix*: die Kanone gedreht; Durchmesser und Ganghöhe der Schraubenbahn von vorn und von der Seite messen, die Geschwindigkeit entlang und quer zum Feld. *earth-field*: dieselbe Einstellung mit der Achse der Spulen nach Norden und nach Süden; den waagerechten Teil des Erdfelds schätzen.</source>
        <translation>The task of the worksheets. *circle* (without the option): measure the diameter of the circular path on the printed picture and compute e/m. *series*: evaluate a table of five measurements at a fixed current (with the scatter of a reading) with the line through the origin and the uncertainty. *helix*: the gun turned; measure the diameter and the pitch of the helix from the front and from the side, the velocity along and across the field. *earth-field*: the same setting with the coils&apos; axis pointing north and south; estimate the horizontal part of the earth&apos;s field.</translation>
    </message>
    <message>
        <source>Die Sprache der Arbeitsblätter von *--worksheet* und der Hinweise von *--teacher-notes*: *de* Deutsch, *en* Englisch. Ohne die Option die Sprache der Umgebung.</source>
        <translation>The language of the worksheets of *--worksheet* and of the notes of *--teacher-notes*: *de* German, *en* English. Without the option the language of the environment.</translation>
    </message>
    <message>
        <source>Statt eines Bildes die Hinweise für Lehrkräfte als PDF schreiben, vom Programm selbst gemacht: was das Modell vereinfacht und wie viel das ausmacht, jeder Parameter der Links und jede Option dieses Befehls mit Bedeutung, Bereich und Startwert, was das Programm Schülerinnen und Schülern bietet, die es brauchen, und die Aufgaben der Arbeitsblätter. In der Sprache von *--lang* oder der Umgebung; geschrieben wie *--out*.</source>
        <translation>Instead of a picture, write the notes for teachers as a PDF, made by the program itself: what the model simplifies and how much that matters, every parameter of the links and every option of this command with its meaning, range and start value, what the program offers students who need it, and the tasks of the worksheets. In the language of *--lang* or of the environment; written like *--out*.</translation>
    </message>
    <message>
        <source>Für einen Test verbergen, was die Antwort verriete (die Lösungen der Lehrkraft haben es), durch Kommas getrennt: *evaluation* die Auswertung des Messprotokolls (nur seine Zeilen, ohne e/m und seine Unsicherheit, ohne Diagramm; auch nicht in der gespeicherten Tabelle), *measure* das Messen des Durchmessers durch das Programm (der Knopf, die Spalte, die Marke, die ein Kreis trifft), *electron* die Zahlen v, r und T des Elektrons, *coils* die Daten der Spulen (ihre Seite, das Feld B, die Wahl der Röhre). Verborgenes fehlt ganz: kein Bildschirmleser liest es, keine Datei enthält es. Im Link bleibt die Liste in der Adresse.</source>
        <translation>For a test, hide what would give the answer away (the teacher&apos;s key has it), separated by commas: *evaluation* the measurement log&apos;s evaluation (its rows only, without e/m and its uncertainty, without the plot; not in the saved table either), *measure* the program&apos;s measuring of the diameter (the button, the column, the mark a circle meets), *electron* the electron&apos;s numbers v, r and T, *coils* the coils&apos; data (their page, the field B, the choice of tube). What is hidden is absent: no screen reader reads it, no file holds it. In a link the list stays in the address.</translation>
    </message>
    <message>
        <source>Statt eines Bildes eine gespeicherte Messreihe auswerten: eine CSV-Datei des Messprotokolls aus dem Fenster oder der Seite (deutsch oder englisch, mit oder ohne die Spalten der Unsicherheiten) oder die kopierte Tabelle als Textdatei; *-* liest sie von der Standardeingabe. Der Befehl gibt die Auswertung des Messprotokolls in der Sprache der Umgebung aus. Die Methode und die Unsicherheiten der Ablesung stehen in der Datei; *--method*, *--du*, *--di*, *--dd* und *--dk* gehen ihnen vor, andere Optionen gelten hier nicht. Eine Datei, die keine solche Messreihe ist, wird mit ihrer Zeile und dem Grund abgelehnt; eine Zeile, die keine Messung sein kann, wird mit ihrer Zeile und dem Grund genannt und weggelassen, die übrigen werden ausgewertet.</source>
        <translation>Instead of a picture, evaluate a saved series: a CSV file of the measurement log from the window or the page (German or English, with or without the columns of the uncertainties) or the copied table as a text file; *-* reads it from standard input. The command prints the measurement log&apos;s evaluation in the environment&apos;s language. The method and the reading uncertainties are in the file; *--method*, *--du*, *--di*, *--dd* and *--dk* take precedence over them, other options do not apply here. A file that is not such a series is refused with its line and the reason; a row that cannot be a measurement is named with its line and the reason and left out, the others are evaluated.</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Was das Modell vereinfacht</source>
        <translation>What the model simplifies</translation>
    </message>
    <message>
        <source>Das homogene Feld</source>
        <translation>The homogeneous field</translation>
    </message>
    <message>
        <source>In der Voreinstellung ist das Feld der Spulen überall so stark wie in ihrer Mitte. Das wirkliche Feld eines Helmholtz-Paars ist dort am gleichmäßigsten; am Austritt der Kanone (%1 cm von der Mitte) ist es um %2 % schwächer, am Glas (%3 cm) um %4 %. Die Wahl „wirkliches Feld“ (field=coils) rechnet mit ihm; die Kreise werden dann etwas weiter.</source>
        <translation>By default the coils&apos; field is everywhere as strong as in their middle. The real field of a Helmholtz pair is most even there; at the gun&apos;s exit (%1 cm from the middle) it is %2 % weaker, at the glass (%3 cm) %4 %. The choice “real field” (field=coils) computes with it; the circles then come out a little wider.</translation>
    </message>
    <message>
        <source>Die Zeitschritte</source>
        <translation>The time steps</translation>
    </message>
    <message>
        <source>Das Programm rechnet die Bahn in Schritten von %1 ps. Wie es entworfen ist, nimmt jeder Schritt die Kraft aus der Geschwindigkeit vor dem Schritt und vergrößert sie dadurch um den Faktor √(1 + (ω·Δt)²): Bei 1,1 A wächst der Kreis um %2 % je Umlauf, über die %3 Schritte der Bahn um %4 %; e/m aus dem Durchmesser fällt entsprechend etwas kleiner aus. Die Wahl „exakte Bahn“ (integrator=exact) hält die Geschwindigkeit, und die Kreise schließen sich.</source>
        <translation>The program computes the path in steps of %1 ps. As it was designed, each step takes the force from the velocity before the step and so makes it larger by the factor √(1 + (ω·Δt)²): at 1.1 A the circle grows by %2 % a revolution, over the path&apos;s %3 steps by %4 %; e/m from the diameter comes out a little smaller accordingly. The choice “exact path” (integrator=exact) keeps the speed, and the circles close.</translation>
    </message>
    <message>
        <source>Was fehlt</source>
        <translation>What is left out</translation>
    </message>
    <message>
        <source>Nicht relativistisch: Das Elektron hat die Geschwindigkeit √(2eU/m); bei %1 V ist sie %2 % der Lichtgeschwindigkeit und um %3 % größer als die relativistisch richtige.</source>
        <translation>Not relativistic: the electron has the speed √(2eU/m); at %1 V it is %2 % of the speed of light and %3 % larger than the relativistically correct one.</translation>
    </message>
    <message>
        <source>Keine Stöße mit dem Gas im Kolben: In der wirklichen Röhre macht das Gas den Strahl sichtbar und bremst und streut ihn ein wenig; das Programm zeigt den Strahl ohne es.</source>
        <translation>No collisions with the gas in the bulb: in the real tube the gas makes the beam visible and slows and scatters it a little; the program shows the beam without it.</translation>
    </message>
    <message>
        <source>Keine Raumladung: Die Elektronen des Strahls stoßen einander nicht ab; das Programm folgt einem einzigen Elektron.</source>
        <translation>No space charge: the electrons of the beam do not repel one another; the program follows a single electron.</translation>
    </message>
    <message>
        <source>Der Start: Das Elektron beginnt am Austritt der Kanone mit der Energie e·U, bei Winkel 0 genau senkrecht zum Feld; die Beschleunigung in der Kanone selbst wird nicht gerechnet.</source>
        <translation>The start: the electron begins at the gun&apos;s exit with the energy e·U, at angle 0 exactly at right angles to the field; the acceleration inside the gun is not computed.</translation>
    </message>
    <message>
        <source>Die Konstanten: e = 1,6 · 10⁻¹⁹ C und m = 9,1 · 10⁻³¹ kg, gerundet. Das Programm hat damit e/m = %1 · 10¹¹ C/kg, %2 % unter dem Literaturwert (CODATA 2022: %3 · 10¹¹ C/kg); das Messprotokoll vergleicht mit beiden.</source>
        <translation>The constants: e = 1.6 · 10⁻¹⁹ C and m = 9.1 · 10⁻³¹ kg, rounded. With them the program has e/m = %1 · 10¹¹ C/kg, %2 % below the accepted value (CODATA 2022: %3 · 10¹¹ C/kg); the measurement log compares with both.</translation>
    </message>
    <message>
        <source>gesetzt oder nicht</source>
        <translation>given or not</translation>
    </message>
    <message>
        <source> oder eine eigene Röhre</source>
        <translation> or a tube of one&apos;s own</translation>
    </message>
    <message>
        <source>ein Dateiname</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>Jeder Parameter der Links und jede Option des Befehls</source>
        <translation>Every parameter of the links and every option of the command</translation>
    </message>
    <message>
        <source>Ein Link stellt die Seite ein, etwa …/fadenstrahlrohr.html?tube=r150-n130&amp;voltage=200; der Befehl fadenstrahlrohr-snapshot nimmt dieselben Namen mit zwei Strichen (--voltage 200). Ein Schalter steht im Link allein (axes), eine Zahl mit Dezimalkomma oder -punkt.</source>
        <translation>A link sets up the page, for example …/fadenstrahlrohr.html?tube=r150-n130&amp;voltage=200; the command fadenstrahlrohr-snapshot takes the same names with two dashes (--voltage 200). A switch stands alone in a link (axes), a number with a decimal comma or point.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Bedeutung</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>where</translation>
    </message>
    <message>
        <source>gesetzt</source>
        <translation>given</translation>
    </message>
    <message>
        <source>nicht gesetzt</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Link, Befehl</source>
        <translation>link, command</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>command</translation>
    </message>
    <message>
        <source>Für Schülerinnen und Schüler, die es brauchen</source>
        <translation>For students who need it</translation>
    </message>
    <message>
        <source>Tastatur: Jedes Bedienelement ist mit der Tabulatortaste erreichbar; die Schieberegler folgen den Pfeiltasten, Bild auf und ab, Pos1 und Ende.</source>
        <translation>Keyboard: every control can be reached with the Tab key; the sliders follow the arrow keys, Page Up and Page Down, Home and End.</translation>
    </message>
    <message>
        <source>Bildschirmleser: Jedes Element hat seinen Namen und seinen Wert mit Einheit; das Bild der Röhre wird in Worten beschrieben (ein Kreis mit seinem Radius, eine Schraube, eine Gerade, und ob der Strahl das Glas erreicht).</source>
        <translation>Screen readers: every element has its name and its value with its unit; the picture of the tube is described in words (a circle with its radius, a helix, a straight line, and whether the beam reaches the glass).</translation>
    </message>
    <message>
        <source>Kontrast: contrast=high im Link oder der Wunsch des Browsers nach mehr Kontrast zeigt die Seite mit kräftigen Farben und Linien.</source>
        <translation>Contrast: contrast=high in the link, or the browser&apos;s wish for more contrast, shows the page with strong colours and lines.</translation>
    </message>
    <message>
        <source>Weniger Bewegung: Wer im System weniger Bewegung wünscht, bekommt das Elektron in Schritten statt als Film.</source>
        <translation>Less motion: whoever asks the system for less motion gets the electron in steps instead of as a film.</translation>
    </message>
    <message>
        <source>Sprache: Die Seite spricht Deutsch oder, für Englisch im Browser oder mit lang=en, Englisch; die Arbeitsblätter mit --lang.</source>
        <translation>Language: the page speaks German or, for English in the browser or with lang=en, English; the worksheets with --lang.</translation>
    </message>
    <message>
        <source>Die Aufgaben der Arbeitsblätter</source>
        <translation>The tasks of the worksheets</translation>
    </message>
    <message>
        <source>fadenstrahlrohr-snapshot --worksheet blaetter.pdf --task AUFGABE --variants 30 schreibt für jede Schülerin und jeden Schüler ein eigenes Blatt und danach die Lösungen; derselbe --seed gibt dieselben Blätter.</source>
        <translation>fadenstrahlrohr-snapshot --worksheet sheets.pdf --task TASK --variants 30 writes a sheet of their own for each student and then the key; the same --seed gives the same sheets.</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>was sie übt</source>
        <translation>what it trains</translation>
    </message>
    <message>
        <source>einen Durchmesser im Bild messen, e/m = 2U / (r² B²) anwenden, mit dem Literaturwert vergleichen</source>
        <translation>measuring a diameter in the picture, using e/m = 2U / (r² B²), comparing with the accepted value</translation>
    </message>
    <message>
        <source>eine Messreihe auswerten: die Ursprungsgerade von 2U über r² B², ihre Steigung und die Unsicherheit</source>
        <translation>evaluating a series: the line through the origin of 2U against r² B², its slope and the uncertainty</translation>
    </message>
    <message>
        <source>die Geschwindigkeit in Teile entlang und quer zum Feld zerlegen; Radius und Ganghöhe einer Schraubenbahn</source>
        <translation>splitting the velocity into parts along and across the field; radius and pitch of a helix</translation>
    </message>
    <message>
        <source>Felder überlagern: das Erdfeld aus zwei Aufstellungen schätzen, die Grenzen der Messgenauigkeit</source>
        <translation>superposing fields: estimating the earth&apos;s field from two set-ups, the limits of a measurement&apos;s precision</translation>
    </message>
    <message>
        <source>Fadenstrahlrohr: Hinweise für Lehrkräfte</source>
        <translation>Fadenstrahlrohr: notes for teachers</translation>
    </message>
    <message>
        <source>Für einen Test</source>
        <translation>For a test</translation>
    </message>
    <message>
        <source>hide=… im Link (--hide beim Befehl) verbirgt, was die Antwort verriete; die Lösungen der Arbeitsblätter haben es. Verborgenes fehlt ganz: Es steht nicht im Text der Seite, kein Bildschirmleser liest es, die gespeicherte Tabelle enthält es nicht. Die Liste bleibt in der Adresse, was immer angeklickt wird, etwa …/fadenstrahlrohr.html?hide=evaluation,measure.</source>
        <translation>hide=… in a link (--hide for the command) hides what would give the answer away; the worksheets&apos; key has it. What is hidden is absent: it is not in the page&apos;s text, no screen reader reads it, the saved table does not hold it. The list stays in the address whatever is clicked, for example …/fadenstrahlrohr.html?hide=evaluation,measure.</translation>
    </message>
    <message>
        <source>Wort</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>was fehlt</source>
        <translation>what is absent</translation>
    </message>
    <message>
        <source>die Auswertung des Messprotokolls: e/m jeder Zeile mit seiner Unsicherheit, der größte Beitrag, die erwartete Abweichung, Mittelwert und Gerade, das Diagramm; das Protokoll hat nur seine Zeilen</source>
        <translation>the measurement log&apos;s evaluation: each row&apos;s e/m with its uncertainty, the largest contribution, the expected deviation, mean and line, the plot; the log has its rows only</translation>
    </message>
    <message>
        <source>„Durchmesser messen“, der Durchmesser des Programms in der Tabelle, die Marke, die ein Kreis trifft, und der Radius in der Beschreibung des Bildes für Bildschirmleser</source>
        <translation>“Measure diameter”, the program&apos;s diameter in the table, the mark a circle meets, and the radius in the picture&apos;s description for screen readers</translation>
    </message>
    <message>
        <source>die Zahlen des Elektrons in Bewegung: v, r und T</source>
        <translation>the moving electron&apos;s numbers: v, r and T</translation>
    </message>
    <message>
        <source>die Daten der Spulen: die Seite „Spulendaten“, das Feld B in der Tabelle und die Wahl der Röhre im Versuchsaufbau (für eine Aufgabe „bestimme die Windungszahl“; die Adresse nennt eine andere als die entworfene Röhre mit ihren Zahlen, tube=r150-n130)</source>
        <translation>the coils&apos; data: the “Coil data” page, the field B in the table and the choice of tube in the set-up (for a task “find the number of turns”; the address names a tube other than the designed one with its numbers, tube=r150-n130)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Die Simulation ist beendet.</source>
        <translation>The simulation has ended.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Das Fadenstrahlrohr</source>
        <translation>The fine-beam tube</translation>
    </message>
    <message>
        <source>%1 über %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>Hinweise schließen</source>
        <translation>Close the notices</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Programm ist freie Software unter der GNU General Public License, Version 3 oder später. Diese Datei enthält außer dem Programm die Diagrammbibliothek Chart.js und die Schrift Liberation Sans. Die Lizenzen:</source>
        <translation>The program is free software under the GNU General Public License, version 3 or later. Besides the program, this file holds the chart library Chart.js and the font Liberation Sans. The licences:</translation>
    </message>
    <message>
        <source>Hinweise für Lehrkräfte</source>
        <translation>Notes for teachers</translation>
    </message>
</context>
<context>
    <name>Range</name>
    <message>
        <source>%1 bis %2 Volt in ganzen Volt</source>
        <translation>%1 to %2 volts in whole volts</translation>
    </message>
    <message>
        <source>%1 bis %2 Ampere in Schritten von %3</source>
        <translation>%1 to %2 amperes in steps of %3</translation>
    </message>
    <message>
        <source>%1 bis %2 Grad in Schritten von %3</source>
        <translation>%1 to %2 degrees in steps of %3</translation>
    </message>
    <message>
        <source>%1 bis %2 ganze Grad</source>
        <translation>%1 to %2 whole degrees</translation>
    </message>
    <message>
        <source>%1 bis %2 Pixel</source>
        <translation>%1 to %2 pixels</translation>
    </message>
    <message>
        <source>%1 bis %2 ns in Schritten von %3 ns</source>
        <translation>%1 to %2 ns in steps of %3 ns</translation>
    </message>
    <message>
        <source>%1 bis %2 Volt in Schritten von %3</source>
        <translation>%1 to %2 volts in steps of %3</translation>
    </message>
    <message>
        <source>%1 bis %2 cm in Schritten von %3</source>
        <translation>%1 to %2 cm in steps of %3</translation>
    </message>
    <message>
        <source>%1 bis %2 % in Schritten von %3</source>
        <translation>%1 to %2 % in steps of %3</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>R = %1 mm, %2 Windungen, Kolben %3 cm</source>
        <translation>R = %1 mm, %2 turns, bulb %3 cm</translation>
    </message>
    <message>
        <source>wie entworfen: %1</source>
        <translation>as designed: %1</translation>
    </message>
    <message>
        <source>homogen (wie in der Mitte)</source>
        <translation>homogeneous (as in the middle)</translation>
    </message>
    <message>
        <source>wirkliches Feld der Spulen</source>
        <translation>real field of the coils</translation>
    </message>
    <message>
        <source>wie entworfen (Kreise weiten sich)</source>
        <translation>as designed (circles widen)</translation>
    </message>
    <message>
        <source>exakt (Kreise schließen sich)</source>
        <translation>exact (circles close)</translation>
    </message>
    <message>
        <source>Versuchsaufbau</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Röhre</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Messmarken zeigen</source>
        <translation>Show measuring marks</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Bahnberechnung</source>
        <translation>Path computed</translation>
    </message>
    <message>
        <source>Bahn als CSV</source>
        <translation>Path as CSV</translation>
    </message>
    <message>
        <source>bahn.csv</source>
        <translation>path.csv</translation>
    </message>
    <message>
        <source>Der Spulenradius muss zwischen %1 und %2 mm liegen.</source>
        <translation>The coil radius must be between %1 and %2 mm.</translation>
    </message>
    <message>
        <source>Die Windungszahl muss eine ganze Zahl zwischen %1 und %2 sein.</source>
        <translation>The number of turns must be a whole number between %1 and %2.</translation>
    </message>
    <message>
        <source>Der Kolbendurchmesser muss bei diesen Spulen zwischen %1 und %2 mm liegen.</source>
        <translation>With these coils the bulb diameter must be between %1 and %2 mm.</translation>
    </message>
    <message>
        <source>Die Kanone muss bei diesem Kolben %1 bis %2 mm von der Mitte entfernt sein.</source>
        <translation>The gun must be %1 to %2 mm from the centre in this bulb.</translation>
    </message>
    <message>
        <source>Spulenradius (mm)</source>
        <translation>Coil radius (mm)</translation>
    </message>
    <message>
        <source>Windungen je Spule</source>
        <translation>Turns per coil</translation>
    </message>
    <message>
        <source>Kolbendurchmesser (mm)</source>
        <translation>Bulb diameter (mm)</translation>
    </message>
    <message>
        <source>Kanone bis Mitte (mm)</source>
        <translation>Gun to centre (mm)</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Zahl.</source>
        <translation>%1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>„%1“ ist keine bekannte Röhre; erlaubt: %2 oder eine eigene wie r150-n130-b160-g50 (Spulenradius, Windungen, Kolbendurchmesser, Kanone bis Mitte; mm).</source>
        <translation>“%1” is not a known tube; allowed: %2 or one of your own such as r150-n130-b160-g50 (coil radius, turns, bulb diameter, gun to centre; mm).</translation>
    </message>
    <message>
        <source>eigene Röhre …</source>
        <translation>a tube of your own …</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Strahl nach Feldstärke färben (blau: wie in der Mitte, orange: ab %1 % schwächer)</source>
        <translation>Colour the beam by the field (blue: as in the middle, orange: %1 % weaker or more)</translation>
    </message>
    <message>
        <source>In diesem Feld rechnet das Programm mit %1-mal kürzeren Zeitschritten (%2 ps), damit sich die Kreise nicht schneller weiten als bei der entworfenen Röhre.</source>
        <translation>In this field the program computes with time steps %1 times shorter (%2 ps), so that the circles widen no faster than with the designed tube.</translation>
    </message>
    <message>
        <source>Ausrichtung der Röhre (Grad von Norden)</source>
        <translation>Direction the tube faces (degrees from north)</translation>
    </message>
    <message>
        <source>Erdfeld hinzunehmen (%1 µT, %2°)</source>
        <translation>Add the earth&apos;s field (%1 µT, %2°)</translation>
    </message>
    <message>
        <source>%1, Messmarken bei %2 cm</source>
        <translation>%1, marks at %2 cm</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>*%1* (%2; höchstens %3 V und %4 A)</source>
        <translation>*%1* (%2; at most %3 V and %4 A)</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Standardunsicherheit (GUM)</source>
        <translation>standard uncertainty (GUM)</translation>
    </message>
    <message>
        <source>Größtfehlerabschätzung</source>
        <translation>maximum error (worst case)</translation>
    </message>
    <message>
        <source>Messunsicherheit</source>
        <translation>Uncertainty</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>%1 lässt sich nicht schreiben: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>Kodieren misslungen</source>
        <translation>encoding failed</translation>
    </message>
    <message>
        <source>Beschleunigungsspannung</source>
        <translation>accelerating voltage</translation>
    </message>
    <message>
        <source>Spulenstrom</source>
        <translation>coil current</translation>
    </message>
    <message>
        <source> (1,1 oder 1.1)</source>
        <translation> (1.1 or 1,1)</translation>
    </message>
    <message>
        <source>; Dezimalkomma
                     oder -punkt</source>
        <translation>; decimal point
                     or comma</translation>
    </message>
    <message>
        <source>GRAD</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Winkel der Kanone gegen die Senkrechte</source>
        <translation>gun angle against the vertical</translation>
    </message>
    <message>
        <source>Ansichtsregler „%1“</source>
        <translation>view slider &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Strahlbreite</source>
        <translation>beam width</translation>
    </message>
    <message>
        <source>%1: „%2“ liegt zwischen zwei Schritten des Reglers; erlaubt: %3</source>
        <translation>%1: &apos;%2&apos; is off the slider&apos;s step; allowed: %3</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Zahl; erlaubt: %3</source>
        <translation>%1: &apos;%2&apos; is not a number; allowed: %3</translation>
    </message>
    <message>
        <source>%1: „%2“ liegt außerhalb des Bereichs; erlaubt: %3</source>
        <translation>%1: &apos;%2&apos; is out of range; allowed: %3</translation>
    </message>
    <message>
        <source>%1: zweimal angegeben; jede Option nur einmal angeben</source>
        <translation>%1: given twice; give each option once</translation>
    </message>
    <message>
        <source>%1: unbekannte Option; siehe --help</source>
        <translation>%1: unknown option; see --help</translation>
    </message>
    <message>
        <source>%1: Wert fehlt</source>
        <translation>%1: missing value</translation>
    </message>
    <message>
        <source>das Koordinatensystem zeigen</source>
        <translation>show the coordinate system</translation>
    </message>
    <message>
        <source>die x-Achse ausblenden</source>
        <translation>untick the x axis</translation>
    </message>
    <message>
        <source>die y-Achse ausblenden</source>
        <translation>untick the y axis</translation>
    </message>
    <message>
        <source>die z-Achse ausblenden</source>
        <translation>untick the z axis</translation>
    </message>
    <message>
        <source>den Würfel ausblenden</source>
        <translation>hide the reference cube</translation>
    </message>
    <message>
        <source>die Helmholtz-Spulen zeigen</source>
        <translation>show the Helmholtz coils</translation>
    </message>
    <message>
        <source>das ganze Fenster schreiben statt des Bildes</source>
        <translation>write the whole window instead of the picture</translation>
    </message>
    <message>
        <source>das ganze Fenster mit dieser Informationsseite schreiben</source>
        <translation>write the whole window with that information page shown</translation>
    </message>
    <message>
        <source>diesen Text zeigen</source>
        <translation>show this text</translation>
    </message>
    <message>
        <source>das Feld der Spulen: überall wie in der Mitte oder das
                     wirkliche Feld der beiden Spulen</source>
        <translation>the coils&apos; field: everywhere as in the middle, or the
                     real field of the two coils</translation>
    </message>
    <message>
        <source>die Schritte der Bahn: wie im entworfenen Programm oder
                     exakt (die Geschwindigkeit bleibt, Kreise schließen sich)</source>
        <translation>the path&apos;s steps: as in the designed program, or exact
                     (the speed stays, circles close)</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>%1: „%2“ ist nicht erlaubt; erlaubt: %3 oder %4</source>
        <translation>%1: &apos;%2&apos; is not allowed; allowed: %3 or %4</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>die Messmarken der Röhre zeigen (wo sie welche hat)</source>
        <translation>show the tube&apos;s measuring marks (where it has any)</translation>
    </message>
    <message>
        <source>die Röhre mit ihren Spulen: %1, oder eine eigene wie r150-n130-b160-g50 (Spulenradius, Windungen, Kolbendurchmesser, Kanone bis Mitte; mm)</source>
        <translation>the tube with its coils: %1, or one of your own such as r150-n130-b160-g50 (coil radius, turns, bulb diameter, gun to centre; mm)</translation>
    </message>
    <message>
        <source>das Elektron auf seiner Bahn zeigen, so viele Nanosekunden
                     nach dem Austritt aus der Kanone</source>
        <translation>show the electron on its path this many nanoseconds
                     after it left the gun</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Pfeile am Elektron, durch Kommas getrennt: v (Geschwindigkeit),
                     F (Lorentzkraft), B (Magnetfeld), split (v
                     zerlegt längs und quer zu B), scale (v als
                     Weg in 5 ns)</source>
        <translation>arrows at the electron, separated by commas: v (velocity),
                     F (Lorentz force), B (magnetic field), split (v
                     split along and across B), scale (v as the
                     way in 5 ns)</translation>
    </message>
    <message>
        <source>%1: „%2“ ist nicht erlaubt; erlaubt ist eine Liste aus v, F, B, split und scale, etwa v,F</source>
        <translation>%1: “%2” is not allowed; allowed is a list of v, F, B, split and scale, such as v,F</translation>
    </message>
    <message>
        <source>die Röhre %1 ist für höchstens %2 ausgelegt</source>
        <translation>the tube %1 is rated for at most %2</translation>
    </message>
    <message>
        <source>Ausrichtung der Röhre für das Erdfeld (Himmelsrichtung von
                     der Kanone zur Mitte des Kolbens, Grad von Norden)</source>
        <translation>the direction the tube faces, for the earth&apos;s field (from the
                     gun to the middle of the bulb, degrees from north)</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist geschrieben.</source>
        <translation>The picture “%1” has been written.</translation>
    </message>
    <message>
        <source>die Bahn auch als Tabelle in DATEI schreiben (CSV: Zeit in s,
                     x, y, z in m; - für die Standardausgabe)</source>
        <translation>also write the path as a table to FILE (CSV: time in s,
                     x, y, z in m; - for standard output)</translation>
    </message>
    <message>
        <source>%1: der Name ist leer; eine Datei nennen oder - für die Standardausgabe</source>
        <translation>%1: the name is empty; name a file, or - for standard output</translation>
    </message>
    <message>
        <source>--out und --path-csv nennen dieselbe Datei „%1“; jede Ausgabe braucht ihre eigene</source>
        <translation>--out and --path-csv name the same file “%1”; each output needs its own</translation>
    </message>
    <message>
        <source>das Magnetfeld der Erde hinzunehmen (%1 µT, %2° Inklination)</source>
        <translation>add the earth&apos;s magnetic field (%1 µT, %2° inclination)</translation>
    </message>
    <message>
        <source>den Strahl im wirklichen Feld nach der Abweichung vom Feld
                     in der Mitte färben (blau: wie dort, orange: %1 % und mehr)</source>
        <translation>colour the beam in the real field by how far the field differs
                     from the middle&apos;s (blue: as there, orange: %1 % or more)</translation>
    </message>
    <message>
        <source>Aufruf: fadenstrahlrohr-snapshot --out DATEI [Optionen]

Zeichnet, was das Fenster des Fadenstrahlrohrs zeigt, vom Zustand beim Start aus, und
schreibt es in DATEI (%1; - für die Standardausgabe als PNG):
das Bild der Röhre mit %2 x %2 Pixeln oder, mit --window oder --page, das ganze
Fenster.

</source>
        <translation>usage: fadenstrahlrohr-snapshot --out FILE [options]

Draws what the Fadenstrahlrohr window shows, starting from its start-up state, and
writes it to FILE (%1; - for standard output as PNG): the
%2 x %2 picture of the tube, or the whole window with --window or --page.

</translation>
    </message>
    <message>
        <source>--out: fehlt; die Datei nennen, die geschrieben werden soll (%1)</source>
        <translation>--out: missing; name the file to write (%1)</translation>
    </message>
    <message>
        <source>--out: „%1“ hat keine bekannte Endung; erlaubt: %2</source>
        <translation>--out: &apos;%1&apos; has no known extension; allowed: %2</translation>
    </message>
    <message>
        <source>wie die Ergebnisse des Messprotokolls ihre Unsicherheit
                     bekommen: Standardunsicherheit (GUM) oder Größtfehler</source>
        <translation>how the measurement log&apos;s results get their uncertainty:
                     standard uncertainty (GUM) or maximum error</translation>
    </message>
    <message>
        <source>Unsicherheit der abgelesenen Spannung</source>
        <translation>uncertainty of the voltage as read</translation>
    </message>
    <message>
        <source>Unsicherheit des abgelesenen Spulenstroms</source>
        <translation>uncertainty of the coil current as read</translation>
    </message>
    <message>
        <source>Unsicherheit des abgelesenen Durchmessers</source>
        <translation>uncertainty of the diameter as read</translation>
    </message>
    <message>
        <source>relative Unsicherheit der Spulenkonstante k = B/I</source>
        <translation>relative uncertainty of the coil constant k = B/I</translation>
    </message>
    <message>
        <source>--%1 gilt nicht mit --evaluate, das kein Bild schreibt</source>
        <translation>--%1 does not apply with --evaluate, which writes no picture</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht lesen: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Messreihe (höchstens %2 MB)</source>
        <translation>%1 is too large for a series (at most %2 MB)</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --worksheet</source>
        <translation>--%1 applies only with --worksheet</translation>
    </message>
    <message>
        <source>--%1 gilt nicht mit --worksheet</source>
        <translation>--%1 does not apply with --worksheet</translation>
    </message>
    <message>
        <source>DATEI.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>statt eines Bildes Arbeitsblätter als PDF schreiben: jede
                     Variante eine Seite, dann die Lösungen</source>
        <translation>write worksheets as a PDF instead of a picture: each
                     variant a page, then the key</translation>
    </message>
    <message>
        <source>wie viele verschiedene Arbeitsblätter</source>
        <translation>how many different worksheets</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen der Arbeitsblätter</source>
        <translation>seed of the worksheets&apos; random numbers</translation>
    </message>
    <message>
        <source>%1: „%2“ ist nicht erlaubt; erlaubt: %3</source>
        <translation>%1: “%2” is not allowed; allowed: %3</translation>
    </message>
    <message>
        <source>AUFGABE</source>
        <translation>TASK</translation>
    </message>
    <message>
        <source>die Aufgabe der Arbeitsblätter: circle (ohne die Option),
                     series, helix oder earth-field</source>
        <translation>the worksheets&apos; task: circle (without the option),
                     series, helix or earth-field</translation>
    </message>
    <message>
        <source>--%1: „%2“ endet nicht auf .pdf</source>
        <translation>--%1: “%2” does not end in .pdf</translation>
    </message>
    <message>
        <source>--%1 gilt nicht mit --teacher-notes</source>
        <translation>--%1 does not apply with --teacher-notes</translation>
    </message>
    <message>
        <source>die Sprache der Arbeitsblätter und der Hinweise für Lehrkräfte
                     (sonst die der Umgebung); im Link die der Seite</source>
        <translation>the language of the worksheets and the teachers&apos; notes
                     (otherwise the environment&apos;s); in a link the page&apos;s</translation>
    </message>
    <message>
        <source>die Seite mit kräftigen Farben und Linien (high) oder wie entworfen</source>
        <translation>the page with strong colours and lines (high) or as designed</translation>
    </message>
    <message>
        <source>statt eines Bildes die Hinweise für Lehrkräfte als PDF schreiben</source>
        <translation>write the notes for teachers as a PDF instead of a picture</translation>
    </message>
    <message>
        <source>%1: „%2“ ist nicht erlaubt; erlaubt ist eine Liste aus evaluation, measure, electron und coils, etwa evaluation,measure</source>
        <translation>%1: “%2” is not allowed; allowed is a list of evaluation, measure, electron and coils, for example evaluation,measure</translation>
    </message>
    <message>
        <source>für einen Test verbergen, durch Kommas getrennt: evaluation
                     (die Auswertung des Messprotokolls), measure (Durchmesser
                     messen), electron (v, r und T des Elektrons), coils (die
                     Daten der Spulen)</source>
        <translation>hide for a test, separated by commas: evaluation (the
                     measurement log&apos;s evaluation), measure (measuring the
                     diameter), electron (the electron&apos;s v, r and T), coils
                     (the coils&apos; data)</translation>
    </message>
    <message>
        <source>Die Standardeingabe</source>
        <translation>Standard input</translation>
    </message>
    <message>
        <source>Die Schrift Liberation Sans fehlt (Paket fonts-liberation); ohne sie werden keine Arbeitsblätter und Hinweise gesetzt.</source>
        <translation>The font Liberation Sans is missing (package fonts-liberation); without it no worksheets or notes are made.</translation>
    </message>
    <message>
        <source>statt eines Bildes eine gespeicherte Messreihe (CSV des
                     Messprotokolls; - für die Standardeingabe)
                     auswerten und die Auswertung ausgeben</source>
        <translation>instead of a picture, evaluate a saved series (the measurement
                     log&apos;s CSV; - for standard input) and print the
                     evaluation</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Das Bild ist in wahrer Größe gedruckt: 1 cm im Bild ist 1 cm in der Röhre. Die Striche auf den Achsen stehen 1 cm auseinander.</source>
        <translation>The picture is printed at its true size: 1 cm in the picture is 1 cm in the tube. The marks on the axes are 1 cm apart.</translation>
    </message>
    <message>
        <source>Das Bild ist im Maßstab 1 : %1 gedruckt. Die Striche auf den Achsen stehen in der Röhre 1 cm auseinander.</source>
        <translation>The picture is printed at a scale of 1 : %1. The marks on the axes are 1 cm apart in the tube.</translation>
    </message>
    <message>
        <source>n = %1 Windungen je Spule, Radius R = %2 cm</source>
        <translation>n = %1 turns per coil, radius R = %2 cm</translation>
    </message>
    <message>
        <source>Die Kreisbahn im Fadenstrahlrohr – Variante %1</source>
        <translation>The circular path in the fine-beam tube – variant %1</translation>
    </message>
    <message>
        <source>Die Elektronen werden mit der Spannung U = %1 V beschleunigt und treten senkrecht zum Magnetfeld des Helmholtz-Spulenpaars (%2) aus der Kanone. Der Spulenstrom ist I = %3 A; im Inneren ist das Feld B = %4 mT.</source>
        <translation>The electrons are accelerated through the voltage U = %1 V and leave the gun at right angles to the magnetic field of the Helmholtz pair (%2). The coil current is I = %3 A; inside, the field is B = %4 mT.</translation>
    </message>
    <message>
        <source>1. Miss den Durchmesser d der Kreisbahn im Bild.</source>
        <translation>1. Measure the diameter d of the circular path in the picture.</translation>
    </message>
    <message>
        <source>2. Berechne die spezifische Ladung e/m = 2U / (r² B²) mit r = d / 2.</source>
        <translation>2. Compute the specific charge e/m = 2U / (r² B²) with r = d / 2.</translation>
    </message>
    <message>
        <source>3. Vergleiche dein Ergebnis mit dem Literaturwert 1,759 · 10¹¹ C/kg.</source>
        <translation>3. Compare your result with the accepted value 1.759 · 10¹¹ C/kg.</translation>
    </message>
    <message>
        <source>U in V</source>
        <translation>U in V</translation>
    </message>
    <message>
        <source>I in A</source>
        <translation>I in A</translation>
    </message>
    <message>
        <source>B in mT</source>
        <translation>B in mT</translation>
    </message>
    <message>
        <source>d in cm</source>
        <translation>d in cm</translation>
    </message>
    <message>
        <source>r in cm</source>
        <translation>r in cm</translation>
    </message>
    <message>
        <source>e/m in 10¹¹ C/kg</source>
        <translation>e/m in 10¹¹ C/kg</translation>
    </message>
    <message>
        <source>Rechnung:</source>
        <translation>Working:</translation>
    </message>
    <message>
        <source>Eine Messreihe zur spezifischen Ladung – Variante %1</source>
        <translation>A series of measurements of the specific charge – variant %1</translation>
    </message>
    <message>
        <source>Bei festem Spulenstrom I = %1 A (B = %2 mT; %3) wurde die Spannung U verändert und jedes Mal der Durchmesser d der Kreisbahn gemessen. Das Bild zeigt die Bahn der ersten Zeile.</source>
        <translation>At a fixed coil current I = %1 A (B = %2 mT; %3) the voltage U was changed and each time the diameter d of the circular path was measured. The picture shows the path of the first row.</translation>
    </message>
    <message>
        <source>1. Berechne für jede Zeile r² B² und 2U (mit r = d / 2).</source>
        <translation>1. Compute r² B² and 2U for each row (with r = d / 2).</translation>
    </message>
    <message>
        <source>2. Trage 2U über r² B² auf und lege die Ursprungsgerade durch die Punkte: ihre Steigung ist e/m.</source>
        <translation>2. Plot 2U against r² B² and draw the line through the origin through the points: its slope is e/m.</translation>
    </message>
    <message>
        <source>3. Gib e/m mit seiner Unsicherheit an. Die Unsicherheiten der Ablesung: ΔU = %1 V, ΔI = %2 A, Δd = %3 cm.</source>
        <translation>3. Give e/m with its uncertainty. The reading uncertainties: ΔU = %1 V, ΔI = %2 A, Δd = %3 cm.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>r² B² in 10⁻⁹ T² m²</source>
        <translation>r² B² in 10⁻⁹ T² m²</translation>
    </message>
    <message>
        <source>2U in V</source>
        <translation>2U in V</translation>
    </message>
    <message>
        <source>Auswertung:</source>
        <translation>Evaluation:</translation>
    </message>
    <message>
        <source>Lösungen für die Lehrkraft</source>
        <translation>Key for the teacher</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>d gelesen in cm</source>
        <translation>d read in cm</translation>
    </message>
    <message>
        <source>d der Bahn in cm</source>
        <translation>d of the path in cm</translation>
    </message>
    <message>
        <source>Für alle Varianten</source>
        <translation>For every variant</translation>
    </message>
    <message>
        <source>Fadenstrahlrohr: Arbeitsblätter</source>
        <translation>Fadenstrahlrohr: worksheets</translation>
    </message>
    <message>
        <source>Die Schraubenbahn – Variante %1</source>
        <translation>The helical path – variant %1</translation>
    </message>
    <message>
        <source>Die Kanone ist um θ = %1° gegen die Senkrechte gedreht: Das Elektron fliegt schräg zum Magnetfeld und beschreibt eine Schraubenbahn. U = %2 V, I = %3 A, im Inneren B = %4 mT (%5).</source>
        <translation>The gun is turned by θ = %1° from the vertical: the electron flies at a slant to the magnetic field and follows a helix. U = %2 V, I = %3 A, inside B = %4 mT (%5).</translation>
    </message>
    <message>
        <source>1. Miss im linken Bild (von vorn, entlang des Feldes) den Durchmesser d der Bahn und im rechten (von der Seite) ihre Ganghöhe p: wie weit das Elektron in einem Umlauf entlang des Feldes kommt.</source>
        <translation>1. Measure the diameter d of the path in the left picture (from the front, along the field) and its pitch p in the right one (from the side): how far the electron gets along the field in one revolution.</translation>
    </message>
    <message>
        <source>2. Berechne die Geschwindigkeit v = √(2 U · e/m) mit e/m = 1,759 · 10¹¹ C/kg und ihre Teile quer zum Feld, v⊥ = v · cos θ, und entlang des Feldes, v∥ = v · sin θ.</source>
        <translation>2. Compute the speed v = √(2 U · e/m) with e/m = 1.759 · 10¹¹ C/kg and its parts across the field, v⊥ = v · cos θ, and along the field, v∥ = v · sin θ.</translation>
    </message>
    <message>
        <source>3. Vergleiche deine Messung mit der Rechnung: r = v⊥ / (e/m · B) und p = 2π · v∥ / (e/m · B).</source>
        <translation>3. Compare your measurement with the calculation: r = v⊥ / (e/m · B) and p = 2π · v∥ / (e/m · B).</translation>
    </message>
    <message>
        <source>Von vorn, entlang des Feldes.</source>
        <translation>From the front, along the field.</translation>
    </message>
    <message>
        <source>Von der Seite, das Feld von links nach rechts; miss an den Strichen der z-Achse.</source>
        <translation>From the side, the field from left to right; measure with the marks of the z axis.</translation>
    </message>
    <message>
        <source>p in cm</source>
        <translation>p in cm</translation>
    </message>
    <message>
        <source>v in 10⁶ m/s</source>
        <translation>v in 10⁶ m/s</translation>
    </message>
    <message>
        <source>v⊥ in 10⁶ m/s</source>
        <translation>v⊥ in 10⁶ m/s</translation>
    </message>
    <message>
        <source>v∥ in 10⁶ m/s</source>
        <translation>v∥ in 10⁶ m/s</translation>
    </message>
    <message>
        <source>r = d/2 in cm</source>
        <translation>r = d/2 in cm</translation>
    </message>
    <message>
        <source>Das Magnetfeld der Erde – Variante %1</source>
        <translation>The earth&apos;s magnetic field – variant %1</translation>
    </message>
    <message>
        <source>Das Magnetfeld der Erde hat einen waagerechten Teil B_h, der nach Norden zeigt. Die Röhre wird bei derselben Spannung U = %1 V und demselben Strom I = %2 A (Spulenfeld B = %3 mT; %4) zweimal aufgestellt: links zeigt die Achse der Spulen nach Norden, sodass das Erdfeld das Spulenfeld verstärkt, rechts nach Süden, sodass es das Spulenfeld schwächt.</source>
        <translation>The earth&apos;s magnetic field has a horizontal part B_h that points north. The tube is set up twice at the same voltage U = %1 V and the same current I = %2 A (coil field B = %3 mT; %4): on the left the coils&apos; axis points north, so that the earth&apos;s field adds to the coils&apos; field, on the right it points south, so that it takes from it.</translation>
    </message>
    <message>
        <source>1. Miss in beiden Bildern den Durchmesser d der Kreisbahn.</source>
        <translation>1. Measure the diameter d of the circular path in both pictures.</translation>
    </message>
    <message>
        <source>2. Berechne jeweils das Feld, das die Bahn krümmt: B = (2 / d) · √(2 U / (e/m)) mit e/m = 1,759 · 10¹¹ C/kg.</source>
        <translation>2. Compute for each the field that bends the path: B = (2 / d) · √(2 U / (e/m)) with e/m = 1.759 · 10¹¹ C/kg.</translation>
    </message>
    <message>
        <source>3. Schätze den waagerechten Teil des Erdfelds: B_h = (B_Nord − B_Süd) / 2. Wie genau ist deine Schätzung?</source>
        <translation>3. Estimate the horizontal part of the earth&apos;s field: B_h = (B_north − B_south) / 2. How precise is your estimate?</translation>
    </message>
    <message>
        <source>Die Achse der Spulen nach Norden.</source>
        <translation>The coils&apos; axis pointing north.</translation>
    </message>
    <message>
        <source>Die Achse der Spulen nach Süden.</source>
        <translation>The coils&apos; axis pointing south.</translation>
    </message>
    <message>
        <source>Achse der Spulen</source>
        <translation>Coils&apos; axis</translation>
    </message>
    <message>
        <source>B in µT</source>
        <translation>B in µT</translation>
    </message>
    <message>
        <source>nach Norden</source>
        <translation>north</translation>
    </message>
    <message>
        <source>nach Süden</source>
        <translation>south</translation>
    </message>
    <message>
        <source>B_h in µT</source>
        <translation>B_h in µT</translation>
    </message>
    <message>
        <source>Mit e/m des Programms (%1 · 10¹¹ C/kg): v = %2 · 10⁶ m/s, v⊥ = %3 · 10⁶ m/s, v∥ = %4 · 10⁶ m/s; daraus r = %5 cm (aus der Bahn %6 cm) und p = %7 cm (aus der Bahn %8 cm).</source>
        <translation>With the program&apos;s e/m (%1 · 10¹¹ C/kg): v = %2 · 10⁶ m/s, v⊥ = %3 · 10⁶ m/s, v∥ = %4 · 10⁶ m/s; so r = %5 cm (from the path %6 cm) and p = %7 cm (from the path %8 cm).</translation>
    </message>
    <message>
        <source>Mit e/m des Programms: B = %1 µT (nach Norden) und %2 µT (nach Süden); B_h ≈ (%1 − %2) / 2 = %3 µT. Im Programm: B_h = %4 µT · cos %5° = %6 µT.</source>
        <translation>With the program&apos;s e/m: B = %1 µT (north) and %2 µT (south); B_h ≈ (%1 − %2) / 2 = %3 µT. In the program: B_h = %4 µT · cos %5° = %6 µT.</translation>
    </message>
    <message>
        <source>θ in °</source>
        <translation>θ in °</translation>
    </message>
    <message>
        <source>p der Bahn in cm</source>
        <translation>p of the path in cm</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Die Schrift Liberation Sans fehlt (Paket fonts-liberation); an ihrer Stelle steht %1, Beschriftungen können abgeschnitten sein.</source>
        <translation>The font Liberation Sans is missing (package fonts-liberation); %1 stands in for it, and captions may be cut.</translation>
    </message>
    <message>
        <source>Die Schrift Liberation Sans fehlt (Paket fonts-liberation), und keine andere ist da: Beschriftungen fehlen.</source>
        <translation>The font Liberation Sans is missing (package fonts-liberation), and there is no other: captions are missing.</translation>
    </message>
</context>
</TS>
