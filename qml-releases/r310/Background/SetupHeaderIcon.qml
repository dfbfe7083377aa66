import QtQuick 2.9

// The large setup icon of a page header, placed by the page itself at a fixed place of the page
// whatever the length of the header text; the page gives the icon and its width (electrode 25,
// titrant 35, titration 53).
Image {
    x: 278
    y: 44
    height: 52
    clip: true
    fillMode: Image.PreserveAspectCrop
}
