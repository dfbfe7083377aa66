import QtQuick 2.4
import QtQuick.Controls 2.0
import "../Buttons"
import "../CustomComponent/ClockTime.js" as ClockTime

// A month, day and year picker of three wrapping tumblers, each with an up and a down chevron.
// It opens on today's date and keeps the day list as long as the chosen month.
Rectangle {
    id: tumblerFrame
    width: 379
    height: 230
    color: "transparent"

    ListModel {
        id: monthModel
        ListElement { month: "Jan" }
        ListElement { month: "Feb" }
        ListElement { month: "Mar" }
        ListElement { month: "Apr" }
        ListElement { month: "May" }
        ListElement { month: "Jun" }
        ListElement { month: "Jul" }
        ListElement { month: "Aug" }
        ListElement { month: "Sep" }
        ListElement { month: "Oct" }
        ListElement { month: "Nov" }
        ListElement { month: "Dec" }
    }
    DayListModel {
        id: dayModel
    }
    ListModel {
        id: yearModel
        ListElement { year: "2000" }
        ListElement { year: "2001" }
        ListElement { year: "2002" }
        ListElement { year: "2003" }
        ListElement { year: "2004" }
        ListElement { year: "2005" }
        ListElement { year: "2006" }
        ListElement { year: "2007" }
        ListElement { year: "2008" }
        ListElement { year: "2009" }
        ListElement { year: "2010" }
        ListElement { year: "2011" }
        ListElement { year: "2012" }
        ListElement { year: "2013" }
        ListElement { year: "2014" }
        ListElement { year: "2015" }
        ListElement { year: "2016" }
        ListElement { year: "2017" }
        ListElement { year: "2018" }
        ListElement { year: "2019" }
        ListElement { year: "2020" }
        ListElement { year: "2021" }
        ListElement { year: "2022" }
        ListElement { year: "2023" }
        ListElement { year: "2024" }
        ListElement { year: "2025" }
        ListElement { year: "2026" }
        ListElement { year: "2027" }
        ListElement { year: "2028" }
        ListElement { year: "2029" }
        ListElement { year: "2030" }
    }

    // The day list of the chosen month; the day position is kept across the change.
    function applyDayList() {
        var m = monthTumbler.currentIndex
        if (m === 1) {
            setModelForFeb()
            return
        }
        var day = dayTumbler.currentIndex
        dayModel.setLength([0, 2, 4, 6, 7, 9, 11].indexOf(m) >= 0 ? 31 : 30)
        dayTumbler.currentIndex = day
    }

    function setModelForFeb() {
        var year = parseInt(yearModel.get(yearTumbler.currentIndex).year)
        var day = dayTumbler.currentIndex
        dayModel.setLength(year % 4 === 0 ? 29 : 28)
        dayTumbler.currentIndex = day
    }

    function stepUp(tumbler) {
        tumbler.currentIndex = tumbler.currentIndex >= tumbler.count - 1 ? 0 : tumbler.currentIndex + 1
    }

    function stepDown(tumbler) {
        tumbler.currentIndex = tumbler.currentIndex <= 0 ? tumbler.count - 1 : tumbler.currentIndex - 1
    }


    Tumbler {
        id: monthTumbler
        objectName: "monthTumbler"
        x: 0
        y: 40
        width: 125
        height: 150
        padding: -20
        clip: true
        visibleItemCount: 3
        model: monthModel
        currentIndex: 0
        background: Rectangle {
            anchors.fill: parent
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0; color: "#313d46" }
                GradientStop { position: 0.1; color: "#313d46" }
                GradientStop { position: 0.29; color: "#313d46" }
                GradientStop { position: 0.291; color: "#273138" }
                GradientStop { position: 0.71; color: "#273138" }
                GradientStop { position: 0.711; color: "#313d46" }
            }
        }
        delegate: Text {
            text: month
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#2EA2EC"
            font.pixelSize: 45
            opacity: 1.0 - Math.abs(Tumbler.displacement) * 0.5
        }
    }

    Tumbler {
        id: dayTumbler
        objectName: "dayTumbler"
        x: 127
        y: 40
        width: 125
        height: 150
        padding: -20
        clip: true
        visibleItemCount: 3
        model: dayModel
        currentIndex: 1
        background: Rectangle {
            anchors.fill: parent
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0; color: "#313d46" }
                GradientStop { position: 0.1; color: "#313d46" }
                GradientStop { position: 0.29; color: "#313d46" }
                GradientStop { position: 0.291; color: "#273138" }
                GradientStop { position: 0.71; color: "#273138" }
                GradientStop { position: 0.711; color: "#313d46" }
            }
        }
        delegate: Text {
            text: day
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#2EA2EC"
            font.pixelSize: 45
            opacity: 1.0 - Math.abs(Tumbler.displacement) * 0.5
        }
    }

    Tumbler {
        id: yearTumbler
        objectName: "yearTumbler"
        x: 254
        y: 40
        width: 125
        height: 150
        padding: -20
        clip: true
        visibleItemCount: 3
        model: yearModel
        currentIndex: 1
        background: Rectangle {
            anchors.fill: parent
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0; color: "#313d46" }
                GradientStop { position: 0.1; color: "#313d46" }
                GradientStop { position: 0.29; color: "#313d46" }
                GradientStop { position: 0.291; color: "#273138" }
                GradientStop { position: 0.71; color: "#273138" }
                GradientStop { position: 0.711; color: "#313d46" }
            }
        }
        delegate: Text {
            text: year
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#2EA2EC"
            font.pixelSize: 45
            opacity: 1.0 - Math.abs(Tumbler.displacement) * 0.5
        }
    }

    TapButton {
        id: monthUpButton
        objectName: "monthUpButton"
        x: 47
        width: 32
        height: 20
        anchors.bottom: monthTumbler.top
        anchors.bottomMargin: 20
        background: Rectangle {
            color: "transparent"
            Image { anchors.fill: parent; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Up.png" }
        }
        onClicked: tumblerFrame.stepUp(monthTumbler)
    }

    TapButton {
        id: monthDownButton
        objectName: "monthDownButton"
        x: 47
        width: 32
        height: 20
        anchors.top: monthTumbler.bottom
        anchors.topMargin: 20
        background: Rectangle {
            color: "transparent"
            Image { anchors.fill: parent; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Down.png" }
        }
        onClicked: tumblerFrame.stepDown(monthTumbler)
    }

    TapButton {
        id: dayUpButton
        objectName: "dayUpButton"
        x: 174
        width: 32
        height: 20
        anchors.bottom: dayTumbler.top
        anchors.bottomMargin: 20
        background: Rectangle {
            color: "transparent"
            Image { anchors.fill: parent; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Up.png" }
        }
        onClicked: tumblerFrame.stepUp(dayTumbler)
    }

    TapButton {
        id: dayDownButton
        objectName: "dayDownButton"
        x: 174
        width: 32
        height: 20
        anchors.top: dayTumbler.bottom
        anchors.topMargin: 20
        background: Rectangle {
            color: "transparent"
            Image { anchors.fill: parent; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Down.png" }
        }
        onClicked: tumblerFrame.stepDown(dayTumbler)
    }

    TapButton {
        id: yearUpButton
        objectName: "yearUpButton"
        x: 301
        width: 32
        height: 20
        anchors.bottom: yearTumbler.top
        anchors.bottomMargin: 20
        background: Rectangle {
            color: "transparent"
            Image { anchors.fill: parent; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Up.png" }
        }
        onClicked: tumblerFrame.stepUp(yearTumbler)
    }

    TapButton {
        id: yearDownButton
        objectName: "yearDownButton"
        x: 301
        width: 32
        height: 20
        anchors.top: yearTumbler.bottom
        anchors.topMargin: 20
        background: Rectangle {
            color: "transparent"
            Image { anchors.fill: parent; source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Down.png" }
        }
        onClicked: tumblerFrame.stepDown(yearTumbler)
    }

    Connections {
        target: monthTumbler
        function onCurrentIndexChanged() { tumblerFrame.applyDayList() }
    }
    Connections {
        target: yearTumbler
        function onCurrentIndexChanged() { tumblerFrame.applyDayList() }
    }

    Component.onCompleted: {
        var now = ClockTime.now()
        console.log("DatePageAlternate: month", now.getMonth(), "day", now.getDate(), "year", now.getFullYear())
        monthTumbler.currentIndex = now.getMonth()
        yearTumbler.currentIndex = now.getFullYear() - 2000
        dayTumbler.currentIndex = now.getDate() - 1
    }
}
