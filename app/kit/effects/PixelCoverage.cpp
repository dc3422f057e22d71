/*
 * Turns ellipses and sets of squares into antialiased premultiplied images by working out how much
 * of each pixel is covered, without a painter. Both functions return the image with its origin,
 * the whole-pixel position of its top left corner in the caller's coordinates, and subtract that
 * origin before indexing pixels. The ellipse adds up thin horizontal slices row by row and comes
 * out black at the given alpha; the squares multiply row shares by column shares and scale one
 * colour by the result.
 */
#include "PixelCoverage.h"

#include "PremultipliedPixel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace PixelCoverage {

// Each pixel row is cut into 16 slices, and each slice counts as a straight run as wide as the
// ellipse at the slice's middle. An ellipse without width or height gives a transparent image.
PixelImage ellipse(const QRectF &rect, int alpha)
{
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    const double rx = rect.width() / 2;
    const double ry = rect.height() / 2;
    const QPoint origin(int(std::floor(rect.left())), int(std::floor(rect.top())));
    // The extra column takes a right end that falls exactly on a pixel boundary: a rect from 0 to
    // 4 is 5 wide, and pixel 4 then receives a share of 0.
    const int width = int(std::ceil(rect.right())) - origin.x() + 1;
    const int height = int(std::ceil(rect.bottom())) - origin.y() + 1;
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (rx <= 0 || ry <= 0)
        return {image, origin};
    constexpr int slices = 16;
    // Per pixel of a row: its partial cover, and the steps of the whole pixels between the ends;
    // each row leaves them clear again for the next.
    std::vector<double> partial(std::size_t(width) + 1);
    // The spare entry keeps the write at reachedTo + 1 in range when a row reaches the last
    // column.
    std::vector<double> steps(std::size_t(width) + 1);
    for (int row = 0; row < height; ++row) {
        // The pixels the row's slices reach; the others stay clear. Between the last left end
        // and the first right end of a row that every slice crosses, all of each pixel is covered.
        int reachedFrom = width;
        int reachedTo = -1;
        int lastFirst = -1;
        int firstLast = width;
        bool everySlice = true;
        for (int slice = 0; slice < slices; ++slice) {
            const double dy = (origin.y() + row + (slice + 0.5) / slices - cy) / ry;
            // A slice at or beyond the top or bottom tip adds nothing, and skipping it keeps the
            // square root below real. Its row can then have no fully covered middle.
            if (std::abs(dy) >= 1) {
                everySlice = false;
                continue;
            }
            const double half = rx * std::sqrt(1 - dy * dy);
            const double left = std::clamp(cx - half - origin.x(), 0.0, double(width));
            const double right = std::clamp(cx + half - origin.x(), 0.0, double(width));
            const int first = std::min(int(left), width - 1);
            const int last = std::min(int(right), width - 1);
            reachedFrom = std::min(reachedFrom, first);
            reachedTo = std::max(reachedTo, last);
            lastFirst = std::max(lastFirst, first);
            firstLast = std::min(firstLast, last);
            if (first == last) {
                partial[first] += (right - left) / slices;
                continue;
            }
            partial[first] += (first + 1 - left) / slices;
            partial[last] += (right - last) / slices;
            // Whole pixels are noted as a rise and a fall, so a slice costs the same at any width.
            // From 1.25 to 4.5, pixel 1 gets 0.75/16 and pixel 4 gets 0.5/16; the rise at 2 and
            // the fall at 4 give pixels 2 and 3 a full 1/16 each.
            steps[first + 1] += 1.0 / slices;
            steps[last] -= 1.0 / slices;
        }
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        double whole = 0;
        // Must run from left to right, because whole carries the sum of the steps from one pixel,
        // and one call, to the next.
        const auto cover = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                whole += steps[x];
                // Capped because the summed fractions can round to slightly more than 1.
                const double share = std::min(partial[x] + whole, 1.0);
                line[x] = qRgba(0, 0, 0, int(alpha * share + 0.5));
                partial[x] = 0;
                steps[x] = 0;
            }
        };
        // Past the last left end's step, no slice starts or ends before the first right end.
        const int fullFrom = everySlice ? lastFirst + 2 : width;
        const int fullTo = everySlice ? firstLast : 0;
        // The first call has to pass lastFirst + 1, where the last rise lies, before the fill
        // skips ahead. Left ends in pixels 2 to 4 and right ends in 20 to 22 leave 6 to 19 to
        // fill; those entries are already clear.
        if (fullFrom < fullTo) {
            cover(reachedFrom, fullFrom);
            std::fill(line + fullFrom, line + fullTo, qRgba(0, 0, 0, alpha));
            cover(fullTo, reachedTo + 1);
        } else {
            cover(reachedFrom, reachedTo + 1);
        }
        if (reachedTo >= 0)
            steps[reachedTo + 1] = 0;
    }
    return {image, origin};
}

PixelImage squares(const std::vector<QRectF> &squares, const QColor &color)
{
    // Snaps edges to 1/64 pixel, so 0.3 becomes 19/64. Edges that differ only by rounding noise
    // then compare equal, which the exact comparisons for bands rely on.
    const auto onGrid = [](double value) { return std::round(value * 64) / 64; };
    QRectF bounds;
    for (const QRectF &square : squares)
        bounds |= square;
    const QPoint origin(int(std::floor(bounds.left())), int(std::floor(bounds.top())));
    // At least one pixel each way, so an empty list still gives a valid 1 by 1 image.
    const int width = std::max(int(std::ceil(bounds.right())) - origin.x(), 1);
    const int height = std::max(int(std::ceil(bounds.bottom())) - origin.y(), 1);

    struct Edges
    {
        double left, right, top, bottom;
    };
    std::vector<Edges> edges;
    edges.reserve(squares.size());
    for (const QRectF &square : squares)
        edges.push_back({onGrid(square.left()) - origin.x(), onGrid(square.right()) - origin.x(),
                         onGrid(square.top()) - origin.y(), onGrid(square.bottom()) - origin.y()});
    // A pixel's share of a square is its share of the square's rows times its share of the
    // columns. Squares side by side in a band share their rows: their columns are summed once,
    // then laid over each row of the band.
    std::sort(edges.begin(), edges.end(), [](const Edges &a, const Edges &b) {
        return std::tie(a.top, a.bottom) < std::tie(b.top, b.bottom);
    });
    std::vector<double> cover(std::size_t(width) * height);
    std::vector<double> columns(static_cast<std::size_t>(width));
    for (auto band = edges.begin(); band != edges.end();) {
        // Finds only neighbours with equal rows, hence the sort above.
        const auto bandEnd = std::find_if(band, edges.end(), [&](const Edges &square) {
            return square.top != band->top || square.bottom != band->bottom;
        });
        std::fill(columns.begin(), columns.end(), 0.0);
        int from = width;
        int to = 0;
        for (auto square = band; square != bandEnd; ++square) {
            const int first = std::max(int(std::floor(square->left)), 0);
            const int last = std::min(int(std::ceil(square->right)), width);
            // A square from 1.25 to 3.5 adds 0.75, 1 and 0.5 to columns 1, 2 and 3.
            for (int x = first; x < last; ++x)
                columns[x] += std::min(square->right, x + 1.0) - std::max(square->left, double(x));
            from = std::min(from, first);
            to = std::max(to, last);
        }
        const double top = band->top;
        const double bottom = band->bottom;
        for (int y = std::max(int(std::floor(top)), 0); y < std::min(int(std::ceil(bottom)), height); ++y) {
            // A band from 2.5 to 4 covers half of row 2, so a column share of 0.75 adds 0.375
            // there.
            const double rows = std::min(bottom, y + 1.0) - std::max(top, double(y));
            double *line = cover.data() + std::size_t(y) * width;
            for (int x = from; x < to; ++x)
                line[x] += rows * columns[x];
        }
        band = bandEnd;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb premultiplied = qPremultiply(color.rgba());
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double *shares = cover.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            // The cap turns full cover, 256, into 255 and also holds overlapping squares, whose
            // shares add up past 1. A share of 0.375 gives 96.
            const int coverage = std::min(int(shares[x] * 256), 255);
            line[x] = PremultipliedPixel::scaled(premultiplied, QRgb(coverage));
        }
    }
    return {image, origin};
}

} // namespace PixelCoverage
