<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
