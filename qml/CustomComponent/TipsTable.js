.pragma library

// The help topics of the context help card, keyed by the objectName of the page they explain
// (or "Cycle screen" for the two full-screen run screens). Each paragraph is a text of the
// translation context "Tips"; the catalogues hold them under these exact English sources,
// trailing and double blanks included, so a paragraph is never reworded in place.

var shared1 = QT_TRANSLATE_NOOP("Tips", "The titrator allows the user to press either the \"Accept\" button to accept the displayed pH buffer value or press the \"Edit\" button to enter the correct standard pH value.")
var shared2 = QT_TRANSLATE_NOOP("Tips", "The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.")
var shared3 = QT_TRANSLATE_NOOP("Tips", "Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.")
var shared4 = QT_TRANSLATE_NOOP("Tips", "The \"Export\" button saves the summary to a USB flash drive inserted in the titrator.")
var shared5 = QT_TRANSLATE_NOOP("Tips", "In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the \"Save\" button to return to the previous screen.")
var shared6 = QT_TRANSLATE_NOOP("Tips", "In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the \"Save\" button.")

// The three keys with the Greek delta are help keys but not page titles (see titles()).
var topics = [
    { key: QT_TRANSLATE_NOOP("Tips", "Home"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The Home screen provides easy access to critical titrator functions and displays key information."),
        QT_TRANSLATE_NOOP("Tips", "The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the \"Start a New Titration\" button will be shown."),
        QT_TRANSLATE_NOOP("Tips", "The \"Start a New Titration\" button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters."),
        QT_TRANSLATE_NOOP("Tips", "The \"Repeat Last Titration\" button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration."),
        QT_TRANSLATE_NOOP("Tips", "The \"Use a Saved Method\" button will navigator to the Methods section used to create, edit or run a method."),
        QT_TRANSLATE_NOOP("Tips", "The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure."),
        QT_TRANSLATE_NOOP("Tips", "The \"Back\" icon will navigate to the last displayed screen whenever it is active. The \"Back\" icon with be colored blue when it is active and colored grey when it is not active."),
        QT_TRANSLATE_NOOP("Tips", "The \"General Settings\" icon will navigate to the General Settings section."),
        QT_TRANSLATE_NOOP("Tips", "The \"Logs\" icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section."),
        QT_TRANSLATE_NOOP("Tips", "The \"Methods\" icon will navigate to the Methods section."),
        QT_TRANSLATE_NOOP("Tips", "The \"Burette\" icon will navigate to the Burette Setup and Maintenance section."),
        QT_TRANSLATE_NOOP("Tips", "The \"Direct Measure\" icon will navigate to the Direct Measure section."),
        QT_TRANSLATE_NOOP("Tips", "When a method is not active, the \"Electrode\" button will be shown and will navigate to the Electrode Setup section for a unsaved method."),
        QT_TRANSLATE_NOOP("Tips", "When a method is not active, the \"Titrant\" button will navigate to the Titrant Setup section for a unsaved method."),
        QT_TRANSLATE_NOOP("Tips", "When a method is not active, the \"Titration\" button will navigate to the Titration setup section for a unsaved method.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "New Titration Setup Process"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The \"Start Setup\" button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Setup Electrode"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations."),
        QT_TRANSLATE_NOOP("Tips", "Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the \"Next\" button to continue to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Electrode Name"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the \"Save\" button to keep the name and return to the electrode setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Setup Titrant"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the \"Next\" button to continue to the titration setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "User Defined Titrant Name"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the \"Save\" button to keep the name and return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titrant ID"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the \"Save\" button.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Conc. Input Mode"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how the titrant concentration is given. \"Nominal\" uses the concentration printed on the titrant bottle, \"Standardize\" determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Nominal Concentration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the \"Save\" button to return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standardization Reaction Ratio"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the \"Save\" button to return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "User Defined Standard Name"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the \"Save\" button to keep the name and return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standard Amount"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standard Molecular Weight"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the \"Save\" button to return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standard Purity"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the \"Save\" button to return to the titrant setup.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Pre-dose Titrant Volume"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Max Total Titrant Volume"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Pre-stir Duration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Setup Titration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the \"Next\" button to continue."),
        QT_TRANSLATE_NOOP("Tips", "Titration Technique:"),
        QT_TRANSLATE_NOOP("Tips", "Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added."),
        QT_TRANSLATE_NOOP("Tips", "Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user."),
        QT_TRANSLATE_NOOP("Tips", "Number of Endpoints:"),
        QT_TRANSLATE_NOOP("Tips", "The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints."),
        QT_TRANSLATE_NOOP("Tips", "Titration Type:"),
        QT_TRANSLATE_NOOP("Tips", "Direct Titration: the titrant is added to the sample until the analyte has reacted completely."),
        QT_TRANSLATE_NOOP("Tips", "Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Endpoint Values"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standard Concentration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Blank Required"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select whether a blank titration is needed. \"No\" runs no blank, \"Fixed\" subtracts a blank volume that is entered once, and \"Variable\" offers the \"Run a Blank\" button on the Titration Pre-Check screen so that the blank is titrated before the samples.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Result Units"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Result Units(F*Consumption mmol)"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the \"Save\" button. An F of 1 gives the consumption in mmol.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Sample Amount"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reagent Amount"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reagent Concentration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reagent Volume"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reagent Molecular Weight"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reagent Purity"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Fixed Reagent Weight"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the \"Save\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate Electrode"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen."),
        QT_TRANSLATE_NOOP("Tips", "A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential."),
        QT_TRANSLATE_NOOP("Tips", "The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titration Pre-Check"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "When the blank of the method is variable, the \"Run a Blank\" button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results."),
        QT_TRANSLATE_NOOP("Tips", "Check that the electrode, the titrant and the sample are in place, then press the \"Start Titration\" button to start the first cycle.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Settings"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The \"Diagnostics\" button leads to the diagnostic functions of the titrator and to the Factory Reset."),
        QT_TRANSLATE_NOOP("Tips", "The \"Display\" button leads to the display settings: brightness, instrument name, date, time, language and screen calibration."),
        QT_TRANSLATE_NOOP("Tips", "The \"Files and Info\" button leads to the firmware version and the update of the titrator from a USB flash drive."),
        QT_TRANSLATE_NOOP("Tips", "The \"Notifications\" button leads to the settings of the maintenance and calibration reminders.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Diagnostics"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the \"Diagnostics\" button of the main Settings menu and then the \"Factory Reset\" button.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Factory Reset"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts."),
        QT_TRANSLATE_NOOP("Tips", "The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Display"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Display Brightness"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Instrument Name"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the \"Save\" button to keep it.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Date"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Set the current date by turning the month, day and year wheels, then press the \"Save\" button. The date is shown at the top of every screen and is saved with every log entry.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Time"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the \"Save\" button. The time is shown at the top of every screen and is saved with every log entry.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Language"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the language of the user interface from the list. All screens change to the selected language at once.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Temperature Input"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Screen Calibration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The screen calibration aligns the touch points with the display. Press the \"Calibrate\" button and touch the centre of each cross as it appears on the screen until the calibration is done.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Files and Info"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Firmware"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Insert a USB flash drive that holds a firmware update and press the \"Update\" button. Do not switch off the titrator or remove the drive while the update runs.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Notifications"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The notifications remind the user of regular tasks. Press \"Maintenance Due\" to set the maintenance reminder or \"Calibration Due\" to set the calibration reminder of each electrode type.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Maintenance Due"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Data Logs"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries."),
        QT_TRANSLATE_NOOP("Tips", "When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibration Log"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved."),
        QT_TRANSLATE_NOOP("Tips", "The newest calibration is shown at the top of the list."),
        QT_TRANSLATE_NOOP("Tips", "Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration."),
        QT_TRANSLATE_NOOP("Tips", "Press a row to see the details of that calibration."),
        QT_TRANSLATE_NOOP("Tips", "The \"Export\" button saves the selected calibrations to a USB flash drive."),
        QT_TRANSLATE_NOOP("Tips", "The \"Print\" button prints the selected calibrations."),
        QT_TRANSLATE_NOOP("Tips", "The \"Trash\" button deletes the selected calibrations after the user confirms the deletion.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Direct Measure Log"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved."),
        QT_TRANSLATE_NOOP("Tips", "The list shows the saved measurements, the newest at the top."),
        QT_TRANSLATE_NOOP("Tips", "Press a row to see the details of that measurement in report form."),
        QT_TRANSLATE_NOOP("Tips", "The \"Export\" button saves the selected measurements to a USB flash drive."),
        QT_TRANSLATE_NOOP("Tips", "The \"Print\" button prints the selected measurements."),
        QT_TRANSLATE_NOOP("Tips", "The \"Trash\" button deletes the selected measurements after the user confirms the deletion.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Direct Measure Log Summary"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time."),
        QT_TRANSLATE_NOOP("Tips", "The \"Export\" button saves the summary to a USB flash drive, the \"Print\" button prints it and the \"Back\" button returns to the list.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Methods"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "This screen lists the saved methods; the titrator holds ten methods at most. The \"Create a New Method\" button starts the setup of a new method."),
        QT_TRANSLATE_NOOP("Tips", "A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited."),
        QT_TRANSLATE_NOOP("Tips", "Press a method to go to its Titration Pre-Check screen and run it."),
        QT_TRANSLATE_NOOP("Tips", "Press and hold a method to see a quick view of its main parameters."),
        QT_TRANSLATE_NOOP("Tips", "The \"Edit\" icon opens the Edit Method menu of that method."),
        QT_TRANSLATE_NOOP("Tips", "To create a method, press the \"Create a New Method\" button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration."),
        QT_TRANSLATE_NOOP("Tips", "The \"Print\" button prints all saved methods."),
        QT_TRANSLATE_NOOP("Tips", "When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen."),
        QT_TRANSLATE_NOOP("Tips", "The \"Import\" button copies methods from a USB flash drive into the titrator."),
        QT_TRANSLATE_NOOP("Tips", "The \"Export\" button copies the saved methods to a USB flash drive.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Edit Method"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The edit menu lists the parts of the method that can be changed. Press a button to edit that part."),
        QT_TRANSLATE_NOOP("Tips", "The \"Edit Electrode\" button opens the electrode setup of the method."),
        QT_TRANSLATE_NOOP("Tips", "The \"Edit Titrant\" button opens the titrant setup of the method."),
        QT_TRANSLATE_NOOP("Tips", "The \"Edit Titration\" button opens the titration setup of the method."),
        QT_TRANSLATE_NOOP("Tips", "After the \"Save\" button is pressed, the titrator confirms that the changes have been saved to the method."),
        QT_TRANSLATE_NOOP("Tips", "The \"Done Editing\" button closes the edit menu and returns to the method list."),
        QT_TRANSLATE_NOOP("Tips", "The \"Copy Method\" button saves a copy of the method under a new name."),
        QT_TRANSLATE_NOOP("Tips", "The \"Delete Method\" button deletes the method after the user confirms the deletion.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Burette"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The burette screen holds the setup and the maintenance of the burette."),
        QT_TRANSLATE_NOOP("Tips", "Select the size of the installed burette: 10, 20 or 50 mL."),
        QT_TRANSLATE_NOOP("Tips", "Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance."),
        QT_TRANSLATE_NOOP("Tips", "A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the \"Rinse\" button; the \"Stop\" button ends the rinse."),
        QT_TRANSLATE_NOOP("Tips", "The dispense volume selects whether the \"Dispense\" button dispenses continuously or a preset volume."),
        QT_TRANSLATE_NOOP("Tips", "With continuous dispensing, titrant is dispensed for as long as the \"Dispense\" button is held."),
        QT_TRANSLATE_NOOP("Tips", "With a preset value, each press of the \"Dispense\" button dispenses that fixed volume.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Burette Installation Date"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Set the date on which the burette was installed by turning the month, day and year wheels, then press the \"Save\" button.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Dispense Volume"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select how the \"Dispense\" button dispenses titrant: Continuous or Preset Value."),
        QT_TRANSLATE_NOOP("Tips", "Continuous: titrant is dispensed for as long as the \"Dispense\" button is held."),
        QT_TRANSLATE_NOOP("Tips", "Preset Value: enter the volume in mL using the numeric keypad; each press of the \"Dispense\" button dispenses that volume.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Measure ReadMode"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "This screen shows the live measurement of the electrode with its unit and the temperature."),
        QT_TRANSLATE_NOOP("Tips", "The \"Electrode\" button opens the electrode setup of the direct measurement."),
        QT_TRANSLATE_NOOP("Tips", "The \"Cal\" button starts a calibration of the electrode."),
        QT_TRANSLATE_NOOP("Tips", "The \"Save\" button saves the current reading into the direct measure log."),
        QT_TRANSLATE_NOOP("Tips", "Press the \"Stir\" button to switch the stirrer on or off; press and hold it to set the stir speed.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Measure"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the read mode of the direct measurement: pH, Redox or ISE."),
        QT_TRANSLATE_NOOP("Tips", "Enter a name for the electrode of up to 14 characters."),
        QT_TRANSLATE_NOOP("Tips", "For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18)."),
        QT_TRANSLATE_NOOP("Tips", "For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result."),
        QT_TRANSLATE_NOOP("Tips", "Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring."),
        QT_TRANSLATE_NOOP("Tips", "Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Sample ID-Auto-Incremental"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at \"_001\", so the samples are named for example \"Sample_001\", \"Sample_002\" and so on. Press the \"Save\" button to keep the prefix.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Sample ID-Manual"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the \"Save\" button to keep it.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Create Method"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter a name for the method of 1 to 14 characters."),
        QT_TRANSLATE_NOOP("Tips", "If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered."),
        QT_TRANSLATE_NOOP("Tips", "The \"Cancel\" button leaves the screen without creating the method."),
        QT_TRANSLATE_NOOP("Tips", "The \"Save\" button keeps the name and the password."),
        QT_TRANSLATE_NOOP("Tips", "The setup of the electrode, the titrant and the titration of the method follows."),
        QT_TRANSLATE_NOOP("Tips", "Press the \"Next\" button to move on to the next part of the setup."),
        QT_TRANSLATE_NOOP("Tips", "At the end of the setup press the \"Save Method\" button."),
        QT_TRANSLATE_NOOP("Tips", "The titrator confirms that the method has been saved; it is then listed in the Methods section.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "ISE Type"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge."),
        QT_TRANSLATE_NOOP("Tips", "For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Direct Measure Units"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titrant Name"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the titrant from the list of predefined titrants, or select \"User Defined\" to enter a name of up to 14 alphanumeric characters.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standard Name"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select the standard used to standardize the titrant from the list of predefined standards, or select \"User Defined\" to enter a name of up to 14 alphanumeric characters.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Stir Speed"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate pH(Calibration Solution Standard Value Save screen)"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the \"Save\" button.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate pH(Calibration Point Successful screen)"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The calibration point has been recorded. Press the \"Next\" button to calibrate with the next buffer or the \"Done\" button to finish the calibration.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate pH(Calibration Result screen)"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "This screen shows the result of the calibration: the slope and the offset of the electrode. Press the \"Accept\" button to use the calibration; it is saved to the calibration log.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibration Summary"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the \"Print\" button to print it or the \"Back\" button to return.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate pH(Override screen)"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the \"Override\" button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value."),
        shared1
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate pH(Edit and Accept)"), paragraphs: [
        shared1
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standardize Titrant Pre-Check"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Check that the electrode, the titrant and the standard are in place, then press the \"Start\" button to start the first standardization cycle.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Cycle screen"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The top of the screen shows the method name and the status of the cycle."),
        QT_TRANSLATE_NOOP("Tips", "The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed."),
        QT_TRANSLATE_NOOP("Tips", "The results of the completed cycles are listed on the right."),
        QT_TRANSLATE_NOOP("Tips", "The \"Stop Cycle\" button stops the cycle in progress."),
        QT_TRANSLATE_NOOP("Tips", "Press the \"Stirrer\" button to switch the stirrer on or off; press and hold it to set the stir rate."),
        QT_TRANSLATE_NOOP("Tips", "When a cycle is complete, press the \"Run Cycle\" or \"Run Next Cycle\" button to start the next cycle, or the \"Complete\" button to go to the summary.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Standardization Summary"), paragraphs: [
        shared2,
        QT_TRANSLATE_NOOP("Tips", "The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH."),
        shared3,
        QT_TRANSLATE_NOOP("Tips", "The average and the RSD of the included cycles are shown at the end of the table."),
        shared4,
        QT_TRANSLATE_NOOP("Tips", "The \"Print\" button prints the summary."),
        QT_TRANSLATE_NOOP("Tips", "The \"Next\" button accepts the standardization and uses its result as the titrant concentration."),
        QT_TRANSLATE_NOOP("Tips", "The \"Back\" button returns to repeat the standardization.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titration Summary"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The results of the titration are saved automatically to the titration log."),
        shared2,
        QT_TRANSLATE_NOOP("Tips", "The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes."),
        shared3,
        QT_TRANSLATE_NOOP("Tips", "The average and the RSD of the included cycles are shown below the table."),
        QT_TRANSLATE_NOOP("Tips", "Drag the table or use the scroll bar to see all cycles."),
        shared4,
        QT_TRANSLATE_NOOP("Tips", "The \"Print\" button prints the titration summary with its results."),
        QT_TRANSLATE_NOOP("Tips", "The \"Repeat\" button runs the titration again with the same method.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titration Log"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle."),
        QT_TRANSLATE_NOOP("Tips", "The list shows the saved titrations, the newest at the top."),
        QT_TRANSLATE_NOOP("Tips", "Each row of the list shows the number of the titration, the method name and the date and time."),
        QT_TRANSLATE_NOOP("Tips", "Press a row to see the details of that titration."),
        QT_TRANSLATE_NOOP("Tips", "The \"Export\" button saves the selected titrations to a USB flash drive and the \"Print\" button prints them."),
        QT_TRANSLATE_NOOP("Tips", "The \"Trash\" button deletes the selected titrations after the user confirms the deletion.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titrant Log"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The titrant log holds up to 100 standardizations of up to five cycles each."),
        QT_TRANSLATE_NOOP("Tips", "The raw data of every cycle are saved with the standardization."),
        QT_TRANSLATE_NOOP("Tips", "The list shows the saved standardizations, the newest at the top."),
        QT_TRANSLATE_NOOP("Tips", "Each row of the list shows the number of the standardization, the titrant name and the date and time."),
        QT_TRANSLATE_NOOP("Tips", "Press a row to see the details of that standardization."),
        QT_TRANSLATE_NOOP("Tips", "The \"Export\" button saves the selected standardizations to a USB flash drive."),
        QT_TRANSLATE_NOOP("Tips", "The \"Print\" button prints the selected standardizations."),
        QT_TRANSLATE_NOOP("Tips", "The \"Trash\" button deletes the selected standardizations after the user confirms the deletion.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate ISE"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready."),
        QT_TRANSLATE_NOOP("Tips", "Press the \"Override\" button to accept the reading before the electrode has reached the stability criteria.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibrate Redox"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the \"Save\" button to finish.")
    ] },
    { key: "Target ΔE", paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the \"Save\" button to return to the User Defined screen. ")
    ] },
    { key: "Minimum Dose ΔVmin", paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the \"Save\" button to return to the User Defined screen. ")
    ] },
    { key: "Maximum Dose ΔVmax", paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the \"Save\" button to return to the User Defined screen. ")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Stability Criteria dE/dt"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the \"Save\" button to return to the User Defined screen. ")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Minimum Response Time tmin"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the \"Save\" button to return to the User Defined screen. ")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Maximum Response Time tmax"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the \"Save\" button to return to the User Defined screen. ")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Threshold"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the \"Save\" button.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reaction Ratio"), paragraphs: [
        shared5,
        shared6
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Reagent Reaction Ratio"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the \"Save\" button.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Calibration Due"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titrant Reaction Ratio"), paragraphs: [
        shared5,
        shared6
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Titrant Concentration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L."),
        QT_TRANSLATE_NOOP("Tips", "For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "MKA-Setup Titration"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the \"Next\" button."),
        QT_TRANSLATE_NOOP("Tips", "The first row shows the titrant used as the known addition."),
        QT_TRANSLATE_NOOP("Tips", "The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL."),
        QT_TRANSLATE_NOOP("Tips", "For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.")
    ] },
    { key: QT_TRANSLATE_NOOP("Tips", "Blank Conc. Required"), paragraphs: [
        QT_TRANSLATE_NOOP("Tips", "Select whether the concentration of the blank is needed.  \"Yes\" subtracts the blank concentration from the result.  \"No\" uses the result as measured.")
    ] }
]

// The help topic table in the current language: key -> paragraphs joined by one blank line.
// `suffix` is the language selector's empty change marker, appended to every translation so
// that a binding on this function is evaluated again after a language switch.
function directory(suffix) {
    var table = {}
    for (var i = 0; i < topics.length; ++i) {
        var paragraphs = topics[i].paragraphs
        var text = qsTranslate("Tips", paragraphs[0]) + suffix
        for (var p = 1; p < paragraphs.length; ++p)
            text += "\n\n" + qsTranslate("Tips", paragraphs[p]) + suffix
        table[topics[i].key] = text
    }
    return table
}

// The page titles as translatable texts of the context "Tips" (the card's heading translates
// the title on show in that context); the delta keys are not titles.
function titles(suffix) {
    var list = []
    for (var i = 0; i < topics.length; ++i) {
        if (topics[i].key.indexOf("\u0394") === -1)
            list.push(qsTranslate("Tips", topics[i].key) + suffix)
    }
    return list
}
