import QtQuick 2.9
import QtTest 1.2
import qmllisttest 1.0

TestCase {
    name: "Methods"

    MethodModel {
        id: created
    }

    SignalSpy {
        id: dmSpy
        target: dm
        signalName: "valueChanged"
    }

    function cleanup() {
        for (var i = 0; i < dm.methods.length; ++i)
            method.deleteRow(dm.methods[i].id)
        dm.reInitializeMethodModel(99999)
    }

    function test_currentMethodAndSetups() {
        compare(method.id, 99999)
        compare(method.methodName, "")
        compare(method.electrodeSetupModel, electrode)
        compare(method.titrantSetupModel, titrant)
        compare(method.titrationSetupModel, titration)
        compare(created.id, 99999)
        compare(created.importedMethodCount, 0)
        verify(electrode.electrodeType.length > 0)
    }

    function test_propertiesTakeNumbersAndTexts() {
        titration.sampleAmount = "Fixed Volume"
        titration.sampleAmountValue = "2.5"
        compare(titration.sampleAmountValue, 2.5)
        compare(titration.fixedSampleVolumeValue, 2.5)
        compare(titration.fixedSampleWeightValue, 1)
        titration.tMax = "30"
        compare(titration.tMax, 30)
        titration.resultUnits = "F*Consumption mmol"
        compare(titration.resultUnits, "F*Consumption mmol")
        titrant.titrantMolecularWeight_Unit = ""
        compare(titrant.titrantMolecularWeight_Unit, "g/mol")
        compare(titrant.checkDecimal(0.125), 3)
        compare(titrant.checkDecimal(2), 0)
        compare(titrant.checkDecimal(1.0e-7), 0)
        verify(titration.isSampleByVolume())
        titration.resultUnits = "mg/L"
        titration.sampleMolecularWeight = 17
        compare(titration.convertToResultUnits(0.001), 17)
        titration.resetTitrationValues()
        compare(titration.resultUnits, "M")
    }

    function test_saveRenameDeleteFromPages() {
        electrode.electrodeType = "Redox"
        titrant.titrantName = "User Defined"
        titrant.titrantName_userDefined = "Ce(IV)"
        titration.stirSpeed = "Fast"
        method.saveMethodValues("From QML", "pw")
        compare(method.success, 1)
        var id = method.id
        verify(id !== 99999)
        compare(method.methodName, "From QML")
        verify(method.isPasswordProtected)
        verify(method.checkPassword(id, "pw"))
        verify(!method.checkPassword(id, "PW"))

        method.saveMethodValues("From QML", "")
        compare(method.success, 0)
        method.saveMethodValues("   ", "")
        compare(method.success, 0)
        compare(method.id, id)

        dm.getMethodsFromDB()
        compare(dm.methodCount, 1)
        compare(dm.methods.length, 1)
        compare(dm.methods[0].methodName, "From QML")
        verify(dm.methods[0].isPasswordProtected)
        compare(dm.methods[0].methodPassword, undefined) // the digest stays in the back end

        method.updateMethodModel(id, "Renamed", "")
        compare(method.success, 1)
        verify(!method.isMethodProtected(id))

        electrode.electrodeType = "pH"
        dmSpy.clear()
        dm.reInitializeMethodModel(id)
        verify(dmSpy.count >= 1)
        compare(method.methodName, "Renamed")
        compare(electrode.electrodeType, "Redox")
        compare(titration.stirSpeed, "Fast")
        compare(method.titrantSetupModel.titrantName_userDefined, "Ce(IV)")

        var json = JSON.parse(JSON.stringify(titrant))
        compare(json.titrantName, "User Defined")
        compare(typeof json.titrantConcentrationValue, "number")

        method.deleteRow(id)
        dm.getMethodsFromDB()
        compare(dm.methodCount, 0)
    }
}
