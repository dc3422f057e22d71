<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>已暂停</translation>
    </message>
    <message id="completed">
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message id="remindersOff">
        <source>Reminders off</source>
        <translation>提醒已关闭</translation>
    </message>
    <message id="widgetOff">
        <source>Desktop widget is off</source>
        <translation>桌面小组件已关闭</translation>
    </message>
    <message id="openApp">
        <source>Open Ostrel to begin</source>
        <translation>打开 Ostrel 开始使用</translation>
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
        <translation>分钟</translation>
    </message>
    <message id="practice">
        <source>Current practice</source>
        <translation>当前练习</translation>
    </message>
    <message id="everyMinutes">
        <source>Every %1 min</source>
        <translation>每 %1 分钟</translation>
    </message>
    <message id="cadence">
        <source>Interval</source>
        <translation>提醒间隔</translation>
    </message>
    <message id="quietDeferred">
        <source>Quiet hours</source>
        <translation>安静时段延后</translation>
    </message>
</context>
</TS>
