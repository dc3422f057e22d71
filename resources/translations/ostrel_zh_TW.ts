<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.tagline">
        <source>5-Min Quiet Break</source>
        <translation>5 分鐘安靜休息</translation>
    </message>
    <message id="section.about">
        <source>About</source>
        <translation>關於</translation>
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
        <translation>練習</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="about.title">
        <source>About Ostrel</source>
        <translation>關於 Ostrel</translation>
    </message>
    <message id="about.subtitle">
        <source>A quiet, predictable five-minute break.</source>
        <translation>一次安靜、可預期的五分鐘休息。</translation>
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
        <translation>Ostrel 是一款中文優先的原生桌面應用程式，專為五分鐘的微休息而設計。清楚的倒數計時、溫和的引導與可選的安靜動畫，幫助你在工作或學習的空檔停一停，再回到眼前的事。</translation>
    </message>
    <message id="about.featuresTitle">
        <source>Designed for a brief pause</source>
        <translation>為短暫的停頓而設計</translation>
    </message>
    <message id="about.featureBreakTitle">
        <source>Five minutes, fixed</source>
        <translation>固定五分鐘</translation>
    </message>
    <message id="about.featureBreakDescription">
        <source>Do one small thing. No catching up.</source>
        <translation>只做一件小事，不追趕進度。</translation>
    </message>
    <message id="about.featureReminderTitle">
        <source>Quiet reminders</source>
        <translation>安靜的提醒</translation>
    </message>
    <message id="about.featureReminderDescription">
        <source>Custom intervals and quiet hours, without pressure.</source>
        <translation>自訂間隔與安靜時段，沒有壓力。</translation>
    </message>
    <message id="about.featurePrivacyTitle">
        <source>Local and private</source>
        <translation>本機、私密</translation>
    </message>
    <message id="about.featurePrivacyDescription">
        <source>No account. Settings and history stay on this computer.</source>
        <translation>無需帳號。設定與紀錄只保存在這台電腦上。</translation>
    </message>
    <message id="about.websiteTitle">
        <source>Official website</source>
        <translation>官方網站</translation>
    </message>
    <message id="about.websiteDescription">
        <source>Learn more, see updates, and find usage notes.</source>
        <translation>了解更多、查看更新與使用說明。</translation>
    </message>
    <message id="status.ready">
        <source>Ready</source>
        <translation>準備就緒</translation>
    </message>
    <message id="status.running">
        <source>In progress</source>
        <translation>進行中</translation>
    </message>
    <message id="status.paused">
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message id="status.completed">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message id="action.start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="action.pause">
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message id="action.resume">
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message id="action.again">
        <source>Again</source>
        <translation>再來一次</translation>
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
        <translation>總分鐘數</translation>
    </message>
    <message id="sidebar.promise">
        <source>One thing at a time.
Back to work in 5 minutes.</source>
        <translation>一次只做一件事。
5 分鐘後回到工作。</translation>
    </message>
    <message id="today.title">
        <source>Next, take five slow minutes.</source>
        <translation>接下來，慢慢休息五分鐘。</translation>
    </message>
    <message id="today.status">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="today.nowPractice">
        <source>Now / %1</source>
        <translation>現在 / %1</translation>
    </message>
    <message id="today.start">
        <source>Start these 5 minutes</source>
        <translation>開始這 5 分鐘</translation>
    </message>
    <message id="today.return">
        <source>Return to these 5 minutes</source>
        <translation>回到這 5 分鐘</translation>
    </message>
    <message id="today.nextTitle">
        <source>Next break</source>
        <translation>下一次休息</translation>
    </message>
    <message id="today.nextSubtitle">
        <source>Leave a pause between workflows</source>
        <translation>在工作之間留一段停頓</translation>
    </message>
    <message id="today.everyMinutes">
        <source>Every %1 min</source>
        <translation>每 %1 分鐘</translation>
    </message>
    <message id="today.resetCountdown">
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message id="today.resetHelp">
        <source>Recalculate from now. Quiet hours may still delay the reminder.</source>
        <translation>從現在重新計算。安靜時段仍可能延後提醒。</translation>
    </message>
    <message id="today.quietDelayed">
        <source>Delayed by quiet hours. The actual reminder time is shown above.</source>
        <translation>因安靜時段而延後，上方顯示的是實際提醒時間。</translation>
    </message>
    <message id="today.reminderOnFull">
        <source>Reminder is on. A full-screen pause will appear.</source>
        <translation>提醒已開啟，屆時會出現全螢幕休息。</translation>
    </message>
    <message id="today.reminderOnBanner">
        <source>Reminder is on. A gentle notification will appear.</source>
        <translation>提醒已開啟，屆時會出現一則溫和的通知。</translation>
    </message>
    <message id="today.reminderOff">
        <source>Reminders are off. You can start manually anytime.</source>
        <translation>提醒已關閉，你隨時可以手動開始。</translation>
    </message>
    <message id="today.rhythm">
        <source>Today&apos;s rhythm</source>
        <translation>今天的節奏</translation>
    </message>
    <message id="today.breaks">
        <source>breaks</source>
        <translation>次休息</translation>
    </message>
    <message id="today.minutes">
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message id="today.currentPractice">
        <source>Current practice</source>
        <translation>目前練習</translation>
    </message>
    <message id="today.changePractice">
        <source>Choose another</source>
        <translation>換一個</translation>
    </message>
    <message id="rest.title">
        <source>Now, just do this one thing.</source>
        <translation>現在，只做這一件事。</translation>
    </message>
    <message id="rest.subtitle">
        <source>No messages. No catching up.</source>
        <translation>不看訊息，不追趕進度。</translation>
    </message>
    <message id="rest.guidance.ready">
        <source>Let these five minutes
be about one thing.</source>
        <translation>讓這五分鐘
只關於一件事。</translation>
    </message>
    <message id="rest.guidance.completed">
        <source>Five minutes are up.
Ease back into work.</source>
        <translation>五分鐘到了。
慢慢回到工作中。</translation>
    </message>
    <message id="rest.practiceTitle">
        <source>This practice</source>
        <translation>本次練習</translation>
    </message>
    <message id="rest.practiceSubtitle">
        <source>One thing at a time</source>
        <translation>一次只做一件事</translation>
    </message>
    <message id="rest.stopTitle">
        <source>When you stop</source>
        <translation>停下來的時候</translation>
    </message>
    <message id="rest.stopSubtitle">
        <source>No need to be perfect</source>
        <translation>不必做到完美</translation>
    </message>
    <message id="rest.tip.breath">
        <source>Let breathing happen naturally</source>
        <translation>讓呼吸自然發生</translation>
    </message>
    <message id="rest.tip.shoulders">
        <source>Let shoulders drop from the ears</source>
        <translation>讓肩膀離開耳朵，落下來</translation>
    </message>
    <message id="rest.tip.eyes">
        <source>Look into the distance</source>
        <translation>看向遠處</translation>
    </message>
    <message id="rest.finish">
        <source>Finish and return to Today</source>
        <translation>完成並回到今天</translation>
    </message>
    <message id="rest.end">
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message id="rest.complete">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="rest.enterFullScreen">
        <source>Enter full screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message id="rest.exitFullScreen">
        <source>Exit full screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message id="schedule.title">
        <source>Make room for the pause.</source>
        <translation>為停頓留出空間。</translation>
    </message>
    <message id="schedule.subtitle">
        <source>Leave a pause between moments of work.</source>
        <translation>在工作的空檔留一段停頓。</translation>
    </message>
    <message id="schedule.todayRhythm">
        <source>Today&apos;s rhythm</source>
        <translation>今天的節奏</translation>
    </message>
    <message id="schedule.focus">
        <source>Focus</source>
        <translation>專注</translation>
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
        <translation>只計算完整完成的五分鐘休息</translation>
    </message>
    <message id="schedule.times">
        <source>times</source>
        <translation>次</translation>
    </message>
    <message id="schedule.minutes">
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message id="schedule.next">
        <source>Next</source>
        <translation>下一次</translation>
    </message>
    <message id="schedule.quietOn">
        <source>No reminders during quiet hours: %1.</source>
        <translation>安靜時段不提醒：%1。</translation>
    </message>
    <message id="schedule.quietOff">
        <source>Quiet hours are off.</source>
        <translation>安靜時段已關閉。</translation>
    </message>
    <message id="schedule.startNow">
        <source>Take five minutes now</source>
        <translation>現在休息五分鐘</translation>
    </message>
    <message id="schedule.timelineTitle">
        <source>Tap the timeline</source>
        <translation>點擊時間軸</translation>
    </message>
    <message id="schedule.timelineSubtitle">
        <source>Any break marker can start immediately</source>
        <translation>任何一個休息標記都可以立即開始</translation>
    </message>
    <message id="schedule.focusBlock">
        <source>Focus block</source>
        <translation>專注時段</translation>
    </message>
    <message id="schedule.focusShort">
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message id="schedule.nextShort">
        <source>Next</source>
        <translation>下次</translation>
    </message>
    <message id="schedule.now">
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message id="schedule.help">
        <source>Start the %1 break</source>
        <translation>開始 %1 的休息</translation>
    </message>
    <message id="practice.title">
        <source>Choose just one.</source>
        <translation>只選一個。</translation>
    </message>
    <message id="practice.subtitle">
        <source>Right now, all you need is—</source>
        <translation>此刻，你只需要——</translation>
    </message>
    <message id="practice.four">
        <source>Four practices</source>
        <translation>四種練習</translation>
    </message>
    <message id="practice.locked">
        <source>Locked for this break</source>
        <translation>本次休息已鎖定</translation>
    </message>
    <message id="practice.choose">
        <source>Choose a practice</source>
        <translation>選擇一個練習</translation>
    </message>
    <message id="practice.canChange">
        <source>Your choice syncs to today&apos;s breaks.</source>
        <translation>你的選擇會同步到今天的休息。</translation>
    </message>
    <message id="practice.cannotChange">
        <source>You can change practices after this break.</source>
        <translation>本次休息結束後可以更換練習。</translation>
    </message>
    <message id="practice.start">
        <source>Start with this practice</source>
        <translation>用這個練習開始</translation>
    </message>
    <message id="practice.breath.title">
        <source>Breathing 4–6</source>
        <translation>呼吸 4–6</translation>
    </message>
    <message id="practice.breath.guidance">
        <source>Soften your jaw and let your shoulders drop</source>
        <translation>鬆開下巴，肩膀落下來</translation>
    </message>
    <message id="practice.breath.detail">
        <source>Inhale for 4 seconds, exhale for 6.
No force—just follow the rhythm.</source>
        <translation>吸氣 4 秒，呼氣 6 秒。
不必用力，只跟隨節奏。</translation>
    </message>
    <message id="practice.eyes.title">
        <source>Eyes 20-20-20</source>
        <translation>眼睛 20-20-20</translation>
    </message>
    <message id="practice.eyes.guidance">
        <source>Look far away and let your gaze soften</source>
        <translation>看向遠處，讓目光鬆開</translation>
    </message>
    <message id="practice.eyes.detail">
        <source>Look 20 steps away for 20 seconds.
Repeat three times. Skip the messages.</source>
        <translation>看向 20 步外，停留 20 秒。
重複三次，不處理訊息。</translation>
    </message>
    <message id="practice.shoulders.title">
        <source>Release shoulders</source>
        <translation>鬆開肩頸</translation>
    </message>
    <message id="practice.shoulders.guidance">
        <source>Lift on the inhale, lower on the exhale</source>
        <translation>吸氣時聳肩，呼氣時放下</translation>
    </message>
    <message id="practice.shoulders.detail">
        <source>Let your shoulders leave your ears, then lower slowly.
Repeat three rounds, without chasing perfection.</source>
        <translation>讓肩膀離開耳朵，再慢慢放下。
重複三輪，不追求標準。</translation>
    </message>
    <message id="practice.window.title">
        <source>Walk to the window</source>
        <translation>走到窗邊</translation>
    </message>
    <message id="practice.window.guidance">
        <source>Leave the screen and look into the distance</source>
        <translation>離開螢幕，去看一看遠處</translation>
    </message>
    <message id="practice.window.detail">
        <source>Walk to the window and look at trees or sky.
Do not return to work for these five minutes.</source>
        <translation>走到窗邊，看看遠處的樹或天空。
這五分鐘，不回到工作。</translation>
    </message>
    <message id="settings.title">
        <source>Make reminders feel just right.</source>
        <translation>讓提醒恰到好處。</translation>
    </message>
    <message id="settings.subtitle">
        <source>Reminders support you. They do not pressure you.</source>
        <translation>提醒是為了支持你，而不是給你壓力。</translation>
    </message>
    <message id="settings.intervalTitle">
        <source>Remind me after</source>
        <translation>提醒間隔</translation>
    </message>
    <message id="settings.intervalSubtitle">
        <source>A full-screen break reminder will appear</source>
        <translation>屆時會出現全螢幕休息提醒</translation>
    </message>
    <message id="settings.minutes">
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message id="settings.custom">
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message id="settings.intervalHint">
        <source>Choose 1–240 minutes. Quiet hours may delay the reminder.</source>
        <translation>可選 1–240 分鐘。安靜時段可能會延後提醒。</translation>
    </message>
    <message id="settings.testReminder">
        <source>Test reminder</source>
        <translation>測試提醒</translation>
    </message>
    <message id="settings.quietTitle">
        <source>Quiet hours</source>
        <translation>安靜時段</translation>
    </message>
    <message id="settings.quietToggle">
        <source>No interruptions at lunch or late night</source>
        <translation>午休和深夜不打擾</translation>
    </message>
    <message id="settings.quietDescription">
        <source>Break reminders are delayed during quiet hours.</source>
        <translation>安靜時段內的休息提醒會被延後。</translation>
    </message>
    <message id="settings.quietPresets">
        <source>Presets</source>
        <translation>預設</translation>
    </message>
    <message id="settings.quietCustom">
        <source>Custom periods</source>
        <translation>自訂時段</translation>
    </message>
    <message id="settings.quietAdd">
        <source>Add period</source>
        <translation>新增時段</translation>
    </message>
    <message id="settings.quietRemove">
        <source>Remove period</source>
        <translation>移除時段</translation>
    </message>
    <message id="settings.quietEmpty">
        <source>No quiet periods yet.</source>
        <translation>還沒有安靜時段。</translation>
    </message>
    <message id="settings.quietStart">
        <source>Start time</source>
        <translation>開始時間</translation>
    </message>
    <message id="settings.quietEnd">
        <source>End time</source>
        <translation>結束時間</translation>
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
        <translation>時間到了，輕輕提醒你。</translation>
    </message>
    <message id="settings.fullscreenToggle">
        <source>Full-screen reminder</source>
        <translation>全螢幕提醒</translation>
    </message>
    <message id="settings.fullscreenDescription">
        <source>Cover the screen so you can stop what you are doing.</source>
        <translation>覆蓋整個螢幕，讓你停下手邊的事。</translation>
    </message>
    <message id="settings.soundToggle">
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message id="settings.soundDescription">
        <source>Reminder and practice cues. Turn off for silence.</source>
        <translation>提醒與練習的提示音。關閉後保持安靜。</translation>
    </message>
    <message id="settings.permission">
        <source>Notification permission</source>
        <translation>通知權限</translation>
    </message>
    <message id="settings.testNotification">
        <source>Send test notification</source>
        <translation>傳送測試通知</translation>
    </message>
    <message id="settings.startup">
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message id="settings.launch">
        <source>Open Ostrel at login</source>
        <translation>登入時開啟 Ostrel</translation>
    </message>
    <message id="settings.launchDescription">
        <source>Keep reminders working after you sign in.</source>
        <translation>登入後提醒照常運作。</translation>
    </message>
    <message id="settings.widgetTitle">
        <source>Desktop widgets</source>
        <translation>桌面小組件</translation>
    </message>
    <message id="settings.widgetSubtitle">
        <source>Keep the next pause within sight.</source>
        <translation>讓下一次停頓始終在視線之內。</translation>
    </message>
    <message id="settings.widgetToggle">
        <source>Show Ostrel on Desktop</source>
        <translation>在桌面上顯示 Ostrel</translation>
    </message>
    <message id="settings.widgetDescription">
        <source>Sync the countdown and today&apos;s progress to the desktop widget.</source>
        <translation>將倒數計時與今天的進度同步到桌面小組件。</translation>
    </message>
    <message id="settings.widgetInstructions">
        <source>Open “Ostrel Widget” from the applications menu, or run “ostrel-widget --family small|medium|large” to choose small, medium, or large.</source>
        <translation>從應用程式選單開啟「Ostrel Widget」，或執行「ostrel-widget --family small|medium|large」，選擇小、中或大尺寸。</translation>
    </message>
    <message id="settings.privacy">
        <source>Settings and break history stay on this computer.</source>
        <translation>設定與休息紀錄只保存在這台電腦上。</translation>
    </message>
    <message id="settings.theme">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="settings.theme.system">
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="settings.theme.light">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="settings.theme.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="notification.notDetermined">
        <source>Not authorized yet</source>
        <translation>尚未授權</translation>
    </message>
    <message id="notification.denied">
        <source>No desktop notification service responded</source>
        <translation>沒有桌面通知服務回應</translation>
    </message>
    <message id="notification.authorized">
        <source>Authorized</source>
        <translation>已授權</translation>
    </message>
    <message id="notification.provisional">
        <source>Provisional</source>
        <translation>臨時授權</translation>
    </message>
    <message id="notification.unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="notification.complete.title">
        <source>Five minutes are up</source>
        <translation>五分鐘到了</translation>
    </message>
    <message id="notification.complete.body">
        <source>%1 is over. Ease back into work.</source>
        <translation>%1 已結束，慢慢回到工作中。</translation>
    </message>
    <message id="notification.next.title">
        <source>Time for a five-minute break</source>
        <translation>該休息五分鐘了</translation>
    </message>
    <message id="notification.next.body">
        <source>Just one thing right now: %1.</source>
        <translation>現在只做一件事：%1。</translation>
    </message>
    <message id="notification.test.title">
        <source>Ostrel reminder is working</source>
        <translation>Ostrel 提醒運作正常</translation>
    </message>
    <message id="notification.test.body">
        <source>I will give you a gentle nudge when it is time.</source>
        <translation>時間到了，我會輕輕提醒你。</translation>
    </message>
    <message id="reminder.status">
        <source>Break time</source>
        <translation>休息時間</translation>
    </message>
    <message id="reminder.title">
        <source>Now, take five slow minutes.</source>
        <translation>現在，慢慢休息五分鐘。</translation>
    </message>
    <message id="reminder.subtitle">
        <source>Leave messages aside. One thing at a time.</source>
        <translation>先放下訊息，一次只做一件事。</translation>
    </message>
    <message id="reminder.snooze">
        <source>Remind me in 10 min</source>
        <translation>10 分鐘後再提醒</translation>
    </message>
    <message id="reminder.start">
        <source>Start break</source>
        <translation>開始休息</translation>
    </message>
    <message id="reminder.effect.soundRipple">
        <source>Sound waves</source>
        <translation>聲波</translation>
    </message>
    <message id="reminder.effect.pixelPets">
        <source>Pixel pals</source>
        <translation>像素小夥伴</translation>
    </message>
    <message id="reminder.effect.breathingAura">
        <source>Breathing glow</source>
        <translation>呼吸光暈</translation>
    </message>
    <message id="reminder.effect.fireflies">
        <source>Fireflies</source>
        <translation>螢火蟲</translation>
    </message>
    <message id="dial.status">
        <source>These 5 minutes</source>
        <translation>這 5 分鐘</translation>
    </message>
    <message id="dial.accessibility">
        <source>%1 remaining, %2</source>
        <translation>剩餘 %1，%2</translation>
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
        <translation>剩餘 %1</translation>
    </message>
    <message id="menu.startFive">
        <source>Start a five-minute break</source>
        <translation>開始五分鐘休息</translation>
    </message>
    <message id="menu.end">
        <source>End break</source>
        <translation>結束休息</translation>
    </message>
    <message id="menu.open">
        <source>Open Ostrel</source>
        <translation>開啟 Ostrel</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Ostrel</source>
        <translation>結束 Ostrel</translation>
    </message>
    <message id="menu.reminderRemaining">
        <source>Next reminder in %1</source>
        <translation>距下次提醒 %1</translation>
    </message>
    <message id="menu.reminderOff">
        <source>Break reminders are off</source>
        <translation>休息提醒已關閉</translation>
    </message>
    <message id="commands.menu">
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message id="commands.end">
        <source>End break</source>
        <translation>結束休息</translation>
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
        <translation>練習</translation>
    </message>
    <message id="commands.settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="error.launchAtLogin">
        <source>Unable to update login item: %1</source>
        <translation>無法更新登入項目：%1</translation>
    </message>
    <message id="error.saveSettings">
        <source>Unable to save settings: %1</source>
        <translation>無法儲存設定：%1</translation>
    </message>
    <message id="error.saveSessions">
        <source>Unable to save break history: %1</source>
        <translation>無法儲存休息紀錄：%1</translation>
    </message>
    <message id="error.setAsideDamaged">
        <source>%1 was damaged and could not be read, so it was kept as %2 and a new one was saved.</source>
        <translation>%1 已損壞，無法讀取，已保留為 %2，並儲存了新檔案。</translation>
    </message>
    <message id="error.setAsideNoPermission">
        <source>Ostrel has no permission to read %1, so it was kept as %2 and a new one was saved.</source>
        <translation>Ostrel 沒有讀取 %1 的權限，已將其保留為 %2，並儲存了新檔案。</translation>
    </message>
</context>
</TS>
