import QtQuick 2.9

// The list of the diagnostics pages: rows of 440 x 70, room for about three.
ListView {
    x: 40
    y: 124
    width: 440
    height: 226
    spacing: 8
    clip: true
    cacheBuffer: 0
}
