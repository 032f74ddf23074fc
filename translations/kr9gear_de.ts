<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Nearest</name>
    <message>
        <source>%1 = %2</source>
        <comment>a column and its gear</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (X / Y = %2 / %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below the band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above the band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % below the band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % above the band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest below: %1 (%2) with %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest above: %1 (%2) with %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest below: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest above: none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartialAnswer</name>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains. Raise MAX_CALCS (Options &gt; Machines) or narrow the band to find the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains; the trains listed are all at %3. Raise MAX_CALCS (Options &gt; Machines) or narrow the band to find the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 once it had found more than MAX_CALCS (%2) trains; the trains listed cover %3 to %4. Raise MAX_CALCS (Options &gt; Machines) or narrow the band to find the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search was cancelled in Setup %1, before it found a train.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search was cancelled in Setup %1; the trains listed are all at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search was cancelled in Setup %1; the trains listed cover %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 at the most trains one search keeps. Narrow the band to find the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 at the most trains one search keeps; the trains listed are all at %2. Narrow the band to find the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial answer: the search stopped in Setup %1 at the most trains one search keeps; the trains listed cover %2 to %3. Narrow the band to find the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the %2 feeds found are listed, at %3; %4 more feeds were left out. Narrow the band to see them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the %2 feeds found are listed, covering %3 to %4; %5 more feeds were left out. Narrow the band to see them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 trains found are listed, in the order the search found them, all at %3. Filter keeps one train per feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 trains found are listed, in the order the search found them, covering %3 to %4. Filter keeps one train per feed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>Done: Only the first %1 will be displayed.  Use range settings and filtering to reduce range of TPI/feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Done: %n solutions found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a status and a note on it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the search stopped at %1 distinct feeds, the most one filtered search keeps; narrow the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filtering cancelled: the trains are shown unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtering: please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionGrid</name>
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
    <message>
        <source>N/A</source>
        <extracomment>The grid&apos;s cell where the setup has no gear</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idler %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacer %1</source>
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
    <name>TfrmCalc</name>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the nearest trains...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n solutions found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainDiagram</name>
    <message>
        <source>Setup %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed %1 mm/rev, %2 inch/rev, %3 TPI, reduction %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist %1° (swing %2° to %3°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist %1° (swing %2° to %3°), outside the swing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist %1° (swing %2° to %3°), the driver cannot reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL %1: %2</source>
        <comment>a failed test&apos;s name and what it found</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every test of the search passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue and orange: the two layers of gears. Dashed: pitch circles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearances, mm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 (over %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 (over %3; follows from %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrainReport</name>
    <message>
        <source>%1, within %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, less than %2 (must be %2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, more than %3 (must be %2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not within the range (must be %2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm, more than the %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm (the circles overlap), less than the %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm, less than the %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm, no more than the %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm, cannot be compared with the %2 needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has fewer teeth than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more teeth than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has as many teeth as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (must have fewer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (must have more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver %1 teeth, at most MAX_DRIVER %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver %1 teeth, more than MAX_DRIVER %2 (must be 1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver %1 teeth (must be 1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s2 = %1 mm, at least h = %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s2 = %1 mm, less than h = %2 mm (must be at least h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s2 = %1 mm, cannot be compared with h = %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, strictly between -1 and 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, 1 or more (must be strictly between -1 and 1): m is too short, the driver shaft never comes that near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, -1 or less (must be strictly between -1 and 1): m is too long, the driver shaft never stands that far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 mm, c = %2, not a number (must be strictly between -1 and 1): the driver&apos;s place cannot be worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no point of the raised arm lies s2 from the horizontal-arm stud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no twist meshes the driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver cannot reach the gear it drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the raised-arm stud has no place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <extracomment>A test that neither passes nor fails</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver</source>
        <comment>gear role</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idler</source>
        <comment>gear role</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacer</source>
        <comment>gear role</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driven</source>
        <comment>gear role</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leadscrew</source>
        <comment>gear role</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idler %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driven %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leadscrew %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the raised arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the horizontal arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a gap between two gears</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to the horizontal-arm stud axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to the leadscrew axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal-arm pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearance to leadscrew axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raised-arm stud placing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raised arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raised-arm pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearance to leadscrew gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation pre-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacer</source>
        <comment>test</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearance to horizontal-arm stud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearance to horizontal-arm driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feed</source>
        <comment>test</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twist</source>
        <comment>test</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver clearance to leadscrew gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver clearance to horizontal-arm driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s1 = %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = %1 mm (dist = %2 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm/rev; a check has no wanted band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the setup must be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the machine&apos;s DP must be a number greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a gear of at least 1 tooth in Setup %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no gear in Setup %2; give 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot check: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not fit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1 (DP %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1 on %2 (DP %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1 (DP %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup %1 on %2 (DP %3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed: %1 mm/rev, %2 inch/rev, %3 TPI, reduction %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests, in the order the search makes them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a test&apos;s name and what it found</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrant: twist %1 deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrant: twist %1 deg (needed to mesh the driver; outside the swing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrant: twist %1 deg (drawn; nothing meshes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal-arm stud at %1, s1 = %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raised-arm stud at %1, r = %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raised-arm stud at %1, y = %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver axis at %1, m = %2 mm from the raised-arm stud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gears:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1, pitch radius %2 mm, outside radius %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearances:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (more than %2 needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (more than %2 needed; follows from %3&apos;s test)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Calculating iteration #%1: from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished on iteration #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished on iteration #%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest train: %1, the answer itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest train: %1, %2 below the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest train: %1, %2 above the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest train: %1, %2 (%3 %) below the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest train: %1, %2 (%3 %) above the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Finished %n iterations without finding a solution</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
