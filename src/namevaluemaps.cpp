/*
 * Lookup tables turn option texts into the integers of the titrator core. Each table is a
 * function-local static, built at the first call and handed out by reference afterwards. valueOf()
 * reads a table and covers unknown texts, and electrodeIndex() combines it with the ion's charge,
 * which the table alone can't express.
 */
#include "namevaluemaps.h"

#include <QDebug>
#include <QRegularExpression>

namespace NameValueMaps {

const QHash<QString, int> &electrodeIndexMap()
{
    static const QHash<QString, int> map{
        {QStringLiteral("pH"), PhElectrode},
        {QStringLiteral("Redox"), RedoxElectrode},
        {QStringLiteral("ISE"), IseMonovalent},
        {QStringLiteral("ISE-Titration"), IseMonovalent},
        {QStringLiteral("ISE-MKA"), IseMonovalent},
    };
    return map;
}

const QHash<QString, int> &titrationTechniqueMap()
{
    static const QHash<QString, int> map{
        {QStringLiteral("Preset End Pt."), 0},
        {QStringLiteral("Equivalence Pt."), 1},
        {QStringLiteral("Engineering Basic pH"), 2},
        {QStringLiteral("Multiple Known Addition"), 3},
    };
    return map;
}

const QHash<QString, int> &titrationProcessCtrlMap()
{
    static const QHash<QString, int> map{
        {QStringLiteral("Routine"), 0},
        {QStringLiteral("Quick"), 1},
        {QStringLiteral("Careful"), 2},
        {QStringLiteral("User Defined"), 3},
    };
    return map;
}

const QHash<QString, int> &directMeasureUnitIndexMap()
{
    static const QHash<QString, int> map{
        {QStringLiteral("ppm"), 0}, {QStringLiteral("Molar"), 1}, {QStringLiteral("mg/L"), 2},
        {QStringLiteral("%"), 3},   {QStringLiteral("ppb"), 4},   {QStringLiteral("None"), 5},
    };
    return map;
}

int valueOf(const QHash<QString, int> &map, const QString &text, int fallback, const char *mapName)
{
    const auto it = map.constFind(text);
    if (it != map.constEnd())
        return *it;
    // The caller gets no sign of the miss: a fallback of 0 looks the same as a real entry of 0.
    qWarning().noquote() << "NameValueMaps:" << mapName << "has no entry" << text << "- using" << fallback;
    return fallback;
}

bool isDivalentIon(const QString &iseType)
{
    // "Calcium (Ca2+)", "Sulfide (S2-)", "Divalent Cation (X2+)", ...
    static const QRegularExpression charge(QStringLiteral("(2[+-]|[+-]2)\\)"));
    // The 2 and its sign must stand directly before the closing bracket, in either order, so
    // "Sodium (Na+)" doesn't match.
    return iseType.contains(charge);
}

int electrodeIndex(const QString &electrodeType, const QString &iseType)
{
    const int kind = valueOf(electrodeIndexMap(), electrodeType, PhElectrode, "electrodeIndexMap");
    // "ISE" with "Sulfide (S2-)" gives 2 from the table, then 3 here. For pH and redox the ion
    // text is ignored.
    if (kind == IseMonovalent && isDivalentIon(iseType))
        return IseDivalent;
    return kind;
}

} // namespace NameValueMaps
