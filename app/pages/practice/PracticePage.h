#pragma once

#include "AppSettings.h"

#include <QList>
#include <QWidget>
#include <optional>

class AppModel;
class PageHeader;
class PracticeOptionRow;
class PrimaryButton;
class StatusPill;
class SymbolLabel;
class ThemedLabel;

/// The page that chooses the practice of the next break: the four practices in a list, the
/// current one in detail with a button that starts the break. During a break the list shows
/// the break's practice and takes no choice. It shows the model afresh on every change.
class PracticePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticePage)

public:
    explicit PracticePage(AppModel &model, QWidget *parent = nullptr);

    static constexpr qreal maxContentWidth = 940;
    static constexpr qreal spacing = 22;
    static constexpr int bodySpacing = 20;
    static constexpr qreal cardCornerRadius = 18;
    static constexpr int listWidth = 368;
    static constexpr qreal listPadding = 20;
    static constexpr int listSpacing = 12;
    static constexpr int headingSize = 13;
    static constexpr int headingBottomPadding = 2;
    static constexpr int noteSize = 12;
    static constexpr int noteTopPadding = 4;
    static constexpr qreal detailPadding = 26;
    static constexpr int detailSpacing = 20;
    static constexpr int detailMinimumHeight = 380;
    static constexpr qreal tileSide = 68;
    static constexpr qreal tileRadius = 16;
    static constexpr qreal tileSymbolSize = 34;
    static constexpr int titleSize = 24;
    static constexpr qreal titleLetterSpacing = -0.4;
    static constexpr int textSpacing = 8;
    static constexpr int guidanceSize = 15;
    static constexpr int instructionsSize = 14;
    static constexpr qreal instructionsLineSpacing = 7;
    static constexpr int minimumButtonGap = 16;

private:
    QString text(QStringView key) const;
    QWidget *buildListCard();
    QWidget *buildDetailCard();
    void refresh();
    void retranslate();

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    PageHeader *m_header;
    StatusPill *m_status;
    ThemedLabel *m_heading = nullptr;
    QList<PracticeOptionRow *> m_rows;
    ThemedLabel *m_note = nullptr;
    SymbolLabel *m_symbol = nullptr;
    ThemedLabel *m_title = nullptr;
    ThemedLabel *m_guidance = nullptr;
    ThemedLabel *m_instructions = nullptr;
    PrimaryButton *m_start = nullptr;
};
