<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GearsetKinds</name>
    <message>
        <source>standard set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gears on hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every gear 6 times</source>
        <extracomment>Every gear of the list, six times over</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>Error converting number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read machine file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save machine &quot;%1&quot;: it has no file name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineKeys</name>
    <message>
        <source>Horizontal arm length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slanted arm length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance between idler PCD and shaft centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance between PCB of adjacent gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of calculations allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum teeth on initial driver wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of solutions allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum rotation of quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum rotation of quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leadscrew feed rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X offset of initial driver from leadscrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y offset of initial driver from leadscrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DP of gears</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>no program reads from the pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written in place, as no temporary file can be made beside it: the save was not atomic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartPage</name>
    <message>
        <source>Driven
1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver
1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driven
2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver
2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead-
screw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error
%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mm
/ 25 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear to buy for the pitches without a train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>In the error column of a train that cuts the pitch exactly.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch
mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear to
buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threading chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear set: %1     Setups: %2     Tolerance: %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts: the pitch the train really cuts. Error: + the thread comes out long, - short; in per cent and in mm over 25 mm of thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no train within %1 %  -  see the gear to buy below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no gear you can buy gives a train within %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  -  page %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idlers and spacers do not change the pitch; the twist is the quadrant&apos;s swing in degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threading chart - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the PDF page for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartText</name>
    <message>
        <source>Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driven 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driven 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leadscrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error mm / 25 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1-tooth gear fills the 1 gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An %1-tooth gear fills the 1 gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A %1-tooth gear fills all %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An %1-tooth gear fills all %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %1-tooth gear fills %2 of the %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An %1-tooth gear fills %2 of the %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Buy 2: a %1 and a %2 fill the 1 gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy 2: a %1 and an %2 fill the 1 gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy 2: an %1 and a %2 fill the 1 gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy 2: an %1 and an %2 fill the 1 gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and a %2 fill all %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and an %2 fill all %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and a %2 fill all %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and an %2 fill all %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and a %2 fill %3 of the %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: a %1 and an %2 fill %3 of the %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and a %2 fill %3 of the %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Buy 2: an %1 and an %2 fill %3 of the %n gaps.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>TPI</source>
        <extracomment>The unit of an inch pitch: threads per inch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>The note on a pitch whose train cuts it exactly.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no train within %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear to buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the gear-to-buy column: no gear the user can buy gives a train for the pitch.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pitch has a train within %1 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gear to buy was not looked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No single gear you can buy fills a gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a pitch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a gear size (%1 to %2 teeth): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliArgs</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option --%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option --%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option --%1 is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliHelp</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list in the command-line help, &quot;a, b&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the gear set: %1</source>
        <extracomment>%1 lists the gear sets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <extracomment>The last two gear sets of the --set option&apos;s list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the setups to use, e.g. 13 (default %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two units of the wizard&apos;s --unit option, one of them taken</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the gear list (default: the user&apos;s gears.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the CSV to FILE instead of standard output (- is standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep one train per distinct feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the machine file to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a machine of the catalogue, by name
(default: the remembered machine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli gears [--gears FILE] [--dp DP]
One line per gear in list order: teeth, standard quantity, quantity on hand,
pitch diameter in inch and mm, outside diameter in inch and mm.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the gear list (default: the user&apos;s gears.txt, created from the shipped
one when missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diametral pitch of the gears (default 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli search --set SET --unit %1 --low A --high B [OPTIONS]
       kr9gear-cli search --set SET --unit %2 --x X --y Y [OPTIONS]
Finds every gear train in the range and writes the results as CSV.
</source>
        <extracomment>%1 lists the --unit names of a band, %2 is the name of the unit X / Y</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Lo and Hi of the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X and Over of the unit X / Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final status text is the last line on standard error. When nothing is found,
the two lines before it name the nearest train below and above the range.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli wizard --answer V --unit %1 --set SET [OPTIONS]
Searches a band around V, doubling its width up to 20 times until a train is
found; writes the results of the last search as CSV.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wanted value in the unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each status text goes to standard error; the last line is the wizard&apos;s result, the
one before it how far the closest train found lies from V.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the setup of the train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the teeth in the grid&apos;s columns, 0 (or N/A) where the setup
has no gear; Setup 1: DRIVEN1 is the idler, DRIVER1 the spacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also draw the train on the quadrant into a PNG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exit code is 0 whether or not the train fits; the last line is the verdict.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how far off a train may be, in per cent (default 0.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pitches, e.g. &quot;8;10;11.5&quot; (default: the lists kept in the
settings by the window&apos;s chart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do not look for the gear to buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the chart as PDF pages (A4, or Letter in the US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX_CALCS does not apply: the chart keeps one train per pitch.
</source>
        <translation type="unfinished"></translation>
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

Options:
  --help     show this text; COMMAND --help shows the command&apos;s options
  --version  show the version

Numbers are typed as in the program&apos;s boxes, with the locale&apos;s decimal separator.
Exit codes: 0 done, 1 a file or standard output could not be written or read, 2 bad usage or a range error.
The settings are only read, never written.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli machine --machine FILE.ldf
Every value read from the machine file, one KEY=value a line, as the file is
written; DRIVER_TO_LEADSCREW is the distance worked out from the offsets.
Values that cannot be read are reported on standard error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli machines
The machines of the program&apos;s folder, one a line: name, a tab, the file.
The machine named by the setting Machine is marked with &apos;*&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli settings
Every setting as NAME=value; &apos;(default)&apos; marks a setting that is not stored.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: kr9gear-cli chart --set %1 [OPTIONS]
For every pitch of the inch and metric lists, the best train of the gear set: exact when one
exists, else the closest within the tolerance; for the pitches without one, the single gear
to buy and the pair of gears that fills more of them, of the sizes you can buy. Writes CSV, or
a PDF to print with --pdf.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the gear sizes you can buy, e.g. &quot;20-80;127&quot; (default: the list
kept in the settings by the window&apos;s chart, at first 20-80;127)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliInfo</name>
    <message>
        <source>--dp must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(built-in defaults)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered machine &apos;%1&apos; is not in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings store: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (default)</source>
        <extracomment>Marks a setting that is not stored, after its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliShared</name>
    <message>
        <source>--%1: &apos;%2&apos; is not a number (decimal separator &apos;%3&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--setups lists the setups %1 as digits, each once (e.g. 13), not &apos;%2&apos;</source>
        <extracomment>%1 lists the setups&apos; numbers: &quot;1, 2 and 3&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--setups needs at least one of the digits %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gears file not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>machine file not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gears file is a folder, not a file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>machine file is a folder, not a file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gears file is not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>machine file is not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read gears file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read machine file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so there is nothing to search</source>
        <extracomment>%1 says which gear list holds no gears</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either --machine or --machine-name, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no machine named &apos;%1&apos; (see: kr9gear-cli machines)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remembered machine &apos;%1&apos; is not in the catalogue; using &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there is no graphical application to draw with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliStream</name>
    <message>
        <source>the write failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGears</name>
    <message>
        <source>Cannot read the gear list &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of the gear list &quot;%1&quot; was ignored, as it is not three whole numbers separated by | or ,: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the gear list &quot;%1&quot; were ignored, as they are not three whole numbers separated by | or ,; the first: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The gear list &quot;%1&quot; holds no gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the gear list to &quot;%1&quot;: the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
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
    <name>TRange</name>
    <message>
        <source>Range error: %1 must be in the range %2 to %3</source>
        <extracomment>%1 names the box (&quot;TPI&quot;, &quot;Feed mm/rev&quot;), %2 and %3 are its bounds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRegInfo</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full or the file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings cannot be saved to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmChart</name>
    <message>
        <source>Threading chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads per inch, separated by spaces or semicolons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitches in mm, separated by spaces or semicolons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gear sizes your supplier sells, in teeth: sizes and ranges such as 20-80, separated by spaces, commas or semicolons. The gear to buy is chosen from these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch (TPI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears you can buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine: %1.  The setups start as switched on in the main window.  For each pitch the chart keeps the train with the smallest error, then the lowest setup, then the smallest twist.  MAX_CALCS does not apply: the chart is not a grid and is never cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch pitches: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric pitches: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears you can buy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The setups line of the printed chart when no setup is switched on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Separated Values (*.csv);;Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear to buy: press Calculate to work out the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the chart is not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear to buy: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>threads per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inch/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed inch/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed mm/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X over Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X / Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio %1</source>
        <extracomment>%1 is a number of spindle turns per leadscrew turn</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>The Y of X / Y, named as the label beside its box names it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
