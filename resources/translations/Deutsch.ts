<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Messung gespeichert</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>Ihre Messung wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>Bürette</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Dosieren</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Spülen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Bürettengröße</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Bürettengröße geändert</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>Die neue Bürettengröße wurde gespeichert.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>Spülzyklen</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Dosiervolumen</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>Das Spülen wurde abgebrochen: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>Die Dosierung wurde abgebrochen: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>Das Nachfüllen wurde abgebrochen: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Büretten-Installationsdatum</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Datum speichern</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>Die Dosierung ist fehlgeschlagen: Die Bürette hat sie abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>Das Spülen ist fehlgeschlagen: Die Bürette hat es abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>Das Nachfüllen ist fehlgeschlagen: Die Bürette hat es abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>Das Nachfüllen ist fehlgeschlagen: Die Bürette meldet ihre Ladeposition nicht.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>Das Spülen ist fehlgeschlagen: Die Bürette meldet ihre Ladeposition nicht.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>Die Titration konnte nicht starten: Die Bürette meldet ihre Ladeposition nicht.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>Die Rückfahrt in die Ladeposition ist fehlgeschlagen: Die Bürette meldet ihre Ladeposition nicht.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>Die Dosierung ist fehlgeschlagen: Die Bürette meldet sie nicht als laufend.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>Das Spülen ist fehlgeschlagen: Die Bürette meldet ihren Hub nicht als laufend.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>Die Rückfahrt in die Ladeposition ist fehlgeschlagen: Die Bürette hat sie abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>Der Stopp ist fehlgeschlagen: Die Bürette meldet sich nicht als angehalten.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>Dosiervolumen</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>Bitte einen Wert mit max. 
2 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>Vorgabewert muss kleiner als das 
max. Bürettenvolumen sein</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Vorgabewert</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Büretten-Installationsdatum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Datum speichern</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Installationsdatum gespeichert</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>Das Installationsdatum der Bürette wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>BuretteSize</name>
    <message>
        <source>5mL</source>
        <translation>5mL</translation>
    </message>
    <message>
        <source>10mL</source>
        <translation>10mL</translation>
    </message>
    <message>
        <source>20mL</source>
        <translation>20mL</translation>
    </message>
    <message>
        <source>50mL</source>
        <translation>50mL</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Elektrode kalibrieren</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>Elektrode spülen, in die
 Kalibrierlösung tauchen und
 Start antippen.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>Die Elektrode muss in der
 Kalibrierlösung sein, bevor Sie
 unten die Kalibrierung starten.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CalibrateOverride</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>RmV</source>
        <translation>RmV</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Übergehen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>Der Rührer läuft nicht wie angezeigt: Die Büretten- und Sondensteuerung hat seine Geschwindigkeit nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>pH kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>RmV kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>Kalibrierung </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>Kalibrierpunkt erfolgreich!</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>Weiter antippen, um mit einer
 weiteren Lösung zu kalibrieren</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>Fertig antippen, um die Kalibrierung
 dieses Moduls zu beenden</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>Die Kalibrierung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>Bildschirmkalibrierung</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>Wenn die Anzeige verschoben wirkt, können Sie sie mit der Bildschirmkalibrierung neu ausrichten.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>Tippen Sie auf „Kalibrierung starten“, um zu beginnen.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>Kalibrierergebnis</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>Die Steilheit konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>Kalibrierergebnis Steilheit</translation>
    </message>
</context>
<context>
    <name>CalibrationStandard</name>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>RmV</source>
        <translation>RmV</translation>
    </message>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Sollwert der Kalibrierlösung</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>Wert darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Sollwert der Kalibrierlösung</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>pH-Wert eingeben zwischen </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>Wert eingeben zwischen </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>Sensor kalibriert</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>Der Sensor wurde erfolgreich kalibriert</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>Kalibrierübersicht</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>Mittlere Steilheit</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>Kal.-Punkt</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV-Wert</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>Segment-Steilheit</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>Elektrodenname: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>ISE-Typ: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titriermittel-Konzentration</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.0001 - 100.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.1 - 100000.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>Unbekannte Version</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>%1% mittl. Steilheit</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>Datumsanzeige</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Datum speichern</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>Das Protokoll konnte nicht gelöscht werden. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>Soll das gesamte Protokoll wirklich gelöscht werden? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>Ihre Methode wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-Stick</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>Das Zurücksetzen auf Werkseinstellungen
 löscht alle Einstellungen, alle gespeicherten
 Methoden und alle Protokolldaten.
 Dies kann nicht rückgängig gemacht werden.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>Methoden nicht löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>Die Methoden konnten nicht behalten werden. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>Die Anwendung konnte nicht neu gestartet werden. Bitte das Gerät aus- und wieder einschalten.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>Zurücksetzen läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>Zurücksetzen abgeschlossen!</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>Alle Einstellungen und Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>Kalibrier-Erinnerung</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>Stunden bis zur fälligen Kalibrierung eingeben: 1 - 9999 Stunden</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>pH-Kal. fällig</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Redox-Kal. fällig</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>ISE-Kal. fällig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>Wartung fällig</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>Beschreibung, warum ein Selbsttest ausgeführt wird, was geprüft wird usw. Der Selbsttest prüft die Sensoren und den Bürettenantrieb des Geräts.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>Start antippen, um den Selbsttest zu starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>Selbsttest läuft...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>Sensoren - OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>Selbsttest abgeschlossen!</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>Es wurden keine Fehler gefunden.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>Hier soll noch festgelegt werden, welche Inhalte dieser Bildschirm zeigt: Liste der Fehler, Liste der geprüften Teile. Sensoren, Rührer und Bürette haben wie erwartet geantwortet.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>Test neu starten</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Direktmessung-Protokoll</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>pH-Wert</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Redox-Wert</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset-Wert</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV-Wert</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Elektrodentyp</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>Kalibrierzeit</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>Das Display behält seine alte Helligkeit: Die Büretten- und Sondensteuerung hat diese nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Untermenüpunkt</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Standardization</source>
        <translation>Standardisierung</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Elektrodentyp</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Puffergruppe</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Signifikante Stellen</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Direktmessung-Einheiten</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titriermittelname</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>Titriermittel-ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Konz.-Eingabe</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Nennkonzentration</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>Stand.-Technik</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>Anzahl Endpunkte</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ergebniseinheiten</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>Stand.-Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standardmenge</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Standard-Konzentration</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Vordosiervolumen Titriermittel</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>Max. Titriermittelvolumen</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>Stand.-Prozesssteuerung</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>Vorrührdauer</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Rührgeschwindigkeit</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Endpunktwerte</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>Standard-Molmasse</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Standardreinheit</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titriermittel-Konzentration</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Titriermittel-Molmasse</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Konz.-Wert</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Titrationstechnik</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>Anzeigeeinheiten</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titrationsart</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blindwert erforderlich</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Max. Gesamtvol. Titriermittel</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Titration-Prozesssteuerung</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Vorrührdauer</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Reagenz-Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Titriermittel-Reaktionsverh.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>Proben-Molmasse</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagenz-Konzentration</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagenzvolumen</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>Reagenz-Molmasse</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagenzreinheit</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Reagenzgewicht</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Probendichte</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Gesamtvolumen Lösung</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA-Prozesssteuerung</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>Präfix automatisch</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>Fester Blindwert</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>Blindwert manuell</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Blindwert-Konz. erforderlich</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKA benutzerdef. Prozesssteuerung</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Konstantes Inkrement</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Messstabilität</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Präzisionsstufe</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Äquivalenzpkt.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Vorgeg. Endpkt.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Festes Gewicht</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Variables Gewicht</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Festes Volumen</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Variables Volumen</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Sorgfältig</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Nicht rühren</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Ascorbinsäure</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Direkte Titration</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Rücktitration</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Manuelle Berechn.</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Manuelles Volumen</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Manuelles Gewicht</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Blindwert-Rücktitration</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Automatisch fortlaufend</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm (Gewicht)</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Verbrauch mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Verbrauch mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniak (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromid (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cadmium (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Calcium (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Kohlendioxid (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorid (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlor (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Kupfer (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanid (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorid (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborat (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodid (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Blei (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrat (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Kalium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Silber (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Natrium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfid (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensid</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanat (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Einwertiges Anion (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Einwertiges Kation (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Zweiwertiges Anion (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Zweiwertiges Kation (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcium (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Natriumchlorid (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Datumsanzeige</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Temperatureinheiten</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Temperatureingabe</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molar</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>Titriermittelname und Konzentration</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>Portionsgröße</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Datumsanzeige</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation>MMM-TT-JJJJ</translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation>TT-MMM-JJJJ</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Touch-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Messung gespeichert</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Zyklus gestoppt</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Installationsdatum gespeichert</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Bürettengröße geändert</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Methode gespeichert</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Methode gelöscht</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>Kalibrierung gestoppt</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>Von dieser Kalibrierung wurde nichts gespeichert. Starten Sie sie erneut.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>Die Kalibrierung wurde abgebrochen: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>Elektrode einrichten | 1 von 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - wurde mit Ihren neuen Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>Weiter: Titriermittel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Elektrode kalibrieren</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Export abgeschlossen!</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Sie können den USB-Stick jetzt entfernen.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>Startdatum setzen</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>Enddatum setzen</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>Export-Zeitraum</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>Titrationsprotokoll</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Titriermittelprotokoll</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Direktmessung-Protokoll</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>Alle Protokolle</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>Keine Methoden zum Exportieren vorhanden</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>USB enthält keine Importdatei</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>Keine Methoden zum Importieren vorhanden</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>USB-Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>Titrationsbericht wurde erstellt</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>Steilheit außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>Kalibrierbericht gedruckt</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>Standardisierungsbericht wurde erstellt</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>Messbericht gedruckt</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>Drucker nicht verbunden</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>Titrationsbericht gedruckt</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>Standardisierungsbericht gedruckt</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Bericht gedruckt</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>Kalibrierbericht wurde erstellt</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>Messbericht wurde erstellt</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>Methoden wurden auf USB exportiert</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>Methodenbericht gedruckt</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>Bildschirmfoto auf USB gespeichert</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>Bildschirmfoto konnte nicht auf USB gespeichert werden</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>Methoden konnten nicht installiert werden</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>Keine Methoden zum Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Titrationsprotokoll</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>Standardisierungsprotokoll</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>Direktmessung-Protokoll</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>Der Export kann nicht beginnen: Es wird kein Protokolleintrag angezeigt.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>Bitte den USB-Stick erst nach Abschluss der Übertragung entfernen. Der Vorgang dauert etwa 2 Minuten.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> verbleibend</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>Software wird aktualisiert</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>Titrator während des Software-Updates nicht ausschalten.</translation>
    </message>
</context>
<context>
    <name>InstallMethodsElement</name>
    <message>
        <source>Mayo</source>
        <translation>Mayo</translation>
    </message>
</context>
<context>
    <name>InstallMethodsPopUp</name>
    <message>
        <source>No method is selected</source>
        <translation>Keine Methode ausgewählt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>Auswahl installieren</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Wählen Sie bis zu %n Methode zur Installation</numerusform>
            <numerusform>Wählen Sie bis zu %n Methoden zur Installation</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>Die Methodenliste ist voll: Löschen Sie eine Methode, um Platz für eine vom USB-Stick zu schaffen.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>Die Methodenliste ist voll</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n Methode installiert</numerusform>
            <numerusform>%n Methoden installiert</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>Keine Methode installiert</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 gespeichert als %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>%n weitere unter neuem Namen</numerusform>
            <numerusform>%n weitere unter neuen Namen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>Installation läuft</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Bitte den USB-Stick erst nach Abschluss der Übertragung entfernen. Der Vorgang dauert etwa 2 Minuten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Sie können den USB-Stick jetzt entfernen.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Zum Startbildschirm</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Methoden anzeigen</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Installation unvollständig</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>Nicht installiert, die Methodenliste ist voll:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>Nicht installiert, konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>Nicht installiert, nicht mehr vom USB-Stick gelesen</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>Halterschaft</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Buchse</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Schraube</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>Halterarm</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Elektroden</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bürette</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Eingesetzt</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>Flaschenhalter</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Flasche</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>Dosierspitze</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>Ventilblock</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Gerätename ist erforderlich</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>Bildschaltfläche</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Untermenüpunkt</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Linguist</name>
    <message>
        <source>SetPoint</source>
        <translation>SetPoint</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>Keine Antwort von der Büretten- und Sondensteuerung. Der angezeigte Messwert ist nicht aktuell.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Keine Antwort von der Büretten- und Sondensteuerung.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>Datenprotokolle</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Titrationsprotokoll</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Titriermittelprotokoll</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>Messprotokoll</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titriermittelname</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Konz.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Mittel</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>Auswahl nach</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>Drucken nach</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 Tage</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdef.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>bis Nr.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>Konstantes Inkrement</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.1 - 999.9 mit max. 1 Dezimalstelle eingeben.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Messstabilität</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/Minute</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.1 - 99.9 mit max. 1 Dezimalstelle eingeben.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 1 - 150 ohne Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 1 - 15000 ohne Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.001 - 10.000 mit max. 3 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>ΔVmax</source>
        <translation>ΔVmax</translation>
    </message>
</context>
<context>
    <name>MKASummaryScorllView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden. Die angezeigten Werte bleiben erhalten.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elektrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titriermittel</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittel</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Zyklus Nr.</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Konz.-Ergebnis</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Präzisionsstufe</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Anzahl Zyklen</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Mittl. Konz.</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>MKA benutzerdef. Prozesssteuerung</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Konstantes Inkrement</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Messstabilität</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Min. Ansprechzeit tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Max. Ansprechzeit tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Minimale Dosis</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Maximale Dosis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MainContentBackground</name>
    <message>
        <source>Header3</source>
        <translation>Header3</translation>
    </message>
</context>
<context>
    <name>ManualSampleIdPopup</name>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>Proben-ID darf nicht leer sein</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>Proben-ID manuell</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Direktmessung-Protokoll</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>Messung </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV-Überlauf</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Letzte Kalibrierung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>Die Messung läuft weiter: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>Der Rührer läuft nicht wie angezeigt: Die Büretten- und Sondensteuerung hat seine Geschwindigkeit nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>Menüpunkt</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>Bitte kalibrieren </translation>
    </message>
</context>
<context>
    <name>MethodBackup</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>larger than %1 KB</source>
        <translation>größer als %1 KB</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>keine Methodendatei</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>keine Methode darin</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>mehr Methoden als %n für einen Stick</numerusform>
            <numerusform>mehr Methoden als %n für einen Stick</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>%n weitere Datei abgelehnt</numerusform>
            <numerusform>%n weitere Dateien abgelehnt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n Datei nicht gelesen (höchstens %1)</numerusform>
            <numerusform>%n Dateien nicht gelesen (höchstens %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n Eintrag nicht gelesen: Verknüpfungen oder unlesbare Namen</numerusform>
            <numerusform>%n Einträge nicht gelesen: Verknüpfungen oder unlesbare Namen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>Neue Methode</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: bidirektionales Steuerzeichen</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: ein Digest, den dieses Gerät nicht schreibt</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: kein Passwort, das die Passwortseite annimmt</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: kein Text</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>eine Methodenzeile: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>Methode %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>mehr als %n Methode in einer Datei</numerusform>
            <numerusform>mehr als %n Methoden in einer Datei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | Vorprüfung</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Titriermittel einrichten | 2 von 3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ergebniseinheiten</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Rührgeschwindigkeit</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titriermittelname</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Direktmessung-Einheiten</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Nicht rühren</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniak (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromid (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cadmium (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Calcium (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Kohlendioxid (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorid (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlor (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Kupfer (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanid (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorid (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborat (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodid (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Blei (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrat (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Kalium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Silber (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Natrium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfid (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensid</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanat (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Einwertiges Anion (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Einwertiges Kation (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Zweiwertiges Anion (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Zweiwertiges Kation (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcium (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Natriumchlorid (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Ascorbinsäure</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm (Gewicht)</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Verbrauch mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Verbrauch mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>Datenprotokolle</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>Keine Daten zum Anzeigen vorhanden</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Eine Standardisierung des Titriermittels wird für genaue Ergebnisse dringend empfohlen.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>Kein Endpunkt</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>Diese Methode ist passwortgeschützt. Bitte das Passwort eingeben, um Änderungen vorzunehmen.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>Ungültiger Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>Ja, abmelden</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>Anwendung wird neu gestartet...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>Methodenliste ist voll, neue Methode kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>Kein Datensatz gefunden</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>Berichterstellung</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>Bericht verschoben</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>USB ist nicht bereit</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>Berichtexport abgeschlossen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>Druck läuft</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Bericht gedruckt</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>Berichtdruck fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>Beim Ausschalten werden das Display, der Kompressor usw. abgeschaltet (Liste folgt). Soll das Gerät wirklich ausgeschaltet werden? Unten yes eingeben</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH-Titration | Vorprüfung</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Titration starten</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Redox-Titration | Vorprüfung</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>MKA-Titration | Vorprüfung</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>MKA starten</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>ISE-Titration | Vorprüfung</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Die Elektrode muss in der
 Probenlösung sein, bevor Sie
 unten die Titration starten.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Ihre Elektrode muss in der Probenlösung sein, bevor Sie unten die Titration starten.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Die Elektrode muss in der Probenlösung sein, bevor Sie unten die Titration starten.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Blindwert bestimmen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardisieren</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>Präzisionsstufe</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.1 - 20 mit max. 1 Dezimalstelle eingeben.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>Zyklus Nr. </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blindwert</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>Konz. 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Steilheit 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>Volumen 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>Konz. 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>Volumen 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>Konz. 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>Volumen 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>kein einzelner Wert</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>einzelnes UTF-16-Surrogat</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>länger als %n Zeichen</numerusform>
            <numerusform>länger als %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>mV-Wert</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Bericht: Methodenergebnisse</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Bericht: Titrationsergebnisse</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Bericht: Standardisierungsergebnisse</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Analyseergebnisse:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Ergebnisübersicht</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Pyxen Line Q5 Serie Titratoren</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>Keine neue Software verfügbar.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>System aktualisieren</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>USB wird geprüft...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Neustart und Update</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>Berichtsexport wird gestartet</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>Neustart für das Upgrade erforderlich.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>Update abgelehnt: Signatur ungültig.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>Neue Firmware verfügbar!</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>Neue Anwendung verfügbar!</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>System wird aktualisiert</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>Anwendung wird aktualisiert: Kopieren...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>Anwendung wird aktualisiert: Neustart...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>Firmware wird aktualisiert: Start...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>Firmware wird aktualisiert: Löschen...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>Firmware wird aktualisiert: Programmieren...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>Firmware erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>Firmware wird aktualisiert: Neustart</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>Systemaktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>Systemaktualisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>Systemaktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>System wird neu gestartet</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>Systemaktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>Update abgelehnt: Die Datei ist größer als 256 MB.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>Update abgelehnt: Nicht genug freier Speicher für das Update.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>Installation fehlgeschlagen: Die aktuelle Version bleibt erhalten.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Firmware-Update fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>Berichtexport fehlgeschlagen: Der USB-Stick ist voll.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>Berichtexport abgelehnt: Eine Verknüpfung auf dem USB-Stick führt vom Stick weg.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>Berichtexport fehlgeschlagen: Der USB-Stick konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>Methodenexport fehlgeschlagen: Der USB-Stick ist voll.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>Methodenexport abgelehnt: Eine Verknüpfung auf dem USB-Stick führt vom Stick weg.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>Methodenexport fehlgeschlagen: Der USB-Stick konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>Datenbankkopie fehlgeschlagen: Der USB-Stick ist voll.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>Datenbankkopie abgelehnt: Eine Verknüpfung auf dem USB-Stick führt vom Stick weg.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>Datenbankkopie fehlgeschlagen: Der USB-Stick konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>Methoden nicht gelesen: Eine Verknüpfung auf dem USB-Stick führt vom Stick weg.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Methoden nicht gelesen: Der USB-Stick konnte nicht eingebunden werden.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Methoden nicht gelesen: Eine Verknüpfung auf dem USB-Stick führt im Kreis.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Berichtexport abgelehnt: Eine Verknüpfung auf dem USB-Stick führt im Kreis.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Methodenexport abgelehnt: Eine Verknüpfung auf dem USB-Stick führt im Kreis.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Datenbankkopie abgelehnt: Eine Verknüpfung auf dem USB-Stick führt im Kreis.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Methodenbericht fehlgeschlagen: Der USB-Stick ist voll.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Methodenbericht abgelehnt: Eine Verknüpfung auf dem USB-Stick führt vom Stick weg.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Methodenbericht fehlgeschlagen: Der USB-Stick konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Methodenbericht abgelehnt: Eine Verknüpfung auf dem USB-Stick führt im Kreis.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>Update fehlgeschlagen: Die Dateien konnten nicht vom USB-Stick kopiert werden.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>Update abgelehnt: Der USB-Stick ist noch belegt.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>Software aktualisieren</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuchen Sie</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>um Software-Updates für Ihren Titrator herunterzuladen und die neuesten Funktionen zu nutzen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Touch-Empfindlichkeit</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>Auswahl exportieren</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>Auswahl drucken</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>Bitte mindestens eine Methode zum Drucken auswählen</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>Bitte mindestens eine Methode zum Exportieren auswählen</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>Keine Methode ausgewählt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>Methoden exportieren</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>Methoden drucken</translation>
    </message>
</context>
<context>
    <name>SelectTime</name>
    <message>
        <source>12hr</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24hr</source>
        <translation>24 h</translation>
    </message>
</context>
<context>
    <name>ServingSize</name>
    <message>
        <source>Serving Size</source>
        <translation>Portionsgröße</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.0001 - 100.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.1 - 100000.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Dateien und Info</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>Konfigurationsdateien importieren</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>Konfigurationsdateien exportieren</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>Bitte einen USB-Stick mit der zu ladenden Konfigurationsdatei einstecken.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>Bitte einen USB-Stick für den Export einstecken.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>Softwareversionen</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>Dateien und Info</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>Modell-Nr.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Büretten-Installationsdatum</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Softwareversionen</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>Titrationszyklus abgeschlossen</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>Maximales Titriermittelvolumen</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>Datenprotokoll voll</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Kalibrierung fällig</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Wartung fällig</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>Einrichtung | Schritt 1 von 13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>Einrichtung | Schritt 2 von 13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Datum einstellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>Einrichtung | Schritt 3 von 13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>Datumsformat einstellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>Einrichtung | Schritt 4 von 13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>Einrichtung | Schritt 5 von 13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>Temperatureinheit einstellen</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>Einrichtung | Schritt 6 von 13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>Gerätename festlegen</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische 
Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Gerätename ist erforderlich</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>Einrichtung | Schritt 7 von 13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. Schaft des Elektrodenhalters anbringen</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Einrichtung | Schritt 13 von 13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>Die Einrichtung ist abgeschlossen! Bitte Fertigstellen antippen, um das Gerät zu verwenden.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>Einrichtung abgeschlossen!</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>Sie können jetzt Ihre erste Titration starten.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>Schrittnummer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Einrichtung | Schritt 13 von 13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>Auswahl der Bürettengröße</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Bürettengröße</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Einrichtung | Schritt 12 von 13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Datum speichern</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>Einrichtung | Schritt 8 von 13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. Kopf des Elektrodenhalters einstellen und Elektroden einsetzen</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>Einrichtung | Schritt 9 von 13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. Bürette und Abdeckung einsetzen</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>Einrichtung | Schritt 10 von 13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. Halter der Reagenzflasche anschließen</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>Einrichtung | Schritt 11 von 13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. Farbcodierte Schläuche an die Ventil-
 anschlüsse und Komponenten anschließen.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Einrichtung | Schritt 12 von 13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. Elektroden und Netzteil an die
 beschrifteten Eingänge anschließen</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>Standardisierungsübersicht</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden. Die angezeigten Werte bleiben erhalten.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>Kein Zyklus ist im Mittelwert enthalten. Die Titriermittel-Konzentration bleibt unverändert.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>Die Titriermittel-Konzentration konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Direkte Titration</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elektrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titriermittel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittel</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Zyklus Nr.</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>Konz.-Ergebnis (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Endpunkt-Vol. (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Anzahl Zyklen</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Mittl. Konz.</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>Einrichtung starten</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>Zyklus Nr. 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> LÄUFT</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Zyklus stoppen</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Zyklus Nr. </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | LÄUFT</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | GESTOPPT</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Titriermittel standardisieren</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>LÄUFT</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>Titriermittel standardisieren | GESTOPPT</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1. Zyklus</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2. Zyklus</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3. Zyklus</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>. Zyklus</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>Titration wird abgebrochen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>Titration wirklich abbrechen? Ihre bisherigen Zyklen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardisierung</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>Standardisierung wird abgebrochen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>Standardisierung wirklich abbrechen? Ihre bisherigen Zyklen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Zyklus gestoppt</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>Ihr Zyklus wurde gestoppt, die Daten wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL: </translation>
    </message>
    <message>
        <source>Vol.(mL)</source>
        <translation>Vol. (mL)</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Est. Conc</source>
        <translation>Gesch. Konz.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Start 1. Zyklus</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>Die Standardisierung wurde abgebrochen: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>Die Titration wurde abgebrochen: Die Büretten- und Sondensteuerung wurde neu gestartet.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Bürette nicht in Ladeposition</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>Der Rührer läuft nicht wie angezeigt: Die Büretten- und Sondensteuerung hat seine Geschwindigkeit nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>Blindwert</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>Mittl. Blindw. (mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>Blindwert (mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Konz.-Ergebnis</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden. Die angezeigten Werte bleiben erhalten.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>Der Blindwert konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elektrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titriermittel</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>Reagenz</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittel</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>Zyklus Nr.</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>Anfangs-pH</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>Anfangs-mV</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>Ergebnis Nr.</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Endpunkt-Vol. (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Anzahl Zyklen</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Mittl. Konz.</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>Blindwertlauf</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Direkte Titration</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Rücktitration</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>Temperatur-Sollwert</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Sollwert</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>TempTableView</name>
    <message>
        <source>Edit Name | </source>
        <translation>Name bearbeiten | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Name und Passwort bearbeiten</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>Elektrode bearbeiten</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Titriermittel bearbeiten</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Titration bearbeiten</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>Methode kopieren</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Methode löschen</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>Methode bearbeiten | Methode 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Name und Passwort bearbeiten</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>Sensor bearbeiten</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Titriermittel bearbeiten</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Titration bearbeiten</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Methode löschen</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Bearbeitung beenden</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Temperatureingabe</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Current Temperature</source>
        <translation>Aktuelle Temperatur</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>ATC-Fühler kalibrieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>Ungültiger Wert. Bitte einen Wert eingeben zwischen</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 32.0 - 192.0 °F eingeben.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Temperatureingabe</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>Manuelle (MAN) Temperatureingabe</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>Temperatureinheiten</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>Uhrzeit speichern</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>Über diesen Bildschirm</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>Der Titrator erlaubt es, mit „Übernehmen“ den angezeigten pH-Pufferwert zu übernehmen oder mit „Bearbeiten“ den korrekten pH-Wert des Standards einzugeben.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>Der Kopf der Übersicht zeigt den Methodennamen, das Titriermittel, Datum und Uhrzeit des Laufs sowie die verwendeten Proben-IDs.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>Jeder Zyklus hat ein Häkchen. Nur die markierten Zyklen werden zur Berechnung des Mittelwerts und der relativen Standardabweichung (RSD) verwendet. Tippen Sie auf ein Häkchen, um den Zyklus ein- oder auszuschließen.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>Die Schaltfläche „Exportieren“ speichert die Übersicht auf einem im Titrator eingesteckten USB-Stick.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>Bei einer direkten Titration ist das Reaktionsverhältnis die Anzahl Mol Analyt in der Probe, die mit einem Mol Titriermittel reagieren. Geben Sie das Verhältnis mit dem Ziffernfeld in das Textfeld ein und tippen Sie auf „Speichern“, um zum vorherigen Bildschirm zurückzukehren.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Bei einer Rücktitration ist das Reaktionsverhältnis die Anzahl Mol überschüssiges Reagenz, die mit einem Mol Titriermittel reagieren; das Reagenz-Reaktionsverhältnis gibt die Mol Analyt an, die mit einem Mol Reagenz reagieren. Geben Sie das Verhältnis mit dem Ziffernfeld ein und tippen Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>Der Startbildschirm bietet schnellen Zugriff auf wichtige Funktionen des Titrators und zeigt die wichtigsten Informationen.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>Der Startbildschirm zeigt die Schaltflächen und Informationen, die zum aktuellen Zustand und zu den Einstellungen passen; daher werden nicht immer alle Schaltflächen angezeigt. Bei der ersten Einrichtung des Titrators wird zum Beispiel nur „Neue Titration starten“ angezeigt.</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>Die Schaltfläche „Neue Titration starten“ öffnet den schrittweisen Ablauf zur Einrichtung einer neuen Titration mit den Parametern für Elektrode, Titriermittel und Titration.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>Die Schaltfläche „Letzte Titration wiederholen“ führt direkt zum Bildschirm „Titration-Vorprüfung“. Die zuletzt verwendeten Parameter für Elektrode, Titriermittel und Titration sowie die Ergebnisse der Elektrodenkalibrierung und der Standardisierung des Titriermittels (falls zutreffend) werden zur Berechnung der Ergebnisse der Probentitration verwendet.</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>Die Schaltfläche „Gespeicherte Methode“ führt zum Bereich Methoden, in dem Methoden erstellt, bearbeitet und ausgeführt werden.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>Die Navigationsleiste links enthält die Symbole für Zurück (Navigation), Start, Allgemeine Einstellungen, Protokolle, Methoden, Bürette und Direktmessung.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>Das Symbol „Zurück“ führt zum zuletzt angezeigten Bildschirm, wenn es aktiv ist. Das Symbol „Zurück“ ist blau, wenn es aktiv ist, und grau, wenn es nicht aktiv ist.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>Das Symbol „Allgemeine Einstellungen“ führt zum Bereich Allgemeine Einstellungen.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>Das Symbol „Protokolle“ führt zu den Protokollen: Titration, Titriermittel, Kalibrierung und Direktmessung.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>Das Symbol „Methoden“ führt zum Bereich Methoden.</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>Das Symbol „Bürette“ führt zum Bereich Einrichtung und Wartung der Bürette.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>Das Symbol „Direktmessung“ führt zum Bereich Direktmessung.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>Wenn keine Methode aktiv ist, wird die Schaltfläche „Elektrode“ angezeigt; sie führt zur Elektrodeneinrichtung einer nicht gespeicherten Methode.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>Wenn keine Methode aktiv ist, führt die Schaltfläche „Titriermittel“ zur Einrichtung des Titriermittels einer nicht gespeicherten Methode.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>Wenn keine Methode aktiv ist, führt die Schaltfläche „Titration“ zur Einrichtung der Titration einer nicht gespeicherten Methode.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Einrichtung einer neuen Titration</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>Die Schaltfläche „Einrichtung starten“ beginnt die schrittweise Einrichtung einer neuen Titration. Der Titrator führt nacheinander durch die Einrichtung von Elektrode, Titriermittel und Titration; die eingegebenen Parameter bleiben als aktuelle, nicht gespeicherte Methode erhalten und können später als Methode gespeichert werden.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Elektrode einrichten</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>Der Titrator unterstützt vier Elektrodentypen. Eine pH-Elektrode erlaubt Säure-Base-Titrationen auf der pH-Skala, eine Redox-Elektrode Redox-Titrationen in mV, eine ISE-Titration-Elektrode Fällungs- und komplexometrische Titrationen in mV und eine ISE-MKA-Elektrode Bestimmungen durch mehrfache Standardaddition (MKA).</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>Tippen Sie auf eine Zeile, um deren Parameter zu bearbeiten, z. B. Elektrodentyp, Elektrodenname oder pH-Auflösung. Wenn alle Parameter eingestellt sind, tippen Sie auf „Weiter“, um mit der Einrichtung des Titriermittels fortzufahren.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>Geben Sie mit der Tastatur einen Namen für die Elektrode mit bis zu 14 alphanumerischen Zeichen ein. Der Name erscheint in der Methode, den Protokollen und den Berichten. Tippen Sie auf „Speichern“, um den Namen zu übernehmen und zur Elektrodeneinrichtung zurückzukehren.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Titriermittel einrichten</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>Die Einrichtung des Titriermittels umfasst Name und ID des Titriermittels, die Art der Konzentrationseingabe und die Parameter der Standardisierung. Tippen Sie auf eine Zeile, um deren Parameter zu bearbeiten, und auf „Weiter“, um mit der Einrichtung der Titration fortzufahren.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Benutzerdef. Titriermittelname</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Geben Sie einen Namen für ein Titriermittel ein, das nicht in der Liste der vordefinierten Titriermittel steht. Der Name kann bis zu 14 alphanumerische Zeichen haben. Tippen Sie auf „Speichern“, um den Namen zu übernehmen und zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>Titriermittel-ID</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>Die Titriermittel-ID kennzeichnet die verwendete Flasche oder Charge des Titriermittels, z. B. ihre Chargennummer. Geben Sie mit der Tastatur bis zu 14 alphanumerische Zeichen ein und tippen Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Konz.-Eingabemodus</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>Wählen Sie, wie die Konzentration des Titriermittels angegeben wird. „Nominal“ verwendet die auf der Flasche angegebene Konzentration, „Standardisieren“ bestimmt die Konzentration durch Titration eines Standards vor den Probentitrationen. Tippen Sie auf die Option, um sie zu wählen und zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Nennkonzentration</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Geben Sie die Nennkonzentration des Titriermittels in mol/L (M) laut Lieferant mit dem Ziffernfeld in das Textfeld ein. Bis zu 4 Dezimalstellen sind möglich. Tippen Sie auf „Speichern“, um zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Reaktionsverhältnis Standardisierung</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Das Reaktionsverhältnis der Standardisierung ist die Anzahl Mol Standard, die mit einem Mol Titriermittel reagieren. Geben Sie das Verhältnis mit dem Ziffernfeld in das Textfeld ein und tippen Sie auf „Speichern“, um zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Benutzerdef. Standardname</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Geben Sie einen Namen für einen Standard ein, der nicht in der Liste der vordefinierten Standards steht. Der Name kann bis zu 14 alphanumerische Zeichen haben. Tippen Sie auf „Speichern“, um den Namen zu übernehmen und zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standardmenge</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Wählen Sie, wie die Standardmenge für jeden Standardisierungszyklus angegeben wird: ein festes Gewicht in g oder ein festes Volumen in mL, einmal eingegeben, oder eine variable Menge, die zu Beginn jedes Zyklus eingegeben wird.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Molmasse des Standards</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Geben Sie die Molmasse des Standards in g/mol mit dem Ziffernfeld in das Textfeld ein. Sie dient zur Umrechnung des Gewichts des Standards in Mol. Tippen Sie auf „Speichern“, um zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Standardreinheit</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Geben Sie die Reinheit des Standards in Prozent laut Zertifikat mit dem Ziffernfeld in das Textfeld ein. Tippen Sie auf „Speichern“, um zur Einrichtung des Titriermittels zurückzukehren.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Vordosiervolumen Titriermittel</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>Das Vordosiervolumen des Titriermittels wird vor Beginn der Titration auf einmal zur Probe gegeben, um die Titration zu verkürzen, wenn der Endpunkt bekanntermaßen weiter entfernt liegt. Geben Sie das Volumen in mL mit dem Ziffernfeld ein; 0 bedeutet keine Vordosierung. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Max. Gesamtvol. Titriermittel</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>Das max. Gesamtvolumen des Titriermittels ist das größte Volumen Titriermittel in mL, das der Titrator in einem Zyklus dosiert. Wird es ohne Endpunkt erreicht, endet der Zyklus. Geben Sie das Volumen mit dem Ziffernfeld ein und tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Vorrührdauer</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>Die Vorrührdauer ist die Zeit in ganzen Sekunden, während der die Probe gerührt wird, bevor die erste Dosis Titriermittel zugegeben wird. Geben Sie mit dem Ziffernfeld einen Wert von 0 bis 10000 ein und tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Titration einrichten</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>Tippen Sie auf eine Zeile, um einen Titrationsparameter zu bearbeiten. Die erste Zeile zeigt das in der Einrichtung des Titriermittels gewählte Titriermittel. Wenn alle Parameter eingestellt sind, tippen Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>Titrationstechnik:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>Äquivalenzpunkt: Der Titrator ermittelt den Endpunkt aus der Form der Titrationskurve an der Stelle, an der sich das Elektrodensignal pro zugegebenem Volumen Titriermittel am stärksten ändert.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>Vorgegebener Endpunkt: Die Titration stoppt, wenn der Messwert einen vom Benutzer eingegebenen pH- oder mV-Wert erreicht.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>Anzahl Endpunkte:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>Der Titrator erlaubt bis zu 2 Äquivalenzpunkte und bis zu 3 vorgegebene Endpunkte.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>Titrationsart:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>Direkte Titration: Das Titriermittel wird der Probe zugegeben, bis der Analyt vollständig reagiert hat.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>Rücktitration: Ein bekannter Überschuss an Reagenz wird der Probe zugegeben, und das nach der Reaktion mit dem Analyten verbleibende Reagenz wird mit dem Titriermittel titriert.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Endpunktwerte</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie mit dem Ziffernfeld für jeden vorgegebenen Endpunkt den pH- oder mV-Wert ein, bei dem er erreicht ist, je einen Wert pro Endpunkt. Ein pH-Wert liegt zwischen 0.00 und 14.00, ein mV-Wert zwischen -2000.0 und +2000.0 mV. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Standard-Konzentration</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie die Konzentration der Standardlösung in mol/L (M) mit dem Ziffernfeld in das Textfeld ein. Bis zu 5 Dezimalstellen sind möglich. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blindwert erforderlich</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>Wählen Sie, ob eine Blindwerttitration nötig ist. „Nein“ bestimmt keinen Blindwert, „Fest“ zieht einen einmal eingegebenen Blindwert ab, und „Variabel“ bietet auf dem Bildschirm „Titration-Vorprüfung“ die Schaltfläche „Blindwert bestimmen“, damit der Blindwert vor den Proben titriert wird.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ergebniseinheiten</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>Wählen Sie die Einheit, in der das Ergebnis jedes Zyklus berechnet und angezeigt wird, z. B. eine Konzentration, ein Prozentsatz oder ein Gewicht pro Volumen. Die folgenden Zeilen, z. B. die Probenmenge, ändern sich mit der gewählten Einheit.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>Ergebniseinheiten (F*Verbrauch mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>Mit dieser Einheit ist das Ergebnis der Verbrauch an Titriermittel in mmol, multipliziert mit dem Faktor F. F ist eine Zahl ohne Einheit; geben Sie sie mit dem Ziffernfeld ein und tippen Sie auf „Speichern“. Mit F = 1 erhalten Sie den Verbrauch in mmol.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Wählen Sie, wie die Probenmenge für jeden Zyklus angegeben wird: ein festes Gewicht oder ein festes Volumen, einmal eingegeben, oder eine variable Menge, die zu Beginn jedes Zyklus eingegeben wird.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>Wählen Sie, wie die Menge des bei einer Rücktitration zugegebenen Reagenz angegeben wird: aus Konzentration und Volumen, aus dem Gewicht oder als manuelle Berechnung in mmol.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagenz-Konzentration</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie die Konzentration des Reagenz in mol/L (M) mit dem Ziffernfeld in das Textfeld ein. Bis zu 4 Dezimalstellen sind möglich. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagenzvolumen</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie das Volumen an Reagenz in mL, das jeder Probe zugegeben wird, mit dem Ziffernfeld in das Textfeld ein. Bis zu 5 Dezimalstellen sind möglich. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Molmasse des Reagenz</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie die Molmasse des Reagenz in g/mol mit dem Ziffernfeld in das Textfeld ein. Bis zu 2 Dezimalstellen sind möglich. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagenzreinheit</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie die Reinheit des Reagenz in Prozent mit dem Ziffernfeld in das Textfeld ein. Bis zu 2 Dezimalstellen sind möglich. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Festes Reagenzgewicht</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>Geben Sie das Gewicht an Reagenz in g, das jeder Probe zugegeben wird, mit dem Ziffernfeld in das Textfeld ein. Tippen Sie auf „Speichern“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Elektrode kalibrieren</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>Eine pH-Elektrode oder eine ionenselektive Elektrode wird mit einem bis fünf Standards kalibriert. Tauchen Sie die Elektrode nacheinander in jeden Standard und folgen Sie den Anweisungen auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Eine Redox-Elektrode wird an einem Punkt kalibriert: Der Titrator erfasst einen relativen mV-Offset gegenüber einem Standard mit bekanntem Potential.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>Die letzte Kalibrierung einer Elektrode wird automatisch für die Messungen und Titrationen mit dieser Elektrode verwendet, und jede Kalibrierung wird im Kalibrierprotokoll gespeichert.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>Titration-Vorprüfung</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>Ist der Blindwert der Methode variabel, wird die Schaltfläche „Blindwert bestimmen“ angezeigt. Tippen Sie darauf, um den Blindwert vor den Proben zu titrieren; sein Ergebnis wird von den Probenergebnissen abgezogen.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>Prüfen Sie, ob Elektrode, Titriermittel und Probe bereit sind, und tippen Sie dann auf „Titration starten“, um den ersten Zyklus zu starten.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>Die Schaltfläche „Diagnose“ führt zu den Diagnosefunktionen des Titrators und zu den Werkseinstellungen.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>Die Schaltfläche „Anzeige“ führt zu den Anzeigeeinstellungen: Helligkeit, Gerätename, Datum, Uhrzeit, Sprache und Bildschirmkalibrierung.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>Die Schaltfläche „Dateien und Info“ führt zur Firmware-Version und zum Update des Titrators von einem USB-Stick.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>Die Schaltfläche „Benachrichtigungen“ führt zu den Einstellungen der Wartungs- und Kalibriererinnerungen.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>Die Diagnosefunktionen prüfen die Komponenten des Titrators. Auch das Zurücksetzen auf Werkseinstellungen wird hier erreicht: Tippen Sie im Hauptmenü Einstellungen auf „Diagnose“ und dann auf „Werkseinstellungen“.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>Das Zurücksetzen auf Werkseinstellungen versetzt den Titrator in den Auslieferungszustand: Alle Einstellungen, Protokolle und Daten werden gelöscht. Der Titrator fragt vor dem Start nach einer Bestätigung.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>Die Option zum Behalten der Methoden ist standardmäßig eingeschaltet. Lassen Sie sie eingeschaltet, um die gespeicherten Methoden zu behalten, oder schalten Sie sie aus, um auch diese zu löschen.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>Die Anzeigeeinstellungen umfassen Bildschirmhelligkeit, Gerätename, Datum, Uhrzeit, Sprache der Bedienoberfläche und Bildschirmkalibrierung. Tippen Sie auf eine Zeile, um die Einstellung zu ändern.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>Stellen Sie die Bildschirmhelligkeit mit dem Schieberegler oder den Pfeilen ein. Die Änderung wirkt sofort und bleibt auch nach dem Ausschalten des Titrators erhalten.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Geben Sie mit der Tastatur einen Namen für den Titrator mit bis zu 14 alphanumerischen Zeichen ein. Der Name erscheint oben auf jedem Bildschirm und in den Berichten. Tippen Sie auf „Speichern“, um ihn zu übernehmen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Stellen Sie das aktuelle Datum mit den Rädern für Monat, Tag und Jahr ein und tippen Sie auf „Speichern“. Das Datum erscheint oben auf jedem Bildschirm und wird mit jedem Protokolleintrag gespeichert.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Stellen Sie die aktuelle Uhrzeit mit den Rädern für Stunde und Minute ein, wählen Sie das 12- oder 24-Stunden-Format und tippen Sie auf „Speichern“. Die Uhrzeit erscheint oben auf jedem Bildschirm und wird mit jedem Protokolleintrag gespeichert.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>Wählen Sie die Sprache der Bedienoberfläche aus der Liste. Alle Bildschirme wechseln sofort in die gewählte Sprache.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Temperatureingabe</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>Wählen Sie, wie die Temperatur der Probe ermittelt wird: gemessen mit einem Temperaturfühler (ATC) oder manuell eingegeben (MAN). Eine manuelle Temperatur wird in Grad Celsius mit dem Ziffernfeld eingegeben.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>Bildschirmkalibrierung</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>Die Bildschirmkalibrierung gleicht die Berührungspunkte mit der Anzeige ab. Tippen Sie auf „Kalibrieren“ und berühren Sie die Mitte jedes erscheinenden Kreuzes, bis die Kalibrierung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Dateien und Info</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>Dieser Bildschirm zeigt die Firmware-Version des Titrators und führt zum Firmware-Update von einem USB-Stick.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>Stecken Sie einen USB-Stick mit einem Firmware-Update ein und tippen Sie auf „Aktualisieren“. Schalten Sie den Titrator nicht aus und entfernen Sie den Stick nicht, solange das Update läuft.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>Die Benachrichtigungen erinnern an regelmäßige Aufgaben. Tippen Sie auf „Wartung fällig“, um die Wartungserinnerung einzustellen, oder auf „Kalibrierung fällig“, um die Kalibriererinnerung für jeden Elektrodentyp einzustellen.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Wartung fällig</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>Wählen Sie, wie oft der Titrator an die fällige Wartung erinnert: alle 1, 3, 6 oder 12 Monate oder keine Erinnerung.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Datenprotokolle</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>Der Titrator führt vier Protokolle: das Titrationsprotokoll, das Titriermittelprotokoll, das Kalibrierprotokoll und das Direktmessung-Protokoll. Tippen Sie auf ein Protokoll, um seine Einträge zu sehen.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>Sind weniger als 5 % eines Protokolls frei, erscheint eine Warnung. Exportieren oder löschen Sie alte Einträge, um Platz zu schaffen; ist ein Protokoll voll, wird der älteste Eintrag durch den neuesten ersetzt.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>Das Kalibrierprotokoll speichert bis zu 50 Kalibrierungen mit je bis zu fünf Standards. Zu jeder Kalibrierung werden Elektrode, Standards, Messwerte, Steilheit und Offset, Temperatur sowie Datum und Uhrzeit gespeichert.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>Die neueste Kalibrierung steht oben in der Liste.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>Jede Zeile der Liste zeigt die Nummer der Kalibrierung (1 bis 50), den Elektrodentyp sowie Datum und Uhrzeit der Kalibrierung.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>Tippen Sie auf eine Zeile, um die Details dieser Kalibrierung zu sehen.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>Die Schaltfläche „Exportieren“ speichert die gewählten Kalibrierungen auf einem USB-Stick.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>Die Schaltfläche „Drucken“ druckt die gewählten Kalibrierungen.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>Die Schaltfläche „Papierkorb“ löscht die gewählten Kalibrierungen, nachdem der Benutzer das Löschen bestätigt hat.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Direktmessung-Protokoll</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>Das Direktmessung-Protokoll speichert bis zu 100 Messpunkte. Zu jedem Punkt werden Messmodus, Messwert mit Einheit, Temperatur, Elektrode, Proben-ID sowie Datum und Uhrzeit gespeichert.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>Die Liste zeigt die gespeicherten Messungen, die neueste oben.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>Tippen Sie auf eine Zeile, um die Details dieser Messung als Bericht zu sehen.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>Die Schaltfläche „Exportieren“ speichert die gewählten Messungen auf einem USB-Stick.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>Die Schaltfläche „Drucken“ druckt die gewählten Messungen.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>Die Schaltfläche „Papierkorb“ löscht die gewählten Messungen, nachdem der Benutzer das Löschen bestätigt hat.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>Direktmessung-Protokoll Übersicht</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>Dieser Bildschirm zeigt die gespeicherte Messung als Bericht mit Messwert, Temperatur, Elektrode, Proben-ID sowie Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>Die Schaltfläche „Exportieren“ speichert die Übersicht auf einem USB-Stick, „Drucken“ druckt sie und „Zurück“ führt zur Liste zurück.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>Dieser Bildschirm listet die gespeicherten Methoden; der Titrator speichert höchstens zehn Methoden. Die Schaltfläche „Neue Methode erstellen“ beginnt die Einrichtung einer neuen Methode.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>Ein Schloss-Symbol kennzeichnet eine passwortgeschützte Methode. Das Passwort wird abgefragt, bevor die Methode bearbeitet werden kann.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>Tippen Sie auf eine Methode, um zu ihrem Bildschirm „Titration-Vorprüfung“ zu gelangen und sie auszuführen.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>Halten Sie eine Methode gedrückt, um eine Kurzansicht ihrer wichtigsten Parameter zu sehen.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>Das Symbol „Bearbeiten“ öffnet das Menü „Methode bearbeiten“ dieser Methode.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>Um eine Methode zu erstellen, tippen Sie auf „Neue Methode erstellen“, geben Sie ihren Namen und bei Bedarf ein Passwort ein und richten Sie Elektrode, Titriermittel und Titration ein.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>Die Schaltfläche „Drucken“ druckt alle gespeicherten Methoden.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>Wird ein USB-Stick mit Methoden eingesteckt, bietet der Titrator diese auf dem Startbildschirm zum Import an.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>Die Schaltfläche „Importieren“ kopiert Methoden von einem USB-Stick in den Titrator.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>Die Schaltfläche „Exportieren“ kopiert die gespeicherten Methoden auf einen USB-Stick.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Methode bearbeiten</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>Das Bearbeitungsmenü listet die änderbaren Teile der Methode auf. Tippen Sie auf eine Schaltfläche, um diesen Teil zu bearbeiten.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>Die Schaltfläche „Elektrode bearbeiten“ öffnet die Elektrodeneinrichtung der Methode.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>Die Schaltfläche „Titriermittel bearbeiten“ öffnet die Einrichtung des Titriermittels der Methode.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>Die Schaltfläche „Titration bearbeiten“ öffnet die Einrichtung der Titration der Methode.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>Nach dem Tippen auf „Speichern“ bestätigt der Titrator, dass die Änderungen in der Methode gespeichert wurden.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>Die Schaltfläche „Bearbeitung beenden“ schließt das Bearbeitungsmenü und kehrt zur Methodenliste zurück.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>Die Schaltfläche „Methode kopieren“ speichert eine Kopie der Methode unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>Die Schaltfläche „Methode löschen“ löscht die Methode, nachdem der Benutzer das Löschen bestätigt hat.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bürette</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>Der Bürettenbildschirm umfasst Einrichtung und Wartung der Bürette.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>Wählen Sie die Größe der eingesetzten Bürette: 10, 20 oder 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>Geben Sie das Datum ein, an dem die Bürette eingesetzt wurde, damit der Titrator an ihre Wartung erinnern kann.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>Ein Spülzyklus füllt und leert die Bürette. Wählen Sie die Anzahl Spülzyklen von 1 bis 10 und tippen Sie auf „Spülen“; „Stopp“ beendet das Spülen.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>Das Dosiervolumen legt fest, ob die Schaltfläche „Dosieren“ kontinuierlich oder ein Vorgabevolumen dosiert.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Beim kontinuierlichen Dosieren wird Titriermittel dosiert, solange die Schaltfläche „Dosieren“ gedrückt gehalten wird.</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>Mit einem Vorgabewert dosiert jedes Tippen auf „Dosieren“ dieses feste Volumen.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Büretten-Installationsdatum</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>Stellen Sie das Installationsdatum der Bürette mit den Rädern für Monat, Tag und Jahr ein und tippen Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Dosiervolumen</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>Wählen Sie, wie die Schaltfläche „Dosieren“ Titriermittel dosiert: Kontinuierlich oder Vorgabewert.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Kontinuierlich: Titriermittel wird dosiert, solange die Schaltfläche „Dosieren“ gedrückt gehalten wird.</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>Vorgabewert: Geben Sie das Volumen in mL mit dem Ziffernfeld ein; jedes Tippen auf „Dosieren“ dosiert dieses Volumen.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>Dieser Bildschirm zeigt den aktuellen Messwert der Elektrode mit Einheit und die Temperatur.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>Die Schaltfläche „Elektrode“ öffnet die Elektrodeneinrichtung der Direktmessung.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>Die Schaltfläche „Kal.“ startet eine Kalibrierung der Elektrode.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>Die Schaltfläche „Speichern“ speichert den aktuellen Messwert im Direktmessung-Protokoll.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>Tippen Sie auf „Rühren“, um den Rührer ein- oder auszuschalten; halten Sie die Schaltfläche gedrückt, um die Rührgeschwindigkeit einzustellen.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>Wählen Sie den Messmodus der Direktmessung: pH, Redox oder ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>Geben Sie einen Namen für die Elektrode mit bis zu 14 Zeichen ein.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>Wählen Sie für pH die Auflösung 0.1, 0.01 oder 0.001 und die Puffergruppe für die Kalibrierung: USA (1.68, 4.01, 7.00, 10.01, 12.46) oder DIN (1.68, 4.01, 6.86, 9.18).</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>Wählen Sie für ISE den Typ der ionenselektiven Elektrode: eine der Elektroden von Pyxen Scientific oder einen der generischen Typen X-, X+, X-2 und X+2; wählen Sie dann die signifikanten Stellen und die Einheit des Ergebnisses.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>Wählen Sie die Rührgeschwindigkeit: Sehr langsam, Langsam, Mittel (Standard), Schnell, Sehr schnell oder Nicht rühren.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>Wählen Sie, ob jede gespeicherte Messung eine Proben-ID erhält, manuell eingegeben oder automatisch fortlaufend.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>Proben-ID automatisch</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>Geben Sie mit der Tastatur ein Präfix mit bis zu 10 alphanumerischen Zeichen ein. Der Titrator hängt eine laufende Nummer ab „_001“ an, sodass die Proben z. B. „Sample_001“, „Sample_002“ usw. heißen. Tippen Sie auf „Speichern“, um das Präfix zu übernehmen.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>Proben-ID manuell</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Geben Sie die Proben-ID mit der Tastatur ein. Die ID wird mit dem Ergebnis gespeichert. Tippen Sie auf „Speichern“, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Methode erstellen</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>Geben Sie einen Namen für die Methode mit 1 bis 14 Zeichen ein.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>Geben Sie bei Bedarf ein Passwort mit 1 bis 14 Zeichen ein. Eine Methode mit Passwort kann erst nach Eingabe des Passworts bearbeitet werden.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>Die Schaltfläche „Abbrechen“ verlässt den Bildschirm, ohne die Methode zu erstellen.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>Die Schaltfläche „Speichern“ übernimmt Name und Passwort.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>Anschließend folgt die Einrichtung von Elektrode, Titriermittel und Titration der Methode.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>Tippen Sie auf „Weiter“, um zum nächsten Teil der Einrichtung zu gelangen.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>Tippen Sie am Ende der Einrichtung auf „Methode speichern“.</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>Der Titrator bestätigt, dass die Methode gespeichert wurde; sie wird dann im Bereich Methoden aufgeführt.</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>Wählen Sie die verwendete ionenselektive Elektrode aus den Elektroden von Pyxen Scientific; der Titrator kennt dann das gemessene Ion und seine Ladung.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>Wählen Sie für eine andere Elektrode einen generischen Typ: X- für ein Ion der Ladung -1 oder X+ für ein Ion der Ladung +1.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Direktmessung-Einheiten</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>Wählen Sie die Einheit, in der die Konzentration einer ionenselektiven Messung angezeigt wird, z. B. M, mM, mg/L oder ppm.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titriermittelname</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Wählen Sie das Titriermittel aus der Liste der vordefinierten Titriermittel oder wählen Sie „Benutzerdefiniert“, um einen Namen mit bis zu 14 alphanumerischen Zeichen einzugeben.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Wählen Sie den Standard zur Standardisierung des Titriermittels aus der Liste der vordefinierten Standards oder wählen Sie „Benutzerdefiniert“, um einen Namen mit bis zu 14 alphanumerischen Zeichen einzugeben.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Rührgeschwindigkeit</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>Die Rührgeschwindigkeit wird so eingestellt, dass die Titration für Probe und Elektrode optimal verläuft. Die ideale Rührgeschwindigkeit mischt die Probenlösung möglichst effizient, ohne einen großen Wirbel, viele Blasen oder Spritzer zu erzeugen, die die Elektrode stören und die Probe beeinträchtigen können. Eine mittlere Geschwindigkeit eignet sich für die meisten Proben.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>pH kalibrieren (Bildschirm Sollwert der Kalibrierlösung speichern)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>Geben Sie mit dem Ziffernfeld den pH-Wert des Kalibrierstandards bei seiner Temperatur ein, einen Wert zwischen 0.00 und 14.00, und tippen Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>pH kalibrieren (Bildschirm Kalibrierpunkt erfolgreich)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>Der Kalibrierpunkt wurde erfasst. Tippen Sie auf „Weiter“, um mit dem nächsten Puffer zu kalibrieren, oder auf „Fertig“, um die Kalibrierung zu beenden.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>pH kalibrieren (Bildschirm Kalibrierergebnis)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>Dieser Bildschirm zeigt das Ergebnis der Kalibrierung: Steilheit und Offset der Elektrode. Tippen Sie auf „Übernehmen“, um die Kalibrierung zu verwenden; sie wird im Kalibrierprotokoll gespeichert.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>Kalibrierübersicht</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>Die Kalibrierübersicht zeigt die Elektrode, die verwendeten Standards mit ihren Messwerten sowie Steilheit und Offset der Kalibrierung. Tippen Sie auf „Drucken“, um sie zu drucken, oder auf „Zurück“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>pH kalibrieren (Bildschirm Übergehen)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>Während einer pH-Kalibrierung zeigt der Titrator an, wann sich die pH-Elektrode stabilisiert hat. Die im Titrator eingestellten Stabilitätskriterien können übergangen werden. Mit „Übergehen“ akzeptiert der Benutzer den aktuellen Zustand der Elektrode, bevor die Stabilitätskriterien erreicht sind, und kann den pH-Pufferwert bearbeiten oder übernehmen.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>pH kalibrieren (Bearbeiten und Übernehmen)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>Titriermittel standardisieren – Vorprüfung</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>Prüfen Sie, ob Elektrode, Titriermittel und Standard bereit sind, und tippen Sie dann auf „Start“, um den ersten Standardisierungszyklus zu starten.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>Zyklusbildschirm</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>Oben auf dem Bildschirm stehen der Methodenname und der Status des Zyklus.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>Das Diagramm zeigt die Titrationskurve während der Aufnahme mit dem aktuellen pH- oder mV-Wert und dem dosierten Volumen Titriermittel.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>Die Ergebnisse der abgeschlossenen Zyklen werden rechts aufgeführt.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>Die Schaltfläche „Zyklus stoppen“ stoppt den laufenden Zyklus.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>Tippen Sie auf „Rührer“, um den Rührer ein- oder auszuschalten; halten Sie die Schaltfläche gedrückt, um die Rührgeschwindigkeit einzustellen.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>Ist ein Zyklus abgeschlossen, tippen Sie auf „Zyklus starten“ oder „Nächsten Zyklus starten“, um den nächsten Zyklus zu starten, oder auf „Abschließen“, um zur Übersicht zu gelangen.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>Standardisierungsübersicht</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>Die Ergebnistabelle zeigt für jeden Zyklus die Zyklusnummer, die Proben-ID, das Ergebnis, die Endpunktvolumen und den Anfangs-pH.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>Mittelwert und RSD der einbezogenen Zyklen stehen am Ende der Tabelle.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>Die Schaltfläche „Drucken“ druckt die Übersicht.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>Die Schaltfläche „Weiter“ übernimmt die Standardisierung und verwendet ihr Ergebnis als Konzentration des Titriermittels.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>Die Schaltfläche „Zurück“ führt zurück, um die Standardisierung zu wiederholen.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>Titrationsübersicht</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>Die Ergebnisse der Titration werden automatisch im Titrationsprotokoll gespeichert.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>Die Ergebnistabelle zeigt für jeden Zyklus die Zyklusnummer, die Proben-ID, das Ergebnis und die Endpunktvolumen.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>Mittelwert und RSD der einbezogenen Zyklen stehen unter der Tabelle.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>Ziehen Sie die Tabelle oder verwenden Sie die Bildlaufleiste, um alle Zyklen zu sehen.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>Die Schaltfläche „Drucken“ druckt die Titrationsübersicht mit ihren Ergebnissen.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>Die Schaltfläche „Wiederholen“ führt die Titration mit derselben Methode erneut aus.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Titrationsprotokoll</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>Das Titrationsprotokoll speichert bis zu 100 Titrationen mit je bis zu fünf Zyklen, mit den Rohdaten jedes Zyklus.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>Die Liste zeigt die gespeicherten Titrationen, die neueste oben.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>Jede Zeile der Liste zeigt die Nummer der Titration, den Methodennamen sowie Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>Tippen Sie auf eine Zeile, um die Details dieser Titration zu sehen.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>Die Schaltfläche „Exportieren“ speichert die gewählten Titrationen auf einem USB-Stick, „Drucken“ druckt sie.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>Die Schaltfläche „Papierkorb“ löscht die gewählten Titrationen, nachdem der Benutzer das Löschen bestätigt hat.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Titriermittelprotokoll</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>Das Titriermittelprotokoll speichert bis zu 100 Standardisierungen mit je bis zu fünf Zyklen.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>Die Rohdaten jedes Zyklus werden mit der Standardisierung gespeichert.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>Die Liste zeigt die gespeicherten Standardisierungen, die neueste oben.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>Jede Zeile der Liste zeigt die Nummer der Standardisierung, den Titriermittelnamen sowie Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>Tippen Sie auf eine Zeile, um die Details dieser Standardisierung zu sehen.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>Die Schaltfläche „Exportieren“ speichert die gewählten Standardisierungen auf einem USB-Stick.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>Die Schaltfläche „Drucken“ druckt die gewählten Standardisierungen.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>Die Schaltfläche „Papierkorb“ löscht die gewählten Standardisierungen, nachdem der Benutzer das Löschen bestätigt hat.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>ISE kalibrieren</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>Dieser Bildschirm zeigt die Konzentration des Standards, den mV-Messwert, die Temperatur mit ihrer Quelle, MAN für einen manuellen Wert oder ATC für einen Temperaturfühler, und den Status, Stabilisiert oder Bereit.</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>Tippen Sie auf „Übergehen“, um den Messwert zu übernehmen, bevor die Elektrode die Stabilitätskriterien erreicht hat.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Redox kalibrieren</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Tauchen Sie die Redox-Elektrode in den Standard und geben Sie sein bekanntes Potential in mV ein, einen Wert zwischen -2000.0 und +2000.0 mV. Der Titrator speichert die Differenz zum Messwert als relativen mV-Offset. Tippen Sie zum Abschluss auf „Speichern“.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE ist die gewünschte Änderung des Elektrodensignals in mV pro Dosis. Geben Sie mit dem Ziffernfeld einen Wert in das Textfeld ein. Tippen Sie auf „Speichern“, um zum Bildschirm „Benutzerdefiniert“ zurückzukehren. </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin ist das kleinste Volumen Titriermittel in mL, das in einer Dosis zugegeben wird.  Geben Sie mit dem Ziffernfeld einen Wert in das Textfeld ein.  Tippen Sie auf „Speichern“, um zum Bildschirm „Benutzerdefiniert“ zurückzukehren. </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax ist das größte Volumen Titriermittel in mL, das in einer Dosis zugegeben wird.  Geben Sie mit dem Ziffernfeld einen Wert in das Textfeld ein.  Tippen Sie auf „Speichern“, um zum Bildschirm „Benutzerdefiniert“ zurückzukehren. </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Stabilitätskriterium dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt ist die Drift der Elektrode in mV pro Minute, unterhalb derer ein Messwert als stabil gilt.  Geben Sie mit dem Ziffernfeld einen Wert in das Textfeld ein.  Tippen Sie auf „Speichern“, um zum Bildschirm „Benutzerdefiniert“ zurückzukehren. </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Min. Ansprechzeit tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin ist die kürzeste Zeit in Sekunden, die der Titrator nach einer Dosis wartet, bevor der Messwert erfasst wird.  Geben Sie mit dem Ziffernfeld einen Wert in das Textfeld ein.  Tippen Sie auf „Speichern“, um zum Bildschirm „Benutzerdefiniert“ zurückzukehren. </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Max. Ansprechzeit tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax ist die längste Zeit in Sekunden, die der Titrator nach einer Dosis auf einen stabilen Messwert wartet.  Geben Sie mit dem Ziffernfeld einen Wert in das Textfeld ein.  Tippen Sie auf „Speichern“, um zum Bildschirm „Benutzerdefiniert“ zurückzukehren. </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Die Schwelle ist der minimale Betrag von dE/dV in mV/mL, den ein Peak der Titrationskurve erreichen muss, um als Äquivalenzpunkt erkannt zu werden. Geben Sie mit dem Ziffernfeld einen Wert ein und tippen Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Reagenz-Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Das Reagenz-Reaktionsverhältnis ist die Anzahl Mol Analyt, die mit einem Mol des bei einer Rücktitration zugegebenen Reagenz reagieren. Geben Sie das Verhältnis mit dem Ziffernfeld ein und tippen Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Kalibrierung fällig</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>Geben Sie für jeden Elektrodentyp das Intervall in Stunden ein, nach dem der Titrator an eine fällige Kalibrierung erinnert. Der Wert 0 schaltet die Erinnerung aus.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Titriermittel-Reaktionsverh.</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titriermittel-Konzentration</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>Geben Sie die Konzentration des Titriermittels für die Standardaddition ein und wählen Sie seine Einheit: M, mM oder mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>Für eine Konzentration in mg/L wird zusätzlich die Molmasse des Titriermittels in g/mol benötigt; geben Sie sie in der dafür angezeigten Zeile ein.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA – Titration einrichten</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>Tippen Sie auf eine Zeile, um einen Parameter der mehrfachen Standardaddition (MKA) zu bearbeiten. Wenn alle Parameter eingestellt sind, tippen Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>Die erste Zeile zeigt das als Standardaddition verwendete Titriermittel.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>Das Gesamtvolumen der Lösung ist das Volumen der Probe plus eines eventuellen Ionenstärkeeinstellers (ISA) in mL.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>Zum Beispiel ergibt eine Probe von 50.00 mL, der 2.00 mL ISA zugegeben werden, ein Gesamtvolumen der Lösung von 52.00 mL.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Blindwert-Konz. erforderlich</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>Wählen Sie, ob die Konzentration des Blindwerts benötigt wird.  „Ja“ zieht die Blindwertkonzentration vom Ergebnis ab.  „Nein“ verwendet das Ergebnis wie gemessen.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>Dies ist die Seitenleiste. Von hier aus werden alle anderen Elemente der Bedienoberfläche erreicht</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>Hier wird der Gerätename angezeigt</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>Hier werden die aktuelle Uhrzeit und das Datum angezeigt</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>Diese Beschriftung zeigt den Namen des aktuellen Inhalts</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>In diesem Bereich wird der Hauptinhalt der Anwendung dargestellt</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>Er enthält Elemente wie Menüs, die Messwertanzeige, Diagramme, Übersichtstabellen und mehr</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>Hier arbeitet der Benutzer die meiste Zeit mit der Anwendung</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titriermittel-Konzentration</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.00001 - 10,000 mit max. 5 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>Titriermittelprotokoll</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Titriermittel-Molmasse</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.01 - 100,000 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Titriermittel einrichten | 2 von 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - wurde mit Ihren neuen Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Weiter: Titration</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Titriermittel standardisieren</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Benutzerdef. Titriermittelname</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titriermittelname</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>Titriermittelname ist erforderlich</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>Titriermittel-ID</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>Nennkonzentration</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.0001 - 100.0 eingeben, max. 4 Dezimalstellen.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.1 - 100000.0 eingeben, max. 4 Dezimalstellen.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Endpunktwerte</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>pH-Wert von 0.00 - 14.00 eingeben</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>mV-Wert von - 2000.0 - +2000.0 mV eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Reaktionsverhältnis Standardisierung</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
 0.0001 - 100.0 mit max. 4 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Benutzerdef. Standardname</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische 
Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>Standardmenge</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>Festes Standardvolumen</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>Festes Standardgewicht</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
0.00001 - 1000.0 mit max. 5 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Molmasse des Standards</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.01 - 100,000 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>Standardreinheit</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.01 - 100.00 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>Standard-Konzentration</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.0001 - 100.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.1 - 100000.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Vordosiervolumen Titriermittel</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0 bis Bürettengröße mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Max. Gesamtvol. Titriermittel</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0 - 100 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Vorrührdauer</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0 - 10,000 eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>Zyklus Nr. 1 | LÄUFT</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Zyklus stoppen</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Zyklus Nr. </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | LÄUFT</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1. Zyklus</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2. Zyklus</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3. Zyklus</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>. Zyklus</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Start 1. Zyklus</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>  -- pH</source>
        <translation>  -- pH</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>Titriermittel standardisieren</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>Neue Titration starten</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Titration ausführen</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>Letzte Titration wiederholen</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>Gespeicherte Methode</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elektrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titriermittel</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>Letzte Titration</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>Standardisiert</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Einrichtung einer neuen Titration</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>Die Einrichtung einer Titration hat 3 Schritte</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Elektrode einrichten</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Titriermittel einrichten</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Titration einrichten</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Einrichtung starten</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Titriermittel einrichten | 2 von 3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - wurde mit Ihren neuen Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Weiter: Titration</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Titriermittel standardisieren</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>Methode speichern</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>Möchten Sie dies als Methode speichern?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>Auch als gespeicherte Methode können Sie die Titration ausführen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>Ja, Methode speichern</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>Methode speichern</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>Methodenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiges Passwort. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>Methodenname ist bereits vergeben</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Methode gespeichert</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Ihre Methode wurde
gespeichert als</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methodenname</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Ihre Methode wurde
gespeichert als</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Sensor kalibrieren</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>Möchten Sie den Sensor
kalibrieren?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>Eine Kalibrierung des Sensors wird für genaue Ergebnisse dringend empfohlen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Sensor kalibrieren</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>Elektrode in die erste Pufferlösung tauchen und unten das Kalibriersymbol antippen.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>Der Sensor wurde erfolgreich kalibriert.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>Möchten Sie das Titriermittel standardisieren?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>Eine Standardisierung des Titriermittels wird für genaue Ergebnisse dringend empfohlen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>Titriermittel standardisieren</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>Möchten Sie das Titriermittel
standardisieren?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Eine Standardisierung des Titriermittels wird für genaue Ergebnisse dringend empfohlen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>Titriermittel standardisieren | Vorprüfung</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>Die Elektrode muss in der Probenlösung sein, bevor Sie unten die Standardisierung des Titriermittels starten.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardisieren</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>Titriermittel standardisiert</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>Das Titriermittel wurde erfolgreich standardisiert.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>pH-Titration | Vorprüfung</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Die Elektrode muss in der
 Probenlösung sein, bevor Sie
 unten die Titration starten.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>Titration starten 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Blindwert bestimmen</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>Titrationsübersicht</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>Typ: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>Methode 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>Titriermittelname, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Sensorname</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittel</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>Mittleres Ergebnis (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Titration wiederholen</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>Diese Methode ist passwortgeschützt. Bitte das Passwort eingeben, um Änderungen vorzunehmen.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>Name bearbeiten | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>Methodenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische  Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>Passwort und Bestätigung müssen übereinstimmen</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiges Passwort. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>Name ist bereits vergeben</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Methode gespeichert</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>Ihre Methode wurde
gespeichert als - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methodenname</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>Methode 1 - Mayo wurde mit Ihren neuen Einstellungen gespeichert.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>Methode löschen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>Die Methode konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Methode gelöscht</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>Ihre Methode wurde gelöscht</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>Soll diese Methode wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>Methode 01 - Mayo | Vorprüfung</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Die Elektrode muss in der
 Probenlösung sein, bevor Sie
 unten die Titration starten.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Blindwert bestimmen</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Titration starten</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardisieren</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>Methodenübersicht</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Methode bearbeiten</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Methode verwenden</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USB-Stick erkannt</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Ein USB-Stick mit Methoden wurde erkannt. Möchten Sie diese Methoden installieren?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Auf dem nächsten Bildschirm können Sie die zu installierenden Methoden wählen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USB-Stick erkannt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>Installation läuft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Entfernen Sie den USB-Stick erst, wenn die Übertragung abgeschlossen ist. Dieser Vorgang dauert etwa 2 Minuten.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Zum Startbildschirm</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Methoden anzeigen</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>Ihre Methoden wurden installiert.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>Sie können den USB-Stick jetzt entfernen</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>Keine Datenverwaltung</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>Zuerst eine Titration oder eine Standardisierung wählen</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>Das maximale Titriermittelvolumen der Methode ist nicht gesetzt</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>Die Methode hat keinen Endpunkt</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>Die Bürettengröße ist nicht gesetzt</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>Die Dichte muss bei einer eingewogenen Probe über 0 liegen</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>Die Probenmenge der Methode ist nicht gesetzt</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>Das zu dosierende Volumen muss über 0 mL liegen</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Keine Antwort von der Büretten- und Sondensteuerung.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>Titrationsprotokoll</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Direkte Titration</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Rücktitration</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniak (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromid (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cadmium (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Calcium (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Kohlendioxid (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorid (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlor (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Kupfer (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanid (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorid (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborat (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodid (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Blei (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrat (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Kalium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Silber (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Natrium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfid (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensid</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanat (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Einwertiges Anion (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Einwertiges Kation (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Zweiwertiges Anion (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Zweiwertiges Kation (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Endpunktwerte</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>pH-Wert von 0.00 - 14.00 eingeben</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>mV-Wert von -2000.0 - +2000.0 mV eingeben.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>1. Endpunkt</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>2. Endpunkt</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>3. Endpunkt</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>Blindwert erforderlich</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.00000 - 1000 mit max. 5 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Blindwert-Konz. erforderlich</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>Ergebniseinheiten</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.0001 - 1000 mit max. 4 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Verbrauch mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
 0.0001 - 100.0 mit max. 4 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Reagenz-Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
 0.00001 - 1000.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Titriermittel-Reaktionsverh.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>Manuell berechnet</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.001 - 10,000 mit max. 3 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Molmasse des Reagenz</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.01 - 100,000 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagenzreinheit</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.01 - 100.00 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Festes Reagenzgewicht</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
0.00001 - 1000.0 mit max. 5 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagenzvolumen</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.00001 - 1000.0 mit max. 5 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagenz-Konzentration</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.0001 - 100.0 mit max. 4 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Molmasse der Probe</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.01 - 100,000 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>Festes Probengewicht</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
0.00001 - 1000.0 mit max. 5 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>Festes Probenvolumen</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>Portion Nr.</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 
0.001 - 1000.0 mit max. 3 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>Probendichte</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.001 - 100.0 
mit max. 3 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Vordosiervolumen Titriermittel</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0 bis Bürettengröße mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Max. Gesamtvol. Titriermittel</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0 - 100 mit max. 2 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Vorrührdauer</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0 - 10,000 eingeben.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>Proben-ID - manuell</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>Proben-ID - automatisch</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>Proben-ID darf nicht leer sein</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Sonderzeichen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 10 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Ungültiger Name. Bitte bis zu 14 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Titration einrichten | 3 von 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> Wert für Proben-Molmasse darf nicht leer sein!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> Wert für Probenmenge darf nicht leer sein!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> Wert für Probendichte darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - wurde mit Ihren neuen Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Methode erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Titration ausführen</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Titration einrichten | 3 von 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> Wert für Reaktionsverhältnis darf nicht leer sein!</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> Wert für Probengewicht darf nicht leer sein!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> Wert für Probenmenge darf nicht leer sein!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> Wert für Probendichte darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Methode erstellen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Methode aktualisiert</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - wurde mit Ihren neuen Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>Weiter: Speichern</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>Titrationsübersicht</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>MKA wiederholen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Titration wiederholen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Ihre Methode wurde
gespeichert als</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TotalSolutionVolume</name>
    <message>
        <source>Total Solution Volume</source>
        <translation>Gesamtvolumen Lösung</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 1 - 10000 mit max. 3 Dezimalstellen eingeben.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>Manuelle Eingabe</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardisierung</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Äquivalenzpkt.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Vorgeg. Endpkt.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Festes Gewicht</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Variables Gewicht</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Festes Volumen</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Variables Volumen</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Sorgfältig</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Nicht rühren</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Direkte Titration</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Rücktitration</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Manuelle Berechn.</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Manuelles Volumen</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Manuelles Gewicht</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Blindwert-Rücktitration</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Automatisch fortlaufend</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm (Gewicht)</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Verbrauch mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Verbrauch mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniak (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromid (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>Cadmium (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcium (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Kohlendioxid (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorid (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlor (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>Kupfer (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanid (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorid (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborat (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodid (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>Blei (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrat (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Kalium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Silber (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Natrium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>Sulfid (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensid</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanat (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Einwertiges Anion (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Einwertiges Kation (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>Zweiwertiges Anion (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>Zweiwertiges Kation (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Natriumchlorid (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>USB-Stick erkannt</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Ein USB-Stick mit Methoden wurde erkannt. Möchten Sie diese Methoden installieren?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Auf dem nächsten Bildschirm können Sie die zu installierenden Methoden wählen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>Nicht angeboten:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.1 - 100.0 mit max. 1 Dezimalstelle eingeben.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Minimale Dosis</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Ungültiger Wert.  Bitte einen Wert von 0.001 - 10.000 mit max. 3 Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Maximale Dosis</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Stabilitätskriterium dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.1 - 200.0 mit max. 1 Dezimalstelle eingeben.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Min. Ansprechzeit tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 1 - 150 ohne Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Max. Ansprechzeit tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 1 - 15000 ohne Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 1 - 20000 ohne Dezimalstellen eingeben.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>Benutzerdefinierte Prozesssteuerung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>Speichern+Start</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Ungültiger Wert. Bitte einen Wert von 0.00001 - 1000.0 eingeben, max. 5 Dezimalstellen.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Bitte einen Wert eingeben</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>Wert muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>Variables Gewicht</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Bitte einen Wert eingeben</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>Variables Probengewicht</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>Variables Probenvolumen</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>Variables Standardgewicht</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>Variables Standardvolumen</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>QML Version</source>
        <translation>QML-Version</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>Core-Version</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>MSP-Version</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>Alle Berichte erstellen</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>Tippen zum Fortfahren</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>Einrichtung starten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Methoden abgelehnt</translation>
    </message>
</context>
</TS>
