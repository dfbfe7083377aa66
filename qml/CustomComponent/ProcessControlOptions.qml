import QtQuick 2.9

// The titration process controls a set-up menu offers, stored untranslated.
ListModel {
    ListElement { element: "Routine" }
    ListElement { element: "Quick" }
    ListElement { element: "Careful" }
    ListElement { element: "User Defined" }
}
