/*
 * Shows the quiet-hours settings as a switch, a line of preset pills and an editable list of
 * periods. Clicks and edits go to the model only; refresh() then reads the settings back and
 * brings the switch, the fade, the pills and the rows in line with them. Rows are matched to
 * periods by identifier, so widgets survive edits to their periods. The presets and the pills
 * share one index order, on which both selecting and highlighting depend.
 */
#include "QuietHoursCard.h"

#include "AppModel.h"
#include "Localization.h"
#include "QuietCapsuleButton.h"
#include "QuietDivider.h"
#include "QuietHoursPeriodRow.h"
#include "SectionTitle.h"
#include "SettingPresetPill.h"
#include "SettingToggleRow.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QTimeZone>
#include <QVBoxLayout>
#include <algorithm>

QuietHoursCard::QuietHoursCard(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(new SectionTitle(QString()))
    , m_toggle(new SettingToggleRow(QString(), QString(), {.isOn = model.settings().quietHoursEnabled}))
    , m_detail(new QWidget)
    , m_detailEffect(new QGraphicsOpacityEffect(m_detail))
    , m_fade(fadeDurationMs)
    , m_presetsTitle(new ThemedLabel(QString(), Theme::font(13, QFont::Medium), Theme::ink))
    , m_customTitle(new ThemedLabel(QString(), Theme::font(13, QFont::Medium), Theme::ink))
    , m_add(new QuietCapsuleButton(
          QString(),
          {.emphasis = QuietCapsuleButton::Emphasis::tinted, .verticalPadding = 5, .horizontalPadding = 11}))
    , m_empty(new QWidget)
    , m_emptyText(new ThemedLabel(QString(), Theme::font(12), Theme::secondary))
    , m_rowsBox(new QWidget)
    , m_rows(new QVBoxLayout(m_rowsBox))
{
    m_toggle->setObjectName(QStringLiteral("quietHoursToggle"));
    m_detail->setObjectName(QStringLiteral("quietHoursDetail"));
    m_add->setObjectName(QStringLiteral("quietAddButton"));
    m_add->setSymbol(QStringLiteral("plus"));
    m_emptyText->setObjectName(QStringLiteral("quietEmptyText"));

    // Presets group.
    auto *pills = new QHBoxLayout;
    pills->setSpacing(pillSpacing);
    const QList<QuietHours> &presets = QuietHours::presets();
    for (qsizetype i = 0; i < presets.size(); ++i) {
        auto *pill = new SettingPresetPill(presets[i].display(), {.monospaced = true});
        pill->setObjectName(QStringLiteral("quietPresetPill%1").arg(i));
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(pill, &QAbstractButton::clicked, this, [this, i] { m_model.selectQuietHoursPreset(i); });
        pills->addWidget(pill);
        m_presetPills.append(pill);
    }
    pills->addStretch(1);
    auto *presetsGroup = new QVBoxLayout;
    presetsGroup->setSpacing(groupSpacing);
    presetsGroup->addWidget(m_presetsTitle);
    presetsGroup->addLayout(pills);

    // Custom group.
    auto *header = new QHBoxLayout;
    header->setSpacing(headerSpacing);
    header->addWidget(m_customTitle);
    header->addStretch(1);
    header->addWidget(m_add);
    auto *emptyLayout = new QVBoxLayout(m_empty);
    emptyLayout->setContentsMargins(0, emptyPadding, 0, emptyPadding);
    emptyLayout->addWidget(m_emptyText);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(rowSpacing);
    auto *customGroup = new QVBoxLayout;
    customGroup->setSpacing(groupSpacing);
    customGroup->addLayout(header);
    // The empty text and the box of rows share this place; showRows() makes just one of them
    // visible.
    customGroup->addWidget(m_empty);
    customGroup->addWidget(m_rowsBox);

    auto *detail = new QVBoxLayout(m_detail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(spacing);
    detail->addWidget(new QuietDivider);
    detail->addLayout(presetsGroup);
    detail->addWidget(new QuietDivider);
    detail->addLayout(customGroup);

    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(spacing);
    card->addWidget(m_title);
    card->addWidget(m_toggle);
    card->addWidget(m_detail);

    // Dimmed, never disabled: the details stay usable while quiet hours are off.
    m_detail->setGraphicsEffect(m_detailEffect);
    // Jumps to the stored state, so opening the card plays no fade. The opacity is set by hand
    // before the signal is connected.
    m_fade.jumpTo(model.settings().quietHoursEnabled);
    m_detailEffect->setOpacity(detailOpacity());
    connect(&m_fade, &QVariantAnimation::valueChanged, this,
            [this] { m_detailEffect->setOpacity(detailOpacity()); });

    connect(m_toggle, &SettingToggleRow::toggled, this,
            [this](bool on) { m_model.setQuietHoursEnabled(on); });
    // Adds no row itself: the new period gets one when refresh() next reads the model.
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_model.addQuietHoursPeriod(); });

    refresh();
}

QList<QuietHoursPeriod> QuietHoursCard::quietPeriods(const AppSettings &settings)
{
    // An explicit list wins even when it is empty, so a user who removed each period sees none
    // instead of falling back to the derived quiet hours.
    if (settings.quietHoursPeriods)
        return *settings.quietHoursPeriods;
    if (const std::optional<QuietHours> quietHours = settings.quietHours())
        return quietHours->periods;
    return {};
}

bool QuietHoursCard::matchesPreset(const QList<QuietHoursPeriod> &periods, const QuietHours &preset)
{
    // Identifiers are left out, so periods with the same times as a preset light its pill whatever
    // their ids. Count and order do matter: the same two periods swapped do not match, and the
    // four-iterator form returns false for lists of different length.
    return std::equal(periods.cbegin(), periods.cend(), preset.periods.cbegin(), preset.periods.cend(),
                      [](const QuietHoursPeriod &a, const QuietHoursPeriod &b) {
                          return a.startMinute == b.startMinute && a.endMinute == b.endMinute;
                      });
}

qreal QuietHoursCard::detailOpacity() const
{
    // Maps progress 0 to dimmedOpacity and 1 to full opacity, with a straight line between.
    return dimmedOpacity + (1 - dimmedOpacity) * m_fade.progress();
}

void QuietHoursCard::refresh()
{
    // Runs before showRows(), so existing rows get the new language here while rows created later
    // take it in their constructor.
    retranslate();
    const AppSettings &settings = m_model.settings();
    m_toggle->setOn(settings.quietHoursEnabled);
    m_fade.setOn(settings.quietHoursEnabled, *this);
    // Applied directly as well, so the opacity agrees with the fade's progress without waiting for
    // a value change.
    m_detailEffect->setOpacity(detailOpacity());

    const QList<QuietHoursPeriod> periods = quietPeriods(settings);
    const QList<QuietHours> &presets = QuietHours::presets();
    for (qsizetype i = 0; i < m_presetPills.size(); ++i)
        m_presetPills[i]->setSelected(matchesPreset(periods, presets[i]));
    showRows(periods);
}

void QuietHoursCard::retranslate()
{
    const AppLanguage language = m_model.settings().language;
    if (m_language == language)
        return;
    m_language = language;
    m_title->setTitle(text(u"settings.quietTitle"));
    m_toggle->setTitle(text(u"settings.quietToggle"));
    m_toggle->setDescription(text(u"settings.quietDescription"));
    m_presetsTitle->setText(text(u"settings.quietPresets"));
    m_customTitle->setText(text(u"settings.quietCustom"));
    m_add->setText(text(u"settings.quietAdd"));
    m_emptyText->setText(text(u"settings.quietEmpty"));
    for (QuietHoursPeriodRow *row : std::as_const(m_periodRows))
        row->setLanguage(language);
}

void QuietHoursCard::showRows(const QList<QuietHoursPeriod> &periods)
{
    // Rows keep their identity by period identifier, so an edit never rebuilds the row in use.
    const QDateTime today = now();
    // Starts as a copy of all current rows. Each match is taken out, and what remains at the end
    // belongs to periods that no longer exist.
    QList<QuietHoursPeriodRow *> unused = m_periodRows;
    QList<QuietHoursPeriodRow *> rows;
    for (const QuietHoursPeriod &period : periods) {
        const auto found = std::find_if(unused.begin(), unused.end(), [&](const QuietHoursPeriodRow *row) {
            return row->period().id == period.id;
        });
        QuietHoursPeriodRow *row = nullptr;
        if (found != unused.end()) {
            row = *found;
            // Taken out at once, so a second period with the same identifier would get a row of
            // its own instead of sharing this one.
            unused.erase(found);
            row->setPeriod(period, today);
        } else {
            row = new QuietHoursPeriodRow(period, m_model.settings().language, today);
            connect(row, &QuietHoursPeriodRow::updated, this,
                    [this](const QuietHoursPeriod &edited) { m_model.updateQuietHoursPeriod(edited); });
            connect(row, &QuietHoursPeriodRow::removeRequested, this,
                    [this](const QUuid &id) { m_model.removeQuietHoursPeriod(id); });
        }
        rows.append(row);
    }
    for (QuietHoursPeriodRow *row : std::as_const(unused)) {
        // The row may be the sender of the removal that got us here, so it goes later; out of
        // the card at once.
        m_rows->removeWidget(row);
        row->hide();
        // Without a parent the row is no longer deleted along with the card, so the deleteLater()
        // below is what frees it.
        row->setParent(nullptr);
        row->deleteLater();
    }
    // Compares pointers, so an edit that only changes times leaves the layout alone. Going from
    // rows A, B to A, C takes out A and adds A and C in the new order; removeWidget() does nothing
    // for C, which is not in the layout yet.
    if (rows != m_periodRows) {
        for (QuietHoursPeriodRow *row : std::as_const(rows))
            m_rows->removeWidget(row);
        for (QuietHoursPeriodRow *row : std::as_const(rows))
            m_rows->addWidget(row);
    }
    // Stored only now, because the comparison above needs the previous list.
    m_periodRows = rows;
    m_empty->setVisible(periods.isEmpty());
    m_rowsBox->setVisible(!periods.isEmpty());
}

QDateTime QuietHoursCard::now() const
{
    // The pickers show times of the user's own zone, today by the model's clock.
    return m_model.now().toDateTime(m_model.timeZoneProvider().timeZone());
}

QString QuietHoursCard::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}
