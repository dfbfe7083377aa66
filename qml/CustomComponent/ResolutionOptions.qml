import QtQuick 2.9

// The display resolutions offered by the electrode and measurement set-up menus.
ListModel {
    ListElement { element: "0.1" }
    ListElement { element: "0.01" }
    ListElement { element: "0.001" }
}
