/*
 * Shows the list of practices beside the details of the current one. The choice and the break live
 * in the model: clicks on a row or the start button call it, and its `changed` signal runs
 * `refresh`, which copies selection, lock and texts back into the widgets. The builders leave the
 * translated labels empty, so the constructor must call `refresh` once both have run. Texts that
 * depend on the language alone are set only when it changes, the others at every refresh.
 */
#include "PracticePage.h"

#include "AppModel.h"
#include "DurationPill.h"
#include "Localization.h"
#include "PageContainer.h"
#include "PageHeader.h"
#include "PageLayout.h"
#include "PracticeOptionRow.h"
#include "PrimaryButton.h"
#include "QuietCard.h"
#include "QuietDial.h"
#include "QuietDivider.h"
#include "StatusPill.h"
#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QFont titleFont()
{
    QFont font = Theme::font(PracticePage::titleSize, QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, PracticePage::titleLetterSpacing);
    return font;
}
} // namespace

PracticePage::PracticePage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_header(new PageHeader(QString(), QString(), QString()))
    , m_status(new StatusPill(QString(), {.active = false}))
{
    m_status->setObjectName(QStringLiteral("status"));
    m_header->setTrailing(m_status);

    PageContainer *container = PageLayout::frame(this, maxContentWidth, spacing);
    container->contentLayout()->addWidget(m_header);
    // C++ does not fix which of the two builders runs first, so neither may use widgets the other
    // creates. The list keeps its fixed width and the detail card takes the rest.
    container->contentLayout()->addWidget(
        PageLayout::sideBySide(buildListCard(), 0, buildDetailCard(), 1, bodySpacing));

    // Connected only once the widgets exist, since `refresh` uses the header, the rows and the
    // detail labels without checking them.
    connect(&m_model, &AppModel::changed, this, &PracticePage::refresh);
    refresh();
}

QString PracticePage::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}

QWidget *PracticePage::buildListCard()
{
    auto *card = new QuietCard({.padding = listPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("listCard"));
    card->setFixedWidth(listWidth);
    QVBoxLayout *content = card->contentLayout();
    content->setSpacing(listSpacing);

    m_heading = new ThemedLabel(QString(), Theme::font(headingSize, QFont::DemiBold), Theme::ink);
    content->addWidget(m_heading);
    content->addSpacing(headingBottomPadding);
    for (const Practice &practice : Practice::all()) {
        auto *row = new PracticeOptionRow(practice);
        row->setObjectName(practice.id);
        // The model ignores a choice while a break is active; the row is disabled then anyway.
        connect(row, &QAbstractButton::clicked, &m_model,
                [this, row] { m_model.selectPractice(row->practice()); });
        // The page keeps these pointers for `refresh` and `retranslate`; the rows themselves
        // belong to the card through Qt's parent chain.
        m_rows.append(row);
        content->addWidget(row);
    }
    content->addSpacing(noteTopPadding);
    m_note = new ThemedLabel(QString(), Theme::font(noteSize), Theme::secondary);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    content->addWidget(m_note);
    return card;
}

QWidget *PracticePage::buildDetailCard()
{
    // The symbol's name stays empty until `refresh` fills in the current practice's.
    m_symbol = new SymbolLabel(QString(), tileSymbolSize, Theme::accent);
    m_symbol->setObjectName(QStringLiteral("detailSymbol"));
    m_symbol->setTile(Theme::pale, tileSide, tileRadius);
    auto *top = new QHBoxLayout;
    top->addWidget(m_symbol, 0, Qt::AlignTop);
    // Pushes the pill to the right edge, away from the symbol.
    top->addStretch(1);
    // The length of every break, not a countdown.
    top->addWidget(new DurationPill(QuietDial::timeString(AppModel::breakDuration)), 0, Qt::AlignTop);

    m_title = new ThemedLabel(QString(), titleFont(), Theme::ink);
    m_title->setObjectName(QStringLiteral("detailTitle"));
    m_title->setWordWrap(true);
    m_guidance = new ThemedLabel(QString(), Theme::font(guidanceSize), Theme::secondary);
    m_guidance->setObjectName(QStringLiteral("detailGuidance"));
    m_guidance->setWordWrap(true);
    auto *names = new QVBoxLayout;
    names->setSpacing(textSpacing);
    names->addWidget(m_title);
    names->addWidget(m_guidance);

    m_instructions = new ThemedLabel(QString(), Theme::font(instructionsSize), Theme::secondary);
    m_instructions->setObjectName(QStringLiteral("detailInstructions"));
    m_instructions->setWordWrap(true);
    m_instructions->setLineSpacing(instructionsLineSpacing);
    m_start = new PrimaryButton(QString());
    m_start->setObjectName(QStringLiteral("start"));
    // The connection stays in place during a break, when the button reads `today.return`; the
    // model alone decides what `startBreak` does then.
    connect(m_start, &QAbstractButton::clicked, &m_model, &AppModel::startBreak);

    auto *detail = new QWidget;
    detail->setMinimumHeight(detailMinimumHeight);
    auto *layout = new QVBoxLayout(detail);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(detailSpacing);
    layout->addLayout(top);
    layout->addLayout(names);
    layout->addWidget(new QuietDivider);
    layout->addWidget(m_instructions);
    // The detail's spacing on both sides of the gap before the button: the layout puts one, the
    // spacer holds the other.
    layout->addItem(
        new QSpacerItem(0, detailSpacing + minimumButtonGap, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The expanding spacer takes the spare height, so short instructions still leave the button at
    // the bottom of the detail's minimum height.
    layout->addWidget(m_start);

    auto *card = QuietCard::wrap(detail, {.padding = detailPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("detailCard"));
    return card;
}

// Covers the texts that depend on the language alone. A text that also varies with the phase or
// the practice belongs in `refresh`, or it would go stale when those change.
void PracticePage::retranslate()
{
    const AppLanguage language = m_model.settings().language;
    m_header->setTitle(text(u"practice.title"));
    m_header->setSubtitle(text(u"practice.subtitle"));
    m_heading->setText(text(u"practice.choose"));
    for (PracticeOptionRow *row : std::as_const(m_rows))
        row->setLanguage(language);
}

void PracticePage::refresh()
{
    const AppLanguage language = m_model.settings().language;
    // On the first call `m_language` must differ from the model's language, or the header, heading
    // and rows would keep the empty texts they were created with.
    if (m_language != language) {
        m_language = language;
        retranslate();
    }

    // Every phase other than `ready` counts as an active break: it locks all rows and switches the
    // status, the note and the button's text.
    const bool active = m_model.timer().state().phase != BreakTimer::Phase::ready;
    const QString status = text(active ? u"practice.locked" : u"practice.four");
    if (m_status->text() != status)
        m_status->setText(status);
    m_status->setActive(active);

    const Practice &current = m_model.currentPractice();
    for (PracticeOptionRow *row : std::as_const(m_rows)) {
        // Rows hold their own copy of a practice, so the match goes by id rather than by address.
        row->setSelected(row->practice().id == current.id);
        row->setCanChange(!active);
    }
    m_note->setText(text(active ? u"practice.cannotChange" : u"practice.canChange"));

    // Shared start of the three detail keys. They are looked up at every refresh because either
    // the practice or the language may have changed.
    const QString key = QStringLiteral("practice.") + current.id;
    m_symbol->setSymbol(current.symbol);
    m_title->setText(text(key + QStringLiteral(".title")));
    m_guidance->setText(text(key + QStringLiteral(".guidance")));
    m_instructions->setText(text(key + QStringLiteral(".detail")));
    m_start->setText(text(active ? u"today.return" : u"practice.start"));
}
