import QtQuick 2.9

// The pre-check of a method opened from the method library. An unstandardised titrant is
// asked about before the run uses its nominal concentration.
PreCheckPage {
    id: mainContentBackground1
    objectName: ""
    visible: false
    variant: "method"
    hasInfo: false
    header3Text: method.methodName + qsTr(" | Pre-Check") + ls.translatedText

    property alias startTitrationButton: mainContentBackground1.runTitrationButton
}
