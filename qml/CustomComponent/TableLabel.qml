import QtQuick 2.4
import QtQuick.Controls 2.0

// Bold label of the mock summary's run facts.
Label {
    width: 134
    height: 24
    color: "#344550"
    font.family: robotoBold.name
    font.pixelSize: 15
}
