.pragma library
// The words of the set-up wizard's assembly drawings. The drawings carry none: the instruction
// step sets each label over its drawing in the display language, its baseline starting at (x, y)
// in the drawing's own pixels, `size` pixels high at the drawing's own size.

var labels = {
    "QSG_Drawing_001_v3.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Holder shaft"), x: 40, y: 30, size: 13 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Socket"), x: 150, y: 174, size: 12 }
    ],
    "QSG_Drawing_002_v3.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Seen from below"), x: 40, y: 30, size: 13 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Screw"), x: 110, y: 190, size: 13 }
    ],
    "QSG_Drawing_003.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Holder arm"), x: 20, y: 30, size: 13 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Electrodes"), x: 110, y: 120, size: 12 }
    ],
    "QSG_Drawing_004.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Burette"), x: 16, y: 24, size: 13 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Drive"), x: 60, y: 182, size: 11 }
    ],
    "QSG_Drawing_005.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Seated"), x: 16, y: 24, size: 13 }
    ],
    "QSG_Drawing_006.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Cover"), x: 16, y: 24, size: 13 }
    ],
    "QSG_Drawing_007.png": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Bottle holder"), x: 250, y: 60, size: 13 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Bottle"), x: 326, y: 270, size: 12 }
    ],
    "Titrator-Connections.jpg": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Dispenser"), x: 20, y: 24, size: 14 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Burette"), x: 180, y: 24, size: 14 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Bottle"), x: 318, y: 24, size: 14 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Valve block"), x: 280, y: 140, size: 13 },
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Instrument"), x: 170, y: 215, size: 13 }
    ],
    "Pyxen-Line-Q5-Series-Inputs-Cropped.jpg": [
        { text: QT_TRANSLATE_NOOP("InstructionStep", "Rear panel"), x: 14, y: 40, size: 14 }
    ]
}

// The labels of a picture, by its path.
function of(path) {
    var name = String(path).split("/").pop()
    return labels.hasOwnProperty(name) ? labels[name] : []
}
