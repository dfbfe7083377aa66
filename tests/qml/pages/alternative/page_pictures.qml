import QtQuick 2.9
import QtTest 1.2

// The pictures the template and the earlier pages show at their natural size are in the
// resources at that size.
TestCase {
    name: "TemplatePictures"

    Image { id: probe }

    function test_size_data() {
        var r1 = "WarningIcons/R1-Region/"
        return [
            { tag: "up chevron", file: "Images/Events_Up_Chevron.png", w: 31, h: 23 },
            { tag: "down chevron", file: "Images/Events_Down_Chevron.png", w: 31, h: 23 },
            { tag: "degree sign", file: "Images/DegreeSymbol.png", w: 53, h: 48 },
            { tag: "home ground", file: "Images/BG_Home_Blur.png", w: 914, h: 470 },
            { tag: "print icon", file: "Icons_Buttons/Button_Icon_Print.png", w: 50, h: 50 },
            { tag: "wheel arrow", file: "Icons_Misc/WheelPickerArrow_Down.png", w: 76, h: 54 },
            { tag: "input error", file: "Images/Icon_Field_Input_Error.png", w: 32, h: 29 },
            { tag: "tick", file: "Images/Events_Checkbox_Selected.png", w: 30, h: 30 },
            { tag: "no tick", file: "Images/Events_Checkbox_Unselected.png", w: 30, h: 30 },
            { tag: "power white", file: "Images/" + r1 + "Icon_R1_Warning_Power_White.png", w: 40, h: 40 },
            { tag: "service dark", file: "Images/" + r1 + "Icon_R1_Warning_Service_Dark.png", w: 40, h: 40 },
            { tag: "temp dark", file: "Images/" + r1 + "Icon_R1_Warning_Temp_Dark.png", w: 40, h: 40 },
            { tag: "door white", file: "Images/" + r1 + "Icon_R1_Warning_DoorOpen_White.png", w: 40, h: 40 },
            { tag: "clock red", file: "Images/" + r1 + "Icon_R1area_Clock_Red.png", w: 40, h: 40 },
            { tag: "clock white", file: "Images/" + r1 + "Icon_R1area_Clock_White.png", w: 40, h: 40 },
            { tag: "small warning", file: "Images/Icons_SmallWarning_DoorOpen_Dark.png", w: 24, h: 24 }
        ]
    }

    function test_size(data) {
        probe.source = "qrc:/assets/" + data.file
        tryCompare(probe, "status", Image.Ready)
        compare(probe.implicitWidth, data.w)
        compare(probe.implicitHeight, data.h)
    }
}
