import QtQuick 2.9

// The ion-selective electrode types offered by the electrode and measurement set-up menus,
// stored untranslated (shown through the option-list page's catalog context).
ListModel {
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Ammonia (NH3)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Ammonium (NH4+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Bromide (Br-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Cadmium (Cd2+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Calcium (Ca2+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Carbon Dioxide (CO2)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Chloride (Cl-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Chlorine (Cl2)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Copper (Cu2+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Cyanide (CN-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Fluoride (F-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Fluoroborate (BF4-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Iodide (I-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Lead (Pb2+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Nitrate (NO3-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Potassium (K+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Silver (Ag+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Sodium (Na+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Sulfide (S2-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Surfactant") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Thiocyanate (SCN-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Monovalent Anion (X-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Monovalent Cation (X+)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Divalent Anion (X2-)") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Divalent Cation (X2+)") }
}
