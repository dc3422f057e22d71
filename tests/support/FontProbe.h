#pragma once

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

/// Which faces a font really draws with, for the tests of the programs' fonts.
namespace FontProbe {

/// The families of the faces that draw `text` in `font`, each once.
inline QStringList faces(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns())
        families.append(run.rawFont().familyName());
    families.removeDuplicates();
    return families;
}

/// How far each of `characters` advances in `font`.
inline QList<qreal> advances(const QFont &font, const QString &characters,
                             const QPaintDevice *device = nullptr)
{
    const QFontMetricsF metrics(font, device);
    QList<qreal> widths;
    for (const QChar character : characters)
        widths.append(metrics.horizontalAdvance(character));
    return widths;
}

/// `font` drawing from the one face `family`.
inline QFont inFace(QFont font, const QString &family)
{
    font.setFamilies({family});
    return font;
}

/// The weight of the face that `font` resolves to, as the face declares it (not as asked).
inline int faceWeight(const QFont &font)
{
    const QFontInfo info(font);
    return QFontDatabase::weight(info.family(), info.styleName());
}

} // namespace FontProbe
