<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Export</name>
    <message>
        <source>Comma Separated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (semicolon) (*.csv)</source>
        <translation>CSV für Tabellenkalkulation (Semikolon) (*.csv)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>GearsetKinds</name>
    <message>
        <source>standard set</source>
        <translation>Standardsatz</translation>
    </message>
    <message>
        <source>Standard set</source>
        <translation>Standardsatz</translation>
    </message>
    <message>
        <source>Standard Set</source>
        <translation>Standardsatz</translation>
    </message>
    <message>
        <source>gears on hand</source>
        <translation>vorhandene Räder</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Vorhandene</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>Vorhandene</translation>
    </message>
    <message>
        <source>every gear 6 times</source>
        <extracomment>Every gear of the list, six times over</extracomment>
        <translation>jedes Rad 6-mal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>There is no help page for &quot;%1&quot;.</source>
        <translation>Es gibt keine Hilfeseite für „%1“.</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not open the help file %1 in a web browser.</source>
        <translation>Die Hilfedatei %1 konnte nicht im Webbrowser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>Error converting number: %1</source>
        <translation>Fehler beim Umwandeln der Zahl: %1</translation>
    </message>
    <message>
        <source>Cannot read machine file &quot;%1&quot;: %2</source>
        <translation>Die Maschinendatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save machine &quot;%1&quot;: it has no file name</source>
        <translation>Die Maschine „%1“ kann nicht gespeichert werden: Sie hat keinen Dateinamen</translation>
    </message>
</context>
<context>
    <name>MachineKeys</name>
    <message>
        <source>Horizontal arm length</source>
        <translation>Länge waagrechter Arm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Slanted arm length</source>
        <translation>Länge schräger Arm</translation>
    </message>
    <message>
        <source>Clearance between idler PCD and shaft centers</source>
        <translation>Abstand Teilkreis Zwischenrad zu Wellenmitten</translation>
    </message>
    <message>
        <source>Clearance between PCB of adjacent gears</source>
        <translation>Abstand der Teilkreise benachbarter Räder</translation>
    </message>
    <message>
        <source>Maximum number of calculations allowed</source>
        <translation>Höchstzahl erlaubter Berechnungen</translation>
    </message>
    <message>
        <source>Maximum teeth on initial driver wheel</source>
        <translation>Höchste Zähnezahl des ersten Antriebsrads</translation>
    </message>
    <message>
        <source>Maximum number of solutions allowed</source>
        <translation>Höchstzahl erlaubter Lösungen</translation>
    </message>
    <message>
        <source>Name of the machine</source>
        <translation>Name der Maschine</translation>
    </message>
    <message>
        <source>Minimum rotation of quadrant</source>
        <translation>Kleinster Schwenkwinkel der Schere</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Maximum rotation of quadrant</source>
        <translation>Größter Schwenkwinkel der Schere</translation>
    </message>
    <message>
        <source>Leadscrew feed rate</source>
        <translation>Steigung der Leitspindel</translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation>mm/U</translation>
    </message>
    <message>
        <source>X offset of initial driver from leadscrew</source>
        <translation>X-Abstand erstes Antriebsrad zur Leitspindel</translation>
    </message>
    <message>
        <source>Y offset of initial driver from leadscrew</source>
        <translation>Y-Abstand erstes Antriebsrad zur Leitspindel</translation>
    </message>
    <message>
        <source>DP of gears</source>
        <translation>DP der Zahnräder</translation>
    </message>
    <message>
        <source>Teeth of thread dial gears</source>
        <translation>Zähne der Gewindeuhr-Räder</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between the two boxes of the thread dial&apos;s gears: the one gear or the other.</extracomment>
        <translation>oder</translation>
    </message>
    <message>
        <source>Marks around the thread dial</source>
        <translation>Striche auf der Gewindeuhr</translation>
    </message>
</context>
<context>
    <name>Nearest</name>
    <message>
        <source>%1 = %2</source>
        <comment>a column and its gear</comment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Setup %1: %2</source>
        <translation>Aufbau %1: %2</translation>
    </message>
    <message>
        <source>%1 (X / Y = %2 / %3)</source>
        <translation>%1 (X / Y = %2 / %3)</translation>
    </message>
    <message>
        <source>below the band</source>
        <translation>unterhalb des Bereichs</translation>
    </message>
    <message>
        <source>above the band</source>
        <translation>oberhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1 % below the band</source>
        <translation>%1 % unterhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1 % above the band</source>
        <translation>%1 % oberhalb des Bereichs</translation>
    </message>
    <message>
        <source>Nearest below: %1 (%2) with %3</source>
        <translation>Nächster darunter: %1 (%2) mit %3</translation>
    </message>
    <message>
        <source>Nearest above: %1 (%2) with %3</source>
        <translation>Nächster darüber: %1 (%2) mit %3</translation>
    </message>
    <message>
        <source>Nearest below: none</source>
        <translation>Nächster darunter: keiner</translation>
    </message>
    <message>
        <source>Nearest above: none</source>
        <translation>Nächster darüber: keiner</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>no program reads from the pipe</source>
        <translation>kein Programm liest aus der Pipe</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>das ist ein symbolischer Link, der im Kreis führt</translation>
    </message>
    <message>
        <source>its old bytes cannot be kept in &quot;%1&quot; first: %2</source>
        <translation>ihr alter Inhalt kann nicht vorher in „%1“ gesichert werden: %2</translation>
    </message>
    <message>
        <source>%1; its old bytes are kept in &quot;%2&quot;</source>
        <translation>%1; ihr alter Inhalt ist in „%2“ gesichert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written in place, as no temporary file can be made beside it: the save was not atomic. Its old bytes are kept in &quot;%2&quot;.</source>
        <translation>„%1“ wurde direkt überschrieben, da daneben keine temporäre Datei angelegt werden kann: Das Speichern war nicht atomar. Ihr alter Inhalt ist in „%2“ gesichert.</translation>
    </message>
</context>
<context>
    <name>PartialAnswer</name>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains. Raise MAX_CALCS (Options &gt; Machines) or narrow the band to find the rest.</source>
        <translation>Teilergebnis: Die Suche hielt in Aufbau %1 an, nachdem sie mehr als MAX_CALCS (%2) Räderzüge gefunden hatte. MAX_CALCS erhöhen (Optionen &gt; Maschinen) oder den Bereich einengen, um den Rest zu finden.</translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains; the trains listed are all at %3. Raise MAX_CALCS (Options &gt; Machines) or narrow the band to find the rest.</source>
        <translation>Teilergebnis: Die Suche hielt in Aufbau %1 an, nachdem sie mehr als MAX_CALCS (%2) Räderzüge gefunden hatte; die aufgeführten Räderzüge liegen alle bei %3. MAX_CALCS erhöhen (Optionen &gt; Maschinen) oder den Bereich einengen, um den Rest zu finden.</translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains; the trains listed cover %3 to %4. Raise MAX_CALCS (Options &gt; Machines) or narrow the band to find the rest.</source>
        <translation>Teilergebnis: Die Suche hielt in Aufbau %1 an, nachdem sie mehr als MAX_CALCS (%2) Räderzüge gefunden hatte; die aufgeführten Räderzüge reichen von %3 bis %4. MAX_CALCS erhöhen (Optionen &gt; Maschinen) oder den Bereich einengen, um den Rest zu finden.</translation>
    </message>
    <message>
        <source>Partial answer: the search was cancelled in Setup %1, before it found a train.</source>
        <translation>Teilergebnis: Die Suche wurde in Aufbau %1 abgebrochen, bevor sie einen Räderzug fand.</translation>
    </message>
    <message>
        <source>Partial answer: the search was cancelled in Setup %1; the trains listed are all at %2.</source>
        <translation>Teilergebnis: Die Suche wurde in Aufbau %1 abgebrochen; die aufgeführten Räderzüge liegen alle bei %2.</translation>
    </message>
    <message>
        <source>Partial answer: the search was cancelled in Setup %1; the trains listed cover %2 to %3.</source>
        <translation>Teilergebnis: Die Suche wurde in Aufbau %1 abgebrochen; die aufgeführten Räderzüge reichen von %2 bis %3.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 feeds found are listed, at %3; %4 more feeds were left out. Narrow the band to see them.</source>
        <translation>Nur %1 der %2 gefundenen Vorschübe sind aufgeführt, bei %3; %4 weitere Vorschübe wurden weggelassen. Den Bereich einengen, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 feeds found are listed, covering %3 to %4; %5 more feeds were left out. Narrow the band to see them.</source>
        <translation>Nur %1 der %2 gefundenen Vorschübe sind aufgeführt, von %3 bis %4; %5 weitere Vorschübe wurden weggelassen. Den Bereich einengen, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 trains found are listed, in the order the search found them, all at %3. Filter keeps one train per feed.</source>
        <translation>Nur die ersten %1 der %2 gefundenen Räderzüge sind aufgeführt, in der Reihenfolge der Suche, alle bei %3. Filter behält einen Räderzug je Vorschub.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 trains found are listed, in the order the search found them, covering %3 to %4. Filter keeps one train per feed.</source>
        <translation>Nur die ersten %1 der %2 gefundenen Räderzüge sind aufgeführt, in der Reihenfolge der Suche, von %3 bis %4. Filter behält einen Räderzug je Vorschub.</translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had met more distinct feeds than one filtered search keeps. Narrow the band to find the rest.</source>
        <translation>Teilergebnis: Die Suche hielt in Aufbau %1 an, sobald sie mehr verschiedene Vorschübe gefunden hatte, als eine gefilterte Suche behält. Den Bereich einengen, um den Rest zu finden.</translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had met more distinct feeds than one filtered search keeps; the trains listed are all at %2. Narrow the band to find the rest.</source>
        <translation>Teilergebnis: Die Suche hielt in Aufbau %1 an, sobald sie mehr verschiedene Vorschübe gefunden hatte, als eine gefilterte Suche behält; die aufgeführten Räderzüge liegen alle bei %2. Den Bereich einengen, um den Rest zu finden.</translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had met more distinct feeds than one filtered search keeps; the trains listed cover %2 to %3. Narrow the band to find the rest.</source>
        <translation>Teilergebnis: Die Suche hielt in Aufbau %1 an, sobald sie mehr verschiedene Vorschübe gefunden hatte, als eine gefilterte Suche behält; die aufgeführten Räderzüge reichen von %2 bis %3. Den Bereich einengen, um den Rest zu finden.</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>Done: Only the first %1 will be displayed.  Use range settings and filtering to reduce range of TPI/feed</source>
        <translation>Fertig: Nur die ersten %1 werden angezeigt.  Bereich und Filter nutzen, um den Bereich der Steigung bzw. des Vorschubs einzuengen</translation>
    </message>
    <message numerus="yes">
        <source>Done: %n solutions found</source>
        <translation>
            <numerusform>Fertig: %n Lösung gefunden</numerusform>
            <numerusform>Fertig: %n Lösungen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a status and a note on it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>filtering cancelled: the trains are shown unfiltered</source>
        <translation>Filtern abgebrochen: die Räderzüge werden ungefiltert gezeigt</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berechne...</translation>
    </message>
    <message>
        <source>Filtering: please wait...</source>
        <translation>Filtern: bitte warten...</translation>
    </message>
    <message>
        <source>the search stopped once it had met more than %1 distinct feeds, the most one filtered search keeps; narrow the range</source>
        <translation>die Suche hielt an, sobald sie mehr als %1 verschiedene Vorschübe gefunden hatte, die Höchstzahl einer gefilterten Suche; den Bereich einengen</translation>
    </message>
</context>
<context>
    <name>SetupsPicture</name>
    <message>
        <source>Setup %1</source>
        <translation>Aufbau %1</translation>
    </message>
    <message>
        <source>Dashed: a gear in the layer behind</source>
        <translation>Gestrichelt: ein Rad in der hinteren Ebene</translation>
    </message>
    <message>
        <source>%1 (idler)</source>
        <extracomment>A tooth column&apos;s title, then the part the gear plays there.</extracomment>
        <translation>%1 (Zw.-Rad)</translation>
    </message>
    <message>
        <source>%1 (spacer)</source>
        <translation>%1 (Distanz)</translation>
    </message>
</context>
<context>
    <name>SolutionColumn</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>TPI</source>
        <translation>Gänge/Zoll</translation>
    </message>
    <message>
        <source>Feed / rev &quot;</source>
        <translation>Zoll/U</translation>
    </message>
    <message>
        <source>Feed / rev mm</source>
        <translation>mm/U</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Unters.</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treibend</translation>
    </message>
    <message>
        <source>Driven 1</source>
        <translation>Getr. 1</translation>
    </message>
    <message>
        <source>Driver 1</source>
        <translation>Treib. 1</translation>
    </message>
    <message>
        <source>Driven 2</source>
        <translation>Getr. 2</translation>
    </message>
    <message>
        <source>Driver 2</source>
        <translation>Treib. 2</translation>
    </message>
    <message>
        <source>Leadscrew</source>
        <translation>Leitspindel</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Schwenkwinkel</translation>
    </message>
</context>
<context>
    <name>SolutionColumnTip</name>
    <message>
        <source>Number of the train, in the order the search found it</source>
        <translation>Nummer des Räderzugs, in der Reihenfolge der Suche</translation>
    </message>
    <message>
        <source>Threads per inch</source>
        <translation>Gänge pro Zoll</translation>
    </message>
    <message>
        <source>Feed per spindle revolution, in inches</source>
        <translation>Vorschub je Spindelumdrehung, in Zoll</translation>
    </message>
    <message>
        <source>Feed per spindle revolution, in millimetres</source>
        <translation>Vorschub je Spindelumdrehung, in Millimetern</translation>
    </message>
    <message>
        <source>Reduction: spindle turns per leadscrew turn</source>
        <translation>Untersetzung: Spindelumdrehungen je Umdrehung der Leitspindel</translation>
    </message>
    <message>
        <source>Teeth of the initial driver</source>
        <translation>Zähne des ersten treibenden Rads</translation>
    </message>
    <message>
        <source>Teeth of the first driven gear (an idler only passes the drive on)</source>
        <translation>Zähne des ersten getriebenen Rads (ein Zwischenrad gibt den Antrieb nur weiter)</translation>
    </message>
    <message>
        <source>Teeth of the first driver on a stud (a spacer only fills the space)</source>
        <translation>Zähne des ersten treibenden Rads auf einem Bolzen (ein Distanzring füllt nur den Raum)</translation>
    </message>
    <message>
        <source>Teeth of the second driven gear (an idler only passes the drive on)</source>
        <translation>Zähne des zweiten getriebenen Rads (ein Zwischenrad gibt den Antrieb nur weiter)</translation>
    </message>
    <message>
        <source>Teeth of the second driver on a stud</source>
        <translation>Zähne des zweiten treibenden Rads auf einem Bolzen</translation>
    </message>
    <message>
        <source>Teeth of the leadscrew gear</source>
        <translation>Zähne des Leitspindelrads</translation>
    </message>
    <message>
        <source>Setup of the quadrant</source>
        <translation>Aufbau der Schere</translation>
    </message>
    <message>
        <source>Twist: how far the quadrant swings, in degrees</source>
        <translation>Schwenkwinkel: wie weit die Schere geschwenkt ist, in Grad</translation>
    </message>
</context>
<context>
    <name>SolutionGrid</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>TPI</source>
        <translation>Gänge/Zoll</translation>
    </message>
    <message>
        <source>Feed / rev &quot;</source>
        <translation>Zoll/U</translation>
    </message>
    <message>
        <source>Feed / rev mm</source>
        <translation>mm/U</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Unters.</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treibend</translation>
    </message>
    <message>
        <source>Driven 1</source>
        <translation>Getr. 1</translation>
    </message>
    <message>
        <source>Driver 1</source>
        <translation>Treib. 1</translation>
    </message>
    <message>
        <source>Driven 2</source>
        <translation>Getr. 2</translation>
    </message>
    <message>
        <source>Driver 2</source>
        <translation>Treib. 2</translation>
    </message>
    <message>
        <source>Leadscrew</source>
        <translation>Leitspindel</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Schwenkwinkel</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>The grid&apos;s cell where the setup has no gear</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>idler %1</source>
        <translation>Zwischenrad %1</translation>
    </message>
    <message>
        <source>spacer %1</source>
        <translation>Distanzring %1</translation>
    </message>
</context>
<context>
    <name>TCardMenu</name>
    <message>
        <source>&amp;Threading card...</source>
        <translation>&amp;Gewindekarte...</translation>
    </message>
    <message>
        <source>Save the threading card as PDF</source>
        <translation>Gewindekarte als PDF speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TChartPage</name>
    <message>
        <source>Driven
1</source>
        <translation>Getr.
1</translation>
    </message>
    <message>
        <source>Driver
1</source>
        <translation>Treib.
1</translation>
    </message>
    <message>
        <source>Driven
2</source>
        <translation>Getr.
2</translation>
    </message>
    <message>
        <source>Driver
2</source>
        <translation>Treib.
2</translation>
    </message>
    <message>
        <source>Lead-
screw</source>
        <translation>Leit-
spindel</translation>
    </message>
    <message>
        <source>Error
%</source>
        <translation>Fehler
%</translation>
    </message>
    <message>
        <source>Error mm
/ 25 mm</source>
        <translation>Fehler mm
/ 25 mm</translation>
    </message>
    <message>
        <source>Inch threads</source>
        <translation>Zollgewinde</translation>
    </message>
    <message>
        <source>Metric threads</source>
        <translation>Metrische Gewinde</translation>
    </message>
    <message>
        <source>Gear to buy for the pitches without a train</source>
        <translation>Zu kaufendes Rad für die Steigungen ohne Räderzug</translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>In the error column of a train that cuts the pitch exactly.</extracomment>
        <translation>exakt</translation>
    </message>
    <message>
        <source>Pitch mm</source>
        <translation>Steigung mm</translation>
    </message>
    <message>
        <source>Pitch
mm</source>
        <translation>Steigung
mm</translation>
    </message>
    <message>
        <source>Gear to
buy</source>
        <translation>Rad zum
Kaufen</translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation>%1 Gänge/Zoll</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Threading chart</source>
        <translation>Gewindetabelle</translation>
    </message>
    <message>
        <source>Gear set: %1     Setups: %2     Tolerance: %3 %</source>
        <translation>Radsatz: %1     Aufbauten: %2     Toleranz: %3 %</translation>
    </message>
    <message>
        <source>Cuts: the pitch the train really cuts. Error: + the thread comes out long, - short; in per cent and in mm over 25 mm of thread.</source>
        <translation>Ist: die Steigung, die der Räderzug tatsächlich schneidet. Fehler: + das Gewinde wird zu lang, - zu kurz; in Prozent und in mm auf 25 mm Gewindelänge.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>no train within %1 %  -  see the gear to buy below</source>
        <translation>kein Räderzug innerhalb %1 %  -  siehe zu kaufendes Rad unten</translation>
    </message>
    <message>
        <source>no gear you can buy gives a train within %1 %</source>
        <translation>kein käufliches Rad ergibt einen Räderzug innerhalb %1 %</translation>
    </message>
    <message>
        <source>%1  -  page %2 of %3</source>
        <translation>%1  -  Seite %2 von %3</translation>
    </message>
    <message>
        <source>Idlers and spacers do not change the pitch; the twist is the quadrant&apos;s swing in degrees.</source>
        <translation>Zwischenräder und Distanzringe ändern die Steigung nicht; der Schwenkwinkel ist die Schwenkung der Schere in Grad.</translation>
    </message>
    <message>
        <source>Threading chart - %1</source>
        <translation>Gewindetabelle - %1</translation>
    </message>
    <message>
        <source>Could not make the PDF page for %1</source>
        <translation>Die PDF-Seite für %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>     Leadscrew: %1 mm a turn (%2 TPI)</source>
        <translation>     Leitspindel: %1 mm je Umdrehung (%2 TPI)</translation>
    </message>
    <message>
        <source>     Starts: %1, %2</source>
        <translation>     Gänge: %1, %2</translation>
    </message>
    <message>
        <source>Dial: the marks at which a later pass may close the half-nut, after a first pass at mark 1, from the train&apos;s own ratio; closed: keep the half-nut closed and return by reversing the spindle.</source>
        <translation>Uhr: die Striche, an denen ein späterer Schnitt die Schlossmutter schließen darf, nach einem ersten Schnitt an Strich 1, aus der eigenen Übersetzung des Räderzugs; geschlossen: Schlossmutter geschlossen lassen und mit Linkslauf der Spindel zurückfahren.</translation>
    </message>
</context>
<context>
    <name>TChartText</name>
    <message>
        <source>Driver</source>
        <translation>Treibend</translation>
    </message>
    <message>
        <source>Driven 1</source>
        <translation>Getrieben 1</translation>
    </message>
    <message>
        <source>Driver 1</source>
        <translation>Treibend 1</translation>
    </message>
    <message>
        <source>Driven 2</source>
        <translation>Getrieben 2</translation>
    </message>
    <message>
        <source>Driver 2</source>
        <translation>Treibend 2</translation>
    </message>
    <message>
        <source>Leadscrew</source>
        <translation>Leitspindel</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Schwenkwinkel</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Fehler %</translation>
    </message>
    <message>
        <source>Error mm / 25 mm</source>
        <translation>Fehler mm / 25 mm</translation>
    </message>
    <message>
        <source>A %1-tooth gear fills the 1 gap.</source>
        <translation>Ein Rad mit %1 Zähnen füllt die eine Lücke.</translation>
    </message>
    <message>
        <source>An %1-tooth gear fills the 1 gap.</source>
        <translation>Ein Rad mit %1 Zähnen füllt die eine Lücke.</translation>
    </message>
    <message numerus="yes">
        <source>A %1-tooth gear fills all %n gaps.</source>
        <translation>
            <numerusform>Ein Rad mit %1 Zähnen füllt die %n Lücke.</numerusform>
            <numerusform>Ein Rad mit %1 Zähnen füllt alle %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An %1-tooth gear fills all %n gaps.</source>
        <translation>
            <numerusform>Ein Rad mit %1 Zähnen füllt die %n Lücke.</numerusform>
            <numerusform>Ein Rad mit %1 Zähnen füllt alle %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %1-tooth gear fills %2 of the %n gaps.</source>
        <translation>
            <numerusform>Ein Rad mit %1 Zähnen füllt %2 von %n Lücke.</numerusform>
            <numerusform>Ein Rad mit %1 Zähnen füllt %2 von %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An %1-tooth gear fills %2 of the %n gaps.</source>
        <translation>
            <numerusform>Ein Rad mit %1 Zähnen füllt %2 von %n Lücke.</numerusform>
            <numerusform>Ein Rad mit %1 Zähnen füllt %2 von %n Lücken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Buy 2: a %1 and a %2 fill the 1 gap.</source>
        <translation>2 kaufen: Räder mit %1 und %2 Zähnen füllen die eine Lücke.</translation>
    </message>
    <message>
        <source>Buy 2: a %1 and an %2 fill the 1 gap.</source>
        <translation>2 kaufen: Räder mit %1 und %2 Zähnen füllen die eine Lücke.</translation>
    </message>
    <message>
        <source>Buy 2: an %1 and a %2 fill the 1 gap.</source>
        <translation>2 kaufen: Räder mit %1 und %2 Zähnen füllen die eine Lücke.</translation>
    </message>
    <message>
        <source>Buy 2: an %1 and an %2 fill the 1 gap.</source>
        <translation>2 kaufen: Räder mit %1 und %2 Zähnen füllen die eine Lücke.</translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and a %2 fill all %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen die %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen alle %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and an %2 fill all %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen die %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen alle %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and a %2 fill all %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen die %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen alle %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and an %2 fill all %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen die %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen alle %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and a %2 fill %3 of the %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and an %2 fill %3 of the %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and a %2 fill %3 of the %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and an %2 fill %3 of the %n gaps.</source>
        <translation>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücke.</numerusform>
            <numerusform>2 kaufen: Räder mit %1 und %2 Zähnen füllen %3 von %n Lücken.</numerusform>
        </translation>
    </message>
    <message>
        <source>TPI</source>
        <extracomment>The unit of an inch pitch: threads per inch.</extracomment>
        <translation>Gänge/Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>The note on a pitch whose train cuts it exactly.</extracomment>
        <translation>exakt</translation>
    </message>
    <message>
        <source>no train within %1 %</source>
        <translation>kein Räderzug innerhalb %1 %</translation>
    </message>
    <message>
        <source>Gear to buy</source>
        <translation>Zu kaufendes Rad</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the gear-to-buy column: no gear the user can buy gives a train for the pitch.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Every pitch has a train within %1 %.</source>
        <translation>Jede Steigung hat einen Räderzug innerhalb %1 %.</translation>
    </message>
    <message>
        <source>The gear to buy was not looked for.</source>
        <translation>Nach einem zu kaufenden Rad wurde nicht gesucht.</translation>
    </message>
    <message>
        <source>No single gear you can buy fills a gap.</source>
        <translation>Kein einzelnes käufliches Rad füllt eine Lücke.</translation>
    </message>
    <message>
        <source>Not a pitch: %1</source>
        <translation>Keine Steigung: %1</translation>
    </message>
    <message>
        <source>Not a gear size (%1 to %2 teeth): %3</source>
        <translation>Keine Radgröße (%1 bis %2 Zähne): %3</translation>
    </message>
</context>
<context>
    <name>TCli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TCliArgs</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option --%1 is given more than once</source>
        <translation>Option --%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>option --%1 needs a value</source>
        <translation>Option --%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>Option --%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>unbekannte Option --%1</translation>
    </message>
    <message>
        <source>option --%1 is required</source>
        <translation>Option --%1 ist erforderlich</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not &apos;%3&apos;</source>
        <translation>--%1 muss eines von %2 sein, nicht &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>TCliChart</name>
    <message>
        <source>--%1: %2</source>
        <extracomment>%1 is the option&apos;s name, %2 why its value was refused.</extracomment>
        <translation>--%1: %2</translation>
    </message>
    <message>
        <source>the stored %1 list cannot be read: %2</source>
        <extracomment>%1 is the option&apos;s name (e.g. &quot;buyable&quot;), %2 why the list cannot be read.</extracomment>
        <translation>die gespeicherte Liste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Chart: 1 pitch, %1 exact, %2 without a train within %3 %</source>
        <translation>Tabelle: 1 Steigung, %1 exakt, %2 ohne Räderzug innerhalb %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Chart: %n pitches, %1 exact, %2 without a train within %3 %</source>
        <translation>
            <numerusform>Tabelle: %n Steigung, %1 exakt, %2 ohne Räderzug innerhalb %3 %</numerusform>
            <numerusform>Tabelle: %n Steigungen, %1 exakt, %2 ohne Räderzug innerhalb %3 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Gear to buy: %1%</source>
        <translation>Zu kaufendes Rad: %1 %</translation>
    </message>
    <message>
        <source>Chart: %1%</source>
        <translation>Gewindetabelle: %1 %</translation>
    </message>
</context>
<context>
    <name>TCliHelp</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list in the command-line help, &quot;a, b&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the gear set: %1</source>
        <extracomment>%1 lists the gear sets</extracomment>
        <translation>der Radsatz: %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <extracomment>The last two gear sets of the --set option&apos;s list</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the setups to use, e.g. 13 (default %1)</source>
        <translation>die zu verwendenden Aufbauten, z. B. 13 (Vorgabe %1)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two units of the wizard&apos;s --unit option, one of them taken</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the gear list (default: the user&apos;s gears.txt)</source>
        <translation>die Radliste (Vorgabe: die gears.txt des Benutzers)</translation>
    </message>
    <message>
        <source>write the CSV to FILE instead of standard output (- is standard output)</source>
        <translation>das CSV nach DATEI statt auf die Standardausgabe schreiben (- ist die Standardausgabe)</translation>
    </message>
    <message>
        <source>keep one train per distinct feed</source>
        <translation>einen Räderzug je Vorschub behalten</translation>
    </message>
    <message>
        <source>the machine file to use</source>
        <translation>die zu verwendende Maschinendatei</translation>
    </message>
    <message>
        <source>a machine of the catalogue, by name
(default: the remembered machine)</source>
        <translation>eine Maschine des Katalogs, nach Name
(Vorgabe: die gemerkte Maschine)</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli gears [--gears FILE] [--dp DP]
One line per gear in list order: teeth, standard quantity, quantity on hand,
pitch diameter in inch and mm, outside diameter in inch and mm.
</source>
        <translation>Aufruf: kr9gear-cli gears [--gears DATEI] [--dp DP]
Eine Zeile je Zahnrad in Listenreihenfolge: Zähne, Standardanzahl, vorhandene Anzahl,
Teilkreisdurchmesser in Zoll und mm, Kopfkreisdurchmesser in Zoll und mm.
</translation>
    </message>
    <message>
        <source>the gear list (default: the user&apos;s gears.txt, created from the shipped
one when missing)</source>
        <translation>die Radliste (Vorgabe: die gears.txt des Benutzers, aus der mitgelieferten
angelegt, wenn sie fehlt)</translation>
    </message>
    <message>
        <source>diametral pitch of the gears (default 20)</source>
        <translation>Diametral Pitch (DP) der Zahnräder (Vorgabe 20)</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli search --set SET --unit %1 --low A --high B [OPTIONS]
       kr9gear-cli search --set SET --unit %2 --x X --y Y [OPTIONS]
Finds every gear train in the range and writes the results as CSV.
</source>
        <extracomment>%1 lists the --unit names of a band, %2 is the name of the unit X / Y</extracomment>
        <translation>Aufruf: kr9gear-cli search --set SATZ --unit %1 --low A --high B [OPTIONEN]
        kr9gear-cli search --set SATZ --unit %2 --x X --y Y [OPTIONEN]
Findet jeden Räderzug im Bereich und schreibt die Ergebnisse als CSV.
</translation>
    </message>
    <message>
        <source>the Lo and Hi of the range</source>
        <translation>Von und Bis des Bereichs</translation>
    </message>
    <message>
        <source>X and Over of the unit X / Y</source>
        <translation>X und Durch der Einheit X / Y</translation>
    </message>
    <message>
        <source>The final status text is the last line on standard error. When nothing is found,
the two lines before it name the nearest train below and above the range.
</source>
        <translation>Der abschließende Statustext ist die letzte Zeile der Standardfehlerausgabe. Wird nichts
gefunden, nennen die zwei Zeilen davor den nächsten Räderzug unter- und oberhalb des Bereichs.
</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli wizard --answer V --unit %1 --set SET [OPTIONS]
Searches a band around V, doubling its width up to 20 times until a train is
found; writes the results of the last search as CSV.
</source>
        <translation>Aufruf: kr9gear-cli wizard --answer V --unit %1 --set SATZ [OPTIONEN]
Sucht in einem Bereich um V und verdoppelt seine Breite bis zu 20-mal, bis ein Räderzug
gefunden ist; schreibt die Ergebnisse der letzten Suche als CSV.
</translation>
    </message>
    <message>
        <source>the wanted value in the unit</source>
        <translation>der gewünschte Wert in der Einheit</translation>
    </message>
    <message>
        <source>Each status text goes to standard error; the last line is the wizard&apos;s result, the
one before it how far the closest train found lies from V.
</source>
        <translation>Jeder Statustext geht auf die Standardfehlerausgabe; die letzte Zeile ist das Ergebnis des
Assistenten, die davor, wie weit der nächste gefundene Räderzug von V entfernt liegt.
</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli check --setup %1 --train DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW [OPTIONS]
Tests one gear train as the search would: the feed in mm/rev, inch/rev, TPI and reduction, then
every test in the search&apos;s order with its numbers and PASS or FAIL, where the studs and gears
stand, the clearances, and the verdict (&quot;fits&quot; or &quot;does not fit: TEST&quot;). In Setup 1 the
driver&apos;s pitch circle must keep more than CLEARANCE_G from the leadscrew gear&apos;s; in Setup 3
from the leadscrew gear&apos;s and Driver 2&apos;s, with the quadrant at the train&apos;s twist.
</source>
        <extracomment>%1 lists the setups&apos; numbers; &quot;fits&quot; and &quot;does not fit: TEST&quot; are the verdicts the check writes</extracomment>
        <translation>Aufruf: kr9gear-cli check --setup %1 --train DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW [OPTIONEN]
Prüft einen Räderzug wie die Suche: der Vorschub in mm/U, Zoll/U, Gänge/Zoll und die Untersetzung, dann
jede Prüfung in der Reihenfolge der Suche mit ihren Zahlen und OK oder FEHLER, wo Radbolzen und Räder
stehen, die Abstände und das Ergebnis (&quot;passt&quot; oder &quot;passt nicht: PRÜFUNG&quot;). In Aufbau 1 muss der
Teilkreis des Antriebsrads mehr als CLEARANCE_G Abstand zu dem des Leitspindelrads halten; in Aufbau 3
zu denen des Leitspindelrads und von Treibend 2, mit der Schere im Schwenkwinkel des Räderzugs.
</translation>
    </message>
    <message>
        <source>the setup of the train</source>
        <translation>der Aufbau des Räderzugs</translation>
    </message>
    <message>
        <source>the teeth in the grid&apos;s columns, 0 (or N/A) where the setup
has no gear; Setup 1: DRIVEN1 is the idler, DRIVER1 the spacer</source>
        <translation>die Zähne in den Spalten der Liste, 0 (oder N/A), wo der Aufbau
kein Rad hat; Aufbau 1: DRIVEN1 ist das Zwischenrad, DRIVER1 der Distanzring</translation>
    </message>
    <message>
        <source>also draw the train on the quadrant into a PNG file</source>
        <translation>den Räderzug auf der Schere zusätzlich in eine PNG-Datei zeichnen</translation>
    </message>
    <message>
        <source>The exit code is 0 whether or not the train fits; the last line is the verdict.
</source>
        <translation>Der Exit-Code ist 0, ob der Räderzug passt oder nicht; die letzte Zeile ist das Ergebnis.
</translation>
    </message>
    <message>
        <source>how far off a train may be, in per cent (default 0.5)</source>
        <translation>wie weit ein Räderzug abweichen darf, in Prozent (Vorgabe 0.5)</translation>
    </message>
    <message>
        <source>the pitches, e.g. &quot;8;10;11.5&quot; (default: the lists kept in the
settings by the window&apos;s chart)</source>
        <translation>die Steigungen, z. B. &quot;8;10;11.5&quot; (Vorgabe: die Listen, die die
Gewindetabelle des Fensters in den Einstellungen hält)</translation>
    </message>
    <message>
        <source>do not look for the gear to buy</source>
        <translation>nicht nach einem zu kaufenden Rad suchen</translation>
    </message>
    <message>
        <source>write the chart as PDF pages (A4, or Letter in the US)</source>
        <translation>die Tabelle als PDF-Seiten schreiben (A4, oder Letter in den USA)</translation>
    </message>
    <message>
        <source>MAX_CALCS does not apply: the chart keeps one train per pitch.
</source>
        <translation>MAX_CALCS gilt hier nicht: Die Tabelle behält einen Räderzug je Steigung.
</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli machine --machine FILE.ldf
Every value read from the machine file, one KEY=value a line, as the file is
written; DRIVER_TO_LEADSCREW is the distance worked out from the offsets.
Values that cannot be read are reported on standard error.
</source>
        <translation>Aufruf: kr9gear-cli machine --machine DATEI.ldf
Jeder aus der Maschinendatei gelesene Wert, ein SCHLÜSSEL=Wert je Zeile, wie in der Datei
geschrieben; DRIVER_TO_LEADSCREW ist der aus den Versätzen berechnete Abstand.
Nicht lesbare Werte werden auf der Standardfehlerausgabe gemeldet.
</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli machines
The machines of the program&apos;s folder, one a line: name, a tab, the file.
The machine named by the setting Machine is marked with &apos;*&apos;.
</source>
        <translation>Aufruf: kr9gear-cli machines
Die Maschinen im Ordner des Programms, eine je Zeile: Name, ein Tabulator, die Datei.
Die in der Einstellung Machine genannte Maschine ist mit &apos;*&apos; markiert.
</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli settings
Every setting as NAME=value; &apos;(default)&apos; marks a setting that is not stored.
</source>
        <translation>Aufruf: kr9gear-cli settings
Jede Einstellung als NAME=Wert; &apos;(Vorgabe)&apos; markiert eine nicht gespeicherte Einstellung.
</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli chart --set %1 [OPTIONS]
For every pitch of the inch and metric lists, the best train of the gear set: exact when one
exists, else the closest within the tolerance; for the pitches without one, the single gear
to buy and the pair of gears that fills more of them, of the sizes you can buy. Writes CSV, or
a PDF to print with --pdf.
</source>
        <translation>Aufruf: kr9gear-cli chart --set %1 [OPTIONEN]
Für jede Steigung der Zoll- und der metrischen Liste der beste Räderzug des Radsatzes: exakt, wenn
es einen gibt, sonst der nächste innerhalb der Toleranz; für die Steigungen ohne einen das einzelne
zu kaufende Rad und das Radpaar, das mehr davon füllt, aus den käuflichen Größen. Schreibt CSV,
oder mit --pdf ein PDF zum Drucken.
</translation>
    </message>
    <message>
        <source>the gear sizes you can buy, e.g. &quot;20-80;127&quot; (default: the list
kept in the settings by the window&apos;s chart, at first 20-80;127)</source>
        <translation>die käuflichen Radgrößen, z. B. &quot;20-80;127&quot; (Vorgabe: die Liste, die
die Gewindetabelle des Fensters in den Einstellungen hält, anfangs 20-80;127)</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder for a file name in the command line&apos;s help; in capitals, as the usage lines write it.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>LIST</source>
        <extracomment>The placeholder for a list of numbers in the command line&apos;s help; in capitals.</extracomment>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>DIGITS</source>
        <extracomment>The placeholder for the setups&apos; digits in the command line&apos;s help; in capitals.</extracomment>
        <translation>ZIFFERN</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The placeholder for a machine&apos;s name in the command line&apos;s help; in capitals.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>a thread of S starts (1 to 12, default 1): the trains cut the lead,
lead = S × pitch</source>
        <translation>ein Gewinde mit S Gängen (1 bis 12, Vorgabe 1): die Räderzüge schneiden die
Steigung, Steigung = S × Teilung</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli card --setup %1 --train DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW --pdf FILE [OPTIONS]
A threading card of one train to print and take to the lathe: the machine and its
leadscrew, the pitch and lead, the train drawn as mounted, which gear of each stud is in
front, the thread dial&apos;s marks and how to index the starts. One page, A4 (Letter in the
US), type of 10 pt or more, with a 100 mm bar to check the print at 100 %.
</source>
        <translation>Aufruf: kr9gear-cli card --setup %1 --train DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW --pdf DATEI [OPTIONEN]
Eine Gewindekarte eines Räderzugs zum Drucken und Mitnehmen an die Maschine: die Maschine und ihre
Leitspindel, Teilung und Steigung, der Räderzug wie aufgesteckt, welches Rad jedes Bolzens vorn
sitzt, die Striche der Gewindeuhr und wie man die Gänge teilt. Eine Seite, A4 (Letter in den
USA), Schrift ab 10 pt, mit einem 100-mm-Balken, um den Druck mit 100 % zu prüfen.
</translation>
    </message>
    <message>
        <source>the teeth in the grid&apos;s columns, 0 (or N/A) where the setup
has no gear</source>
        <translation>die Zähne in den Spalten der Liste, 0 (oder N/A), wo der Aufbau
kein Rad hat</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>die zu schreibende PDF-Datei</translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli COMMAND [OPTIONS]
Finds change-gear trains for a small centre lathe.

Commands:
  gears      list the gears with their quantities and sizes
  machine    show every value read from one machine file
  machines   list the machine catalogue, marking the remembered machine
  settings   show every setting, marking those at their default
  search     find gear trains for a range of pitch or feed; writes CSV
  wizard     widen a band around one wanted value until a train is found
  check      test one gear train on the machine&apos;s quadrant, optionally drawing it
  chart      a threading chart of the common pitches as CSV, or a PDF page to print
  card       a threading card of one train as a PDF page to take to the lathe

Options:
  --help     show this text; COMMAND --help shows the command&apos;s options
  --version  show the version

Numbers are typed as in the program&apos;s boxes, with the locale&apos;s decimal separator.
Exit codes: 0 done, 1 a file or standard output could not be written or read, 2 bad usage or a range error.
The settings are only read, never written.
</source>
        <translation>Aufruf: kr9gear-cli BEFEHL [OPTIONEN]
Findet Räderzüge aus Wechselrädern für eine kleine Spitzendrehmaschine.

Befehle:
  gears      die Zahnräder mit Anzahl und Maßen auflisten
  machine    jeden Wert einer Maschinendatei zeigen
  machines   den Maschinenkatalog auflisten, die gemerkte Maschine markiert
  settings   jede Einstellung zeigen, die auf Vorgabe stehenden markiert
  search     Räderzüge für einen Bereich von Steigung oder Vorschub finden; schreibt CSV
  wizard     einen Bereich um einen Sollwert verbreitern, bis ein Räderzug gefunden ist
  check      einen Räderzug auf der Wechselradschere der Maschine prüfen, wahlweise zeichnen
  chart      eine Gewindetabelle der gängigen Steigungen als CSV, oder eine PDF-Seite zum Drucken
  card       eine Gewindekarte eines Räderzugs als PDF-Seite zum Mitnehmen an die Maschine

Optionen:
  --help     diesen Text zeigen; BEFEHL --help zeigt die Optionen des Befehls
  --version  die Version zeigen

Zahlen werden wie in den Feldern des Programms eingegeben, mit dem Dezimaltrennzeichen des Gebietsschemas.
Exit-Codes: 0 erledigt, 1 eine Datei oder die Standardausgabe konnte nicht geschrieben oder gelesen werden, 2 falscher Aufruf oder Bereichsfehler.
Die Einstellungen werden nur gelesen, nie geschrieben.
</translation>
    </message>
</context>
<context>
    <name>TCliInfo</name>
    <message>
        <source>--dp must be greater than 0</source>
        <translation>--dp muss größer als 0 sein</translation>
    </message>
    <message>
        <source>(built-in defaults)</source>
        <translation>(eingebaute Vorgaben)</translation>
    </message>
    <message>
        <source>The remembered machine &apos;%1&apos; is not in the catalogue</source>
        <translation>Die gemerkte Maschine &apos;%1&apos; ist nicht im Katalog</translation>
    </message>
    <message>
        <source>Settings store: %1</source>
        <translation>Einstellungsspeicher: %1</translation>
    </message>
    <message>
        <source> (default)</source>
        <extracomment>Marks a setting that is not stored, after its value</extracomment>
        <translation> (Vorgabe)</translation>
    </message>
</context>
<context>
    <name>TCliShared</name>
    <message>
        <source>--%1: &apos;%2&apos; is not a number (decimal separator &apos;%3&apos;)</source>
        <translation>--%1: &apos;%2&apos; ist keine Zahl (Dezimaltrennzeichen &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>--setups lists the setups %1 as digits, each once (e.g. 13), not &apos;%2&apos;</source>
        <extracomment>%1 lists the setups&apos; numbers: &quot;1, 2 and 3&quot;</extracomment>
        <translation>--setups nennt die Aufbauten %1 als Ziffern, jeden einmal (z. B. 13), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--setups needs at least one of the digits %1</source>
        <translation>--setups braucht mindestens eine der Ziffern %1</translation>
    </message>
    <message>
        <source>gears file not found: %1</source>
        <translation>Raddatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>machine file not found: %1</source>
        <translation>Maschinendatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>gears file is a folder, not a file: %1</source>
        <translation>Raddatei ist ein Ordner, keine Datei: %1</translation>
    </message>
    <message>
        <source>machine file is a folder, not a file: %1</source>
        <translation>Maschinendatei ist ein Ordner, keine Datei: %1</translation>
    </message>
    <message>
        <source>gears file is not a regular file: %1</source>
        <translation>Raddatei ist keine normale Datei: %1</translation>
    </message>
    <message>
        <source>machine file is not a regular file: %1</source>
        <translation>Maschinendatei ist keine normale Datei: %1</translation>
    </message>
    <message>
        <source>cannot read gears file %1: %2</source>
        <translation>Raddatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read machine file %1: %2</source>
        <translation>Maschinendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Created %1 from %2</source>
        <translation>%1 aus %2 angelegt</translation>
    </message>
    <message>
        <source>%1, so there is nothing to search</source>
        <extracomment>%1 says which gear list holds no gears</extracomment>
        <translation>%1, daher gibt es nichts zu suchen</translation>
    </message>
    <message>
        <source>give either --machine or --machine-name, not both</source>
        <translation>entweder --machine oder --machine-name angeben, nicht beide</translation>
    </message>
    <message>
        <source>no machine named &apos;%1&apos; (see: kr9gear-cli machines)</source>
        <translation>keine Maschine namens &apos;%1&apos; (siehe: kr9gear-cli machines)</translation>
    </message>
    <message>
        <source>The remembered machine &apos;%1&apos; is not in the catalogue; using &apos;%2&apos;</source>
        <translation>Die gemerkte Maschine &apos;%1&apos; ist nicht im Katalog; verwende &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no graphical application to draw with</source>
        <translation>%1: es gibt keine grafische Anwendung zum Zeichnen</translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--starts: &apos;%1&apos; is not a number of starts from 1 to %2</source>
        <translation>--starts: &apos;%1&apos; ist keine Anzahl Gänge von 1 bis %2</translation>
    </message>
</context>
<context>
    <name>TCliStream</name>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TGears</name>
    <message>
        <source>Cannot read the gear list &quot;%1&quot;: %2</source>
        <translation>Die Radliste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>1 line of the gear list &quot;%1&quot; was ignored, as it is not three whole numbers separated by | or ,: %2</source>
        <translation>1 Zeile der Radliste „%1“ wurde übergangen, da sie nicht aus drei ganzen Zahlen getrennt durch | oder , besteht: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the gear list &quot;%1&quot; were ignored, as they are not three whole numbers separated by | or ,; the first: %2</source>
        <translation>
            <numerusform>%n Zeile der Radliste „%1“ wurde übergangen, da sie nicht aus drei ganzen Zahlen getrennt durch | oder , besteht; die erste: %2</numerusform>
            <numerusform>%n Zeilen der Radliste „%1“ wurden übergangen, da sie nicht aus drei ganzen Zahlen getrennt durch | oder , bestehen; die erste: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The gear list &quot;%1&quot; holds no gears</source>
        <translation>Die Radliste „%1“ enthält keine Zahnräder</translation>
    </message>
    <message>
        <source>Cannot save the gear list to &quot;%1&quot;: the file does not exist</source>
        <translation>Die Radliste kann nicht in „%1“ gespeichert werden: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the gear list &quot;%1&quot;: it is not plain text (UTF-16 or a binary file)</source>
        <translation>Die Radliste „%1“ kann nicht gelesen werden: Sie ist kein reiner Text (UTF-16 oder eine Binärdatei)</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s language</source>
        <translation>Sprache des &amp;Desktops</translation>
    </message>
    <message>
        <source>The program speaks %1 from its next start.</source>
        <translation>Das Programm spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>The program speaks the desktop&apos;s language from its next start.</source>
        <translation>Das Programm spricht ab dem nächsten Start die Sprache des Desktops.</translation>
    </message>
</context>
<context>
    <name>TLiveProgress</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop this search and show what it has found (Esc)</source>
        <translation>Diese Suche anhalten und zeigen, was sie gefunden hat (Esc)</translation>
    </message>
</context>
<context>
    <name>TRange</name>
    <message>
        <source>Range error: %1 must be in the range %2 to %3</source>
        <extracomment>%1 names the box (&quot;TPI&quot;, &quot;Feed mm/rev&quot;), %2 and %3 are its bounds</extracomment>
        <translation>Bereichsfehler: Der Wert für %1 muss im Bereich %2 bis %3 liegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>use a comma: %1</source>
        <extracomment>A number typed with a full stop under a decimal comma; %1 is the number written with a comma.</extracomment>
        <translation>Komma verwenden: %1</translation>
    </message>
    <message>
        <source>Hi is below Lo: no train can be in the band</source>
        <translation>Bis ist kleiner als Von: kein Räderzug kann im Bereich liegen</translation>
    </message>
</context>
<context>
    <name>TRegInfo</name>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation>„%1“ ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full or the file cannot be written</source>
        <translation>der Datenträger ist voll oder die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Settings cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TShownNames</name>
    <message>
        <source>TPI</source>
        <translation>Gänge/Zoll</translation>
    </message>
    <message>
        <source>Inch/rev</source>
        <translation>Zoll/U</translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation>mm/U</translation>
    </message>
    <message>
        <source>X / Y</source>
        <translation>X / Y</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Setup %1</source>
        <translation>Aufbau %1</translation>
    </message>
    <message>
        <source>Standard Set</source>
        <translation>Standardsatz</translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation>Vorhandene</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Horizontal arm length</source>
        <translation>Länge waagrechter Arm</translation>
    </message>
    <message>
        <source>Slanted arm length</source>
        <translation>Länge schräger Arm</translation>
    </message>
    <message>
        <source>Clearance between idler PCD and shaft centers</source>
        <translation>Abstand Teilkreis Zwischenrad zu Wellenmitten</translation>
    </message>
    <message>
        <source>Clearance between PCB of adjacent gears</source>
        <translation>Abstand der Teilkreise benachbarter Räder</translation>
    </message>
    <message>
        <source>Maximum number of calculations allowed</source>
        <translation>Höchstzahl erlaubter Berechnungen</translation>
    </message>
    <message>
        <source>Maximum teeth on initial driver wheel</source>
        <translation>Höchste Zähnezahl des ersten Antriebsrads</translation>
    </message>
    <message>
        <source>Maximum number of solutions allowed</source>
        <translation>Höchstzahl erlaubter Lösungen</translation>
    </message>
    <message>
        <source>Name of the machine</source>
        <translation>Name der Maschine</translation>
    </message>
    <message>
        <source>Minimum rotation of quadrant</source>
        <translation>Kleinster Schwenkwinkel der Schere</translation>
    </message>
    <message>
        <source>Maximum rotation of quadrant</source>
        <translation>Größter Schwenkwinkel der Schere</translation>
    </message>
    <message>
        <source>Leadscrew feed rate</source>
        <translation>Steigung der Leitspindel</translation>
    </message>
    <message>
        <source>X offset of initial driver from leadscrew</source>
        <translation>X-Abstand erstes Antriebsrad zur Leitspindel</translation>
    </message>
    <message>
        <source>Y offset of initial driver from leadscrew</source>
        <translation>Y-Abstand erstes Antriebsrad zur Leitspindel</translation>
    </message>
    <message>
        <source>DP of gears</source>
        <translation>DP der Zahnräder</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Setup &amp;%1</source>
        <extracomment>A setup&apos;s check box; Alt and the setup&apos;s number switch it.</extracomment>
        <translation>Aufbau &amp;%1</translation>
    </message>
</context>
<context>
    <name>TStartsBox</name>
    <message>
        <source>Starts</source>
        <extracomment>The number of starts of a multi-start thread.</extracomment>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>A thread of several starts: the trains cut the lead, the starts times the pitch</source>
        <translation>Ein mehrgängiges Gewinde: die Räderzüge schneiden die Steigung, Gänge mal Teilung</translation>
    </message>
</context>
<context>
    <name>TThreadText</name>
    <message>
        <source>Dial %1</source>
        <extracomment>The chart&apos;s column for the thread dial&apos;s gear of %1 teeth.</extracomment>
        <translation>Uhr %1</translation>
    </message>
    <message>
        <source>closed</source>
        <extracomment>A chart cell: keep the half-nut closed, the thread dial cannot be used with this train.</extracomment>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Thread dial, from this train&apos;s own ratio (%1/%2 of a leadscrew turn per spindle turn), after a first pass at mark 1:</source>
        <translation>Gewindeuhr, aus der eigenen Übersetzung dieses Räderzugs (%1/%2 Leitspindelumdrehung je Spindelumdrehung), nach einem ersten Schnitt an Strich 1:</translation>
    </message>
    <message>
        <source>Thread dial, after a first pass at mark 1:</source>
        <translation>Gewindeuhr, nach einem ersten Schnitt an Strich 1:</translation>
    </message>
    <message>
        <source>%1-tooth dial gear, %2 marks</source>
        <translation>Uhrrad mit %1 Zähnen, %2 Striche</translation>
    </message>
    <message>
        <source>%1: close the half-nut at marks %2</source>
        <translation>%1: Schlossmutter an den Strichen %2 schließen</translation>
    </message>
    <message>
        <source>%1: keep the half-nut closed and return by reversing the spindle</source>
        <translation>%1: Schlossmutter geschlossen lassen und mit Linkslauf der Spindel zurückfahren</translation>
    </message>
    <message>
        <source>%1: cannot be worked out for these numbers</source>
        <translation>%1: mit diesen Zahlen nicht zu bestimmen</translation>
    </message>
    <message>
        <source>lead = %1 × pitch</source>
        <extracomment>A thread of %1 starts: the train cuts the lead, which is the pitch times the number of starts.</extracomment>
        <translation>Steigung = %1 × Teilung</translation>
    </message>
    <message>
        <source>Starts: %1 (%2): the train cuts the lead, %3 mm/rev; the pitch is %4 mm (%5 inch)</source>
        <translation>Gänge: %1 (%2): der Räderzug schneidet die Steigung, %3 mm/U; die Teilung ist %4 mm (%5 Zoll)</translation>
    </message>
    <message>
        <source>To cut the next start:</source>
        <translation>Zum nächsten Gang:</translation>
    </message>
    <message>
        <source>by the driver: open the train, turn the spindle until the driver has moved %1 teeth (%2/%3), close it</source>
        <translation>mit dem Antriebsrad: Räderzug ausrücken, Spindel drehen, bis das Antriebsrad um %1 Zähne (%2/%3) weitergerückt ist, wieder einrücken</translation>
    </message>
    <message>
        <source>not by the driver: its %1 teeth do not divide by %2</source>
        <translation>nicht mit dem Antriebsrad: seine %1 Zähne sind nicht durch %2 teilbar</translation>
    </message>
    <message>
        <source>start %1 at mark %2</source>
        <translation>Gang %1 an Strich %2</translation>
    </message>
    <message>
        <source>by the %1-tooth dial gear: %2</source>
        <translation>mit dem Uhrrad mit %1 Zähnen: %2</translation>
    </message>
    <message>
        <source>not by the %1-tooth dial gear: no mark lies 1/%2 of the lead on</source>
        <translation>nicht mit dem Uhrrad mit %1 Zähnen: kein Strich liegt 1/%2 der Steigung weiter</translation>
    </message>
    <message>
        <source>by the top slide, always: set it parallel to the axis and advance it by the pitch, %1 mm, for each start</source>
        <translation>mit dem Oberschlitten, immer: parallel zur Achse stellen und für jeden Gang um die Teilung, %1 mm, vorschieben</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A run&apos;s status text, then what its trains cut for a thread of several starts.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TThreadingCard</name>
    <message>
        <source>Raised-arm stud: %1 in front (blue), %2 behind it</source>
        <translation>Bolzen am schrägen Arm: %1 vorn (blau), %2 dahinter</translation>
    </message>
    <message>
        <source>Horizontal-arm stud: %1 in front (blue), %2 behind it</source>
        <translation>Bolzen am waagrechten Arm: %1 vorn (blau), %2 dahinter</translation>
    </message>
    <message>
        <source>Leadscrew: %1 mm per turn (%2 TPI)</source>
        <translation>Leitspindel: %1 mm je Umdrehung (%2 TPI)</translation>
    </message>
    <message>
        <source>Setup %1: %2</source>
        <translation>Aufbau %1: %2</translation>
    </message>
    <message>
        <source>Lead %1 mm (%2 TPI), %3 starts, %4: pitch %5 mm (%6 TPI)</source>
        <translation>Steigung %1 mm (%2 TPI), %3 Gänge, %4: Teilung %5 mm (%6 TPI)</translation>
    </message>
    <message>
        <source>Pitch %1 mm (%2 TPI); the lead is the pitch</source>
        <translation>Steigung %1 mm (%2 TPI), eingängig</translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation>%1 TPI</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Error against %1, the nearest common thread: %2 %</source>
        <translation>Abweichung von %1, dem nächsten gängigen Gewinde: %2 %</translation>
    </message>
    <message>
        <source>Leadscrew turns per spindle turn: %1/%2</source>
        <translation>Leitspindelumdrehungen je Spindelumdrehung: %1/%2</translation>
    </message>
    <message>
        <source>Quadrant twist: %1 degrees</source>
        <translation>Schwenkung der Wechselradschere: %1 Grad</translation>
    </message>
    <message>
        <source>No thread dial in the machine file: keep the half-nut closed and return by reversing the spindle.</source>
        <translation>Keine Gewindeuhr in der Maschinendatei: Schlossmutter geschlossen lassen und mit Linkslauf der Spindel zurückfahren.</translation>
    </message>
    <message>
        <source>Threading card</source>
        <translation>Gewindekarte</translation>
    </message>
    <message>
        <source>%1 mm: print at 100 %</source>
        <translation>%1 mm: mit 100 % drucken</translation>
    </message>
    <message>
        <source>Threading card - %1</source>
        <translation>Gewindekarte - %1</translation>
    </message>
    <message>
        <source>Could not make the PDF page for %1</source>
        <translation>Die PDF-Seite für %1 konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>TTrainDiagram</name>
    <message>
        <source>Save as &amp;PNG...</source>
        <translation>Als &amp;PNG speichern...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Setup %1 gear train</source>
        <translation>Räderzug Aufbau %1</translation>
    </message>
    <message>
        <source>Save the drawing as PDF</source>
        <translation>Zeichnung als PDF speichern</translation>
    </message>
    <message>
        <source>Save the drawing as PNG</source>
        <translation>Zeichnung als PNG speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1.%2.%3 build %4</source>
        <translation>Version %1.%2.%3 Build %4</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>By the KR9 Gear Calculator developers. Free under its licence.</source>
        <translation>Von den Entwicklern des KR9 Gear Calculator. Frei unter seiner Lizenz.</translation>
    </message>
    <message>
        <source>The lathe&apos;s name belongs to its maker. This program is not made or endorsed by the lathe&apos;s maker.</source>
        <translation>Der Name der Drehmaschine gehört ihrem Hersteller. Dieses Programm stammt nicht vom Hersteller der Maschine und wird von ihm nicht unterstützt.</translation>
    </message>
    <message>
        <source>Contact: see the README file.</source>
        <translation>Kontakt: siehe die Datei README.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmCalc</name>
    <message>
        <source>Calculating...</source>
        <translation>Berechne...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Looking for the nearest trains...</source>
        <translation>Suche die nächstliegenden Räderzüge...</translation>
    </message>
    <message numerus="yes">
        <source>%n solutions found</source>
        <translation>
            <numerusform>%n Lösung gefunden</numerusform>
            <numerusform>%n Lösungen gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmChart</name>
    <message>
        <source>Threading chart</source>
        <translation>Gewindetabelle</translation>
    </message>
    <message>
        <source>Pitches</source>
        <translation>Steigungen</translation>
    </message>
    <message>
        <source>Threads per inch, separated by spaces or semicolons</source>
        <translation>Gänge pro Zoll, getrennt durch Leerzeichen oder Semikolons</translation>
    </message>
    <message>
        <source>Pitches in mm, separated by spaces or semicolons</source>
        <translation>Steigungen in mm, getrennt durch Leerzeichen oder Semikolons</translation>
    </message>
    <message>
        <source>The gear sizes your supplier sells, in teeth: sizes and ranges such as 20-80, separated by spaces, commas or semicolons. The gear to buy is chosen from these.</source>
        <translation>Die Radgrößen, die Ihr Händler führt, in Zähnen: Größen und Bereiche wie 20-80, getrennt durch Leerzeichen, Kommas oder Semikolons. Das zu kaufende Rad wird aus diesen gewählt.</translation>
    </message>
    <message>
        <source>Inch (TPI)</source>
        <translation>Zoll (Gänge/Zoll)</translation>
    </message>
    <message>
        <source>Metric (mm)</source>
        <translation>Metrisch (mm)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Default lists</source>
        <translation>&amp;Standardlisten</translation>
    </message>
    <message>
        <source>Gear set</source>
        <translation>Radsatz</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Aufbauten</translation>
    </message>
    <message>
        <source>Gears you can buy</source>
        <translation>Käufliche Räder</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Machine: %1.  The setups start as switched on in the main window.  For each pitch the chart keeps the train with the smallest error, then the lowest setup, then the smallest twist.  MAX_CALCS does not apply: the chart is not a grid and is never cut short.</source>
        <translation>Maschine: %1.  Die Aufbauten sind zu Beginn so eingeschaltet wie im Hauptfenster.  Für jede Steigung behält die Tabelle den Räderzug mit dem kleinsten Fehler, dann den niedrigsten Aufbau, dann den kleinsten Schwenkwinkel.  MAX_CALCS gilt hier nicht: Die Tabelle ist keine Liste und wird nie abgeschnitten.</translation>
    </message>
    <message>
        <source>Inch pitches: %1</source>
        <translation>Zollsteigungen: %1</translation>
    </message>
    <message>
        <source>Metric pitches: %1</source>
        <translation>Metrische Steigungen: %1</translation>
    </message>
    <message>
        <source>Gears you can buy: %1</source>
        <translation>Käufliche Räder: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The setups line of the printed chart when no setup is switched on.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>Comma Separated Values (*.csv);;Text (*.txt)</source>
        <translation>Kommagetrennte Werte (*.csv);;Text (*.txt)</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Die Tabelle konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save chart as PDF</source>
        <translation>Tabelle als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Gear to buy: press Calculate to work out the chart.</source>
        <translation>Zu kaufendes Rad: Berechnen drücken, um die Tabelle zu erstellen.</translation>
    </message>
    <message>
        <source>Cancelled: the chart is not complete.</source>
        <translation>Abgebrochen: Die Tabelle ist nicht vollständig.</translation>
    </message>
    <message>
        <source>Gear to buy: %1</source>
        <translation>Zu kaufendes Rad: %1</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>&amp;PDF speichern...</translation>
    </message>
</context>
<context>
    <name>TfrmCheckTrain</name>
    <message>
        <source>Check train</source>
        <translation>Räderzug prüfen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Aufbau</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>Shown in a tooth box for no gear, as the grid shows it.</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>S&amp;tarts</source>
        <translation>&amp;Gänge</translation>
    </message>
</context>
<context>
    <name>TfrmGears</name>
    <message>
        <source>Gears</source>
        <translation>Zahnräder</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Std Qty</source>
        <translation>Std.-Anz.</translation>
    </message>
    <message>
        <source>Avail Qty</source>
        <translation>Vorh. Anz.</translation>
    </message>
    <message>
        <source>PCD in</source>
        <translation>TK-Ø Zoll</translation>
    </message>
    <message>
        <source>PCD mm</source>
        <translation>TK-Ø mm</translation>
    </message>
    <message>
        <source>Dia in</source>
        <translation>Kopf-Ø Zoll</translation>
    </message>
    <message>
        <source>Dia mm</source>
        <translation>Kopf-Ø mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>New qty on hand for the %1-tooth gear</source>
        <translation>Neue vorhandene Anzahl für das Rad mit %1 Zähnen</translation>
    </message>
    <message>
        <source>Change qty on hand</source>
        <translation>Vorhandene Anzahl ändern</translation>
    </message>
    <message>
        <source>Invalid integer %1</source>
        <translation>Ungültige ganze Zahl %1</translation>
    </message>
    <message>
        <source>A gear needs at least 1 tooth</source>
        <translation>Ein Zahnrad braucht mindestens 1 Zahn</translation>
    </message>
    <message>
        <source>Standard quantity</source>
        <translation>Standardanzahl</translation>
    </message>
    <message>
        <source>Quantity on hand</source>
        <translation>Vorhandene Anzahl</translation>
    </message>
    <message>
        <source>Add a gear</source>
        <translation>Zahnrad hinzufügen</translation>
    </message>
    <message>
        <source>Remove the %1-tooth gear from the list?</source>
        <translation>Das Rad mit %1 Zähnen aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>%1 has been changed since the gear list was read, by another copy of the program or in a text editor.

Overwrite it with the list shown here, or reload it and drop the changes made here?</source>
        <translation>%1 wurde seit dem Einlesen der Radliste geändert, von einer anderen Instanz des Programms oder in einem Texteditor.

Mit der hier gezeigten Liste überschreiben, oder neu laden und die hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>An %1-tooth gear is in the list already; double-click its row or press Enter on it to change how many you have</source>
        <translation>Ein Rad mit %1 Zähnen steht schon in der Liste; Doppelklick oder Eingabetaste auf seiner Zeile ändert die vorhandene Anzahl</translation>
    </message>
    <message>
        <source>A %1-tooth gear is in the list already; double-click its row or press Enter on it to change how many you have</source>
        <translation>Ein Rad mit %1 Zähnen steht schon in der Liste; Doppelklick oder Eingabetaste auf seiner Zeile ändert die vorhandene Anzahl</translation>
    </message>
</context>
<context>
    <name>TfrmKR9</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Standard set...</source>
        <translation>&amp;Standardsatz...</translation>
    </message>
    <message>
        <source>Calculate using the standard KR9 gear set</source>
        <translation>Mit dem Standard-Radsatz der KR9 berechnen</translation>
    </message>
    <message>
        <source>&amp;On hand...</source>
        <translation>&amp;Vorhandene...</translation>
    </message>
    <message>
        <source>Calculate using the gears on hand</source>
        <translation>Mit den vorhandenen Rädern berechnen</translation>
    </message>
    <message>
        <source>&amp;All...</source>
        <translation>&amp;Alle...</translation>
    </message>
    <message>
        <source>Calculate using all permutations</source>
        <translation>Mit allen Kombinationen berechnen</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>Ass&amp;istent...</translation>
    </message>
    <message>
        <source>C&amp;hart...</source>
        <translation>&amp;Gewindetabelle...</translation>
    </message>
    <message>
        <source>A threading chart of the common pitches, to print and pin beside the lathe</source>
        <translation>Eine Gewindetabelle der gängigen Steigungen, zum Ausdrucken und Aufhängen neben der Drehmaschine</translation>
    </message>
    <message>
        <source>&amp;Check train...</source>
        <translation>Räderzug &amp;prüfen...</translation>
    </message>
    <message>
        <source>Test one gear train on this machine&apos;s quadrant and draw it</source>
        <translation>Einen Räderzug auf der Wechselradschere dieser Maschine prüfen und zeichnen</translation>
    </message>
    <message>
        <source>&amp;Gears...</source>
        <translation>&amp;Zahnräder...</translation>
    </message>
    <message>
        <source>Show or amend the list of gears</source>
        <translation>Die Liste der Zahnräder zeigen oder ändern</translation>
    </message>
    <message>
        <source>&amp;Machines...</source>
        <translation>&amp;Maschinen...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>FA&amp;Q</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About the application</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>After a calculation, search again with the same gear set whenever the range, the unit, the machine, a setup or the filter changes.</source>
        <translation>Nach einer Berechnung erneut mit demselben Radsatz suchen, sobald sich Bereich, Einheit, Maschine, ein Aufbau oder der Filter ändert.</translation>
    </message>
    <message>
        <source>Click a value to search for it</source>
        <translation>Einen Wert anklicken, um nach ihm zu suchen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n row to %1</source>
        <translation>
            <numerusform>%n Zeile nach %1 exportiert</numerusform>
            <numerusform>%n Zeilen nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n rows to %1</source>
        <translation>
            <numerusform>%n Zeile nach %1 exportiert</numerusform>
            <numerusform>%n Zeilen nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 - the standard gear list was installed in %2</source>
        <translation>%1 - die Standard-Radliste wurde in %2 angelegt</translation>
    </message>
    <message>
        <source>Lo is greater than Hi, so no train can be in the band.</source>
        <translation>Von ist größer als Bis, daher kann kein Räderzug im Bereich liegen.</translation>
    </message>
    <message>
        <source>No train is in the band.</source>
        <translation>Kein Räderzug liegt im Bereich.</translation>
    </message>
    <message>
        <source>The Wizard (F10) searches around one value.</source>
        <translation>Der Assistent (F10) sucht um einen Wert herum.</translation>
    </message>
    <message>
        <source>The search for the nearest trains was cancelled.</source>
        <translation>Die Suche nach den nächstliegenden Räderzügen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The gear set Live searches again</source>
        <translation>Der Radsatz, den Live erneut durchsucht</translation>
    </message>
    <message>
        <source>Stopped: the grid holds the answer to earlier inputs</source>
        <translation>Angehalten: die Tabelle zeigt das Ergebnis früherer Eingaben</translation>
    </message>
    <message>
        <source>Updating…</source>
        <extracomment>The status while the grid waits for the answer to what was just typed or chosen.</extracomment>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Einhei&amp;t</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>Be&amp;reich</translation>
    </message>
    <message>
        <source>&amp;Lo</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>H&amp;i</source>
        <translation>B&amp;is</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <extracomment>The reduction field&apos;s caption: the wanted reduction, a factor.</extracomment>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>O&amp;ver</source>
        <translation>D&amp;urch</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Fil&amp;ter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>Bi&amp;lder</translation>
    </message>
    <message>
        <source>Liv&amp;e</source>
        <translation>Liv&amp;e</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <extracomment>The group of the setup switches; its accelerator must differ from the Calculate menu&apos;s.</extracomment>
        <translation>Berech&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Maschine</translation>
    </message>
    <message>
        <source>solutions</source>
        <extracomment>The name the export offers before the first one, without its extension.</extracomment>
        <translation>Räderzüge</translation>
    </message>
</context>
<context>
    <name>TfrmMachines</name>
    <message>
        <source>Machines editor</source>
        <translation>Maschinen bearbeiten</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Invalid number %1</source>
        <translation>Ungültige Zahl %1</translation>
    </message>
    <message>
        <source>Invalid integer %1</source>
        <translation>Ungültige ganze Zahl %1</translation>
    </message>
    <message>
        <source>Name cannot be blank</source>
        <translation>Der Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>Name cannot contain line breaks or other control characters</source>
        <translation>Der Name darf keine Zeilenumbrüche oder andere Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>A machine named &quot;%1&quot; is already in the list. Give this one a name of its own.</source>
        <translation>Eine Maschine namens „%1“ steht schon in der Liste. Geben Sie dieser einen eigenen Namen.</translation>
    </message>
    <message>
        <source>Name for new file</source>
        <translation>Name der neuen Datei</translation>
    </message>
    <message>
        <source>LDF files (*.ldf)</source>
        <translation>LDF-Dateien (*.ldf)</translation>
    </message>
    <message>
        <source>%1 has been changed since it was read, by another copy of the program or in a text editor.

Overwrite it with the machine shown here, or reload it and drop the changes made here?</source>
        <translation>%1 wurde seit dem Einlesen geändert, von einer anderen Instanz des Programms oder in einem Texteditor.

Mit der hier gezeigten Maschine überschreiben, oder neu laden und die hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Desired answer</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Gear Set</source>
        <translation>Radsatz</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Desired answer (%1)</source>
        <translation>Sollwert (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
</context>
<context>
    <name>TrainDiagram</name>
    <message>
        <source>%1 driver</source>
        <translation>%1 treibend</translation>
    </message>
    <message>
        <source>%1 idler</source>
        <translation>%1 Zwischenrad</translation>
    </message>
    <message>
        <source>%1 spacer</source>
        <translation>%1 Distanzring</translation>
    </message>
    <message>
        <source>%1 driven</source>
        <translation>%1 getrieben</translation>
    </message>
    <message>
        <source>%1 leadscrew</source>
        <translation>%1 Leitspindel</translation>
    </message>
    <message>
        <source>Setup %1: %2</source>
        <translation>Aufbau %1: %2</translation>
    </message>
    <message>
        <source>Feed %1 mm/rev, %2 inch/rev, %3 TPI, reduction %4</source>
        <translation>Vorschub %1 mm/U, %2 Zoll/U, %3 Gänge/Zoll, Untersetzung %4</translation>
    </message>
    <message>
        <source>Twist %1° (swing %2° to %3°)</source>
        <translation>Schwenkwinkel %1° (Schwenkbereich %2° bis %3°)</translation>
    </message>
    <message>
        <source>Twist %1° (swing %2° to %3°), outside the swing</source>
        <translation>Schwenkwinkel %1° (Schwenkbereich %2° bis %3°), außerhalb des Schwenkbereichs</translation>
    </message>
    <message>
        <source>Twist %1° (swing %2° to %3°), the driver cannot reach</source>
        <translation>Schwenkwinkel %1° (Schwenkbereich %2° bis %3°), das Antriebsrad reicht nicht heran</translation>
    </message>
    <message>
        <source>FAIL %1: %2</source>
        <comment>a failed test&apos;s name and what it found</comment>
        <translation>FEHLER %1: %2</translation>
    </message>
    <message>
        <source>Every test of the search passes.</source>
        <translation>Alle Prüfungen der Suche bestanden.</translation>
    </message>
    <message>
        <source>Clearances, mm:</source>
        <translation>Abstände, mm:</translation>
    </message>
    <message>
        <source>%1  %2 (over %3)</source>
        <translation>%1  %2 (über %3)</translation>
    </message>
    <message>
        <source>%1  %2 (over %3; follows from %4)</source>
        <translation>%1  %2 (über %3; Ursache: %4)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Scale 1:1, full size: this bar is %1 mm long when printed at 100 % (not &quot;fit to page&quot;).</source>
        <translation>Maßstab 1:1, Originalgröße: Dieser Balken ist %1 mm lang, wenn mit 100 % gedruckt (nicht „an Seite anpassen“).</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Setup %1 gear train</source>
        <translation>Räderzug Aufbau %1</translation>
    </message>
    <message>
        <source>Not drawn: the quadrant is %1 mm across, too large to draw</source>
        <translation>Nicht gezeichnet: Die Schere ist %1 mm groß, zu groß zum Zeichnen</translation>
    </message>
    <message>
        <source>at full size the drawing needs a page of %1 x %2 mm, more than the %3 mm a PDF page may have; the PNG picture shows it scaled</source>
        <translation>in voller Größe bräuchte die Zeichnung eine Seite von %1 x %2 mm, mehr als die %3 mm, die eine PDF-Seite haben darf; das PNG-Bild zeigt sie verkleinert</translation>
    </message>
    <message>
        <source>Blue: the front layer of gears, orange: the layer behind it. Dash-dot: pitch circles.</source>
        <translation>Blau: die vordere Ebene der Räder, orange: die Ebene dahinter. Strichpunktiert: Teilkreise.</translation>
    </message>
</context>
<context>
    <name>TrainReport</name>
    <message>
        <source>%1, within %2 to %3</source>
        <translation>%1, innerhalb %2 bis %3</translation>
    </message>
    <message>
        <source>%1, less than %2 (must be %2 to %3)</source>
        <translation>%1, weniger als %2 (muss %2 bis %3 sein)</translation>
    </message>
    <message>
        <source>%1, more than %3 (must be %2 to %3)</source>
        <translation>%1, mehr als %3 (muss %2 bis %3 sein)</translation>
    </message>
    <message>
        <source>%1, not within the range (must be %2 to %3)</source>
        <translation>%1, nicht im Bereich (muss %2 bis %3 sein)</translation>
    </message>
    <message>
        <source>%1 mm, more than the %2 needed</source>
        <translation>%1 mm, mehr als die nötigen %2</translation>
    </message>
    <message>
        <source>%1 mm (the circles overlap), less than the %2 needed</source>
        <translation>%1 mm (die Kreise überschneiden sich), weniger als die nötigen %2</translation>
    </message>
    <message>
        <source>%1 mm, less than the %2 needed</source>
        <translation>%1 mm, weniger als die nötigen %2</translation>
    </message>
    <message>
        <source>%1 mm, no more than the %2 needed</source>
        <translation>%1 mm, nicht mehr als die nötigen %2</translation>
    </message>
    <message>
        <source>%1 mm, cannot be compared with the %2 needed</source>
        <translation>%1 mm, nicht vergleichbar mit den nötigen %2</translation>
    </message>
    <message>
        <source>%1 has fewer teeth than %2</source>
        <translation>%1 hat weniger Zähne als %2</translation>
    </message>
    <message>
        <source>%1 has more teeth than %2</source>
        <translation>%1 hat mehr Zähne als %2</translation>
    </message>
    <message>
        <source>%1 has as many teeth as %2</source>
        <translation>%1 hat gleich viele Zähne wie %2</translation>
    </message>
    <message>
        <source>%1 (must have fewer)</source>
        <translation>%1 (muss weniger haben)</translation>
    </message>
    <message>
        <source>%1 (must have more)</source>
        <translation>%1 (muss mehr haben)</translation>
    </message>
    <message>
        <source>driver %1 teeth, at most MAX_DRIVER %2</source>
        <translation>Antriebsrad %1 Zähne, höchstens MAX_DRIVER %2</translation>
    </message>
    <message>
        <source>driver %1 teeth, more than MAX_DRIVER %2 (must be 1 to %2)</source>
        <translation>Antriebsrad %1 Zähne, mehr als MAX_DRIVER %2 (muss 1 bis %2 sein)</translation>
    </message>
    <message>
        <source>driver %1 teeth (must be 1 to %2)</source>
        <translation>Antriebsrad %1 Zähne (muss 1 bis %2 sein)</translation>
    </message>
    <message>
        <source>s2 = %1 mm, at least h = %2 mm</source>
        <translation>s2 = %1 mm, mindestens h = %2 mm</translation>
    </message>
    <message>
        <source>s2 = %1 mm, less than h = %2 mm (must be at least h)</source>
        <translation>s2 = %1 mm, weniger als h = %2 mm (muss mindestens h sein)</translation>
    </message>
    <message>
        <source>s2 = %1 mm, cannot be compared with h = %2 mm</source>
        <translation>s2 = %1 mm, nicht vergleichbar mit h = %2 mm</translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, strictly between -1 and 1</source>
        <translation>m = %1 mm, c = %2, echt zwischen -1 und 1</translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, 1 or more (must be strictly between -1 and 1): m is too short, the driver shaft never comes that near</source>
        <translation>m = %1 mm, c = %2, 1 oder mehr (muss echt zwischen -1 und 1 liegen): m ist zu kurz, die Welle des Antriebsrads kommt nie so nahe</translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, -1 or less (must be strictly between -1 and 1): m is too long, the driver shaft never stands that far</source>
        <translation>m = %1 mm, c = %2, -1 oder weniger (muss echt zwischen -1 und 1 liegen): m ist zu lang, die Welle des Antriebsrads steht nie so weit weg</translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, not a number (must be strictly between -1 and 1): the driver&apos;s place cannot be worked out</source>
        <translation>m = %1 mm, c = %2, keine Zahl (muss echt zwischen -1 und 1 liegen): die Lage des Antriebsrads lässt sich nicht bestimmen</translation>
    </message>
    <message>
        <source>no point of the raised arm lies s2 from the horizontal-arm stud</source>
        <translation>kein Punkt des schrägen Arms liegt s2 vom Radbolzen am waagrechten Arm entfernt</translation>
    </message>
    <message>
        <source>no twist meshes the driver</source>
        <translation>bei keinem Schwenkwinkel greift das Antriebsrad ein</translation>
    </message>
    <message>
        <source>the driver cannot reach the gear it drives</source>
        <translation>das Antriebsrad reicht nicht an das Rad heran, das es treibt</translation>
    </message>
    <message>
        <source>the raised-arm stud has no place</source>
        <translation>der Radbolzen am schrägen Arm findet keinen Platz</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>n/a</source>
        <extracomment>A test that neither passes nor fails</extracomment>
        <translation>entfällt</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>driver</source>
        <comment>gear role</comment>
        <translation>Antriebsrad</translation>
    </message>
    <message>
        <source>idler</source>
        <comment>gear role</comment>
        <translation>Zwischenrad</translation>
    </message>
    <message>
        <source>spacer</source>
        <comment>gear role</comment>
        <translation>Distanzring</translation>
    </message>
    <message>
        <source>driven</source>
        <comment>gear role</comment>
        <translation>getriebenes Rad</translation>
    </message>
    <message>
        <source>leadscrew</source>
        <comment>gear role</comment>
        <translation>Leitspindelrad</translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation>Antriebsrad %1</translation>
    </message>
    <message>
        <source>idler %1</source>
        <translation>Zwischenrad %1</translation>
    </message>
    <message>
        <source>spacer %1</source>
        <translation>Distanzring %1</translation>
    </message>
    <message>
        <source>driven %1</source>
        <translation>getriebenes Rad %1</translation>
    </message>
    <message>
        <source>leadscrew %1</source>
        <translation>Leitspindelrad %1</translation>
    </message>
    <message>
        <source>%1 on the raised arm</source>
        <translation>%1 am schrägen Arm</translation>
    </message>
    <message>
        <source>%1 on the horizontal arm</source>
        <translation>%1 am waagrechten Arm</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a gap between two gears</comment>
        <translation>%1 zu %2</translation>
    </message>
    <message>
        <source>%1 to the horizontal-arm stud axis</source>
        <translation>%1 zur Achse des Radbolzens am waagrechten Arm</translation>
    </message>
    <message>
        <source>%1 to the leadscrew axis</source>
        <translation>%1 zur Leitspindelachse</translation>
    </message>
    <message>
        <source>driver size</source>
        <translation>Größe Antriebsrad</translation>
    </message>
    <message>
        <source>horizontal-arm pair</source>
        <translation>Radpaar waagrechter Arm</translation>
    </message>
    <message>
        <source>horizontal arm</source>
        <translation>waagrechter Arm</translation>
    </message>
    <message>
        <source>clearance to leadscrew axis</source>
        <translation>Abstand zur Leitspindelachse</translation>
    </message>
    <message>
        <source>raised-arm stud placing</source>
        <translation>Lage Radbolzen schräger Arm</translation>
    </message>
    <message>
        <source>raised arm</source>
        <translation>schräger Arm</translation>
    </message>
    <message>
        <source>raised-arm pair</source>
        <translation>Radpaar schräger Arm</translation>
    </message>
    <message>
        <source>clearance to leadscrew gear</source>
        <translation>Abstand zum Leitspindelrad</translation>
    </message>
    <message>
        <source>rotation pre-test</source>
        <translation>Vorprüfung Schwenkung</translation>
    </message>
    <message>
        <source>spacer</source>
        <comment>test</comment>
        <translation>Distanzring</translation>
    </message>
    <message>
        <source>clearance to horizontal-arm stud</source>
        <translation>Abstand zum Radbolzen am waagrechten Arm</translation>
    </message>
    <message>
        <source>clearance to horizontal-arm driver</source>
        <translation>Abstand zum Antriebsrad am waagrechten Arm</translation>
    </message>
    <message>
        <source>feed</source>
        <comment>test</comment>
        <translation>Vorschub</translation>
    </message>
    <message>
        <source>driver reach</source>
        <translation>Reichweite Antriebsrad</translation>
    </message>
    <message>
        <source>twist</source>
        <comment>test</comment>
        <translation>Schwenkwinkel</translation>
    </message>
    <message>
        <source>driver clearance to leadscrew gear</source>
        <translation>Abstand Antriebsrad zum Leitspindelrad</translation>
    </message>
    <message>
        <source>driver clearance to horizontal-arm driver</source>
        <translation>Abstand Antriebsrad zum Antriebsrad am waagrechten Arm</translation>
    </message>
    <message>
        <source>s1 = %1 mm</source>
        <translation>s1 = %1 mm</translation>
    </message>
    <message>
        <source>r = %1 mm</source>
        <translation>r = %1 mm</translation>
    </message>
    <message>
        <source>y = %1 mm</source>
        <translation>y = %1 mm</translation>
    </message>
    <message>
        <source>m = %1 mm (dist = %2 mm)</source>
        <translation>m = %1 mm (Abst. = %2 mm)</translation>
    </message>
    <message>
        <source>%1 deg</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 mm/rev; a check has no wanted band</source>
        <translation>%1 mm/U; eine Prüfung hat keinen Sollbereich</translation>
    </message>
    <message>
        <source>the setup must be %1</source>
        <translation>der Aufbau muss %1 sein</translation>
    </message>
    <message>
        <source>the machine&apos;s DP must be a number greater than 0</source>
        <translation>DP der Maschine muss eine Zahl größer als 0 sein</translation>
    </message>
    <message>
        <source>%1 needs a gear of at least 1 tooth in Setup %2</source>
        <translation>%1 braucht in Aufbau %2 ein Rad mit mindestens 1 Zahn</translation>
    </message>
    <message>
        <source>%1 has no gear in Setup %2; give 0</source>
        <translation>%1 hat in Aufbau %2 kein Rad; 0 angeben</translation>
    </message>
    <message>
        <source>cannot check: %1</source>
        <translation>nicht prüfbar: %1</translation>
    </message>
    <message>
        <source>does not fit: %1</source>
        <translation>passt nicht: %1</translation>
    </message>
    <message>
        <source>fits</source>
        <translation>passt</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Setup %1 (DP %2)</source>
        <translation>Aufbau %1 (DP %2)</translation>
    </message>
    <message>
        <source>Setup %1 on %2 (DP %3)</source>
        <translation>Aufbau %1 auf %2 (DP %3)</translation>
    </message>
    <message>
        <source>Setup %1 (DP %2): %3</source>
        <translation>Aufbau %1 (DP %2): %3</translation>
    </message>
    <message>
        <source>Setup %1 on %2 (DP %3): %4</source>
        <translation>Aufbau %1 auf %2 (DP %3): %4</translation>
    </message>
    <message>
        <source>Feed: %1 mm/rev, %2 inch/rev, %3 TPI, reduction %4</source>
        <translation>Vorschub: %1 mm/U, %2 Zoll/U, %3 Gänge/Zoll, Untersetzung %4</translation>
    </message>
    <message>
        <source>Tests, in the order the search makes them:</source>
        <translation>Prüfungen, in der Reihenfolge der Suche:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a test&apos;s name and what it found</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Quadrant: twist %1 deg</source>
        <translation>Schere: Schwenkwinkel %1 Grad</translation>
    </message>
    <message>
        <source>Quadrant: twist %1 deg (needed to mesh the driver; outside the swing)</source>
        <translation>Schere: Schwenkwinkel %1 Grad (nötig für den Eingriff des Antriebsrads; außerhalb des Schwenkbereichs)</translation>
    </message>
    <message>
        <source>Quadrant: twist %1 deg (drawn; nothing meshes)</source>
        <translation>Schere: Schwenkwinkel %1 Grad (gezeichnet; nichts greift ein)</translation>
    </message>
    <message>
        <source>horizontal-arm stud at %1, s1 = %2 mm</source>
        <translation>Radbolzen am waagrechten Arm bei %1, s1 = %2 mm</translation>
    </message>
    <message>
        <source>raised-arm stud at %1, r = %2 mm</source>
        <translation>Radbolzen am schrägen Arm bei %1, r = %2 mm</translation>
    </message>
    <message>
        <source>raised-arm stud at %1, y = %2 mm</source>
        <translation>Radbolzen am schrägen Arm bei %1, y = %2 mm</translation>
    </message>
    <message>
        <source>driver axis at %1, m = %2 mm from the raised-arm stud</source>
        <translation>Achse Antriebsrad bei %1, m = %2 mm vom Radbolzen am schrägen Arm</translation>
    </message>
    <message>
        <source>Gears:</source>
        <translation>Räder:</translation>
    </message>
    <message>
        <source>at %1, pitch radius %2 mm, outside radius %3 mm</source>
        <translation>bei %1, Teilkreisradius %2 mm, Kopfkreisradius %3 mm</translation>
    </message>
    <message>
        <source>Clearances:</source>
        <translation>Abstände:</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 (more than %2 needed)</source>
        <translation>%1 (mehr als %2 nötig)</translation>
    </message>
    <message>
        <source>%1 (more than %2 needed; follows from %3&apos;s test)</source>
        <translation>%1 (mehr als %2 nötig; folgt aus der Prüfung von %3)</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>threads per inch</source>
        <translation>Gänge pro Zoll</translation>
    </message>
    <message>
        <source>TPI</source>
        <translation>Gänge/Zoll</translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation>%1 Gänge/Zoll</translation>
    </message>
    <message>
        <source>inch/rev</source>
        <translation>Zoll/U</translation>
    </message>
    <message>
        <source>Inch/rev</source>
        <translation>Zoll/U</translation>
    </message>
    <message>
        <source>%1 inch/rev</source>
        <translation>%1 Zoll/U</translation>
    </message>
    <message>
        <source>Feed inch/rev</source>
        <translation>Vorschub Zoll/U</translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation>mm/U</translation>
    </message>
    <message>
        <source>%1 mm/rev</source>
        <translation>%1 mm/U</translation>
    </message>
    <message>
        <source>Feed mm/rev</source>
        <translation>Vorschub mm/U</translation>
    </message>
    <message>
        <source>X over Y</source>
        <translation>X durch Y</translation>
    </message>
    <message>
        <source>X / Y</source>
        <translation>X / Y</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <extracomment>%1 is a number of spindle turns per leadscrew turn</extracomment>
        <translation>Verhältnis %1</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Untersetzung</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>The Y of X / Y, named as the label beside its box names it</extracomment>
        <translation>Durch</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Calculating iteration #%1: from %2 to %3</source>
        <translation>Berechne Durchgang %1: von %2 bis %3</translation>
    </message>
    <message>
        <source>Finished on iteration #%1</source>
        <translation>Fertig in Durchgang %1</translation>
    </message>
    <message>
        <source>Finished on iteration #%1. %2</source>
        <translation>Fertig in Durchgang %1. %2</translation>
    </message>
    <message>
        <source>Closest train: %1, the answer itself</source>
        <translation>Nächster Räderzug: %1, genau der gewünschte Wert</translation>
    </message>
    <message>
        <source>Closest train: %1, %2 below the answer</source>
        <translation>Nächster Räderzug: %1, %2 unter dem gewünschten Wert</translation>
    </message>
    <message>
        <source>Closest train: %1, %2 above the answer</source>
        <translation>Nächster Räderzug: %1, %2 über dem gewünschten Wert</translation>
    </message>
    <message>
        <source>Closest train: %1, %2 (%3 %) below the answer</source>
        <translation>Nächster Räderzug: %1, %2 (%3 %) unter dem gewünschten Wert</translation>
    </message>
    <message>
        <source>Closest train: %1, %2 (%3 %) above the answer</source>
        <translation>Nächster Räderzug: %1, %2 (%3 %) über dem gewünschten Wert</translation>
    </message>
    <message numerus="yes">
        <source>Finished %n iterations without finding a solution</source>
        <translation>
            <numerusform>%n Durchgang ohne Lösung beendet</numerusform>
            <numerusform>%n Durchgänge ohne Lösung beendet</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
</context>
</TS>
