import QtQuick 2.9

// The pH buffer groups offered by the electrode and measurement set-up menus.
ListModel {
    ListElement { element: "USA" }
    ListElement { element: "DIN" }
}
