#pragma once

#include <QChar>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>

struct WidgetCountdown;

/// The countdown as drawn, character by character: each place of its line owns a band of whole
/// device pixels that no other character's ink reaches, and the band's pixels are kept for each
/// character drawn there. A second that changes a digit or two copies their bands back instead
/// of drawing them.
class WidgetCountdownCells final
{
public:
    /// The bands of `countdown`'s line in `area` on `image` (`ratio` device pixels per pixel),
    /// as tall as `rows` (device pixels); nothing when a clock character would reach out of its
    /// band or out of `rows`.
    static std::optional<WidgetCountdownCells> of(const WidgetCountdown &countdown, const QRectF &area,
                                                  const QImage &image, qreal ratio, const QRect &rows);

    /// Whether `text` takes these places.
    bool fits(const QString &text) const { return text.size() == m_bands.size(); }

    /// Keeps the bands of `text` as `image` shows it now, drawn in full.
    void keep(const QImage &image, const QString &text);

    /// The device pixels copy() changes for `text`; nothing when a character it changes was never
    /// kept in its place (or `text` does not fit).
    std::optional<QRect> changesFor(const QString &text) const;
    /// Copies the kept bands where `text` differs from what was shown last into `image`, the
    /// image keep() saw; changesFor(text) must have answered.
    void copy(QImage &image, const QString &text);

private:
    QList<QRect> m_bands;
    QHash<std::pair<qsizetype, QChar>, QImage> m_kept;
    QString m_shown;
};
