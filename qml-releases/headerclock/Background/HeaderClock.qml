import QtQuick 2.9
import "../CustomComponent/ClockTime.js" as ClockTime

// The header clock of a page background: at once and then every second the time and date of
// one moment (the application's clock) into the time label, and the instrument name into the
// name label when the settings changed it. It runs for the life of its page, shown or not.
Timer {
    // The labels it writes.
    property Item timeLabel
    property Item nameLabel
    // The date and time formatting (the main window's displayValues).
    property var formatter: typeof displayValues !== "undefined" ? displayValues : null

    repeat: true
    running: true
    interval: 1000
    triggeredOnStart: true

    onTriggered: {
        if (formatter && timeLabel) {
            // One moment for both texts, so that near midnight time and date belong together.
            var moment = ClockTime.now()
            timeLabel.text = formatter.formatTimeWithSeconds(moment) + " | " + formatter.formatDate(moment)
        }
        if (nameLabel && typeof setup !== "undefined" && nameLabel.text !== setup.instrumentName)
            nameLabel.text = setup.instrumentName
    }
}
