<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="greeting">
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message id="farewell">
        <source>Goodbye</source>
        <translation>Goodbye</translation>
    </message>
    <message id="draft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
</context>
</TS>
