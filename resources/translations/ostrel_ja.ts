<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.tagline">
        <source>5-Min Quiet Break</source>
        <translation>5 分間の静かな休憩</translation>
    </message>
    <message id="section.about">
        <source>About</source>
        <translation>概要</translation>
    </message>
    <message id="section.today">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="section.rest">
        <source>Resting</source>
        <translation>休憩中</translation>
    </message>
    <message id="section.schedule">
        <source>Schedule</source>
        <translation>スケジュール</translation>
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
        <translation>Ostrel について</translation>
    </message>
    <message id="about.subtitle">
        <source>A quiet, predictable five-minute break.</source>
        <translation>静かで見通しのよい 5 分間の休憩。</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="about.introTitle">
        <source>One thing at a time</source>
        <translation>一度にひとつだけ</translation>
    </message>
    <message id="about.description">
        <source>Ostrel is a Chinese-first native desktop app for five-minute micro-breaks. With a clear countdown, gentle guidance, and optional quiet animations, it helps you pause between work or study sessions and return to what is in front of you.</source>
        <translation>Ostrel は、中国語を第一に考えてつくられた、5 分間のマイクロ休憩のためのネイティブなデスクトップアプリです。わかりやすいカウントダウン、やさしいガイド、控えめなアニメーション（オプション）で、仕事や勉強の合間にひと息つき、目の前のことへ戻れるようにします。</translation>
    </message>
    <message id="about.featuresTitle">
        <source>Designed for a brief pause</source>
        <translation>短いひと休みのために</translation>
    </message>
    <message id="about.featureBreakTitle">
        <source>Five minutes, fixed</source>
        <translation>5 分間、固定</translation>
    </message>
    <message id="about.featureBreakDescription">
        <source>Do one small thing. No catching up.</source>
        <translation>小さなことをひとつだけ。遅れは取り戻さない。</translation>
    </message>
    <message id="about.featureReminderTitle">
        <source>Quiet reminders</source>
        <translation>静かなリマインダー</translation>
    </message>
    <message id="about.featureReminderDescription">
        <source>Custom intervals and quiet hours, without pressure.</source>
        <translation>間隔と静かな時間を自由に設定。プレッシャーはありません。</translation>
    </message>
    <message id="about.featurePrivacyTitle">
        <source>Local and private</source>
        <translation>ローカルでプライベート</translation>
    </message>
    <message id="about.featurePrivacyDescription">
        <source>No account. Settings and history stay on this computer.</source>
        <translation>アカウントは不要。設定と履歴はこのコンピュータにだけ保存されます。</translation>
    </message>
    <message id="about.websiteTitle">
        <source>Official website</source>
        <translation>公式サイト</translation>
    </message>
    <message id="about.websiteDescription">
        <source>Learn more, see updates, and find usage notes.</source>
        <translation>詳しい情報、アップデート、使い方のヒントはこちら。</translation>
    </message>
    <message id="status.ready">
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message id="status.running">
        <source>In progress</source>
        <translation>進行中</translation>
    </message>
    <message id="status.paused">
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message id="status.completed">
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message id="action.start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="action.pause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="action.resume">
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message id="action.again">
        <source>Again</source>
        <translation>もう一度</translation>
    </message>
    <message id="sidebar.todayBreaks">
        <source>Rested today</source>
        <translation>今日の休憩</translation>
    </message>
    <message id="sidebar.times">
        <source>%1 times</source>
        <translation>%1 回</translation>
    </message>
    <message id="sidebar.totalMinutes">
        <source>Total minutes</source>
        <translation>合計時間（分）</translation>
    </message>
    <message id="sidebar.promise">
        <source>One thing at a time.
Back to work in 5 minutes.</source>
        <translation>一度にひとつだけ。
5 分後には仕事に戻る。</translation>
    </message>
    <message id="today.title">
        <source>Next, take five slow minutes.</source>
        <translation>次は、ゆっくり 5 分間。</translation>
    </message>
    <message id="today.status">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="today.nowPractice">
        <source>Now / %1</source>
        <translation>いま / %1</translation>
    </message>
    <message id="today.start">
        <source>Start these 5 minutes</source>
        <translation>この 5 分間を始める</translation>
    </message>
    <message id="today.return">
        <source>Return to these 5 minutes</source>
        <translation>この 5 分間に戻る</translation>
    </message>
    <message id="today.nextTitle">
        <source>Next break</source>
        <translation>次の休憩</translation>
    </message>
    <message id="today.nextSubtitle">
        <source>Leave a pause between workflows</source>
        <translation>作業と作業のあいだにひと息を</translation>
    </message>
    <message id="today.everyMinutes">
        <source>Every %1 min</source>
        <translation>%1 分ごと</translation>
    </message>
    <message id="today.resetCountdown">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="today.resetHelp">
        <source>Recalculate from now. Quiet hours may still delay the reminder.</source>
        <translation>今から計算し直します。静かな時間によってリマインダーが遅れることがあります。</translation>
    </message>
    <message id="today.quietDelayed">
        <source>Delayed by quiet hours. The actual reminder time is shown above.</source>
        <translation>静かな時間のため延期されました。実際のリマインド時刻は上に表示されています。</translation>
    </message>
    <message id="today.reminderOnFull">
        <source>Reminder is on. A full-screen pause will appear.</source>
        <translation>リマインダーはオンです。フルスクリーンの休憩が表示されます。</translation>
    </message>
    <message id="today.reminderOnBanner">
        <source>Reminder is on. A gentle notification will appear.</source>
        <translation>リマインダーはオンです。控えめな通知が表示されます。</translation>
    </message>
    <message id="today.reminderOff">
        <source>Reminders are off. You can start manually anytime.</source>
        <translation>リマインダーはオフです。いつでも手動で始められます。</translation>
    </message>
    <message id="today.rhythm">
        <source>Today&apos;s rhythm</source>
        <translation>今日のリズム</translation>
    </message>
    <message id="today.breaks">
        <source>breaks</source>
        <translation>回の休憩</translation>
    </message>
    <message id="today.minutes">
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message id="today.currentPractice">
        <source>Current practice</source>
        <translation>現在の練習</translation>
    </message>
    <message id="today.changePractice">
        <source>Choose another</source>
        <translation>ほかを選ぶ</translation>
    </message>
    <message id="rest.title">
        <source>Now, just do this one thing.</source>
        <translation>いまは、このひとつだけ。</translation>
    </message>
    <message id="rest.subtitle">
        <source>No messages. No catching up.</source>
        <translation>メッセージは見ない。遅れも取り戻さない。</translation>
    </message>
    <message id="rest.guidance.ready">
        <source>Let these five minutes
be about one thing.</source>
        <translation>この 5 分間は
ひとつのことだけに。</translation>
    </message>
    <message id="rest.guidance.completed">
        <source>Five minutes are up.
Ease back into work.</source>
        <translation>5 分間が終わりました。
ゆっくり仕事に戻りましょう。</translation>
    </message>
    <message id="rest.practiceTitle">
        <source>This practice</source>
        <translation>今回の練習</translation>
    </message>
    <message id="rest.practiceSubtitle">
        <source>One thing at a time</source>
        <translation>一度にひとつだけ</translation>
    </message>
    <message id="rest.stopTitle">
        <source>When you stop</source>
        <translation>手を止めたら</translation>
    </message>
    <message id="rest.stopSubtitle">
        <source>No need to be perfect</source>
        <translation>完璧でなくていい</translation>
    </message>
    <message id="rest.tip.breath">
        <source>Let breathing happen naturally</source>
        <translation>呼吸は自然にまかせる</translation>
    </message>
    <message id="rest.tip.shoulders">
        <source>Let shoulders drop from the ears</source>
        <translation>肩を耳から離して下ろす</translation>
    </message>
    <message id="rest.tip.eyes">
        <source>Look into the distance</source>
        <translation>遠くを見る</translation>
    </message>
    <message id="rest.finish">
        <source>Finish and return to Today</source>
        <translation>終えて「今日」に戻る</translation>
    </message>
    <message id="rest.end">
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message id="rest.complete">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="rest.enterFullScreen">
        <source>Enter full screen</source>
        <translation>フルスクリーンにする</translation>
    </message>
    <message id="rest.exitFullScreen">
        <source>Exit full screen</source>
        <translation>フルスクリーンを終了</translation>
    </message>
    <message id="schedule.title">
        <source>Make room for the pause.</source>
        <translation>ひと休みの余白をつくる。</translation>
    </message>
    <message id="schedule.subtitle">
        <source>Leave a pause between moments of work.</source>
        <translation>仕事の合間にひと息を。</translation>
    </message>
    <message id="schedule.todayRhythm">
        <source>Today&apos;s rhythm</source>
        <translation>今日のリズム</translation>
    </message>
    <message id="schedule.focus">
        <source>Focus</source>
        <translation>集中</translation>
    </message>
    <message id="schedule.rest">
        <source>Rest</source>
        <translation>休憩</translation>
    </message>
    <message id="schedule.completedTitle">
        <source>Rested today</source>
        <translation>今日の休憩</translation>
    </message>
    <message id="schedule.completedSubtitle">
        <source>Only fully completed five-minute breaks count</source>
        <translation>最後まで終えた 5 分間の休憩だけを数えます</translation>
    </message>
    <message id="schedule.times">
        <source>times</source>
        <translation>回</translation>
    </message>
    <message id="schedule.minutes">
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message id="schedule.next">
        <source>Next</source>
        <translation>次回</translation>
    </message>
    <message id="schedule.quietOn">
        <source>No reminders during quiet hours: %1.</source>
        <translation>静かな時間はリマインドしません：%1。</translation>
    </message>
    <message id="schedule.quietOff">
        <source>Quiet hours are off.</source>
        <translation>静かな時間はオフです。</translation>
    </message>
    <message id="schedule.startNow">
        <source>Take five minutes now</source>
        <translation>いま 5 分間休む</translation>
    </message>
    <message id="schedule.timelineTitle">
        <source>Tap the timeline</source>
        <translation>タイムラインをクリック</translation>
    </message>
    <message id="schedule.timelineSubtitle">
        <source>Any break marker can start immediately</source>
        <translation>どの休憩マーカーからでもすぐに始められます</translation>
    </message>
    <message id="schedule.focusBlock">
        <source>Focus block</source>
        <translation>集中ブロック</translation>
    </message>
    <message id="schedule.focusShort">
        <source>Focus</source>
        <translation>集中</translation>
    </message>
    <message id="schedule.nextShort">
        <source>Next</source>
        <translation>次</translation>
    </message>
    <message id="schedule.now">
        <source>Now</source>
        <translation>いま</translation>
    </message>
    <message id="schedule.help">
        <source>Start the %1 break</source>
        <translation>%1 の休憩を始める</translation>
    </message>
    <message id="practice.title">
        <source>Choose just one.</source>
        <translation>ひとつだけ選ぶ。</translation>
    </message>
    <message id="practice.subtitle">
        <source>Right now, all you need is—</source>
        <translation>いま必要なのは——</translation>
    </message>
    <message id="practice.four">
        <source>Four practices</source>
        <translation>4 つの練習</translation>
    </message>
    <message id="practice.locked">
        <source>Locked for this break</source>
        <translation>この休憩中は変更不可</translation>
    </message>
    <message id="practice.choose">
        <source>Choose a practice</source>
        <translation>練習を選ぶ</translation>
    </message>
    <message id="practice.canChange">
        <source>Your choice syncs to today&apos;s breaks.</source>
        <translation>選んだ練習は今日の休憩に反映されます。</translation>
    </message>
    <message id="practice.cannotChange">
        <source>You can change practices after this break.</source>
        <translation>練習はこの休憩のあとで変更できます。</translation>
    </message>
    <message id="practice.start">
        <source>Start with this practice</source>
        <translation>この練習で始める</translation>
    </message>
    <message id="practice.breath.title">
        <source>Breathing 4–6</source>
        <translation>4–6 呼吸</translation>
    </message>
    <message id="practice.breath.guidance">
        <source>Soften your jaw and let your shoulders drop</source>
        <translation>あごをゆるめて、肩を下ろす</translation>
    </message>
    <message id="practice.breath.detail">
        <source>Inhale for 4 seconds, exhale for 6.
No force—just follow the rhythm.</source>
        <translation>4 秒吸って、6 秒吐く。
力まず、リズムに合わせるだけ。</translation>
    </message>
    <message id="practice.eyes.title">
        <source>Eyes 20-20-20</source>
        <translation>目の 20-20-20</translation>
    </message>
    <message id="practice.eyes.guidance">
        <source>Look far away and let your gaze soften</source>
        <translation>遠くを見て、視線をゆるめる</translation>
    </message>
    <message id="practice.eyes.detail">
        <source>Look 20 steps away for 20 seconds.
Repeat three times. Skip the messages.</source>
        <translation>20 歩先を 20 秒間見る。
3 回くり返し、メッセージは見ない。</translation>
    </message>
    <message id="practice.shoulders.title">
        <source>Release shoulders</source>
        <translation>肩と首をほぐす</translation>
    </message>
    <message id="practice.shoulders.guidance">
        <source>Lift on the inhale, lower on the exhale</source>
        <translation>吸いながら肩を上げ、吐きながら下ろす</translation>
    </message>
    <message id="practice.shoulders.detail">
        <source>Let your shoulders leave your ears, then lower slowly.
Repeat three rounds, without chasing perfection.</source>
        <translation>肩を耳から離し、ゆっくり下ろす。
3 回くり返す。正確さは気にしない。</translation>
    </message>
    <message id="practice.window.title">
        <source>Walk to the window</source>
        <translation>窓辺へ行く</translation>
    </message>
    <message id="practice.window.guidance">
        <source>Leave the screen and look into the distance</source>
        <translation>画面から離れて、遠くを眺める</translation>
    </message>
    <message id="practice.window.detail">
        <source>Walk to the window and look at trees or sky.
Do not return to work for these five minutes.</source>
        <translation>窓辺へ行き、遠くの木や空を眺める。
この 5 分間は仕事に戻らない。</translation>
    </message>
    <message id="settings.title">
        <source>Make reminders feel just right.</source>
        <translation>ちょうどいいリマインダーに。</translation>
    </message>
    <message id="settings.subtitle">
        <source>Reminders support you. They do not pressure you.</source>
        <translation>リマインダーはあなたを支えるもの。急かすものではありません。</translation>
    </message>
    <message id="settings.intervalTitle">
        <source>Remind me after</source>
        <translation>リマインドまでの時間</translation>
    </message>
    <message id="settings.intervalSubtitle">
        <source>A full-screen break reminder will appear</source>
        <translation>フルスクリーンの休憩リマインダーが表示されます</translation>
    </message>
    <message id="settings.minutes">
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message id="settings.custom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="settings.intervalHint">
        <source>Choose 1–240 minutes. Quiet hours may delay the reminder.</source>
        <translation>1–240 分から選べます。静かな時間によってリマインダーが遅れることがあります。</translation>
    </message>
    <message id="settings.testReminder">
        <source>Test reminder</source>
        <translation>リマインダーをテスト</translation>
    </message>
    <message id="settings.quietTitle">
        <source>Quiet hours</source>
        <translation>静かな時間</translation>
    </message>
    <message id="settings.quietToggle">
        <source>No interruptions at lunch or late night</source>
        <translation>昼休みや深夜はじゃましない</translation>
    </message>
    <message id="settings.quietDescription">
        <source>Break reminders are delayed during quiet hours.</source>
        <translation>静かな時間の休憩リマインダーは延期されます。</translation>
    </message>
    <message id="settings.quietPresets">
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message id="settings.quietCustom">
        <source>Custom periods</source>
        <translation>カスタム時間帯</translation>
    </message>
    <message id="settings.quietAdd">
        <source>Add period</source>
        <translation>時間帯を追加</translation>
    </message>
    <message id="settings.quietRemove">
        <source>Remove period</source>
        <translation>時間帯を削除</translation>
    </message>
    <message id="settings.quietEmpty">
        <source>No quiet periods yet.</source>
        <translation>静かな時間帯はまだありません。</translation>
    </message>
    <message id="settings.quietStart">
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message id="settings.quietEnd">
        <source>End time</source>
        <translation>終了時刻</translation>
    </message>
    <message id="settings.reminderWays">
        <source>Reminder style</source>
        <translation>リマインドの方法</translation>
    </message>
    <message id="settings.reminderToggle">
        <source>Break reminders</source>
        <translation>休憩リマインダー</translation>
    </message>
    <message id="settings.reminderDescription">
        <source>A gentle nudge when it is time.</source>
        <translation>時間になったら、そっとお知らせします。</translation>
    </message>
    <message id="settings.fullscreenToggle">
        <source>Full-screen reminder</source>
        <translation>フルスクリーンリマインダー</translation>
    </message>
    <message id="settings.fullscreenDescription">
        <source>Cover the screen so you can stop what you are doing.</source>
        <translation>画面全体を覆い、手を止めやすくします。</translation>
    </message>
    <message id="settings.soundToggle">
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message id="settings.soundDescription">
        <source>Reminder and practice cues. Turn off for silence.</source>
        <translation>リマインダーと練習の合図の音。オフにすると無音になります。</translation>
    </message>
    <message id="settings.permission">
        <source>Notification permission</source>
        <translation>通知の許可</translation>
    </message>
    <message id="settings.testNotification">
        <source>Send test notification</source>
        <translation>テスト通知を送信</translation>
    </message>
    <message id="settings.startup">
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message id="settings.launch">
        <source>Open Ostrel at login</source>
        <translation>ログイン時に Ostrel を開く</translation>
    </message>
    <message id="settings.launchDescription">
        <source>Keep reminders working after you sign in.</source>
        <translation>サインイン後もリマインダーが働き続けます。</translation>
    </message>
    <message id="settings.widgetTitle">
        <source>Desktop widgets</source>
        <translation>デスクトップウィジェット</translation>
    </message>
    <message id="settings.widgetSubtitle">
        <source>Keep the next pause within sight.</source>
        <translation>次のひと休みを、いつも目の届くところに。</translation>
    </message>
    <message id="settings.widgetToggle">
        <source>Show Ostrel on Desktop</source>
        <translation>デスクトップに Ostrel を表示</translation>
    </message>
    <message id="settings.widgetDescription">
        <source>Sync the countdown and today&apos;s progress to the desktop widget.</source>
        <translation>カウントダウンと今日の進み具合をデスクトップウィジェットに同期します。</translation>
    </message>
    <message id="settings.widgetInstructions">
        <source>Open “Ostrel Widget” from the applications menu, or run “ostrel-widget --family small|medium|large” to choose small, medium, or large.</source>
        <translation>アプリケーションメニューから「Ostrel Widget」を開くか、「ostrel-widget --family small|medium|large」を実行して、小・中・大のサイズを選びます。</translation>
    </message>
    <message id="settings.privacy">
        <source>Settings and break history stay on this computer.</source>
        <translation>設定と休憩の履歴はこのコンピュータにだけ保存されます。</translation>
    </message>
    <message id="settings.theme">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settings.theme.system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="settings.theme.light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="settings.theme.dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="notification.notDetermined">
        <source>Not authorized yet</source>
        <translation>まだ許可されていません</translation>
    </message>
    <message id="notification.denied">
        <source>No desktop notification service responded</source>
        <translation>デスクトップ通知サービスが応答しません</translation>
    </message>
    <message id="notification.authorized">
        <source>Authorized</source>
        <translation>許可済み</translation>
    </message>
    <message id="notification.provisional">
        <source>Provisional</source>
        <translation>仮許可</translation>
    </message>
    <message id="notification.unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="notification.complete.title">
        <source>Five minutes are up</source>
        <translation>5 分間が終わりました</translation>
    </message>
    <message id="notification.complete.body">
        <source>%1 is over. Ease back into work.</source>
        <translation>%1 が終わりました。ゆっくり仕事に戻りましょう。</translation>
    </message>
    <message id="notification.next.title">
        <source>Time for a five-minute break</source>
        <translation>5 分間の休憩の時間です</translation>
    </message>
    <message id="notification.next.body">
        <source>Just one thing right now: %1.</source>
        <translation>いまはひとつだけ：%1。</translation>
    </message>
    <message id="notification.test.title">
        <source>Ostrel reminder is working</source>
        <translation>Ostrel のリマインダーは正常に動作しています</translation>
    </message>
    <message id="notification.test.body">
        <source>I will give you a gentle nudge when it is time.</source>
        <translation>時間になったら、そっとお知らせします。</translation>
    </message>
    <message id="reminder.status">
        <source>Break time</source>
        <translation>休憩の時間</translation>
    </message>
    <message id="reminder.title">
        <source>Now, take five slow minutes.</source>
        <translation>いま、ゆっくり 5 分間。</translation>
    </message>
    <message id="reminder.subtitle">
        <source>Leave messages aside. One thing at a time.</source>
        <translation>メッセージは置いておいて。一度にひとつだけ。</translation>
    </message>
    <message id="reminder.snooze">
        <source>Remind me in 10 min</source>
        <translation>10 分後に再通知</translation>
    </message>
    <message id="reminder.start">
        <source>Start break</source>
        <translation>休憩を始める</translation>
    </message>
    <message id="reminder.effect.soundRipple">
        <source>Sound waves</source>
        <translation>音の波紋</translation>
    </message>
    <message id="reminder.effect.pixelPets">
        <source>Pixel pals</source>
        <translation>ピクセルの仲間</translation>
    </message>
    <message id="reminder.effect.breathingAura">
        <source>Breathing glow</source>
        <translation>呼吸する光</translation>
    </message>
    <message id="reminder.effect.fireflies">
        <source>Fireflies</source>
        <translation>ホタル</translation>
    </message>
    <message id="dial.status">
        <source>These 5 minutes</source>
        <translation>この 5 分間</translation>
    </message>
    <message id="dial.accessibility">
        <source>%1 remaining, %2</source>
        <translation>残り %1、%2</translation>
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
        <translation>残り %1</translation>
    </message>
    <message id="menu.startFive">
        <source>Start a five-minute break</source>
        <translation>5 分間の休憩を始める</translation>
    </message>
    <message id="menu.end">
        <source>End break</source>
        <translation>休憩を終了</translation>
    </message>
    <message id="menu.open">
        <source>Open Ostrel</source>
        <translation>Ostrel を開く</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Ostrel</source>
        <translation>Ostrel を終了</translation>
    </message>
    <message id="menu.reminderRemaining">
        <source>Next reminder in %1</source>
        <translation>次のリマインドまで %1</translation>
    </message>
    <message id="menu.reminderOff">
        <source>Break reminders are off</source>
        <translation>休憩リマインダーはオフです</translation>
    </message>
    <message id="commands.menu">
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message id="commands.end">
        <source>End break</source>
        <translation>休憩を終了</translation>
    </message>
    <message id="commands.today">
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message id="commands.rest">
        <source>Resting</source>
        <translation>休憩中</translation>
    </message>
    <message id="commands.schedule">
        <source>Schedule</source>
        <translation>スケジュール</translation>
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
        <translation>ログイン項目を更新できません：%1</translation>
    </message>
    <message id="error.saveSettings">
        <source>Unable to save settings: %1</source>
        <translation>設定を保存できません：%1</translation>
    </message>
    <message id="error.saveSessions">
        <source>Unable to save break history: %1</source>
        <translation>休憩の履歴を保存できません：%1</translation>
    </message>
    <message id="error.setAsideDamaged">
        <source>%1 was damaged and could not be read, so it was kept as %2 and a new one was saved.</source>
        <translation>%1 は壊れていて読み込めなかったため、%2 として残し、新しいファイルを保存しました。</translation>
    </message>
    <message id="error.setAsideNoPermission">
        <source>Ostrel has no permission to read %1, so it was kept as %2 and a new one was saved.</source>
        <translation>Ostrel には %1 を読み取る権限がないため、%2 として残し、新しいファイルを保存しました。</translation>
    </message>
</context>
</TS>
