/*
 * Lets the user pick a reminder interval from preset pills or with a stepper, and ask for a
 * preview of the break reminder. The model holds the interval: clicks and steps go straight to it,
 * and the handlers here change no widget themselves. refresh() reads the settings back and brings
 * pills, stepper and label into line, calling retranslate() first so that the texts follow the
 * language.
 */
#include "ReminderIntervalCard.h"

#include "AppModel.h"
#include "Localization.h"
#include "PageFonts.h"
#include "QuietCapsuleButton.h"
#include "SectionTitle.h"
#include "SettingPresetPill.h"
#include "SoftPanel.h"
#include "Stepper.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ReminderIntervalCard::ReminderIntervalCard(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(new SectionTitle(QString(), QString()))
    , m_testReminder(new QuietCapsuleButton(QString(), {.emphasis = QuietCapsuleButton::Emphasis::tinted}))
    , m_customTitle(new ThemedLabel(QString(), Theme::font(13, QFont::Medium), Theme::ink))
    // Monospaced, so the text keeps its width as the digits change.
    , m_stepperLabel(new ThemedLabel(QString(), PageFonts::monospaced(13, QFont::Medium), Theme::ink))
    , m_stepper(new Stepper(int(AppSettings::minimumReminderIntervalMinutes),
                            int(AppSettings::maximumReminderIntervalMinutes)))
    , m_hint(new ThemedLabel(QString(), Theme::font(12), Theme::secondary))
{
    m_testReminder->setObjectName(QStringLiteral("testReminderButton"));
    m_testReminder->setSymbol(QStringLiteral("bell.badge"));
    m_stepperLabel->setObjectName(QStringLiteral("intervalStepperLabel"));
    m_stepper->setObjectName(QStringLiteral("intervalStepper"));
    m_hint->setWordWrap(true);

    auto *header = new QHBoxLayout;
    header->setSpacing(headerSpacing);
    // The title takes the spare width; the button keeps its own and stays at the top beside a
    // taller title.
    header->addWidget(m_title, 1, Qt::AlignTop);
    header->addWidget(m_testReminder, 0, Qt::AlignTop);

    auto *pills = new QHBoxLayout;
    pills->setSpacing(pillSpacing);
    // Pills are appended in the order of `presets`, and refresh() and retranslate() pair the two
    // lists by index. A pill added elsewhere would shift that pairing.
    for (const qint64 minutes : presets) {
        auto *pill = new SettingPresetPill(QString(), {.monospaced = false});
        pill->setObjectName(QStringLiteral("intervalPill%1").arg(minutes));
        // Also when already selected: the call saves and restarts the countdown from now.
        connect(pill, &QAbstractButton::clicked, this,
                [this, minutes] { m_model.setReminderInterval(minutes); });
        pills->addWidget(pill);
        m_pills.append(pill);
    }
    pills->addStretch(1);

    auto *custom = new SoftPanel(customCornerRadius);
    auto *customRow = new QHBoxLayout(custom);
    customRow->setContentsMargins(customHorizontalPadding, customVerticalPadding, customHorizontalPadding,
                                  customVerticalPadding);
    customRow->setSpacing(customSpacing);
    customRow->addWidget(m_customTitle);
    customRow->addStretch(1);
    // A layout of its own keeps the label close to the stepper, at 4 pixels instead of the row's
    // 12.
    auto *stepper = new QHBoxLayout;
    stepper->setSpacing(stepperLabelPadding);
    stepper->addWidget(m_stepperLabel);
    stepper->addWidget(m_stepper);
    customRow->addLayout(stepper);

    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(spacing);
    card->addLayout(header);
    card->addLayout(pills);
    card->addWidget(custom);
    card->addWidget(m_hint);

    connect(m_testReminder, &QAbstractButton::clicked, this, [this] { m_model.previewBreakReminder(); });
    connect(m_stepper, &Stepper::stepped, this,
            [this](int minutes) { m_model.setReminderInterval(minutes); });

    // Comes last because it needs every pill in place. The widgets were created with empty texts,
    // which this first call fills.
    refresh();
}

QString ReminderIntervalCard::minutesText(qint64 minutes, AppLanguage language)
{
    // The translated text must hold a place marker such as %1, which arg() replaces with the
    // number.
    return Localization::text(u"settings.minutes", language).arg(minutes);
}

void ReminderIntervalCard::refresh()
{
    // At 40 minutes, the loop below selects the third pill and clears the other five; at 45 it
    // clears all six.
    retranslate();
    const qint64 interval = m_model.settings().reminderIntervalMinutes;
    // An interval off the list (reached with the stepper) selects no pill.
    for (std::size_t i = 0; i < presets.size(); ++i)
        m_pills[qsizetype(i)]->setSelected(presets[i] == interval);
    m_stepper->setValue(int(interval));
    // Set on every refresh and not in retranslate(), since it depends on the interval as well as
    // the language.
    m_stepperLabel->setText(minutesText(interval, m_model.settings().language));
}

void ReminderIntervalCard::retranslate()
{
    const AppLanguage language = m_model.settings().language;
    // m_language starts empty and an empty optional equals no language, so the first call always
    // goes on to set the texts. Later calls do so only after a language change.
    if (m_language == language)
        return;
    m_language = language;
    m_title->setTitle(text(u"settings.intervalTitle"));
    m_title->setSubtitle(text(u"settings.intervalSubtitle"));
    m_testReminder->setText(text(u"settings.testReminder"));
    // The presets are constants, so the pill texts change with the language alone.
    for (std::size_t i = 0; i < presets.size(); ++i)
        m_pills[qsizetype(i)]->setText(minutesText(presets[i], language));
    m_customTitle->setText(text(u"settings.custom"));
    m_stepper->setAccessibleName(text(u"settings.custom"));
    m_hint->setText(text(u"settings.intervalHint"));
}

QString ReminderIntervalCard::text(QStringView key) const
{
    // Reads the language from the model at each call, so it doesn't depend on m_language being set
    // first.
    return Localization::text(key, m_model.settings().language);
}
