/*
 * Holds what the break page needs between updates: the model and its clock by reference, the
 * language last translated, and pointers to the widgets that change. The build methods set those
 * pointers once during construction, and refresh writes to them from then on. The widgets belong
 * to their Qt parents, so the class deletes nothing itself. The sizes are public constants used by
 * the build methods.
 */
#pragma once

#include "AppSettings.h"

#include <QWidget>
#include <optional>

// Declarations are enough here because the class holds these types by pointer or reference; their
// headers are needed in the source file.
class AppModel;
class Clock;
class EndControlButton;
class PageHeader;
class PrimaryButton;
class QuietCapsuleButton;
class QuietDial;
class PracticeChip;
class RoundControlButton;
class SectionTitle;
class StatusPill;
class SymbolLabel;
class ThemedLabel;
class TipRow;

/// The page where a break runs in the main window: the dial with the guidance, the practice and
/// the pause/resume and end controls; the practice and the tips beside it; moving into full
/// screen, and finishing once the five minutes are up. It shows the model afresh on every change.
class RestPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RestPage)

public:
    // The model is kept by reference and must outlive the page.
    explicit RestPage(AppModel &model, QWidget *parent = nullptr);

    static constexpr qreal maxContentWidth = 940;
    static constexpr qreal spacing = 22;
    static constexpr int trailingSpacing = 10;
    static constexpr int bodySpacing = 20;
    // A fixed width: with the content at its full 940, the dial card is left with 940 - 310 - 20 =
    // 610.
    static constexpr int columnWidth = 310;
    static constexpr int columnSpacing = 16;
    static constexpr qreal cardCornerRadius = 18;
    static constexpr qreal dialCardPadding = 26;
    static constexpr int dialCardSpacing = 18;
    // With the card's padding on both sides the dial needs 292 + 2 * 26 = 344 across.
    static constexpr qreal dialSize = 292;
    static constexpr int guidanceSize = 18;
    static constexpr qreal guidanceLineSpacing = 6;
    static constexpr int guidanceMinimumHeight = 52;
    static constexpr int guidanceSpacing = 8;
    static constexpr int controlsSpacing = 16;
    static constexpr int controlsTopInset = 4;
    static constexpr qreal sideCardPadding = 20;
    static constexpr int practiceCardSpacing = 16;
    static constexpr int practiceRowSpacing = 14;
    static constexpr int practiceTextSpacing = 4;
    // A symbol of 24 centred in a tile of 44 has 10 free on each side.
    static constexpr qreal practiceTileSide = 44;
    static constexpr qreal practiceTileRadius = 12;
    static constexpr qreal practiceSymbolSize = 24;
    static constexpr int practiceTitleSize = 15;
    static constexpr int detailSize = 13;
    static constexpr qreal detailLineSpacing = 6;
    static constexpr int stopCardSpacing = 14;
    static constexpr int tipSpacing = 10;

private:
    QString text(QStringView key) const;
    QWidget *buildHeaderTrailing();
    QWidget *buildDialCard();
    QWidget *buildColumn();
    QWidget *buildPracticeCard();
    QWidget *buildStopCard();
    void refresh();
    void retranslate();
    void endPressed();

    AppModel &m_model;
    const Clock &m_clock;
    // The language of the texts now shown; empty until the first refresh, which forces a first
    // translation.
    std::optional<AppLanguage> m_language;

    // Created in the constructor's initialiser list, so it has no default here, unlike the
    // pointers that stay null until their build method runs.
    PageHeader *m_header;
    StatusPill *m_status = nullptr;
    QuietCapsuleButton *m_enterFullScreen = nullptr;
    QuietDial *m_dial = nullptr;
    ThemedLabel *m_guidance = nullptr;
    PracticeChip *m_chip = nullptr;
    RoundControlButton *m_toggle = nullptr;
    EndControlButton *m_end = nullptr;
    SectionTitle *m_practiceTitle = nullptr;
    SymbolLabel *m_practiceSymbol = nullptr;
    ThemedLabel *m_practiceName = nullptr;
    ThemedLabel *m_practiceDetail = nullptr;
    SectionTitle *m_stopTitle = nullptr;
    // Row i shows the tip of key i in the source file's key list; the order must not change.
    QList<TipRow *> m_tips;
    PrimaryButton *m_finish = nullptr;
};
