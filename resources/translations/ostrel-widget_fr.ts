<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="nextBreak">
        <source>Next break</source>
        <translation>Prochaine pause</translation>
    </message>
    <message id="resting">
        <source>Resting</source>
        <translation>En pause</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>En attente</translation>
    </message>
    <message id="completed">
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message id="remindersOff">
        <source>Reminders off</source>
        <translation>Rappels désactivés</translation>
    </message>
    <message id="widgetOff">
        <source>Desktop widget is off</source>
        <translation>Le widget du Bureau est désactivé</translation>
    </message>
    <message id="openApp">
        <source>Open Ostrel to begin</source>
        <translation>Ouvrez Ostrel pour commencer</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message id="breaks">
        <source>breaks</source>
        <translation>pauses</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="practice">
        <source>Current practice</source>
        <translation>Pratique actuelle</translation>
    </message>
    <message id="everyMinutes">
        <source>Every %1 min</source>
        <translation>Toutes les %1 min</translation>
    </message>
    <message id="cadence">
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message id="quietDeferred">
        <source>Quiet hours</source>
        <translation>Heures calmes</translation>
    </message>
</context>
</TS>
