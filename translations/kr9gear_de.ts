<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Help</name>
    <message>
        <source>There is no help page for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the help file %1 in a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupsPicture</name>
    <message>
        <source>Setup %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed: a gear in the layer behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (idler)</source>
        <extracomment>A tooth column&apos;s title, then the part the gear plays there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (spacer)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionColumn</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed / rev &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed / rev mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>TShownNames</name>
    <message>
        <source>TPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X / Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal arm length</source>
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
        <source>Maximum rotation of quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leadscrew feed rate</source>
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
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrainDiagram</name>
    <message>
        <source>Save as &amp;PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1 gear train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the drawing as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the drawing as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Version %1.%2.%3 build %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the KR9 Gear Calculator developers. Free under its licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lathe&apos;s name belongs to its maker. This program is not made or endorsed by the lathe&apos;s maker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: see the README file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmGears</name>
    <message>
        <source>Gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avail Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCD in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCD mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dia mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New qty on hand for the %1-tooth gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change qty on hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid integer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gear needs at least 1 tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2-tooth gear is in the list already; double-click its row to change how many you have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity on hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the %1-tooth gear from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed since the gear list was read, by another copy of the program or in a text editor.

Overwrite it with the list shown here, or reload it and drop the changes made here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmKR9</name>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate using the standard KR9 gear set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On hand...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate using the gears on hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate using all permutations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A threading chart of the common pitches, to print and pin beside the lathe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check train...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test one gear train on this machine&apos;s quadrant and draw it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gears...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or amend the list of gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Machines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FA&amp;Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The reduction field&apos;s caption: the wanted reduction, a factor.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a calculation, search again with the same gear set whenever the range, the unit, the machine, a setup or the filter changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a value to search for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Separated Values (*.csv);;Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n row to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n rows to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - the standard gear list was installed in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMachines</name>
    <message>
        <source>Machines editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid integer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot contain line breaks or other control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A machine named &quot;%1&quot; is already in the list. Give this one a name of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name for new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDF files (*.ldf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed since it was read, by another copy of the program or in a text editor.

Overwrite it with the machine shown here, or reload it and drop the changes made here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainDiagram</name>
    <message>
        <source>%1 driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 idler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leadscrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 1:1, full size: this bar is %1 mm long when printed at 100 % (not &quot;fit to page&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1 gear train</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
