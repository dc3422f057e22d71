<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="nextBreak">
        <source>Next break</source>
        <translation>次の休憩</translation>
    </message>
    <message id="resting">
        <source>Resting</source>
        <translation>休憩中</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message id="completed">
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message id="remindersOff">
        <source>Reminders off</source>
        <translation>リマインダーはオフ</translation>
    </message>
    <message id="widgetOff">
        <source>Desktop widget is off</source>
        <translation>デスクトップウィジェットはオフです</translation>
    </message>
    <message id="openApp">
        <source>Open Ostrel to begin</source>
        <translation>Ostrel を開いて開始</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="breaks">
        <source>breaks</source>
        <translation>回</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>分</translation>
    </message>
    <message id="practice">
        <source>Current practice</source>
        <translation>現在の練習</translation>
    </message>
    <message id="everyMinutes">
        <source>Every %1 min</source>
        <translation>%1 分ごと</translation>
    </message>
    <message id="cadence">
        <source>Interval</source>
        <translation>リマインド間隔</translation>
    </message>
    <message id="quietDeferred">
        <source>Quiet hours</source>
        <translation>静かな時間で延期</translation>
    </message>
</context>
</TS>
