#include "WidgetShadow.h"

#include "KitPainting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

/// Paints the shadows of the widget's descendants after the widget's own drawing; one per
/// widget, shared by all shadows that fall on it.
class ShadowLayer final : public QObject
{
public:
    explicit ShadowLayer(QWidget *host)
        : QObject(host)
        , m_host(host)
    {
        host->installEventFilter(this);
    }

    static ShadowLayer *find(QWidget *host)
    {
        for (QObject *child : host->children()) {
            if (auto *layer = dynamic_cast<ShadowLayer *>(child))
                return layer;
        }
        return nullptr;
    }

    static ShadowLayer *of(QWidget *host)
    {
        ShadowLayer *layer = find(host);
        return layer ? layer : new ShadowLayer(host);
    }

    void add(WidgetShadow *shadow) { m_shadows.append(shadow); }
    void remove(WidgetShadow *shadow) { m_shadows.removeAll(shadow); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_host || event->type() != QEvent::Paint || m_delivering)
            return false;
        const QRegion &region = static_cast<QPaintEvent *>(event)->region();
        QList<std::pair<WidgetShadow *, QRegion>> due;
        for (const QPointer<WidgetShadow> &shadow : std::as_const(m_shadows)) {
            if (!shadow)
                continue;
            const QRegion part = partOn(*shadow) & region;
            if (!part.isEmpty())
                due.append({shadow.data(), part});
        }
        if (due.isEmpty())
            return false;
        // The host (with any other filter it has) draws first, so its own background never covers
        // the shadows; the shadows then go under its children, which paint afterwards.
        m_delivering = true;
        QCoreApplication::sendEvent(m_host, event);
        m_delivering = false;
        QPainter painter(m_host);
        for (const auto &[shadow, part] : std::as_const(due)) {
            painter.save();
            painter.setClipRegion(part);
            shadow->paint(painter, shadow->owner()->mapTo(m_host, QPoint(0, 0)));
            painter.restore();
        }
        return true;
    }

private:
    /// The part of the shadow this host draws: all of it on the host, except over the child that
    /// leads down to the owner, whose own layer draws that part.
    QRegion partOn(const WidgetShadow &shadow) const
    {
        QWidget *owner = shadow.owner();
        if (!owner->isVisibleTo(m_host))
            return {};
        QRegion part(m_host->rect());
        QWidget *child = owner;
        while (child->parentWidget() != m_host)
            child = child->parentWidget();
        if (child != owner)
            part -= child->geometry();
        return part & shadow.area().translated(owner->mapTo(m_host, QPoint(0, 0))).toAlignedRect();
    }

    QWidget *m_host;
    QList<QPointer<WidgetShadow>> m_shadows;
    bool m_delivering = false;
};

/// How far a shadow reaches beyond its shape: three standard deviations of the blur, where
/// its last trace has faded.
qreal shadowMargin(qreal blurRadius)
{
    return std::ceil(1.5 * blurRadius);
}

/// Box widths whose three passes approximate a Gaussian blur of `sigma`.
std::array<int, 3> boxRadii(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4));
    std::array<int, 3> radii{};
    for (int i = 0; i < 3; ++i)
        radii[std::size_t(i)] = ((i < m ? lower : upper) - 1) / 2;
    return radii;
}

/// One pass of a running-sum box blur along each row.
void blurRows(std::vector<int> &values, std::vector<int> &scratch, int width, int height, int radius)
{
    const int window = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        const int *row = values.data() + std::size_t(y) * std::size_t(width);
        int *out = scratch.data() + std::size_t(y) * std::size_t(width);
        int sum = 0;
        for (int i = 0; i <= std::min(radius, width - 1); ++i)
            sum += row[i];
        for (int x = 0; x < width; ++x) {
            out[x] = sum / window;
            if (x - radius >= 0)
                sum -= row[x - radius];
            if (x + radius + 1 < width)
                sum += row[x + radius + 1];
        }
    }
    values.swap(scratch);
}

/// The same pass down each column, kept for all columns at once so memory is read row after
/// row: walking down one column at a time misses the cache on every step of a large image.
void blurColumns(std::vector<int> &values, std::vector<int> &scratch, int width, int height, int radius)
{
    const int window = 2 * radius + 1;
    const auto row = [&](std::vector<int> &image, int y) {
        return image.data() + std::size_t(y) * std::size_t(width);
    };
    std::vector<int> sums(std::size_t(width), 0);
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const int *in = row(values, y);
        for (int x = 0; x < width; ++x)
            sums[std::size_t(x)] += in[x];
    }
    for (int y = 0; y < height; ++y) {
        int *out = row(scratch, y);
        for (int x = 0; x < width; ++x)
            out[x] = sums[std::size_t(x)] / window;
        if (y - radius >= 0) {
            const int *leaving = row(values, y - radius);
            for (int x = 0; x < width; ++x)
                sums[std::size_t(x)] -= leaving[x];
        }
        if (y + radius + 1 < height) {
            const int *entering = row(values, y + radius + 1);
            for (int x = 0; x < width; ++x)
                sums[std::size_t(x)] += entering[x];
        }
    }
    values.swap(scratch);
}

} // namespace

WidgetShadow::WidgetShadow(QWidget *owner, const ThemeColor &color, Options options)
    : QObject(owner)
    , m_owner(owner)
    , m_color(color)
    , m_cornerRadius(options.cornerRadius)
    , m_blurRadius(options.blurRadius)
    , m_offset(options.offset)
{
    owner->installEventFilter(this);
    attach();
}

// Layers hold their shadows weakly and deleted filters are skipped, so a shadow dying with its
// owner (perhaps while an ancestor deletes its children) has nothing to undo.
WidgetShadow::~WidgetShadow() = default;

void WidgetShadow::setBlurRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_blurRadius))
        return;
    const QRectF before = area();
    m_blurRadius = radius;
    repaint(before.united(area()).translated(m_owner->pos()));
}

QRectF WidgetShadow::area() const
{
    return areaFor(m_owner->size());
}

QRectF WidgetShadow::areaFor(const QSizeF &size) const
{
    const qreal margin = shadowMargin(m_blurRadius);
    return QRectF(QPointF(), size).translated(m_offset).adjusted(-margin, -margin, margin, margin);
}

void WidgetShadow::paint(QPainter &painter, QPointF ownerOrigin)
{
    const QColor color = m_color.resolve();
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (m_image.isNull() || m_imageSize != m_owner->size() || m_imageBlur != m_blurRadius ||
        m_imageColor != color.rgba() || m_image.devicePixelRatio() != ratio) {
        m_image = render(m_owner->size(), m_cornerRadius, m_blurRadius, color, ratio);
        m_imageSize = m_owner->size();
        m_imageBlur = m_blurRadius;
        m_imageColor = color.rgba();
    }
    const QPointF topLeft = area().topLeft() + ownerOrigin;
    KitPainting::inStrips(painter, QRectF(topLeft, m_image.deviceIndependentSize()),
                          [&] { painter.drawImage(topLeft, m_image); });
}

QImage WidgetShadow::render(QSizeF size, qreal cornerRadius, qreal blurRadius, const QColor &color,
                            qreal devicePixelRatio)
{
    const qreal margin = shadowMargin(blurRadius);
    const QSize pixels = (size.grownBy(QMarginsF(margin, margin, margin, margin)) * devicePixelRatio)
                             .toSize()
                             .expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        KitPainting::fill(painter, QRectF(QPointF(margin, margin), size), cornerRadius, Qt::black);
    }

    // Shadow radii blur like a Gaussian of half the radius; three box passes per axis come close.
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<int> alpha(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[std::size_t(y * width + x)] = qAlpha(line[x]);
    }
    std::vector<int> scratch(alpha.size());
    for (const int radius : boxRadii(blurRadius / 2 * devicePixelRatio)) {
        if (radius <= 0)
            continue;
        blurRows(alpha, scratch, width, height, radius);
        blurColumns(alpha, scratch, width, height, radius);
    }

    const QRgb premultiplied = qPremultiply(color.rgba());
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = alpha[std::size_t(y * width + x)];
            line[x] = qRgba(qRed(premultiplied) * a / 255, qGreen(premultiplied) * a / 255,
                            qBlue(premultiplied) * a / 255, qAlpha(premultiplied) * a / 255);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

bool WidgetShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::Move: {
            const auto *move = static_cast<QMoveEvent *>(event);
            repaint(area().translated(move->oldPos()).united(area().translated(move->pos())));
            break;
        }
        case QEvent::Resize: {
            const auto *resize = static_cast<QResizeEvent *>(event);
            repaint(
                areaFor(resize->oldSize().expandedTo(QSize(0, 0))).united(area()).translated(m_owner->pos()));
            break;
        }
        case QEvent::Show:
        case QEvent::Hide:
            repaint(area().translated(m_owner->pos()));
            break;
        case QEvent::ParentChange:
            detach();
            attach();
            repaint(area().translated(m_owner->pos()));
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::ParentChange) {
        // An ancestor moved to another parent: the shadow now falls on a different chain.
        detach();
        attach();
    }
    return false;
}

void WidgetShadow::attach()
{
    for (QWidget *ancestor = m_owner->isWindow() ? nullptr : m_owner->parentWidget(); ancestor;
         ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
        ShadowLayer::of(ancestor)->add(this);
        ancestor->installEventFilter(this);
        m_ancestors.append(ancestor);
    }
}

void WidgetShadow::detach()
{
    for (const QPointer<QWidget> &ancestor : std::as_const(m_ancestors)) {
        if (!ancestor)
            continue;
        ancestor->removeEventFilter(this);
        if (ShadowLayer *layer = ShadowLayer::find(ancestor))
            layer->remove(this);
    }
    m_ancestors.clear();
}

void WidgetShadow::repaint(const QRectF &areaInParent)
{
    QWidget *parent = m_owner->parentWidget();
    if (!parent)
        return;
    const QRect rect = areaInParent.toAlignedRect();
    for (const QPointer<QWidget> &ancestor : std::as_const(m_ancestors)) {
        if (ancestor)
            ancestor->update(rect.translated(parent->mapTo(ancestor, QPoint(0, 0))));
    }
}
