<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
