#!/usr/bin/env python3
"""Renders the application's pictures under resources/assets/.

Icons come from the Material Design Icons set (npm package @mdi/svg, Apache-2.0, licence in
LICENSE-MDI.txt next to this script); each icon is one SVG path on a 24 x 24 grid, drawn with
ImageMagick's path primitive in the colour and at the size the pages show it. The plain pictures
(start-up screen, home background, warning picture) are drawn here as well.

The PNGs are committed, so the build needs neither npm nor this script. To render them again:

    npm pack @mdi/svg@7.4.47 && tar xzf mdi-svg-7.4.47.tgz
    python3 resources/assets/generate.py package/svg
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
    ("Icons_Misc/WheelPickerArrow_Down.png", "menu-down", WHITE, 32, 32),
    ("Icons_Misc/WheelPickerArrow_Up.png", "menu-up", WHITE, 32, 32),
    ("Icons_Buttons/Button_Icon_Titration.png", "beaker-outline", SKY, 50, 50),
    ("Icons_Buttons/Button_Icon_Titrant.png", "flask-outline", SKY, 18, 34),
    ("Icons_Buttons/Button_Icon_Sensor.png", "thermometer-probe", SKY, 15, 44),
    ("Icons_Buttons/Button_Icon_Sensor_White.png", "thermometer-probe", WHITE, 15, 44),
    ("Icons_Buttons/Button_Icon_Save_White.png", "content-save", WHITE, 40, 40),
    ("Icons_Misc/reloadimage_White.png", "reload", WHITE, 48, 48),
    ("Icons_Buttons/Button_Icon_Print.png", "printer", SKY, 40, 40),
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
    ("Images/KeyBoard_DeleteIcon.png", "backspace-outline", ARSENIC, 40, 30),
    ("Images/Close_X_Icon_Blue.png", "close", SKY, 36, 36),
    ("Images/Button_Icon_Play_blue.png", "play", SKY, 40, 40),
    ("Images/Icon_Padlock_DarkButtons.png", "lock", ARSENIC, 32, 32),
    ("Images/Icon_Padlock_LightButtons.png", "lock", WHITE, 32, 32),
    ("Images/Icon_Edit_Pencil_On.png", "pencil", SKY, 40, 40),
    ("Images/Button_Icon_Stop_White.png", "stop", WHITE, 40, 40),
    ("Images/Button_Icon_Play_blue_WhiteNew.png", "play", WHITE, 40, 40),
    ("Images/Icon_Field_Input_Error.png", "alert-circle", ORANGE, 24, 24),
    ("Images/KeyBoard_HideKeyBoard.png", "keyboard-close", ARSENIC, 40, 30),
    ("Images/Events_Checkbox_Selected.png", "checkbox-marked", SKY, 32, 32),
    ("Images/Events_Up_Chevron.png", "chevron-up", ARSENIC, 32, 32),
    ("Images/Events_Down_Chevron.png", "chevron-down", ARSENIC, 32, 32),
    ("Images/DegreeSymbol.png", "circle-outline", ARSENIC, 12, 12),
    ("Images/usb.png", "usb", WHITE, 14, 30),
    ("Icons_LeftNav/LeftNav_Back_Active.png", "arrow-left", WHITE, 40, 40),
    ("Icons_LeftNav/LeftNav_Back_Inactive.png", "arrow-left", NAV_OFF, 40, 40),
]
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


def pictures(svg_dir):
    beaker = icon_path(svg_dir, "beaker-outline")
    # Start-up picture: the dark slate of the start-up screen with the beaker mark and the name.
    magick("-size", "640x480", "radial-gradient:#34515f-#273740",
           "-fill", SKY, "-draw", "translate 256,96 scale 5.33,5.33 path '%s'" % beaker,
           "-fill", WHITE, "-font", "DejaVu-Sans", "-pointsize", "54", "-gravity", "north",
           "-annotate", "+0+262", "Vantrel",
           "-fill", "#ccd8d9", "-pointsize", "22", "-annotate", "+0+336", "Titrator",
           "PNG24:" + os.path.join(HERE, "Icons_Misc", "StartUpScreen.png"))
    # Home background: the dark home tiles' ground with a soft blue glow at the top right.
    magick("-size", "1280x960", "radial-gradient:#2b5878-#21323D", "-crop", "640x480+100+380",
           "+repage", "PNG24:" + os.path.join(HERE, "Icons_Misc", "BG_Home_Glow.png"))
    magick(os.path.join(HERE, "Icons_Misc", "BG_Home_Glow.png"), "-blur", "0x12",
           "PNG24:" + os.path.join(HERE, "Images", "BG_Home_Blur.png"))
    # Warning picture of the warning screen, 272 x 235.
    alert = icon_path(svg_dir, "alert")
    os.makedirs(os.path.join(HERE, "Images", "WarningIcons"), exist_ok=True)
    magick("-size", "272x235", "xc:none", "-fill", ORANGE,
           "-draw", "translate 20,2 scale 9.6,9.6 path '%s'" % alert,
           "PNG32:" + os.path.join(HERE, "Images", "WarningIcons", "warning.png"))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    svg_dir = sys.argv[1]
    for folder in ["Icons_Misc", "Icons_Buttons", "Icons_LeftNav", "Images"]:
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    for rel, name, colour, width, height in ICONS:
        render_icon(icon_path(svg_dir, name), colour, width, height, os.path.join(HERE, rel))
    stir_levels(svg_dir)
    pictures(svg_dir)


if __name__ == "__main__":
    main()
