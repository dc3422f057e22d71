<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="nextBreak">
        <source>Next break</source>
        <translation>Next break</translation>
    </message>
    <message id="resting">
        <source>Resting</source>
        <translation>Resting</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="completed">
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message id="remindersOff">
        <source>Reminders off</source>
        <translation>Reminders off</translation>
    </message>
    <message id="widgetOff">
        <source>Desktop widget is off</source>
        <translation>Desktop widget is off</translation>
    </message>
    <message id="openApp">
        <source>Open Ostrel to begin</source>
        <translation>Open Ostrel to begin</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="breaks">
        <source>breaks</source>
        <translation>breaks</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="practice">
        <source>Current practice</source>
        <translation>Current practice</translation>
    </message>
    <message id="everyMinutes">
        <source>Every %1 min</source>
        <translation>Every %1 min</translation>
    </message>
    <message id="cadence">
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message id="quietDeferred">
        <source>Quiet hours</source>
        <translation>Quiet hours</translation>
    </message>
</context>
</TS>
