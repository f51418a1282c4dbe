<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Sample</name>
    <message>
        <source>Przetłumaczony</source>
        <translation>Translated</translation>
    </message>
    <message>
        <source>Pomieszczenie %1</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Usunięty tekst</source>
        <translation>Removed text</translation>
    </message>
</context>
</TS>
