<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>MainWindow</name>
    <message>
        <source>VexloManager</source>
        <translation>VexloManager</translation>
    </message>
</context>
</TS>
