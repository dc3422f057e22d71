#pragma once

#include "AppSettings.h"

#include <QWidget>
#include <optional>

class AppModel;
class SectionTitle;
class SettingToggleRow;
class ThemedLabel;

/// The desktop-widget card of the settings page: the switch and how to add the widget.
class DesktopWidgetCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopWidgetCard)

public:
    explicit DesktopWidgetCard(AppModel &model, QWidget *parent = nullptr);

    /// Shows the model's settings.
    void refresh();

    static constexpr int spacing = 14;
    static constexpr int boxSpacing = 14;
    static constexpr int boxPadding = 12;
    static constexpr qreal boxCornerRadius = 12;
    static constexpr int tileSize = 44;
    static constexpr qreal tileCornerRadius = 11;
    static constexpr qreal tileSymbolSize = 22;
    static constexpr qreal instructionsLineSpacing = 4;

private:
    QString text(QStringView key) const;

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    SectionTitle *m_title;
    SettingToggleRow *m_toggle;
    ThemedLabel *m_instructions;
};
