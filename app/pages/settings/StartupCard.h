#pragma once

#include "AppSettings.h"

#include <QWidget>
#include <optional>

class AppModel;
class QuietNoticeBanner;
class SectionTitle;
class SettingToggleRow;

/// The startup card of the settings page: launch at login, and under it the model's notice
/// (a failed save or login-item change) while there is one.
class StartupCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartupCard)

public:
    explicit StartupCard(AppModel &model, QWidget *parent = nullptr);

    /// Shows the model's settings and notice.
    void refresh();

    /// Shown only while the model holds a notice.
    QuietNoticeBanner *banner() const { return m_banner; }

    static constexpr int spacing = 6;
    static constexpr int titleBottomPadding = 4;
    static constexpr int bannerTopPadding = 4;

private:
    QString text(QStringView key) const;

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    SectionTitle *m_title;
    SettingToggleRow *m_toggle;
    QWidget *m_bannerBox;
    QuietNoticeBanner *m_banner;
};
