import QtQuick 2.9

// Ruled lines of a report sheet mock-up: `count` rules from `firstY`, one every 25 pixels.
Item {
    id: rules
    property int count: 1
    property int firstY: 0
    property int ruleX: 82
    property int ruleWidth: 636

    Repeater {
        model: rules.count
        Rectangle {
            x: rules.ruleX
            y: rules.firstY + index * 25
            width: rules.ruleWidth
            height: 1
            color: colors.arsenicColor
        }
    }
}
