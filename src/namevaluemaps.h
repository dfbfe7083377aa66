#pragma once

#include <QHash>
#include <QString>

// The option texts of the pages mapped to the values the titrator core works with.
//   electrode kind:      0 pH, 1 redox, 2 ion-selective monovalent, 3 ion-selective divalent
//   titration technique: 0 end point, 1 equivalence point, 2 basic pH curve, 3 known addition
//   process control:     0 Routine, 1 Quick, 2 Careful, 3 User Defined
//   direct-measure unit: the position in the unit list of the direct-measurement settings
namespace NameValueMaps {

enum ElectrodeIndex { PhElectrode = 0, RedoxElectrode = 1, IseMonovalent = 2, IseDivalent = 3 };

// Electrode type texts of an electrode setup. An ion-selective type gives the monovalent value;
// electrodeIndex() refines it by the ion.
const QHash<QString, int> &electrodeIndexMap();
const QHash<QString, int> &titrationTechniqueMap();
const QHash<QString, int> &titrationProcessCtrlMap();
const QHash<QString, int> &directMeasureUnitIndexMap();

// The value of a text; an unknown text gives the fallback, with a warning naming the map.
int valueOf(const QHash<QString, int> &map, const QString &text, int fallback, const char *mapName);

// The electrode kind of an electrode type and ion ("ISE-Titration" with "Calcium (Ca2+)" is
// divalent).
int electrodeIndex(const QString &electrodeType, const QString &iseType);
bool isDivalentIon(const QString &iseType);

} // namespace NameValueMaps
