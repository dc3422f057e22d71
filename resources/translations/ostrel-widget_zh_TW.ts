<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="nextBreak">
        <source>Next break</source>
        <translation>下一次休息</translation>
    </message>
    <message id="resting">
        <source>Resting</source>
        <translation>休息中</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message id="completed">
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message id="remindersOff">
        <source>Reminders off</source>
        <translation>提醒已關閉</translation>
    </message>
    <message id="widgetOff">
        <source>Desktop widget is off</source>
        <translation>桌面小組件已關閉</translation>
    </message>
    <message id="openApp">
        <source>Open Ostrel to begin</source>
        <translation>開啟 Ostrel 開始使用</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="breaks">
        <source>breaks</source>
        <translation>次</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message id="practice">
        <source>Current practice</source>
        <translation>目前練習</translation>
    </message>
    <message id="everyMinutes">
        <source>Every %1 min</source>
        <translation>每 %1 分鐘</translation>
    </message>
    <message id="cadence">
        <source>Interval</source>
        <translation>提醒間隔</translation>
    </message>
    <message id="quietDeferred">
        <source>Quiet hours</source>
        <translation>安靜時段延後</translation>
    </message>
</context>
</TS>
