#!/usr/bin/env python3
"""Renders the application's pictures under resources/assets/.

Icons come from the Material Design Icons set (npm package @mdi/svg, Apache-2.0, licence in
LICENSE-MDI.txt next to this script); each icon is one SVG path on a 24 x 24 grid, drawn with
ImageMagick's path primitive in the colour and at the size the pages show it. The plain pictures
(start-up screen, home background, warning picture) are drawn here as well.

The PNGs are committed, so the build needs neither npm nor this script. To render them again:

    npm pack @mdi/svg@7.4.47 && tar xzf mdi-svg-7.4.47.tgz
    python3 resources/assets/generate.py package/svg

The assembly-instruction drawings and the report logo alone need no icons; the plain pictures
alone need the icon folder:

    python3 resources/assets/generate.py --instructions
    python3 resources/assets/generate.py --logo
    python3 resources/assets/generate.py --pictures package/svg
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

SKY = "#2EA2EC"       # summerSkyColor
ARSENIC = "#344550"   # arsenicColor
WHITE = "#ffffff"
GREY = "#8F8F8F"      # suvaGreyColor
ORANGE = "#f79905"    # orangepeelColor
NAV_IDLE = "#ccd8d9"  # zumthorColor
NAV_OFF = "#4f555a"   # fiordColor

# The words in the pictures are set in the pages' own face (Debian's fonts-roboto-unhinted).
ROBOTO = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"

# file (below assets/), icon name, colour, width, height
ICONS = [
    ("Icons_Misc/SetupIconsLarge_Electrode.png", "thermometer-probe", SKY, 100, 100),
    ("Icons_Misc/SetupIconsLarge_Titrant.png", "flask-outline", SKY, 100, 100),
    ("Icons_Misc/SetupIconsLarge_Titration.png", "beaker-outline", SKY, 100, 100),
    ("Icons_Misc/Icon_Info_Active.png", "information-outline", SKY, 49, 49),
    ("Icons_Misc/Timer_10_Checkmark.png", "timer-check-outline", SKY, 48, 48),
    ("Icons_Misc/Timer_02.png", "timer-sand", SKY, 48, 48),
    ("Icons_Misc/reloadimage.png", "reload", SKY, 48, 48),
    ("Icons_Misc/Icon_CloseWindow.png", "close", ARSENIC, 36, 36),
    ("Icons_Misc/Icon_Scroll_UpChevron.png", "chevron-up", ARSENIC, 32, 32),
    ("Icons_Misc/Icon_Scroll_DownChevron.png", "chevron-down", ARSENIC, 32, 32),
    ("Icons_Misc/Icon_RightChevron.png", "chevron-right", ARSENIC, 32, 32),
    ("Icons_Misc/Icon_Chevron_Swipe_Down.png", "chevron-double-down", SKY, 32, 32),
    ("Icons_Misc/Icon_Chevron_Swipe_Up.png", "chevron-double-up", SKY, 32, 32),
    ("Icons_Misc/WheelPickerArrow_Down.png", "menu-down", WHITE, 76, 54),
    ("Icons_Misc/WheelPickerArrow_Up.png", "menu-up", WHITE, 32, 32),
    ("Icons_Buttons/Button_Icon_Titration.png", "beaker-outline", SKY, 50, 50),
    ("Icons_Buttons/Button_Icon_Titrant.png", "flask-outline", SKY, 18, 34),
    ("Icons_Buttons/Button_Icon_Sensor.png", "thermometer-probe", SKY, 15, 44),
    ("Icons_Buttons/Button_Icon_Sensor_White.png", "thermometer-probe", WHITE, 15, 44),
    ("Icons_Buttons/Button_Icon_Save_White.png", "content-save", WHITE, 40, 40),
    ("Icons_Misc/reloadimage_White.png", "reload", WHITE, 48, 48),
    ("Icons_Buttons/Button_Icon_Print.png", "printer", SKY, 50, 50),
    ("Icons_Buttons/Button_Icon_Export_White.png", "export", WHITE, 40, 40),
    ("Icons_Buttons/Button_Icon_Edit.png", "pencil", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Save.png", "content-save", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Checkmark.png", "check", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_MinusCircle.png", "minus-circle-outline", SKY, 48, 48),
    ("Icons_Buttons/Button_Icon_PlusCircle.png", "plus-circle-outline", SKY, 48, 48),
    ("Icons_Buttons/Button_Icon_Minus.png", "minus", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Plus.png", "plus", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Rinse.png", "water-sync", WHITE, 40, 40),
    ("Icons_Buttons/Button_Icon_Dispense.png", "eyedropper", WHITE, 40, 40),
    ("Icons_Buttons/Button_Icon_QuickView.png", "eye-outline", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Import_WhiteNew1.png", "import", WHITE, 40, 40),
    ("Icons_Buttons/Button_Icon_RunStart_lrg.png", "play-circle", SKY, 80, 80),
    ("Icons_Buttons/Button_Icon_ExportBlue.png", "export", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_ImportBlue.png.png", "import", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Export.png", "export", ARSENIC, 40, 40),
    ("Icons_Buttons/Button_Icon_Import.png", "import", ARSENIC, 40, 40),
    ("Icons_Buttons/Button_Icon_Stop.png", "stop", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_DeleteTrash.png", "trash-can-outline", SKY, 40, 40),
    ("Images/Info_NotSelected.png", "information-outline", GREY, 49, 49),
    ("Images/Button_Icon_Edit_White.png", "pencil", WHITE, 40, 40),
    ("Images/Button_Icon_Checkmark_White.png", "check", WHITE, 40, 40),
    ("Images/Calendar_EventLogExport.png", "calendar-month-outline", SKY, 30, 30),
    ("Images/KeyBoard_DeleteIcon.png", "backspace-outline", ARSENIC, 40, 30),
    ("Images/Close_X_Icon_Blue.png", "close", SKY, 36, 36),
    ("Images/Button_Icon_Play_blue.png", "play", SKY, 40, 40),
    ("Images/Icon_Padlock_DarkButtons.png", "lock", ARSENIC, 32, 32),
    ("Images/Icon_Padlock_LightButtons.png", "lock", WHITE, 32, 32),
    ("Images/Icon_Padlock_LrgPopupWindow.png", "lock", ARSENIC, 96, 96),
    ("Images/Icon_Edit_Pencil_On.png", "pencil", SKY, 40, 40),
    ("Images/Button_Icon_Stop_White.png", "stop", WHITE, 40, 40),
    ("Images/Button_Icon_Play_blue_WhiteNew.png", "play", WHITE, 40, 40),
    ("Images/Icon_Field_Input_Error.png", "alert-circle", ORANGE, 32, 29),
    ("Images/KeyBoard_HideKeyBoard.png", "keyboard-close", ARSENIC, 40, 30),
    ("Images/Events_Checkbox_Selected.png", "checkbox-marked", SKY, 30, 30),
    ("Images/Events_Checkbox_Unselected.png", "checkbox-blank-outline", SKY, 30, 30),
    ("Images/Events_Up_Chevron.png", "chevron-up", ARSENIC, 31, 23),
    ("Images/Events_Down_Chevron.png", "chevron-down", ARSENIC, 31, 23),
    ("Images/DegreeSymbol.png", "circle-outline", WHITE, 53, 48),
    ("Images/usb.png", "usb", WHITE, 14, 30),
    ("Icons_Buttons/Button_Icon_Diagnostics.png", "stethoscope", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Display.png", "monitor", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_FilesandInfo.png", "folder-information-outline", SKY, 40, 40),
    ("Icons_Buttons/Button_Icon_Notifications.png", "bell-outline", SKY, 40, 40),
    ("Images/check-128.png", "check", WHITE, 18, 18),
    ("Images/Toggle_Circle_X.png", "close", GREY, 18, 18),
    ("Icons_LeftNav/LeftNav_Back_Active.png", "arrow-left", WHITE, 40, 40),
    ("Icons_LeftNav/LeftNav_Back_Inactive.png", "arrow-left", NAV_OFF, 40, 40),
]
# Warning and snooze-clock icons of the template's status region and alarm strip, white for the
# dark home ground and dark for the light screens.
RED = "#E8383D"
for kind, icon in [("Power", "power-plug-off"), ("Temp", "thermometer-alert"),
                   ("DoorOpen", "door-open"), ("Service", "wrench")]:
    for variant, colour in [("White", WHITE), ("Dark", ARSENIC)]:
        ICONS.append(("Images/WarningIcons/R1-Region/Icon_R1_Warning_%s_%s.png" % (kind, variant),
                      icon, colour, 40, 40))
for kind, icon in [("Power", "power-plug-off"), ("DoorOpen", "door-open")]:
    for variant, colour in [("White", WHITE), ("Dark", ARSENIC)]:
        ICONS.append(("Images/Icons_SmallWarning_%s_%s.png" % (kind, variant), icon, colour, 24, 24))
for variant, colour in [("White", WHITE), ("Dark", ARSENIC), ("Red", RED)]:
    ICONS.append(("Images/WarningIcons/R1-Region/Icon_R1area_Clock_%s.png" % variant,
                  "clock-outline", colour, 40, 40))
for section, icon in [("Home", "home-outline"), ("Settings", "cog-outline"),
                      ("EventLog", "clipboard-text-outline"), ("Methods", "format-list-bulleted"),
                      ("Burette", "test-tube"), ("Measure", "gauge")]:
    ICONS.append(("Icons_LeftNav/LeftNav_%s_Selected.png" % section, icon, SKY, 40, 40))
    ICONS.append(("Icons_LeftNav/LeftNav_%s_Active.png" % section, icon, NAV_IDLE, 40, 40))


def icon_path(svg_dir, name):
    with open(os.path.join(svg_dir, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    paths = re.findall(r'<path[^>]*\sd="([^"]+)"', text)
    if not paths:
        sys.exit("no path in icon " + name)
    return " ".join(paths)


def magick(*args):
    subprocess.run(["convert", *args], check=True)


def render_icon(path_data, colour, width, height, out, extra=()):
    side = min(width, height)
    scale = side / 24.0
    dx = (width - side) / 2.0
    dy = (height - side) / 2.0
    draw = "translate %g,%g scale %g,%g path '%s'" % (dx, dy, scale, scale, path_data)
    magick("-size", "%dx%d" % (width, height), "xc:none", "-fill", colour, "-stroke", "none",
           "-draw", draw, *extra, "PNG32:" + out)


def stir_levels(svg_dir):
    fan = icon_path(svg_dir, "fan")
    for on, colour in [("Off", GREY), ("On", SKY)]:
        for level in range(1, 6):
            out = os.path.join(HERE, "Icons_Buttons", "Button_Stir_%s_Level%02d.png" % (on, level))
            dots = []
            for i in range(5):
                x = 10 + i * 10
                fill = colour if i < level else "#DBDDDD"
                dots += ["-fill", fill, "-draw", "rectangle %d,52 %d,58" % (x, x + 6)]
            magick("-size", "60x60", "xc:none", "-fill", colour, "-draw",
                   "translate 12,2 scale 1.5,1.5 path '%s'" % fan, *dots, "PNG32:" + out)


# The full-screen pictures are decoded by the GUI thread before the first screen shows: written
# without metadata and with the row filter that decodes fastest (none for a palette picture, "sub"
# for a true-colour one), they decode in half the instructions of the encoder's own choice.
PALETTE_FAST = ["-strip", "-define", "png:compression-filter=0", "-define", "png:compression-level=9"]
TRUECOLOUR_FAST = ["-strip", "-define", "png:compression-filter=1", "-define", "png:compression-level=9"]


def pictures(svg_dir):
    beaker = icon_path(svg_dir, "beaker-outline")
    # Start-up picture: the dark slate of the start-up screen with the beaker mark and the name.
    magick("-size", "640x480", "radial-gradient:#34515f-#273740",
           "-fill", SKY, "-draw", "translate 256,96 scale 5.33,5.33 path '%s'" % beaker,
           "-fill", WHITE, "-font", ROBOTO, "-pointsize", "54", "-gravity", "north",
           "-annotate", "+0+262", "Vantrel",
           "-fill", "#ccd8d9", "-pointsize", "22", "-annotate", "+0+336", "Titrator",
           *TRUECOLOUR_FAST, "PNG24:" + os.path.join(HERE, "Icons_Misc", "StartUpScreen.png"))
    # Home background: the dark home tiles' ground with a soft blue glow at the top right.
    magick("-size", "1280x960", "radial-gradient:#2b5878-#21323D", "-crop", "640x480+100+380",
           "+repage", *PALETTE_FAST, "PNG8:" + os.path.join(HERE, "Icons_Misc", "BG_Home_Glow.png"))
    # The template's blurred home ground, 914 x 470.
    magick("-size", "1828x940", "radial-gradient:#2b5878-#21323D", "-crop", "914x470+143+372",
           "+repage", "-blur", "0x12", *PALETTE_FAST, "PNG8:" + os.path.join(HERE, "Images", "BG_Home_Blur.png"))
    # Warning picture of the warning screen, 272 x 235.
    alert = icon_path(svg_dir, "alert")
    os.makedirs(os.path.join(HERE, "Images", "WarningIcons"), exist_ok=True)
    magick("-size", "272x235", "xc:none", "-fill", ORANGE,
           "-draw", "translate 20,2 scale 9.6,9.6 path '%s'" % alert,
           "PNG32:" + os.path.join(HERE, "Images", "WarningIcons", "warning.png"))


# --- assembly instructions of the set-up wizard ------------------------------------------------
# Schematic line drawings (dark strokes on white) of what each instruction step shows; the two
# "photographs" are drawn the same way, in colour, as JPEG.
INK = ARSENIC
PART = "#dbe3e6"      # light fill of the parts being fitted
BODY = "#eef2f3"      # fill of the instrument housing


def drawing(out, size, commands, fmt="PNG24"):
    width, height = size
    args = ["-size", "%dx%d" % (width, height), "xc:white", "-stroke", INK, "-strokewidth", "2",
            "-fill", "none"]
    def flatten(items):
        for item in items:
            if isinstance(item, (list, tuple)):
                yield from flatten(item)
            else:
                yield item
    args += list(flatten(commands))
    magick(*args, "%s:%s" % (fmt, os.path.join(HERE, "Images", out)))


def draw(text, fill="none", stroke=INK, width=2):
    return ("-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", text)


def label(x, y, text, size=13, colour=INK):
    return ("-stroke", "none", "-fill", colour, "-font", ROBOTO, "-pointsize", str(size),
            "-draw", "text %d,%d '%s'" % (x, y, text))


def arrow(x0, y0, x1, y1, colour=SKY):
    # A straight arrow from (x0, y0) to (x1, y1) with its head at the end.
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    hx1, hy1 = x1 - 12 * math.cos(a - 0.45), y1 - 12 * math.sin(a - 0.45)
    hx2, hy2 = x1 - 12 * math.cos(a + 0.45), y1 - 12 * math.sin(a + 0.45)
    return (draw("line %d,%d %d,%d" % (x0, y0, x1, y1), stroke=colour, width=3)
            + draw("polygon %d,%d %d,%d %d,%d" % (x1, y1, hx1, hy1, hx2, hy2), fill=colour, stroke=colour))


def tube(p0, p1, p2, p3, colour):
    # A tube along a cubic curve, drawn as a polyline.
    points = []
    for i in range(21):
        t = i / 20.0
        u = 1 - t
        x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
        y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        points.append("%d,%d" % (x, y))
    segments = ["line %s %s" % (a, b) for a, b in zip(points, points[1:])]
    return ("-fill", "none", "-stroke", colour, "-strokewidth", "5", "-draw", " ".join(segments))


def housing(x0, y0, x1, y1):
    # The instrument seen from the front: housing, display window and a foot line.
    return [draw("roundrectangle %d,%d %d,%d 10,10" % (x0, y0, x1, y1), fill=BODY),
            draw("roundrectangle %d,%d %d,%d 4,4" % (x0 + 14, y0 + 16, x0 + (x1 - x0) // 2, y0 + 50), fill="#c9dbe6"),
            draw("line %d,%d %d,%d" % (x0 + 8, y1 + 4, x1 - 8, y1 + 4))]


def instructions():
    # The words of these drawings are no part of them: the wizard's page sets them in the display
    # language over the drawing, at the places qml/Setup/InstructionLabels.js gives in the
    # drawings' pixels. Only the rear panel's connector names, printed so on the instrument,
    # are drawn in.
    # Step 7, left: the holder shaft with its arm above the socket on top of the instrument.
    drawing("QSG_Drawing_001_v3.png", (280, 280), housing(30, 190, 250, 262) + [
        [draw("rectangle 182,178 214,190", fill=PART)],
        [draw("rectangle 192,50 204,150", fill=PART)],
        [draw("roundrectangle 110,40 216,58 6,6", fill=PART)],
        [arrow(240, 90, 240, 170)]])
    # Step 7, right: the instrument from below, the shaft fixed by a screw.
    drawing("QSG_Drawing_002_v3.png", (280, 280), [
        draw("roundrectangle 30,50 250,230 12,12", fill=BODY),
        draw("circle 52,72 60,72"), draw("circle 228,72 236,72"),
        draw("circle 52,208 60,208"), draw("circle 228,208 236,208"),
        draw("circle 196,110 216,110", fill=PART),
        draw("line 184,110 208,110", width=3), draw("line 196,98 196,122", width=3),
        arrow(150, 170, 186, 124)])
    # Step 8: shaft in place, the holder arm with its electrode openings mounted on it.
    drawing("QSG_Drawing_003.png", (420, 280), housing(60, 190, 360, 262) + [
        [draw("rectangle 292,178 324,190", fill=PART)],
        [draw("rectangle 302,40 314,178", fill=PART)],
        [draw("roundrectangle 110,52 320,80 8,8", fill=PART)],
        [draw("circle 140,66 148,66"), draw("circle 180,66 188,66"), draw("circle 220,66 228,66"),
         draw("circle 260,66 266,66")],
        [draw("rectangle 176,86 184,150", fill="#c9dbe6"), draw("rectangle 216,86 224,140", fill="#c9dbe6")],
        [arrow(180, 20, 180, 48), arrow(220, 20, 220, 48)]])
    # Step 9: the burette lowered onto its drive socket, seated, then the cover put over it.
    def burette(x, y):
        marks = [draw("line %d,%d %d,%d" % (x + 4, y + 20 + 12 * i, x + 14, y + 20 + 12 * i), width=1)
                 for i in range(8)]
        return [draw("roundrectangle %d,%d %d,%d 6,6" % (x, y, x + 30, y + 120), fill=PART)] + marks + [
            draw("rectangle %d,%d %d,%d" % (x + 10, y - 14, x + 20, y), fill=PART)]
    socket = housing(20, 200, 170, 262) + [[draw("rectangle 70,186 120,200", fill="#c9dbe6")]]
    drawing("QSG_Drawing_004.png", (190, 280), socket + burette(80, 30) + [arrow(140, 60, 140, 170)])
    drawing("QSG_Drawing_005.png", (190, 280), socket + burette(80, 66))
    drawing("QSG_Drawing_006.png", (190, 280), socket + burette(80, 66) + [
        [draw("stroke-dasharray 6 4 roundrectangle 60,40 130,200 14,14")],
        [arrow(150, 20, 150, 70)]])
    # Step 10: the reagent bottle holder attached at the side of the instrument.
    drawing("QSG_Drawing_007.png", (420, 280), housing(40, 170, 260, 262) + [
        [draw("rectangle 260,190 300,206", fill=PART), draw("rectangle 300,120 316,250", fill=PART)],
        [draw("roundrectangle 316,150 390,250 10,10", fill="#f3efe2")],
        [draw("rectangle 340,120 366,150", fill="#f3efe2")],
        [arrow(330, 90, 290, 180)]])
    # Step 11: the valve block on top of the instrument, its three ports and the coloured tubes.
    drawing("Titrator-Connections.jpg", (420, 260), [
        draw("roundrectangle 30,150 390,250 12,12", fill=BODY),
        draw("roundrectangle 150,100 270,150 8,8", fill="#b9c6cc"),
        draw("circle 175,118 183,118", fill="#e04a3f"), draw("circle 210,118 218,118", fill="#3f8fe0"),
        draw("circle 245,118 253,118", fill="#3fb46a"),
        tube((179, 110), (150, 40), (80, 60), (60, 32), "#e04a3f"),
        draw("line 214,110 214,40", stroke="#3f8fe0", width=5),
        tube((249, 110), (280, 40), (340, 60), (360, 32), "#3fb46a")], fmt="JPG")
    # Step 12: the rear connector panel with its labelled inputs.
    panel = [draw("roundrectangle 10,60 410,200 10,10", fill="#d5dde0")]
    inputs = [("BNC", 44, "circle"), ("REF", 96, "small"), ("ATC", 144, "small"),
              ("STIRRER", 200, "circle"), ("USB A", 258, "usba"), ("USB B", 312, "usbb"),
              ("POWER", 368, "circle")]
    for name, x, kind in inputs:
        if kind == "circle":
            panel.append(draw("circle %d,120 %d,120" % (x, x + 15), fill="#f5f7f8"))
            panel.append(draw("circle %d,120 %d,120" % (x, x + 5), fill=INK))
        elif kind == "small":
            panel.append(draw("circle %d,120 %d,120" % (x, x + 9), fill="#f5f7f8"))
            panel.append(draw("circle %d,120 %d,120" % (x, x + 3), fill=INK))
        elif kind == "usba":
            panel.append(draw("rectangle %d,112 %d,128" % (x - 16, x + 16), fill="#f5f7f8"))
            panel.append(draw("rectangle %d,116 %d,121" % (x - 10, x + 10), fill=INK))
        else:
            panel.append(draw("rectangle %d,108 %d,132" % (x - 12, x + 12), fill="#f5f7f8"))
            panel.append(draw("rectangle %d,114 %d,126" % (x - 6, x + 6), fill=INK))
        panel.append(label(x - 4 * len(name), 170, name, 13))
    drawing("Pyxen-Line-Q5-Series-Inputs-Cropped.jpg", (420, 260), panel, fmt="JPG")


def report_logo():
    # The placeholder logo at the head of every PDF report (400 x 181).
    drawing("logo.png", (400, 181), [
        draw("roundrectangle 8,8 392,173 18,18", fill="white", stroke=SKY, width=6),
        draw("circle 80,90 80,40", fill=SKY, stroke=SKY),
        label(150, 80, "Pyxen", 54), label(152, 130, "Scientific", 34, SKY)], fmt="PNG24")


def timer_animation():
    # Animated timer of the known-addition table's waiting row: a dial whose hand goes round
    # in eight steps, 26 x 26.
    frames = []
    for step in range(8):
        out = os.path.join(HERE, "timer_frame_%d.png" % step)
        magick("-size", "26x26", "xc:none", "-fill", "none", "-stroke", SKY, "-strokewidth", "2",
               "-draw", "circle 13,14 13,3", "-stroke", SKY, "-strokewidth", "2",
               "-draw", "translate 13,14 rotate %d line 0,0 0,-8" % (step * 45),
               "-fill", SKY, "-stroke", "none", "-draw", "rectangle 11,0 15,2", "PNG32:" + out)
        frames.append(out)
    magick("-delay", "12", "-loop", "0", "-dispose", "previous", *frames,
           os.path.join(HERE, "Icon_Timer_Animate.gif"))
    for f in frames:
        os.remove(f)


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--instructions":
        instructions()
        return
    if len(sys.argv) == 2 and sys.argv[1] == "--logo":
        report_logo()
        return
    if len(sys.argv) == 3 and sys.argv[1] == "--pictures":
        pictures(sys.argv[2])
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    svg_dir = sys.argv[1]
    for folder in ["Icons_Misc", "Icons_Buttons", "Icons_LeftNav", "Images",
                   "Images/WarningIcons/R1-Region"]:
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    for rel, name, colour, width, height in ICONS:
        render_icon(icon_path(svg_dir, name), colour, width, height, os.path.join(HERE, rel))
    stir_levels(svg_dir)
    pictures(svg_dir)
    instructions()
    report_logo()
    timer_animation()


if __name__ == "__main__":
    main()
