<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.tagline">
        <source>5-Min Quiet Break</source>
        <translation>5 分钟安静休息</translation>
    </message>
    <message id="section.about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="section.today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="section.rest">
        <source>Resting</source>
        <translation>休息中</translation>
    </message>
    <message id="section.schedule">
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message id="section.practice">
        <source>Practices</source>
        <translation>练习</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="about.title">
        <source>About Ostrel</source>
        <translation>关于 Ostrel</translation>
    </message>
    <message id="about.subtitle">
        <source>A quiet, predictable five-minute break.</source>
        <translation>一次安静、可预期的五分钟休息。</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message id="about.introTitle">
        <source>One thing at a time</source>
        <translation>一次只做一件事</translation>
    </message>
    <message id="about.description">
        <source>Ostrel is a Chinese-first native desktop app for five-minute micro-breaks. With a clear countdown, gentle guidance, and optional quiet animations, it helps you pause between work or study sessions and return to what is in front of you.</source>
        <translation>Ostrel 是一款中文优先的原生桌面应用，专为五分钟的微休息而设计。清晰的倒计时、温和的引导和可选的安静动画，帮助你在工作或学习的间隙停一停，再回到眼前的事。</translation>
    </message>
    <message id="about.featuresTitle">
        <source>Designed for a brief pause</source>
        <translation>为短暂的停顿而设计</translation>
    </message>
    <message id="about.featureBreakTitle">
        <source>Five minutes, fixed</source>
        <translation>固定五分钟</translation>
    </message>
    <message id="about.featureBreakDescription">
        <source>Do one small thing. No catching up.</source>
        <translation>只做一件小事，不追赶进度。</translation>
    </message>
    <message id="about.featureReminderTitle">
        <source>Quiet reminders</source>
        <translation>安静的提醒</translation>
    </message>
    <message id="about.featureReminderDescription">
        <source>Custom intervals and quiet hours, without pressure.</source>
        <translation>自定义间隔和安静时段，没有压力。</translation>
    </message>
    <message id="about.featurePrivacyTitle">
        <source>Local and private</source>
        <translation>本地、私密</translation>
    </message>
    <message id="about.featurePrivacyDescription">
        <source>No account. Settings and history stay on this computer.</source>
        <translation>无需账户。设置和记录只保存在这台电脑上。</translation>
    </message>
    <message id="about.websiteTitle">
        <source>Official website</source>
        <translation>官方网站</translation>
    </message>
    <message id="about.websiteDescription">
        <source>Learn more, see updates, and find usage notes.</source>
        <translation>了解更多、查看更新和使用说明。</translation>
    </message>
    <message id="status.ready">
        <source>Ready</source>
        <translation>准备就绪</translation>
    </message>
    <message id="status.running">
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message id="status.paused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="status.completed">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message id="action.start">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="action.pause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="action.resume">
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message id="action.again">
        <source>Again</source>
        <translation>再来一次</translation>
    </message>
    <message id="sidebar.todayBreaks">
        <source>Rested today</source>
        <translation>今天已休息</translation>
    </message>
    <message id="sidebar.times">
        <source>%1 times</source>
        <translation>%1 次</translation>
    </message>
    <message id="sidebar.totalMinutes">
        <source>Total minutes</source>
        <translation>总分钟数</translation>
    </message>
    <message id="sidebar.promise">
        <source>One thing at a time.
Back to work in 5 minutes.</source>
        <translation>一次只做一件事。
5 分钟后回到工作。</translation>
    </message>
    <message id="today.title">
        <source>Next, take five slow minutes.</source>
        <translation>接下来，慢慢休息五分钟。</translation>
    </message>
    <message id="today.status">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="today.nowPractice">
        <source>Now / %1</source>
        <translation>现在 / %1</translation>
    </message>
    <message id="today.start">
        <source>Start these 5 minutes</source>
        <translation>开始这 5 分钟</translation>
    </message>
    <message id="today.return">
        <source>Return to these 5 minutes</source>
        <translation>回到这 5 分钟</translation>
    </message>
    <message id="today.nextTitle">
        <source>Next break</source>
        <translation>下一次休息</translation>
    </message>
    <message id="today.nextSubtitle">
        <source>Leave a pause between workflows</source>
        <translation>在工作之间留一段停顿</translation>
    </message>
    <message id="today.everyMinutes">
        <source>Every %1 min</source>
        <translation>每 %1 分钟</translation>
    </message>
    <message id="today.resetCountdown">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="today.resetHelp">
        <source>Recalculate from now. Quiet hours may still delay the reminder.</source>
        <translation>从现在重新计算。安静时段仍可能推迟提醒。</translation>
    </message>
    <message id="today.quietDelayed">
        <source>Delayed by quiet hours. The actual reminder time is shown above.</source>
        <translation>因安静时段而推迟，上方显示的是实际提醒时间。</translation>
    </message>
    <message id="today.reminderOnFull">
        <source>Reminder is on. A full-screen pause will appear.</source>
        <translation>提醒已开启，届时会出现全屏休息。</translation>
    </message>
    <message id="today.reminderOnBanner">
        <source>Reminder is on. A gentle notification will appear.</source>
        <translation>提醒已开启，届时会出现一条温和的通知。</translation>
    </message>
    <message id="today.reminderOff">
        <source>Reminders are off. You can start manually anytime.</source>
        <translation>提醒已关闭，你随时可以手动开始。</translation>
    </message>
    <message id="today.rhythm">
        <source>Today&apos;s rhythm</source>
        <translation>今天的节奏</translation>
    </message>
    <message id="today.breaks">
        <source>breaks</source>
        <translation>次休息</translation>
    </message>
    <message id="today.minutes">
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message id="today.currentPractice">
        <source>Current practice</source>
        <translation>当前练习</translation>
    </message>
    <message id="today.changePractice">
        <source>Choose another</source>
        <translation>换一个</translation>
    </message>
    <message id="rest.title">
        <source>Now, just do this one thing.</source>
        <translation>现在，只做这一件事。</translation>
    </message>
    <message id="rest.subtitle">
        <source>No messages. No catching up.</source>
        <translation>不看消息，不追赶进度。</translation>
    </message>
    <message id="rest.guidance.ready">
        <source>Let these five minutes
be about one thing.</source>
        <translation>让这五分钟
只关于一件事。</translation>
    </message>
    <message id="rest.guidance.completed">
        <source>Five minutes are up.
Ease back into work.</source>
        <translation>五分钟到了。
慢慢回到工作中。</translation>
    </message>
    <message id="rest.practiceTitle">
        <source>This practice</source>
        <translation>本次练习</translation>
    </message>
    <message id="rest.practiceSubtitle">
        <source>One thing at a time</source>
        <translation>一次只做一件事</translation>
    </message>
    <message id="rest.stopTitle">
        <source>When you stop</source>
        <translation>停下来的时候</translation>
    </message>
    <message id="rest.stopSubtitle">
        <source>No need to be perfect</source>
        <translation>不必做到完美</translation>
    </message>
    <message id="rest.tip.breath">
        <source>Let breathing happen naturally</source>
        <translation>让呼吸自然发生</translation>
    </message>
    <message id="rest.tip.shoulders">
        <source>Let shoulders drop from the ears</source>
        <translation>让肩膀离开耳朵，落下来</translation>
    </message>
    <message id="rest.tip.eyes">
        <source>Look into the distance</source>
        <translation>看向远处</translation>
    </message>
    <message id="rest.finish">
        <source>Finish and return to Today</source>
        <translation>完成并回到今天</translation>
    </message>
    <message id="rest.end">
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message id="rest.complete">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="rest.enterFullScreen">
        <source>Enter full screen</source>
        <translation>进入全屏</translation>
    </message>
    <message id="rest.exitFullScreen">
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message id="schedule.title">
        <source>Make room for the pause.</source>
        <translation>为停顿留出空间。</translation>
    </message>
    <message id="schedule.subtitle">
        <source>Leave a pause between moments of work.</source>
        <translation>在工作的间隙留一段停顿。</translation>
    </message>
    <message id="schedule.todayRhythm">
        <source>Today&apos;s rhythm</source>
        <translation>今天的节奏</translation>
    </message>
    <message id="schedule.focus">
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message id="schedule.rest">
        <source>Rest</source>
        <translation>休息</translation>
    </message>
    <message id="schedule.completedTitle">
        <source>Rested today</source>
        <translation>今天已休息</translation>
    </message>
    <message id="schedule.completedSubtitle">
        <source>Only fully completed five-minute breaks count</source>
        <translation>只统计完整完成的五分钟休息</translation>
    </message>
    <message id="schedule.times">
        <source>times</source>
        <translation>次</translation>
    </message>
    <message id="schedule.minutes">
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message id="schedule.next">
        <source>Next</source>
        <translation>下一次</translation>
    </message>
    <message id="schedule.quietOn">
        <source>No reminders during quiet hours: %1.</source>
        <translation>安静时段不提醒：%1。</translation>
    </message>
    <message id="schedule.quietOff">
        <source>Quiet hours are off.</source>
        <translation>安静时段已关闭。</translation>
    </message>
    <message id="schedule.startNow">
        <source>Take five minutes now</source>
        <translation>现在休息五分钟</translation>
    </message>
    <message id="schedule.timelineTitle">
        <source>Tap the timeline</source>
        <translation>点击时间线</translation>
    </message>
    <message id="schedule.timelineSubtitle">
        <source>Any break marker can start immediately</source>
        <translation>任意一个休息标记都可以立即开始</translation>
    </message>
    <message id="schedule.focusBlock">
        <source>Focus block</source>
        <translation>专注时段</translation>
    </message>
    <message id="schedule.focusShort">
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message id="schedule.nextShort">
        <source>Next</source>
        <translation>下次</translation>
    </message>
    <message id="schedule.now">
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message id="schedule.help">
        <source>Start the %1 break</source>
        <translation>开始 %1 的休息</translation>
    </message>
    <message id="practice.title">
        <source>Choose just one.</source>
        <translation>只选一个。</translation>
    </message>
    <message id="practice.subtitle">
        <source>Right now, all you need is—</source>
        <translation>此刻，你只需要——</translation>
    </message>
    <message id="practice.four">
        <source>Four practices</source>
        <translation>四种练习</translation>
    </message>
    <message id="practice.locked">
        <source>Locked for this break</source>
        <translation>本次休息已锁定</translation>
    </message>
    <message id="practice.choose">
        <source>Choose a practice</source>
        <translation>选择一个练习</translation>
    </message>
    <message id="practice.canChange">
        <source>Your choice syncs to today&apos;s breaks.</source>
        <translation>你的选择会同步到今天的休息。</translation>
    </message>
    <message id="practice.cannotChange">
        <source>You can change practices after this break.</source>
        <translation>本次休息结束后可以更换练习。</translation>
    </message>
    <message id="practice.start">
        <source>Start with this practice</source>
        <translation>用这个练习开始</translation>
    </message>
    <message id="practice.breath.title">
        <source>Breathing 4–6</source>
        <translation>呼吸 4–6</translation>
    </message>
    <message id="practice.breath.guidance">
        <source>Soften your jaw and let your shoulders drop</source>
        <translation>松开下巴，肩膀落下来</translation>
    </message>
    <message id="practice.breath.detail">
        <source>Inhale for 4 seconds, exhale for 6.
No force—just follow the rhythm.</source>
        <translation>吸气 4 秒，呼气 6 秒。
不必用力，只跟随节奏。</translation>
    </message>
    <message id="practice.eyes.title">
        <source>Eyes 20-20-20</source>
        <translation>眼睛 20-20-20</translation>
    </message>
    <message id="practice.eyes.guidance">
        <source>Look far away and let your gaze soften</source>
        <translation>看向远处，让目光松开</translation>
    </message>
    <message id="practice.eyes.detail">
        <source>Look 20 steps away for 20 seconds.
Repeat three times. Skip the messages.</source>
        <translation>看向 20 步外，停留 20 秒。
重复三次，不处理消息。</translation>
    </message>
    <message id="practice.shoulders.title">
        <source>Release shoulders</source>
        <translation>松开肩颈</translation>
    </message>
    <message id="practice.shoulders.guidance">
        <source>Lift on the inhale, lower on the exhale</source>
        <translation>吸气时耸肩，呼气时落下</translation>
    </message>
    <message id="practice.shoulders.detail">
        <source>Let your shoulders leave your ears, then lower slowly.
Repeat three rounds, without chasing perfection.</source>
        <translation>让肩膀离开耳朵，再慢慢落下。
重复三轮，不追求标准。</translation>
    </message>
    <message id="practice.window.title">
        <source>Walk to the window</source>
        <translation>走到窗边</translation>
    </message>
    <message id="practice.window.guidance">
        <source>Leave the screen and look into the distance</source>
        <translation>离开屏幕，去看一看远处</translation>
    </message>
    <message id="practice.window.detail">
        <source>Walk to the window and look at trees or sky.
Do not return to work for these five minutes.</source>
        <translation>走到窗边，看看远处的树或天空。
这五分钟，不回到工作。</translation>
    </message>
    <message id="settings.title">
        <source>Make reminders feel just right.</source>
        <translation>让提醒恰到好处。</translation>
    </message>
    <message id="settings.subtitle">
        <source>Reminders support you. They do not pressure you.</source>
        <translation>提醒是为了支持你，而不是给你压力。</translation>
    </message>
    <message id="settings.intervalTitle">
        <source>Remind me after</source>
        <translation>提醒间隔</translation>
    </message>
    <message id="settings.intervalSubtitle">
        <source>A full-screen break reminder will appear</source>
        <translation>届时会出现全屏休息提醒</translation>
    </message>
    <message id="settings.minutes">
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message id="settings.custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="settings.intervalHint">
        <source>Choose 1–240 minutes. Quiet hours may delay the reminder.</source>
        <translation>可选 1–240 分钟。安静时段可能会推迟提醒。</translation>
    </message>
    <message id="settings.testReminder">
        <source>Test reminder</source>
        <translation>测试提醒</translation>
    </message>
    <message id="settings.quietTitle">
        <source>Quiet hours</source>
        <translation>安静时段</translation>
    </message>
    <message id="settings.quietToggle">
        <source>No interruptions at lunch or late night</source>
        <translation>午休和深夜不打扰</translation>
    </message>
    <message id="settings.quietDescription">
        <source>Break reminders are delayed during quiet hours.</source>
        <translation>安静时段内的休息提醒会被推迟。</translation>
    </message>
    <message id="settings.quietPresets">
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message id="settings.quietCustom">
        <source>Custom periods</source>
        <translation>自定义时段</translation>
    </message>
    <message id="settings.quietAdd">
        <source>Add period</source>
        <translation>添加时段</translation>
    </message>
    <message id="settings.quietRemove">
        <source>Remove period</source>
        <translation>删除时段</translation>
    </message>
    <message id="settings.quietEmpty">
        <source>No quiet periods yet.</source>
        <translation>还没有安静时段。</translation>
    </message>
    <message id="settings.quietStart">
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message id="settings.quietEnd">
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message id="settings.reminderWays">
        <source>Reminder style</source>
        <translation>提醒方式</translation>
    </message>
    <message id="settings.reminderToggle">
        <source>Break reminders</source>
        <translation>休息提醒</translation>
    </message>
    <message id="settings.reminderDescription">
        <source>A gentle nudge when it is time.</source>
        <translation>时间到了，轻轻提醒你。</translation>
    </message>
    <message id="settings.fullscreenToggle">
        <source>Full-screen reminder</source>
        <translation>全屏提醒</translation>
    </message>
    <message id="settings.fullscreenDescription">
        <source>Cover the screen so you can stop what you are doing.</source>
        <translation>覆盖整个屏幕，让你停下手头的事。</translation>
    </message>
    <message id="settings.soundToggle">
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message id="settings.soundDescription">
        <source>Reminder and practice cues. Turn off for silence.</source>
        <translation>提醒和练习的提示音。关闭后保持安静。</translation>
    </message>
    <message id="settings.permission">
        <source>Notification permission</source>
        <translation>通知权限</translation>
    </message>
    <message id="settings.testNotification">
        <source>Send test notification</source>
        <translation>发送测试通知</translation>
    </message>
    <message id="settings.startup">
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message id="settings.launch">
        <source>Open Ostrel at login</source>
        <translation>登录时打开 Ostrel</translation>
    </message>
    <message id="settings.launchDescription">
        <source>Keep reminders working after you sign in.</source>
        <translation>登录后提醒照常工作。</translation>
    </message>
    <message id="settings.widgetTitle">
        <source>Desktop widgets</source>
        <translation>桌面小组件</translation>
    </message>
    <message id="settings.widgetSubtitle">
        <source>Keep the next pause within sight.</source>
        <translation>让下一次停顿始终在视线之内。</translation>
    </message>
    <message id="settings.widgetToggle">
        <source>Show Ostrel on Desktop</source>
        <translation>在桌面上显示 Ostrel</translation>
    </message>
    <message id="settings.widgetDescription">
        <source>Sync the countdown and today&apos;s progress to the desktop widget.</source>
        <translation>将倒计时和今天的进度同步到桌面小组件。</translation>
    </message>
    <message id="settings.widgetInstructions">
        <source>Open “Ostrel Widget” from the applications menu, or run “ostrel-widget --family small|medium|large” to choose small, medium, or large.</source>
        <translation>从应用程序菜单打开“Ostrel Widget”，或运行“ostrel-widget --family small|medium|large”，选择小、中或大尺寸。</translation>
    </message>
    <message id="settings.privacy">
        <source>Settings and break history stay on this computer.</source>
        <translation>设置和休息记录只保存在这台电脑上。</translation>
    </message>
    <message id="settings.theme">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="settings.theme.system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="settings.theme.light">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="settings.theme.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="notification.notDetermined">
        <source>Not authorized yet</source>
        <translation>尚未授权</translation>
    </message>
    <message id="notification.denied">
        <source>No desktop notification service responded</source>
        <translation>没有桌面通知服务响应</translation>
    </message>
    <message id="notification.authorized">
        <source>Authorized</source>
        <translation>已授权</translation>
    </message>
    <message id="notification.provisional">
        <source>Provisional</source>
        <translation>临时授权</translation>
    </message>
    <message id="notification.unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="notification.complete.title">
        <source>Five minutes are up</source>
        <translation>五分钟到了</translation>
    </message>
    <message id="notification.complete.body">
        <source>%1 is over. Ease back into work.</source>
        <translation>%1 已结束，慢慢回到工作中。</translation>
    </message>
    <message id="notification.next.title">
        <source>Time for a five-minute break</source>
        <translation>该休息五分钟了</translation>
    </message>
    <message id="notification.next.body">
        <source>Just one thing right now: %1.</source>
        <translation>现在只做一件事：%1。</translation>
    </message>
    <message id="notification.test.title">
        <source>Ostrel reminder is working</source>
        <translation>Ostrel 提醒运作正常</translation>
    </message>
    <message id="notification.test.body">
        <source>I will give you a gentle nudge when it is time.</source>
        <translation>时间到了，我会轻轻提醒你。</translation>
    </message>
    <message id="reminder.status">
        <source>Break time</source>
        <translation>休息时间</translation>
    </message>
    <message id="reminder.title">
        <source>Now, take five slow minutes.</source>
        <translation>现在，慢慢休息五分钟。</translation>
    </message>
    <message id="reminder.subtitle">
        <source>Leave messages aside. One thing at a time.</source>
        <translation>先放下消息，一次只做一件事。</translation>
    </message>
    <message id="reminder.snooze">
        <source>Remind me in 10 min</source>
        <translation>10 分钟后再提醒</translation>
    </message>
    <message id="reminder.start">
        <source>Start break</source>
        <translation>开始休息</translation>
    </message>
    <message id="reminder.effect.soundRipple">
        <source>Sound waves</source>
        <translation>声波</translation>
    </message>
    <message id="reminder.effect.pixelPets">
        <source>Pixel pals</source>
        <translation>像素小伙伴</translation>
    </message>
    <message id="reminder.effect.breathingAura">
        <source>Breathing glow</source>
        <translation>呼吸光晕</translation>
    </message>
    <message id="reminder.effect.fireflies">
        <source>Fireflies</source>
        <translation>萤火虫</translation>
    </message>
    <message id="dial.status">
        <source>These 5 minutes</source>
        <translation>这 5 分钟</translation>
    </message>
    <message id="dial.accessibility">
        <source>%1 remaining, %2</source>
        <translation>剩余 %1，%2</translation>
    </message>
    <message id="time.spoken">
        <source>%1 min %2 sec</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message id="menu.restStatus">
        <source>Ostrel · %1</source>
        <translation>Ostrel · %1</translation>
    </message>
    <message id="menu.remaining">
        <source>Remaining %1</source>
        <translation>剩余 %1</translation>
    </message>
    <message id="menu.startFive">
        <source>Start a five-minute break</source>
        <translation>开始五分钟休息</translation>
    </message>
    <message id="menu.end">
        <source>End break</source>
        <translation>结束休息</translation>
    </message>
    <message id="menu.open">
        <source>Open Ostrel</source>
        <translation>打开 Ostrel</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Ostrel</source>
        <translation>退出 Ostrel</translation>
    </message>
    <message id="menu.reminderRemaining">
        <source>Next reminder in %1</source>
        <translation>距下次提醒 %1</translation>
    </message>
    <message id="menu.reminderOff">
        <source>Break reminders are off</source>
        <translation>休息提醒已关闭</translation>
    </message>
    <message id="commands.menu">
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message id="commands.end">
        <source>End break</source>
        <translation>结束休息</translation>
    </message>
    <message id="commands.today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="commands.rest">
        <source>Resting</source>
        <translation>休息中</translation>
    </message>
    <message id="commands.schedule">
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message id="commands.practice">
        <source>Practices</source>
        <translation>练习</translation>
    </message>
    <message id="commands.settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="error.launchAtLogin">
        <source>Unable to update login item: %1</source>
        <translation>无法更新登录项：%1</translation>
    </message>
    <message id="error.saveSettings">
        <source>Unable to save settings: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message id="error.saveSessions">
        <source>Unable to save break history: %1</source>
        <translation>无法保存休息记录：%1</translation>
    </message>
    <message id="error.setAsideDamaged">
        <source>%1 was damaged and could not be read, so it was kept as %2 and a new one was saved.</source>
        <translation>%1 已损坏，无法读取，已保留为 %2，并保存了新文件。</translation>
    </message>
    <message id="error.setAsideNoPermission">
        <source>Ostrel has no permission to read %1, so it was kept as %2 and a new one was saved.</source>
        <translation>Ostrel 没有读取 %1 的权限，已将其保留为 %2，并保存了新文件。</translation>
    </message>
</context>
</TS>
