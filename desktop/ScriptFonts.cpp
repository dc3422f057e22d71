/*
 * Builds fonts from a Latin family picked among the installed ones and a Han family named after
 * the language's region. apply() stores the language that font() reads later, so fonts built
 * earlier keep their families and have to be built again when it returns true. The Latin choice is
 * made once per design and then kept.
 */
#include "ScriptFonts.h"

#include <QFontDatabase>
#include <QSet>
#include <algorithm>

namespace ScriptFonts {

namespace {
// English shares the SC face, so applying Simplified Chinese first reports no change.
AppLanguage appliedLanguage = AppLanguage::english;

bool hasHan(const QString &family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::SimplifiedChinese) ||
           systems.contains(QFontDatabase::TraditionalChinese) || systems.contains(QFontDatabase::Japanese);
}

// Upright styles only, and a set, so several styles of one weight count once. A weight must match
// a look weight exactly.
qsizetype lookWeightsCarried(const QString &family)
{
    QSet<int> weights;
    for (const QString &style : QFontDatabase::styles(family)) {
        if (!QFontDatabase::italic(family, style))
            weights.insert(QFontDatabase::weight(family, style));
    }
    return std::count_if(lookWeights.begin(), lookWeights.end(),
                         [&weights](QFont::Weight weight) { return weights.contains(weight); });
}

QFont desktopFont(Design design)
{
    return QFontDatabase::systemFont(design == Design::monospaced ? QFontDatabase::FixedFont
                                                                  : QFontDatabase::GeneralFont);
}

// The desktop's own family where it qualifies; Inter and JetBrains Mono carry every weight of the look.
QString latinFace(Design design)
{
    // Chosen at the first call and kept: a later change of the desktop's family is not followed
    // here, while font() asks for the desktop font anew each time.
    static const QString proportional =
        latinFamily({desktopFont(Design::proportional).family(), QStringLiteral("Inter")});
    static const QString monospaced =
        latinFamily({desktopFont(Design::monospaced).family(), QStringLiteral("JetBrains Mono")});
    return design == Design::monospaced ? monospaced : proportional;
}
} // namespace

bool apply(AppLanguage language)
{
    if (language == appliedLanguage)
        return false;
    // One design is enough to compare, as both take the same region suffix. The comparison needs
    // the old language, so it comes before the assignment.
    const bool changed =
        hanFamily(language, Design::proportional) != hanFamily(appliedLanguage, Design::proportional);
    appliedLanguage = language;
    return changed;
}

QFont font(Design design)
{
    QFont font = desktopFont(design);
    // Order matters: Qt turns to the second family only for characters the first lacks.
    font.setFamilies({latinFace(design), hanFamily(appliedLanguage, design)});
    return font;
}

QString hanFamily(AppLanguage language, Design design)
{
    const QString region = language == AppLanguage::traditionalChinese ? QStringLiteral("TC")
                           : language == AppLanguage::japanese         ? QStringLiteral("JP")
                                                                       : QStringLiteral("SC");
    return (design == Design::monospaced ? QStringLiteral("Noto Sans Mono CJK ")
                                         : QStringLiteral("Noto Sans CJK ")) +
           region;
}

QString latinFamily(const QStringList &candidates)
{
    QString chosen;
    // Below any count, so a family that qualifies but carries none of the weights still beats
    // having no choice.
    qsizetype mostWeights = -1;
    for (const QString &family : candidates) {
        if (!QFontDatabase::hasFamily(family) || hasHan(family))
            continue;
        const qsizetype weights = lookWeightsCarried(family);
        // Counts of 3, 4 and 4 choose the second family.
        if (weights > mostWeights) {
            chosen = family;
            mostWeights = weights;
        }
    }
    // This last candidate may itself be missing or contain Han; an empty list gives an empty name.
    if (chosen.isEmpty() && !candidates.isEmpty())
        return candidates.constLast();
    return chosen;
}

} // namespace ScriptFonts
