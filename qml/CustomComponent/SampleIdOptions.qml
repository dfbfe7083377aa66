import QtQuick 2.9

// How a set-up menu's sample identifier is given, stored untranslated.
ListModel {
    ListElement { element: "None" }
    ListElement { element: "Auto-Incremental" }
    ListElement { element: "Manual" }
}
