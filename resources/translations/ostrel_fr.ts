<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.tagline">
        <source>5-Min Quiet Break</source>
        <translation>Pause calme de 5 min</translation>
    </message>
    <message id="section.about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="section.today">
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="section.rest">
        <source>Resting</source>
        <translation>En pause</translation>
    </message>
    <message id="section.schedule">
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message id="section.practice">
        <source>Practices</source>
        <translation>Pratiques</translation>
    </message>
    <message id="section.settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="about.title">
        <source>About Ostrel</source>
        <translation>À propos d’Ostrel</translation>
    </message>
    <message id="about.subtitle">
        <source>A quiet, predictable five-minute break.</source>
        <translation>Une pause de cinq minutes, calme et prévisible.</translation>
    </message>
    <message id="about.version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="about.introTitle">
        <source>One thing at a time</source>
        <translation>Une chose à la fois</translation>
    </message>
    <message id="about.description">
        <source>Ostrel is a Chinese-first native desktop app for five-minute micro-breaks. With a clear countdown, gentle guidance, and optional quiet animations, it helps you pause between work or study sessions and return to what is in front of you.</source>
        <translation>Ostrel est une application de bureau native, pensée d’abord pour le chinois, dédiée aux micro-pauses de cinq minutes. Avec un compte à rebours clair, des consignes douces et des animations discrètes en option, elle vous aide à faire une pause entre deux séances de travail ou d’étude, puis à revenir à ce qui vous attend.</translation>
    </message>
    <message id="about.featuresTitle">
        <source>Designed for a brief pause</source>
        <translation>Conçu pour une courte pause</translation>
    </message>
    <message id="about.featureBreakTitle">
        <source>Five minutes, fixed</source>
        <translation>Cinq minutes, pas plus</translation>
    </message>
    <message id="about.featureBreakDescription">
        <source>Do one small thing. No catching up.</source>
        <translation>Une seule petite chose. Pas de rattrapage.</translation>
    </message>
    <message id="about.featureReminderTitle">
        <source>Quiet reminders</source>
        <translation>Des rappels discrets</translation>
    </message>
    <message id="about.featureReminderDescription">
        <source>Custom intervals and quiet hours, without pressure.</source>
        <translation>Intervalles et heures calmes sur mesure, sans pression.</translation>
    </message>
    <message id="about.featurePrivacyTitle">
        <source>Local and private</source>
        <translation>Local et privé</translation>
    </message>
    <message id="about.featurePrivacyDescription">
        <source>No account. Settings and history stay on this computer.</source>
        <translation>Aucun compte. Les réglages et l’historique restent sur cet ordinateur.</translation>
    </message>
    <message id="about.websiteTitle">
        <source>Official website</source>
        <translation>Site officiel</translation>
    </message>
    <message id="about.websiteDescription">
        <source>Learn more, see updates, and find usage notes.</source>
        <translation>En savoir plus, voir les nouveautés et trouver des conseils d’utilisation.</translation>
    </message>
    <message id="status.ready">
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message id="status.running">
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message id="status.paused">
        <source>Paused</source>
        <translation>En attente</translation>
    </message>
    <message id="status.completed">
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message id="action.start">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="action.pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="action.resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="action.again">
        <source>Again</source>
        <translation>Recommencer</translation>
    </message>
    <message id="sidebar.todayBreaks">
        <source>Rested today</source>
        <translation>Repos du jour</translation>
    </message>
    <message id="sidebar.times">
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message id="sidebar.totalMinutes">
        <source>Total minutes</source>
        <translation>Minutes au total</translation>
    </message>
    <message id="sidebar.promise">
        <source>One thing at a time.
Back to work in 5 minutes.</source>
        <translation>Une chose à la fois.
Retour au travail dans 5 minutes.</translation>
    </message>
    <message id="today.title">
        <source>Next, take five slow minutes.</source>
        <translation>Ensuite, prenez cinq minutes tout en douceur.</translation>
    </message>
    <message id="today.status">
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="today.nowPractice">
        <source>Now / %1</source>
        <translation>Maintenant / %1</translation>
    </message>
    <message id="today.start">
        <source>Start these 5 minutes</source>
        <translation>Commencer ces 5 minutes</translation>
    </message>
    <message id="today.return">
        <source>Return to these 5 minutes</source>
        <translation>Revenir à ces 5 minutes</translation>
    </message>
    <message id="today.nextTitle">
        <source>Next break</source>
        <translation>Prochaine pause</translation>
    </message>
    <message id="today.nextSubtitle">
        <source>Leave a pause between workflows</source>
        <translation>Laissez une pause entre deux tâches</translation>
    </message>
    <message id="today.everyMinutes">
        <source>Every %1 min</source>
        <translation>Toutes les %1 min</translation>
    </message>
    <message id="today.resetCountdown">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="today.resetHelp">
        <source>Recalculate from now. Quiet hours may still delay the reminder.</source>
        <translation>Recalculer à partir de maintenant. Les heures calmes peuvent encore retarder le rappel.</translation>
    </message>
    <message id="today.quietDelayed">
        <source>Delayed by quiet hours. The actual reminder time is shown above.</source>
        <translation>Retardé par les heures calmes. L’heure réelle du rappel est indiquée ci-dessus.</translation>
    </message>
    <message id="today.reminderOnFull">
        <source>Reminder is on. A full-screen pause will appear.</source>
        <translation>Rappel activé. Une pause plein écran apparaîtra.</translation>
    </message>
    <message id="today.reminderOnBanner">
        <source>Reminder is on. A gentle notification will appear.</source>
        <translation>Rappel activé. Une notification discrète apparaîtra.</translation>
    </message>
    <message id="today.reminderOff">
        <source>Reminders are off. You can start manually anytime.</source>
        <translation>Rappels désactivés. Vous pouvez commencer manuellement à tout moment.</translation>
    </message>
    <message id="today.rhythm">
        <source>Today&apos;s rhythm</source>
        <translation>Le rythme du jour</translation>
    </message>
    <message id="today.breaks">
        <source>breaks</source>
        <translation>pauses</translation>
    </message>
    <message id="today.minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="today.currentPractice">
        <source>Current practice</source>
        <translation>Pratique actuelle</translation>
    </message>
    <message id="today.changePractice">
        <source>Choose another</source>
        <translation>En choisir une autre</translation>
    </message>
    <message id="rest.title">
        <source>Now, just do this one thing.</source>
        <translation>Maintenant, faites seulement cette chose.</translation>
    </message>
    <message id="rest.subtitle">
        <source>No messages. No catching up.</source>
        <translation>Pas de messages. Pas de rattrapage.</translation>
    </message>
    <message id="rest.guidance.ready">
        <source>Let these five minutes
be about one thing.</source>
        <translation>Que ces cinq minutes
soient pour une seule chose.</translation>
    </message>
    <message id="rest.guidance.completed">
        <source>Five minutes are up.
Ease back into work.</source>
        <translation>Les cinq minutes sont écoulées.
Reprenez le travail en douceur.</translation>
    </message>
    <message id="rest.practiceTitle">
        <source>This practice</source>
        <translation>Cette pratique</translation>
    </message>
    <message id="rest.practiceSubtitle">
        <source>One thing at a time</source>
        <translation>Une chose à la fois</translation>
    </message>
    <message id="rest.stopTitle">
        <source>When you stop</source>
        <translation>Quand vous vous arrêtez</translation>
    </message>
    <message id="rest.stopSubtitle">
        <source>No need to be perfect</source>
        <translation>Inutile d’être parfait</translation>
    </message>
    <message id="rest.tip.breath">
        <source>Let breathing happen naturally</source>
        <translation>Laissez la respiration venir naturellement</translation>
    </message>
    <message id="rest.tip.shoulders">
        <source>Let shoulders drop from the ears</source>
        <translation>Laissez les épaules descendre, loin des oreilles</translation>
    </message>
    <message id="rest.tip.eyes">
        <source>Look into the distance</source>
        <translation>Regardez au loin</translation>
    </message>
    <message id="rest.finish">
        <source>Finish and return to Today</source>
        <translation>Terminer et revenir à Aujourd’hui</translation>
    </message>
    <message id="rest.end">
        <source>End</source>
        <translation>Arrêter</translation>
    </message>
    <message id="rest.complete">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="rest.enterFullScreen">
        <source>Enter full screen</source>
        <translation>Passer en plein écran</translation>
    </message>
    <message id="rest.exitFullScreen">
        <source>Exit full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message id="schedule.title">
        <source>Make room for the pause.</source>
        <translation>Faites de la place pour la pause.</translation>
    </message>
    <message id="schedule.subtitle">
        <source>Leave a pause between moments of work.</source>
        <translation>Laissez une pause entre deux moments de travail.</translation>
    </message>
    <message id="schedule.todayRhythm">
        <source>Today&apos;s rhythm</source>
        <translation>Le rythme du jour</translation>
    </message>
    <message id="schedule.focus">
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message id="schedule.rest">
        <source>Rest</source>
        <translation>Pause</translation>
    </message>
    <message id="schedule.completedTitle">
        <source>Rested today</source>
        <translation>Repos du jour</translation>
    </message>
    <message id="schedule.completedSubtitle">
        <source>Only fully completed five-minute breaks count</source>
        <translation>Seules les pauses de cinq minutes menées à terme comptent</translation>
    </message>
    <message id="schedule.times">
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message id="schedule.minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="schedule.next">
        <source>Next</source>
        <translation>Prochaine</translation>
    </message>
    <message id="schedule.quietOn">
        <source>No reminders during quiet hours: %1.</source>
        <translation>Aucun rappel pendant les heures calmes&#xa0;: %1.</translation>
    </message>
    <message id="schedule.quietOff">
        <source>Quiet hours are off.</source>
        <translation>Les heures calmes sont désactivées.</translation>
    </message>
    <message id="schedule.startNow">
        <source>Take five minutes now</source>
        <translation>Prendre cinq minutes maintenant</translation>
    </message>
    <message id="schedule.timelineTitle">
        <source>Tap the timeline</source>
        <translation>Cliquez sur la frise</translation>
    </message>
    <message id="schedule.timelineSubtitle">
        <source>Any break marker can start immediately</source>
        <translation>Chaque repère de pause peut démarrer tout de suite</translation>
    </message>
    <message id="schedule.focusBlock">
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message id="schedule.focusShort">
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message id="schedule.nextShort">
        <source>Next</source>
        <translation>Prochaine</translation>
    </message>
    <message id="schedule.now">
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message id="schedule.help">
        <source>Start the %1 break</source>
        <translation>Commencer la pause de %1</translation>
    </message>
    <message id="practice.title">
        <source>Choose just one.</source>
        <translation>Choisissez-en une seule.</translation>
    </message>
    <message id="practice.subtitle">
        <source>Right now, all you need is—</source>
        <translation>Pour l’instant, il vous suffit de…</translation>
    </message>
    <message id="practice.four">
        <source>Four practices</source>
        <translation>Quatre pratiques</translation>
    </message>
    <message id="practice.locked">
        <source>Locked for this break</source>
        <translation>Verrouillée pour cette pause</translation>
    </message>
    <message id="practice.choose">
        <source>Choose a practice</source>
        <translation>Choisir une pratique</translation>
    </message>
    <message id="practice.canChange">
        <source>Your choice syncs to today&apos;s breaks.</source>
        <translation>Votre choix s’applique aux pauses d’aujourd’hui.</translation>
    </message>
    <message id="practice.cannotChange">
        <source>You can change practices after this break.</source>
        <translation>Vous pourrez changer de pratique après cette pause.</translation>
    </message>
    <message id="practice.start">
        <source>Start with this practice</source>
        <translation>Commencer avec cette pratique</translation>
    </message>
    <message id="practice.breath.title">
        <source>Breathing 4–6</source>
        <translation>Respiration 4–6</translation>
    </message>
    <message id="practice.breath.guidance">
        <source>Soften your jaw and let your shoulders drop</source>
        <translation>Relâchez la mâchoire et laissez tomber les épaules</translation>
    </message>
    <message id="practice.breath.detail">
        <source>Inhale for 4 seconds, exhale for 6.
No force—just follow the rhythm.</source>
        <translation>Inspirez 4 secondes, expirez 6.
Sans forcer, suivez simplement le rythme.</translation>
    </message>
    <message id="practice.eyes.title">
        <source>Eyes 20-20-20</source>
        <translation>Yeux 20-20-20</translation>
    </message>
    <message id="practice.eyes.guidance">
        <source>Look far away and let your gaze soften</source>
        <translation>Regardez au loin et laissez votre regard se détendre</translation>
    </message>
    <message id="practice.eyes.detail">
        <source>Look 20 steps away for 20 seconds.
Repeat three times. Skip the messages.</source>
        <translation>Regardez à 20 pas pendant 20 secondes.
Répétez trois fois, sans lire vos messages.</translation>
    </message>
    <message id="practice.shoulders.title">
        <source>Release shoulders</source>
        <translation>Détendre les épaules</translation>
    </message>
    <message id="practice.shoulders.guidance">
        <source>Lift on the inhale, lower on the exhale</source>
        <translation>Haussez à l’inspiration, relâchez à l’expiration</translation>
    </message>
    <message id="practice.shoulders.detail">
        <source>Let your shoulders leave your ears, then lower slowly.
Repeat three rounds, without chasing perfection.</source>
        <translation>Éloignez les épaules des oreilles, puis redescendez-les lentement.
Répétez trois fois, sans chercher la perfection.</translation>
    </message>
    <message id="practice.window.title">
        <source>Walk to the window</source>
        <translation>Aller à la fenêtre</translation>
    </message>
    <message id="practice.window.guidance">
        <source>Leave the screen and look into the distance</source>
        <translation>Quittez l’écran et regardez au loin</translation>
    </message>
    <message id="practice.window.detail">
        <source>Walk to the window and look at trees or sky.
Do not return to work for these five minutes.</source>
        <translation>Allez à la fenêtre et regardez les arbres ou le ciel.
Pendant ces cinq minutes, ne retournez pas au travail.</translation>
    </message>
    <message id="settings.title">
        <source>Make reminders feel just right.</source>
        <translation>Des rappels juste comme il faut.</translation>
    </message>
    <message id="settings.subtitle">
        <source>Reminders support you. They do not pressure you.</source>
        <translation>Les rappels vous soutiennent. Ils ne vous mettent pas la pression.</translation>
    </message>
    <message id="settings.intervalTitle">
        <source>Remind me after</source>
        <translation>Me rappeler après</translation>
    </message>
    <message id="settings.intervalSubtitle">
        <source>A full-screen break reminder will appear</source>
        <translation>Un rappel de pause plein écran apparaîtra</translation>
    </message>
    <message id="settings.minutes">
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message id="settings.custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="settings.intervalHint">
        <source>Choose 1–240 minutes. Quiet hours may delay the reminder.</source>
        <translation>Choisissez entre 1 et 240 minutes. Les heures calmes peuvent retarder le rappel.</translation>
    </message>
    <message id="settings.testReminder">
        <source>Test reminder</source>
        <translation>Tester le rappel</translation>
    </message>
    <message id="settings.quietTitle">
        <source>Quiet hours</source>
        <translation>Heures calmes</translation>
    </message>
    <message id="settings.quietToggle">
        <source>No interruptions at lunch or late night</source>
        <translation>Pas d’interruption à midi ni tard le soir</translation>
    </message>
    <message id="settings.quietDescription">
        <source>Break reminders are delayed during quiet hours.</source>
        <translation>Les rappels de pause sont reportés pendant les heures calmes.</translation>
    </message>
    <message id="settings.quietPresets">
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message id="settings.quietCustom">
        <source>Custom periods</source>
        <translation>Plages personnalisées</translation>
    </message>
    <message id="settings.quietAdd">
        <source>Add period</source>
        <translation>Ajouter une plage</translation>
    </message>
    <message id="settings.quietRemove">
        <source>Remove period</source>
        <translation>Supprimer la plage</translation>
    </message>
    <message id="settings.quietEmpty">
        <source>No quiet periods yet.</source>
        <translation>Aucune plage calme pour l’instant.</translation>
    </message>
    <message id="settings.quietStart">
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message id="settings.quietEnd">
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message id="settings.reminderWays">
        <source>Reminder style</source>
        <translation>Style de rappel</translation>
    </message>
    <message id="settings.reminderToggle">
        <source>Break reminders</source>
        <translation>Rappels de pause</translation>
    </message>
    <message id="settings.reminderDescription">
        <source>A gentle nudge when it is time.</source>
        <translation>Un petit signe discret le moment venu.</translation>
    </message>
    <message id="settings.fullscreenToggle">
        <source>Full-screen reminder</source>
        <translation>Rappel plein écran</translation>
    </message>
    <message id="settings.fullscreenDescription">
        <source>Cover the screen so you can stop what you are doing.</source>
        <translation>Couvre l’écran pour vous aider à interrompre ce que vous faites.</translation>
    </message>
    <message id="settings.soundToggle">
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message id="settings.soundDescription">
        <source>Reminder and practice cues. Turn off for silence.</source>
        <translation>Signaux des rappels et des pratiques. Désactivez-les pour le silence.</translation>
    </message>
    <message id="settings.permission">
        <source>Notification permission</source>
        <translation>Autorisation des notifications</translation>
    </message>
    <message id="settings.testNotification">
        <source>Send test notification</source>
        <translation>Envoyer une notification de test</translation>
    </message>
    <message id="settings.startup">
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message id="settings.launch">
        <source>Open Ostrel at login</source>
        <translation>Ouvrir Ostrel à l’ouverture de session</translation>
    </message>
    <message id="settings.launchDescription">
        <source>Keep reminders working after you sign in.</source>
        <translation>Les rappels continuent de fonctionner après la connexion.</translation>
    </message>
    <message id="settings.widgetTitle">
        <source>Desktop widgets</source>
        <translation>Widgets du Bureau</translation>
    </message>
    <message id="settings.widgetSubtitle">
        <source>Keep the next pause within sight.</source>
        <translation>Gardez la prochaine pause en vue.</translation>
    </message>
    <message id="settings.widgetToggle">
        <source>Show Ostrel on Desktop</source>
        <translation>Afficher Ostrel sur le Bureau</translation>
    </message>
    <message id="settings.widgetDescription">
        <source>Sync the countdown and today&apos;s progress to the desktop widget.</source>
        <translation>Synchronise le compte à rebours et la progression du jour avec le widget du Bureau.</translation>
    </message>
    <message id="settings.widgetInstructions">
        <source>Open “Ostrel Widget” from the applications menu, or run “ostrel-widget --family small|medium|large” to choose small, medium, or large.</source>
        <translation>Ouvrez «&#xa0;Ostrel Widget&#xa0;» depuis le menu des applications, ou lancez «&#xa0;ostrel-widget --family small|medium|large&#xa0;» pour choisir la petite, la moyenne ou la grande taille.</translation>
    </message>
    <message id="settings.privacy">
        <source>Settings and break history stay on this computer.</source>
        <translation>Les réglages et l’historique des pauses restent sur cet ordinateur.</translation>
    </message>
    <message id="settings.theme">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settings.theme.system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="settings.theme.light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="settings.theme.dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="notification.notDetermined">
        <source>Not authorized yet</source>
        <translation>Pas encore autorisées</translation>
    </message>
    <message id="notification.denied">
        <source>No desktop notification service responded</source>
        <translation>Aucun service de notifications du bureau n’a répondu</translation>
    </message>
    <message id="notification.authorized">
        <source>Authorized</source>
        <translation>Autorisées</translation>
    </message>
    <message id="notification.provisional">
        <source>Provisional</source>
        <translation>Provisoires</translation>
    </message>
    <message id="notification.unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="notification.complete.title">
        <source>Five minutes are up</source>
        <translation>Les cinq minutes sont écoulées</translation>
    </message>
    <message id="notification.complete.body">
        <source>%1 is over. Ease back into work.</source>
        <translation>%1&#xa0;: c’est terminé. Reprenez le travail en douceur.</translation>
    </message>
    <message id="notification.next.title">
        <source>Time for a five-minute break</source>
        <translation>C’est l’heure d’une pause de cinq minutes</translation>
    </message>
    <message id="notification.next.body">
        <source>Just one thing right now: %1.</source>
        <translation>Une seule chose pour l’instant&#xa0;: %1.</translation>
    </message>
    <message id="notification.test.title">
        <source>Ostrel reminder is working</source>
        <translation>Les rappels d’Ostrel fonctionnent</translation>
    </message>
    <message id="notification.test.body">
        <source>I will give you a gentle nudge when it is time.</source>
        <translation>Je vous ferai signe en douceur le moment venu.</translation>
    </message>
    <message id="reminder.status">
        <source>Break time</source>
        <translation>L’heure de la pause</translation>
    </message>
    <message id="reminder.title">
        <source>Now, take five slow minutes.</source>
        <translation>Maintenant, prenez cinq minutes tout en douceur.</translation>
    </message>
    <message id="reminder.subtitle">
        <source>Leave messages aside. One thing at a time.</source>
        <translation>Laissez les messages de côté. Une chose à la fois.</translation>
    </message>
    <message id="reminder.snooze">
        <source>Remind me in 10 min</source>
        <translation>Me le rappeler dans 10 min</translation>
    </message>
    <message id="reminder.start">
        <source>Start break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message id="reminder.effect.soundRipple">
        <source>Sound waves</source>
        <translation>Ondes sonores</translation>
    </message>
    <message id="reminder.effect.pixelPets">
        <source>Pixel pals</source>
        <translation>Compagnons pixel</translation>
    </message>
    <message id="reminder.effect.breathingAura">
        <source>Breathing glow</source>
        <translation>Halo respirant</translation>
    </message>
    <message id="reminder.effect.fireflies">
        <source>Fireflies</source>
        <translation>Lucioles</translation>
    </message>
    <message id="dial.status">
        <source>These 5 minutes</source>
        <translation>Ces 5 minutes</translation>
    </message>
    <message id="dial.accessibility">
        <source>%1 remaining, %2</source>
        <translation>Il reste %1, %2</translation>
    </message>
    <message id="time.spoken">
        <source>%1 min %2 sec</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message id="menu.restStatus">
        <source>Ostrel · %1</source>
        <translation>Ostrel · %1</translation>
    </message>
    <message id="menu.remaining">
        <source>Remaining %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message id="menu.startFive">
        <source>Start a five-minute break</source>
        <translation>Commencer une pause de cinq minutes</translation>
    </message>
    <message id="menu.end">
        <source>End break</source>
        <translation>Terminer la pause</translation>
    </message>
    <message id="menu.open">
        <source>Open Ostrel</source>
        <translation>Ouvrir Ostrel</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Ostrel</source>
        <translation>Quitter Ostrel</translation>
    </message>
    <message id="menu.reminderRemaining">
        <source>Next reminder in %1</source>
        <translation>Prochain rappel dans %1</translation>
    </message>
    <message id="menu.reminderOff">
        <source>Break reminders are off</source>
        <translation>Les rappels de pause sont désactivés</translation>
    </message>
    <message id="commands.menu">
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message id="commands.end">
        <source>End break</source>
        <translation>Terminer la pause</translation>
    </message>
    <message id="commands.today">
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="commands.rest">
        <source>Resting</source>
        <translation>En pause</translation>
    </message>
    <message id="commands.schedule">
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message id="commands.practice">
        <source>Practices</source>
        <translation>Pratiques</translation>
    </message>
    <message id="commands.settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="error.launchAtLogin">
        <source>Unable to update login item: %1</source>
        <translation>Impossible de mettre à jour l’ouverture à la connexion&#xa0;: %1</translation>
    </message>
    <message id="error.saveSettings">
        <source>Unable to save settings: %1</source>
        <translation>Impossible d’enregistrer les réglages&#xa0;: %1</translation>
    </message>
    <message id="error.saveSessions">
        <source>Unable to save break history: %1</source>
        <translation>Impossible d’enregistrer l’historique des pauses&#xa0;: %1</translation>
    </message>
    <message id="error.setAsideDamaged">
        <source>%1 was damaged and could not be read, so it was kept as %2 and a new one was saved.</source>
        <translation>%1 était endommagé et illisible&#xa0;: il a été conservé sous le nom %2 et un nouveau fichier a été enregistré.</translation>
    </message>
    <message id="error.setAsideNoPermission">
        <source>Ostrel has no permission to read %1, so it was kept as %2 and a new one was saved.</source>
        <translation>Ostrel n’a pas l’autorisation de lire %1&#xa0;: il a été conservé sous le nom %2 et un nouveau fichier a été enregistré.</translation>
    </message>
</context>
</TS>
