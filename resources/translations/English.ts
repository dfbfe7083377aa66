<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>The rinse was stopped: the burette and probe controller restarted.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>The dose was stopped: the burette and probe controller restarted.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>The refill was stopped: the burette and probe controller restarted.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>The titration could not start: the burette does not report its load position.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuretteSize</name>
    <message>
        <source>5mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50mL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateOverride</name>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RmV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationStandard</name>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RmV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>The calibration was stopped: the burette and probe controller restarted.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallMethodsElement</name>
    <message>
        <source>Mayo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallMethodsPopUp</name>
    <message>
        <source>No method is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Select up to %n method to install</numerusform>
            <numerusform>Select up to %n methods to install</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n method installed</numerusform>
            <numerusform>%n methods installed</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation type="unfinished">No method installed</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>%n more under a new name</numerusform>
            <numerusform>%n more under new names</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Installation Incomplete</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Installation Failed</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>Not installed, the method library is full:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>Not installed, could not be stored:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>Not installed, no longer read from the USB drive</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>Linguist</name>
    <message>
        <source>SetPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔVmax</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MKASummaryScorllView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>MainContentBackground</name>
    <message>
        <source>Header3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualSampleIdPopup</name>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>The measurement goes on: the burette and probe controller restarted.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodBackup</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>more methods than %n for one stick</numerusform>
            <numerusform>more methods than %n for one stick</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>%n more file refused</numerusform>
            <numerusform>%n more files refused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n file not read (%1 at most)</numerusform>
            <numerusform>%n files not read (%1 at most)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n entry not read: links or unreadable names</numerusform>
            <numerusform>%n entries not read: links or unreadable names</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>more than %n method in one file</numerusform>
            <numerusform>more than %n methods in one file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation type="unfinished">Username</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>longer than %n character</numerusform>
            <numerusform>longer than %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Methods not read: the stick could not be mounted.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Methods not read: a link on the stick leads in a loop.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Report export refused: a link on the stick leads in a loop.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Method export refused: a link on the stick leads in a loop.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Database copy refused: a link on the stick leads in a loop.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Method report failed: the stick is full.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Method report refused: a link on the stick leads off the stick.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Method report failed: the stick could not be written.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Method report refused: a link on the stick leads in a loop.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>Screen Saver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24hr</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>The standardisation was stopped: the burette and probe controller restarted.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>The titration was stopped: the burette and probe controller restarted.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Burette Not at Load</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -- pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Ok</translation>
    </message>
</context>
<context>
    <name>TotalSolutionVolume</name>
    <message>
        <source>Total Solution Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>Not offered:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Methods refused</translation>
    </message>
</context>
</TS>
