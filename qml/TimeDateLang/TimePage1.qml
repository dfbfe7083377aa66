import QtQuick 2.9
import "../CustomComponent/ClockTime.js" as ClockTime

// Time picker of the time settings page: the host chooses the format through the two aliases
// and then calls setCurrentTime() each time the page opens.
TimePicker {
    id: timePage1
    property alias button12HourChecked: timePage1.hour12Checked
    property alias button24HourChecked: timePage1.hour24Checked

    // Sets the wheels from the given time (the clock when none is given).
    function setCurrentTime(date) {
        showTime(date !== undefined ? date : ClockTime.now())
        updateSelectedAp()
    }
}
