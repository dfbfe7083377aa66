import QtQuick 2.9

// The stirrer speeds a set-up menu offers, stored untranslated (shown through the option-list
// page's catalog context).
ListModel {
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Very Slow") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Slow") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Medium") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Fast") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "Very Fast") }
    ListElement { element: QT_TRANSLATE_NOOP("MultipleOptions", "No Stirring") }
}
