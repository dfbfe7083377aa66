import QtQuick 2.9
import QtQuick.Controls 2.2
import Vantrel.Pages 1.0

// The burette section: dispensing, rinsing, the dispense volume and the installation date.
SectionStack {
    objectName: "buretteStack"
    firstPage: "burette01"
    onCurrentItemChanged: pages.sideBar.resetBackButton()

    PageSlot {
        name: "burette01"
        onMade: placeInitialPage(page)
        source: "../BurettePages/Burette01.qml"
    }
    PageSlot {
        name: "buretteDispenseVolume"
        source: "../BurettePages/BuretteDispenseVolume.qml"
        properties: ({ "visible": false })
    }
    PageSlot {
        name: "buretteInstallationDate"
        source: "../BurettePages/BuretteInstallationDate.qml"
        properties: ({ "visible": false })
    }
}
