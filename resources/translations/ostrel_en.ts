<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.tagline">
        <source>5-Min Quiet Break</source>
        <translation>5-Min Quiet Break</translation>
    </message>
    <message id="section.about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="section.today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="section.rest">
        <source>Resting</source>
        <translation>Resting</translation>
    </message>
    <message id="section.schedule">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="section.practice">
        <source>Practices</source>
        <translation>Practices</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="about.title">
        <source>About Ostrel</source>
        <translation>About Ostrel</translation>
    </message>
    <message id="about.subtitle">
        <source>A quiet, predictable five-minute break.</source>
        <translation>A quiet, predictable five-minute break.</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="about.introTitle">
        <source>One thing at a time</source>
        <translation>One thing at a time</translation>
    </message>
    <message id="about.description">
        <source>Ostrel is a Chinese-first native desktop app for five-minute micro-breaks. With a clear countdown, gentle guidance, and optional quiet animations, it helps you pause between work or study sessions and return to what is in front of you.</source>
        <translation>Ostrel is a Chinese-first native desktop app for five-minute micro-breaks. With a clear countdown, gentle guidance, and optional quiet animations, it helps you pause between work or study sessions and return to what is in front of you.</translation>
    </message>
    <message id="about.featuresTitle">
        <source>Designed for a brief pause</source>
        <translation>Designed for a brief pause</translation>
    </message>
    <message id="about.featureBreakTitle">
        <source>Five minutes, fixed</source>
        <translation>Five minutes, fixed</translation>
    </message>
    <message id="about.featureBreakDescription">
        <source>Do one small thing. No catching up.</source>
        <translation>Do one small thing. No catching up.</translation>
    </message>
    <message id="about.featureReminderTitle">
        <source>Quiet reminders</source>
        <translation>Quiet reminders</translation>
    </message>
    <message id="about.featureReminderDescription">
        <source>Custom intervals and quiet hours, without pressure.</source>
        <translation>Custom intervals and quiet hours, without pressure.</translation>
    </message>
    <message id="about.featurePrivacyTitle">
        <source>Local and private</source>
        <translation>Local and private</translation>
    </message>
    <message id="about.featurePrivacyDescription">
        <source>No account. Settings and history stay on this computer.</source>
        <translation>No account. Settings and history stay on this computer.</translation>
    </message>
    <message id="about.websiteTitle">
        <source>Official website</source>
        <translation>Official website</translation>
    </message>
    <message id="about.websiteDescription">
        <source>Learn more, see updates, and find usage notes.</source>
        <translation>Learn more, see updates, and find usage notes.</translation>
    </message>
    <message id="status.ready">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="status.running">
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message id="status.paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="status.completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="action.start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="action.pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="action.resume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="action.again">
        <source>Again</source>
        <translation>Again</translation>
    </message>
    <message id="sidebar.todayBreaks">
        <source>Rested today</source>
        <translation>Rested today</translation>
    </message>
    <message id="sidebar.times">
        <source>%1 times</source>
        <translation>%1 times</translation>
    </message>
    <message id="sidebar.totalMinutes">
        <source>Total minutes</source>
        <translation>Total minutes</translation>
    </message>
    <message id="sidebar.promise">
        <source>One thing at a time.
Back to work in 5 minutes.</source>
        <translation>One thing at a time.
Back to work in 5 minutes.</translation>
    </message>
    <message id="today.title">
        <source>Next, take five slow minutes.</source>
        <translation>Next, take five slow minutes.</translation>
    </message>
    <message id="today.status">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="today.nowPractice">
        <source>Now / %1</source>
        <translation>Now / %1</translation>
    </message>
    <message id="today.start">
        <source>Start these 5 minutes</source>
        <translation>Start these 5 minutes</translation>
    </message>
    <message id="today.return">
        <source>Return to these 5 minutes</source>
        <translation>Return to these 5 minutes</translation>
    </message>
    <message id="today.nextTitle">
        <source>Next break</source>
        <translation>Next break</translation>
    </message>
    <message id="today.nextSubtitle">
        <source>Leave a pause between workflows</source>
        <translation>Leave a pause between workflows</translation>
    </message>
    <message id="today.everyMinutes">
        <source>Every %1 min</source>
        <translation>Every %1 min</translation>
    </message>
    <message id="today.resetCountdown">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="today.resetHelp">
        <source>Recalculate from now. Quiet hours may still delay the reminder.</source>
        <translation>Recalculate from now. Quiet hours may still delay the reminder.</translation>
    </message>
    <message id="today.quietDelayed">
        <source>Delayed by quiet hours. The actual reminder time is shown above.</source>
        <translation>Delayed by quiet hours. The actual reminder time is shown above.</translation>
    </message>
    <message id="today.reminderOnFull">
        <source>Reminder is on. A full-screen pause will appear.</source>
        <translation>Reminder is on. A full-screen pause will appear.</translation>
    </message>
    <message id="today.reminderOnBanner">
        <source>Reminder is on. A gentle notification will appear.</source>
        <translation>Reminder is on. A gentle notification will appear.</translation>
    </message>
    <message id="today.reminderOff">
        <source>Reminders are off. You can start manually anytime.</source>
        <translation>Reminders are off. You can start manually anytime.</translation>
    </message>
    <message id="today.rhythm">
        <source>Today&apos;s rhythm</source>
        <translation>Today&apos;s rhythm</translation>
    </message>
    <message id="today.breaks">
        <source>breaks</source>
        <translation>breaks</translation>
    </message>
    <message id="today.minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="today.currentPractice">
        <source>Current practice</source>
        <translation>Current practice</translation>
    </message>
    <message id="today.changePractice">
        <source>Choose another</source>
        <translation>Choose another</translation>
    </message>
    <message id="rest.title">
        <source>Now, just do this one thing.</source>
        <translation>Now, just do this one thing.</translation>
    </message>
    <message id="rest.subtitle">
        <source>No messages. No catching up.</source>
        <translation>No messages. No catching up.</translation>
    </message>
    <message id="rest.guidance.ready">
        <source>Let these five minutes
be about one thing.</source>
        <translation>Let these five minutes
be about one thing.</translation>
    </message>
    <message id="rest.guidance.completed">
        <source>Five minutes are up.
Ease back into work.</source>
        <translation>Five minutes are up.
Ease back into work.</translation>
    </message>
    <message id="rest.practiceTitle">
        <source>This practice</source>
        <translation>This practice</translation>
    </message>
    <message id="rest.practiceSubtitle">
        <source>One thing at a time</source>
        <translation>One thing at a time</translation>
    </message>
    <message id="rest.stopTitle">
        <source>When you stop</source>
        <translation>When you stop</translation>
    </message>
    <message id="rest.stopSubtitle">
        <source>No need to be perfect</source>
        <translation>No need to be perfect</translation>
    </message>
    <message id="rest.tip.breath">
        <source>Let breathing happen naturally</source>
        <translation>Let breathing happen naturally</translation>
    </message>
    <message id="rest.tip.shoulders">
        <source>Let shoulders drop from the ears</source>
        <translation>Let shoulders drop from the ears</translation>
    </message>
    <message id="rest.tip.eyes">
        <source>Look into the distance</source>
        <translation>Look into the distance</translation>
    </message>
    <message id="rest.finish">
        <source>Finish and return to Today</source>
        <translation>Finish and return to Today</translation>
    </message>
    <message id="rest.end">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="rest.complete">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="rest.enterFullScreen">
        <source>Enter full screen</source>
        <translation>Enter full screen</translation>
    </message>
    <message id="rest.exitFullScreen">
        <source>Exit full screen</source>
        <translation>Exit full screen</translation>
    </message>
    <message id="schedule.title">
        <source>Make room for the pause.</source>
        <translation>Make room for the pause.</translation>
    </message>
    <message id="schedule.subtitle">
        <source>Leave a pause between moments of work.</source>
        <translation>Leave a pause between moments of work.</translation>
    </message>
    <message id="schedule.todayRhythm">
        <source>Today&apos;s rhythm</source>
        <translation>Today&apos;s rhythm</translation>
    </message>
    <message id="schedule.focus">
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message id="schedule.rest">
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message id="schedule.completedTitle">
        <source>Rested today</source>
        <translation>Rested today</translation>
    </message>
    <message id="schedule.completedSubtitle">
        <source>Only fully completed five-minute breaks count</source>
        <translation>Only fully completed five-minute breaks count</translation>
    </message>
    <message id="schedule.times">
        <source>times</source>
        <translation>times</translation>
    </message>
    <message id="schedule.minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="schedule.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="schedule.quietOn">
        <source>No reminders during quiet hours: %1.</source>
        <translation>No reminders during quiet hours: %1.</translation>
    </message>
    <message id="schedule.quietOff">
        <source>Quiet hours are off.</source>
        <translation>Quiet hours are off.</translation>
    </message>
    <message id="schedule.startNow">
        <source>Take five minutes now</source>
        <translation>Take five minutes now</translation>
    </message>
    <message id="schedule.timelineTitle">
        <source>Tap the timeline</source>
        <translation>Tap the timeline</translation>
    </message>
    <message id="schedule.timelineSubtitle">
        <source>Any break marker can start immediately</source>
        <translation>Any break marker can start immediately</translation>
    </message>
    <message id="schedule.focusBlock">
        <source>Focus block</source>
        <translation>Focus block</translation>
    </message>
    <message id="schedule.focusShort">
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message id="schedule.nextShort">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="schedule.now">
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message id="schedule.help">
        <source>Start the %1 break</source>
        <translation>Start the %1 break</translation>
    </message>
    <message id="practice.title">
        <source>Choose just one.</source>
        <translation>Choose just one.</translation>
    </message>
    <message id="practice.subtitle">
        <source>Right now, all you need is—</source>
        <translation>Right now, all you need is—</translation>
    </message>
    <message id="practice.four">
        <source>Four practices</source>
        <translation>Four practices</translation>
    </message>
    <message id="practice.locked">
        <source>Locked for this break</source>
        <translation>Locked for this break</translation>
    </message>
    <message id="practice.choose">
        <source>Choose a practice</source>
        <translation>Choose a practice</translation>
    </message>
    <message id="practice.canChange">
        <source>Your choice syncs to today&apos;s breaks.</source>
        <translation>Your choice syncs to today&apos;s breaks.</translation>
    </message>
    <message id="practice.cannotChange">
        <source>You can change practices after this break.</source>
        <translation>You can change practices after this break.</translation>
    </message>
    <message id="practice.start">
        <source>Start with this practice</source>
        <translation>Start with this practice</translation>
    </message>
    <message id="practice.breath.title">
        <source>Breathing 4–6</source>
        <translation>Breathing 4–6</translation>
    </message>
    <message id="practice.breath.guidance">
        <source>Soften your jaw and let your shoulders drop</source>
        <translation>Soften your jaw and let your shoulders drop</translation>
    </message>
    <message id="practice.breath.detail">
        <source>Inhale for 4 seconds, exhale for 6.
No force—just follow the rhythm.</source>
        <translation>Inhale for 4 seconds, exhale for 6.
No force—just follow the rhythm.</translation>
    </message>
    <message id="practice.eyes.title">
        <source>Eyes 20-20-20</source>
        <translation>Eyes 20-20-20</translation>
    </message>
    <message id="practice.eyes.guidance">
        <source>Look far away and let your gaze soften</source>
        <translation>Look far away and let your gaze soften</translation>
    </message>
    <message id="practice.eyes.detail">
        <source>Look 20 steps away for 20 seconds.
Repeat three times. Skip the messages.</source>
        <translation>Look 20 steps away for 20 seconds.
Repeat three times. Skip the messages.</translation>
    </message>
    <message id="practice.shoulders.title">
        <source>Release shoulders</source>
        <translation>Release shoulders</translation>
    </message>
    <message id="practice.shoulders.guidance">
        <source>Lift on the inhale, lower on the exhale</source>
        <translation>Lift on the inhale, lower on the exhale</translation>
    </message>
    <message id="practice.shoulders.detail">
        <source>Let your shoulders leave your ears, then lower slowly.
Repeat three rounds, without chasing perfection.</source>
        <translation>Let your shoulders leave your ears, then lower slowly.
Repeat three rounds, without chasing perfection.</translation>
    </message>
    <message id="practice.window.title">
        <source>Walk to the window</source>
        <translation>Walk to the window</translation>
    </message>
    <message id="practice.window.guidance">
        <source>Leave the screen and look into the distance</source>
        <translation>Leave the screen and look into the distance</translation>
    </message>
    <message id="practice.window.detail">
        <source>Walk to the window and look at trees or sky.
Do not return to work for these five minutes.</source>
        <translation>Walk to the window and look at trees or sky.
Do not return to work for these five minutes.</translation>
    </message>
    <message id="settings.title">
        <source>Make reminders feel just right.</source>
        <translation>Make reminders feel just right.</translation>
    </message>
    <message id="settings.subtitle">
        <source>Reminders support you. They do not pressure you.</source>
        <translation>Reminders support you. They do not pressure you.</translation>
    </message>
    <message id="settings.intervalTitle">
        <source>Remind me after</source>
        <translation>Remind me after</translation>
    </message>
    <message id="settings.intervalSubtitle">
        <source>A full-screen break reminder will appear</source>
        <translation>A full-screen break reminder will appear</translation>
    </message>
    <message id="settings.minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="settings.custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="settings.intervalHint">
        <source>Choose 1–240 minutes. Quiet hours may delay the reminder.</source>
        <translation>Choose 1–240 minutes. Quiet hours may delay the reminder.</translation>
    </message>
    <message id="settings.testReminder">
        <source>Test reminder</source>
        <translation>Test reminder</translation>
    </message>
    <message id="settings.quietTitle">
        <source>Quiet hours</source>
        <translation>Quiet hours</translation>
    </message>
    <message id="settings.quietToggle">
        <source>No interruptions at lunch or late night</source>
        <translation>No interruptions at lunch or late night</translation>
    </message>
    <message id="settings.quietDescription">
        <source>Break reminders are delayed during quiet hours.</source>
        <translation>Break reminders are delayed during quiet hours.</translation>
    </message>
    <message id="settings.quietPresets">
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message id="settings.quietCustom">
        <source>Custom periods</source>
        <translation>Custom periods</translation>
    </message>
    <message id="settings.quietAdd">
        <source>Add period</source>
        <translation>Add period</translation>
    </message>
    <message id="settings.quietRemove">
        <source>Remove period</source>
        <translation>Remove period</translation>
    </message>
    <message id="settings.quietEmpty">
        <source>No quiet periods yet.</source>
        <translation>No quiet periods yet.</translation>
    </message>
    <message id="settings.quietStart">
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message id="settings.quietEnd">
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message id="settings.reminderWays">
        <source>Reminder style</source>
        <translation>Reminder style</translation>
    </message>
    <message id="settings.reminderToggle">
        <source>Break reminders</source>
        <translation>Break reminders</translation>
    </message>
    <message id="settings.reminderDescription">
        <source>A gentle nudge when it is time.</source>
        <translation>A gentle nudge when it is time.</translation>
    </message>
    <message id="settings.fullscreenToggle">
        <source>Full-screen reminder</source>
        <translation>Full-screen reminder</translation>
    </message>
    <message id="settings.fullscreenDescription">
        <source>Cover the screen so you can stop what you are doing.</source>
        <translation>Cover the screen so you can stop what you are doing.</translation>
    </message>
    <message id="settings.soundToggle">
        <source>Sound effects</source>
        <translation>Sound effects</translation>
    </message>
    <message id="settings.soundDescription">
        <source>Reminder and practice cues. Turn off for silence.</source>
        <translation>Reminder and practice cues. Turn off for silence.</translation>
    </message>
    <message id="settings.permission">
        <source>Notification permission</source>
        <translation>Notification permission</translation>
    </message>
    <message id="settings.testNotification">
        <source>Send test notification</source>
        <translation>Send test notification</translation>
    </message>
    <message id="settings.startup">
        <source>Startup</source>
        <translation>Startup</translation>
    </message>
    <message id="settings.launch">
        <source>Open Ostrel at login</source>
        <translation>Open Ostrel at login</translation>
    </message>
    <message id="settings.launchDescription">
        <source>Keep reminders working after you sign in.</source>
        <translation>Keep reminders working after you sign in.</translation>
    </message>
    <message id="settings.widgetTitle">
        <source>Desktop widgets</source>
        <translation>Desktop widgets</translation>
    </message>
    <message id="settings.widgetSubtitle">
        <source>Keep the next pause within sight.</source>
        <translation>Keep the next pause within sight.</translation>
    </message>
    <message id="settings.widgetToggle">
        <source>Show Ostrel on Desktop</source>
        <translation>Show Ostrel on Desktop</translation>
    </message>
    <message id="settings.widgetDescription">
        <source>Sync the countdown and today&apos;s progress to the desktop widget.</source>
        <translation>Sync the countdown and today&apos;s progress to the desktop widget.</translation>
    </message>
    <message id="settings.widgetInstructions">
        <source>Open “Ostrel Widget” from the applications menu, or run “ostrel-widget --family small|medium|large” to choose small, medium, or large.</source>
        <translation>Open “Ostrel Widget” from the applications menu, or run “ostrel-widget --family small|medium|large” to choose small, medium, or large.</translation>
    </message>
    <message id="settings.privacy">
        <source>Settings and break history stay on this computer.</source>
        <translation>Settings and break history stay on this computer.</translation>
    </message>
    <message id="settings.theme">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settings.theme.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="settings.theme.light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="settings.theme.dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="notification.notDetermined">
        <source>Not authorized yet</source>
        <translation>Not authorized yet</translation>
    </message>
    <message id="notification.denied">
        <source>No desktop notification service responded</source>
        <translation>No desktop notification service responded</translation>
    </message>
    <message id="notification.authorized">
        <source>Authorized</source>
        <translation>Authorized</translation>
    </message>
    <message id="notification.provisional">
        <source>Provisional</source>
        <translation>Provisional</translation>
    </message>
    <message id="notification.unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="notification.complete.title">
        <source>Five minutes are up</source>
        <translation>Five minutes are up</translation>
    </message>
    <message id="notification.complete.body">
        <source>%1 is over. Ease back into work.</source>
        <translation>%1 is over. Ease back into work.</translation>
    </message>
    <message id="notification.next.title">
        <source>Time for a five-minute break</source>
        <translation>Time for a five-minute break</translation>
    </message>
    <message id="notification.next.body">
        <source>Just one thing right now: %1.</source>
        <translation>Just one thing right now: %1.</translation>
    </message>
    <message id="notification.test.title">
        <source>Ostrel reminder is working</source>
        <translation>Ostrel reminder is working</translation>
    </message>
    <message id="notification.test.body">
        <source>I will give you a gentle nudge when it is time.</source>
        <translation>I will give you a gentle nudge when it is time.</translation>
    </message>
    <message id="reminder.status">
        <source>Break time</source>
        <translation>Break time</translation>
    </message>
    <message id="reminder.title">
        <source>Now, take five slow minutes.</source>
        <translation>Now, take five slow minutes.</translation>
    </message>
    <message id="reminder.subtitle">
        <source>Leave messages aside. One thing at a time.</source>
        <translation>Leave messages aside. One thing at a time.</translation>
    </message>
    <message id="reminder.snooze">
        <source>Remind me in 10 min</source>
        <translation>Remind me in 10 min</translation>
    </message>
    <message id="reminder.start">
        <source>Start break</source>
        <translation>Start break</translation>
    </message>
    <message id="reminder.effect.soundRipple">
        <source>Sound waves</source>
        <translation>Sound waves</translation>
    </message>
    <message id="reminder.effect.pixelPets">
        <source>Pixel pals</source>
        <translation>Pixel pals</translation>
    </message>
    <message id="reminder.effect.breathingAura">
        <source>Breathing glow</source>
        <translation>Breathing glow</translation>
    </message>
    <message id="reminder.effect.fireflies">
        <source>Fireflies</source>
        <translation>Fireflies</translation>
    </message>
    <message id="dial.status">
        <source>These 5 minutes</source>
        <translation>These 5 minutes</translation>
    </message>
    <message id="dial.accessibility">
        <source>%1 remaining, %2</source>
        <translation>%1 remaining, %2</translation>
    </message>
    <message id="time.spoken">
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 sec</translation>
    </message>
    <message id="menu.restStatus">
        <source>Ostrel · %1</source>
        <translation>Ostrel · %1</translation>
    </message>
    <message id="menu.remaining">
        <source>Remaining %1</source>
        <translation>Remaining %1</translation>
    </message>
    <message id="menu.startFive">
        <source>Start a five-minute break</source>
        <translation>Start a five-minute break</translation>
    </message>
    <message id="menu.end">
        <source>End break</source>
        <translation>End break</translation>
    </message>
    <message id="menu.open">
        <source>Open Ostrel</source>
        <translation>Open Ostrel</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Ostrel</source>
        <translation>Quit Ostrel</translation>
    </message>
    <message id="menu.reminderRemaining">
        <source>Next reminder in %1</source>
        <translation>Next reminder in %1</translation>
    </message>
    <message id="menu.reminderOff">
        <source>Break reminders are off</source>
        <translation>Break reminders are off</translation>
    </message>
    <message id="commands.menu">
        <source>Break</source>
        <translation>Break</translation>
    </message>
    <message id="commands.end">
        <source>End break</source>
        <translation>End break</translation>
    </message>
    <message id="commands.today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="commands.rest">
        <source>Resting</source>
        <translation>Resting</translation>
    </message>
    <message id="commands.schedule">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="commands.practice">
        <source>Practices</source>
        <translation>Practices</translation>
    </message>
    <message id="commands.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="error.launchAtLogin">
        <source>Unable to update login item: %1</source>
        <translation>Unable to update login item: %1</translation>
    </message>
    <message id="error.saveSettings">
        <source>Unable to save settings: %1</source>
        <translation>Unable to save settings: %1</translation>
    </message>
    <message id="error.saveSessions">
        <source>Unable to save break history: %1</source>
        <translation>Unable to save break history: %1</translation>
    </message>
    <message id="error.setAsideDamaged">
        <source>%1 was damaged and could not be read, so it was kept as %2 and a new one was saved.</source>
        <translation>%1 was damaged and could not be read, so it was kept as %2 and a new one was saved.</translation>
    </message>
    <message id="error.setAsideNoPermission">
        <source>Ostrel has no permission to read %1, so it was kept as %2 and a new one was saved.</source>
        <translation>Ostrel has no permission to read %1, so it was kept as %2 and a new one was saved.</translation>
    </message>
</context>
</TS>
