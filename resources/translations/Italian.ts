<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Misura salvata</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>La misura è stata salvata</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>Buretta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Erogare</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Risciacquo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Dimensione buretta</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Dimensione buretta modificata</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>La nuova dimensione della buretta è stata salvata.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Data di installazione</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>Cicli di risciacquo</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume erogato</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>Il risciacquo è stato interrotto: il controller di buretta e sonde si è riavviato.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>Il dosaggio è stato interrotto: il controller di buretta e sonde si è riavviato.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>La ricarica è stata interrotta: il controller di buretta e sonde si è riavviato.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data installazione buretta</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salva data</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>La dose non è riuscita: la buretta l&apos;ha rifiutata (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>Il risciacquo non è riuscito: la buretta l&apos;ha rifiutato (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>La ricarica non è riuscita: la buretta l&apos;ha rifiutata (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>La ricarica non è riuscita: la buretta non segnala la sua posizione di carico.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>Il risciacquo non è riuscito: la buretta non segnala la sua posizione di carico.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>La titolazione non è potuta iniziare: la buretta non segnala la sua posizione di carico.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>Il ritorno in posizione di carico non è riuscito: la buretta non segnala la sua posizione di carico.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>La dose non è riuscita: la buretta non la segnala in corso.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>Il risciacquo non è riuscito: la buretta non segnala la sua corsa in corso.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>Il ritorno in posizione di carico non è riuscito: la buretta l&apos;ha rifiutato (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>L&apos;arresto non è riuscito: la buretta non si segnala ferma.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume erogato</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>Inserire un valore con max. 
2 decimali.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>Il valore preimpostato deve essere inferiore 
al volume max. della buretta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valore preimpostato</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data installazione buretta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salva data</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Data di installazione salvata</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>La data di installazione della buretta è stata salvata.</translation>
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
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibra elettrodo</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>Sciacquare l&apos;elettrodo, immergerlo
 nella soluzione di calibrazione
 e toccare Avvio.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>Assicurarsi che l&apos;elettrodo sia nella
 soluzione di calibrazione prima di avviare
 la calibrazione con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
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
        <translation>Forza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>L&apos;agitatore non è come indicato: il controller di buretta e sonde non ha accettato la sua velocità.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>Calibra pH</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>Calibra RmV</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>Calibrazione </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calibrazioni</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>Punto di calibrazione riuscito!</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>Toccare Avanti per calibrare
 con un&apos;altra soluzione</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>Toccare Fine per terminare la
 calibrazione di questo modulo</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>Non è stato possibile salvare la calibrazione.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>Calibrazione dello schermo</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Avvia calibrazione</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>Se il display sembra disallineato, è possibile riallinearlo con la calibrazione dello schermo.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>Toccare «Avvia calibrazione» per iniziare.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>Risultato calibrazione</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>Non è stato possibile salvare la pendenza.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>Risultato calibrazione: pendenza</translation>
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
        <translation>Valore della soluzione di calibrazione</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>Il valore non può essere vuoto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Valore della soluzione di calibrazione</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>Inserire un valore pH tra </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>Inserire un valore tra </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>Sensore calibrato</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>Il sensore è stato calibrato correttamente</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>Riepilogo calibrazione</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>Pendenza media</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>Punto cal.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valore di calibrazione</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valore mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>Pendenza segmento</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>Nome elettrodo: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>Tipo ISE: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentrazione titolante</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.0001 - 100.0, max. 5 decimali.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.1 - 100000.0, max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>Versione sconosciuta</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>%1% pendenza media</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>Formato data</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dic</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salva data</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>Non è stato possibile eliminare il registro. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>Eliminare l&apos;intero registro? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>Il metodo è stato eliminato</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>Connettività</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Chiavetta USB</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>Il ripristino delle impostazioni di fabbrica
 cancella tutte le impostazioni, elimina tutti
 i metodi salvati e tutti i dati dei registri.
 L&apos;operazione non può essere annullata.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>Non eliminare i metodi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>Non è stato possibile conservare i metodi. Non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>Non è stato possibile riavviare l&apos;applicazione. Spegnere e riaccendere lo strumento.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>Ripristino in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>Ripristino completato!</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>Tutte le impostazioni e i dati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>Allarme calibrazione</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>Inserire le ore per la calibrazione tra 1 - 9999 ore</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>Cal. pH dovuta</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Cal. redox dovuta</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>Cal. ISE dovuta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>Manutenzione dovuta</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mese</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 mesi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>Testo che spiega perché eseguire un autotest, cosa viene verificato, ecc. L&apos;autotest controlla i sensori e l&apos;azionamento della buretta dello strumento.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>Toccare Avvio per avviare l&apos;autotest</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>Autotest in corso...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>Sensori - OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>Autotest completato!</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>Nessun errore rilevato.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>Contenuto di questa schermata da definire: elenco degli errori, elenco delle parti in ordine. Sensori, agitatore e buretta hanno risposto come previsto.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>Ripeti test</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro misura diretta</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>Valore pH</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Valore pendenza</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Valore redox</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Valore offset</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valore mV</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo di elettrodo</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calibrazioni</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calibrazione</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>Ora calibrazione</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>Il display mantiene la luminosità precedente: il controller di buretta e sonde non ha accettato questa.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Voce sottomenu</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Selettore</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo di elettrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gruppo tamponi</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Cifre significative</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unità misura diretta</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID titolante</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Modo input conc.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentrazione nominale</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>Tecnica standard.</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>Numero di punti finali</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unità risultato</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>Rapporto reaz. standard.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantità standard</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentrazione standard</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume predosaggio titolante</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>Volume max titolante</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>Controllo proc. standard.</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>Durata pre-agitazione</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocità agitazione</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valori punti finali</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>PM standard</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Purezza standard</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentrazione titolante</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecolare titolante</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valore conc.</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Tecnica di titolazione</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>Unità visualizzate</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo di titolazione</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Bianco richiesto</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapporto di reazione</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantità campione</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume tot. max titolante</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Controllo proc. titolazione</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durata pre-agitazione</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapporto reazione reagente</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapporto reazione titolante</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>PM campione</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentrazione reagente</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume reagente</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>PM reagente</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Purezza reagente</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso reagente</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densità campione</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume totale soluzione</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Controllo proc. MKA</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>Prefisso auto-incrementale</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>Valore bianco fisso</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>Valore bianco manuale</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. bianco richiesta</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Controllo proc. MKA personalizzato</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento costante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilità misura</translation>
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
        <translation>Livello di precisione</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Modalità lettura</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Inserim. manuale</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardizzazione</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Punto equiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Punto finale preimp.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Peso fisso</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variabile</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volume fisso</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volume variabile</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Accurato</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Senza agitazione</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Acido ascorbico</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titolazione diretta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitolazione</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Calcolo manuale</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volume manuale</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Peso manuale</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Retrotitolazione del bianco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Auto-incrementale</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm in peso</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consumo mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniaca (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromuro (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cadmio (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Calcio (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Anidride carbonica (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloruro (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Rame (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianuro (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoruro (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Ioduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Piombo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argento (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Solfuro (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioattivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anione monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catione monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anione bivalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Catione bivalente (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammi</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcio (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloruro di sodio (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Input temperatura</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molare</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>Nome e concentrazione del titolante</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>Porzione</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/GG/AAAA</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>GG/MM/AAAA</translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation>MMM-GG-AAAA</translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation>GG-MMM-AAAA</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Salvaschermo</translation>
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
        <translation>Sensibilità schermo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Misura salvata</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Ciclo arrestato</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Data di installazione salvata</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Dimensione buretta modificata</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Metodo salvato</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Metodo eliminato</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>Calibrazione interrotta</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>Nulla di questa calibrazione è stato salvato. Avviala di nuovo.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>La calibrazione è stata interrotta: il controller di buretta e sonde si è riavviato.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>Imposta elettrodo | 1 di 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - è stato salvato con le nuove impostazioni.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>Avanti: titolante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibra elettrodo</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Esportazione completata!</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Ora è possibile rimuovere la chiavetta USB.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>Data iniziale</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>Data finale</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>Periodo di esportazione</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>Registro titolazioni</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro titolanti</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calibrazioni</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro misura diretta</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>Tutti i registri</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Periodo</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>Messaggio di errore</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>Nessun metodo disponibile per l&apos;esportazione</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>La chiavetta USB non contiene un file di importazione</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>Nessun metodo disponibile per l&apos;importazione</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>Importazione completata</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>Dispositivo USB non connesso</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>Rapporto di titolazione generato</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>Pendenza fuori intervallo</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>Stampa rapporto di calibrazione completata</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>Rapporto di standardizzazione generato</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>Stampa rapporto di misura completata</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>Stampante non connessa</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>Stampa rapporto di titolazione completata</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>Stampa rapporto di standardizzazione completata</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Stampa rapporto completata</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>Rapporto di calibrazione generato</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>Rapporto di misura generato</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>I metodi sono stati esportati su USB</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>Stampa rapporto metodo completata</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>Screenshot salvato su USB</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>Impossibile salvare lo screenshot su USB</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>Impossibile installare i metodi</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>Nessun metodo da esportare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>Esporta registro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Esporta su</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Chiavetta USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro titolazioni</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>Registro standardizzazioni</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calibrazioni</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>Registro misura diretta</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Messaggio di errore</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>L&apos;esportazione non può iniziare: nessuna voce del registro è visualizzata.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Esportazione in corso</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>Non rimuovere la chiavetta USB prima del termine del trasferimento. L&apos;operazione richiede circa 2 minuti.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> rimanenti</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>Non spegnere il titolatore durante l&apos;aggiornamento del software.</translation>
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
        <translation>Nessun metodo selezionato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>Installa selezionati</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Selezionare fino a %n metodo da installare</numerusform>
            <numerusform>Selezionare fino a %n metodi da installare</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>La libreria dei metodi è piena: eliminare un metodo per fare spazio a uno della chiavetta USB.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>La libreria dei metodi è piena</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n metodo installato</numerusform>
            <numerusform>%n metodi installati</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>Nessun metodo installato</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 salvato come %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>altri %n con un nuovo nome</numerusform>
            <numerusform>altri %n con nuovi nomi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>Installazione in corso</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Non rimuovere la chiavetta USB prima del termine del trasferimento. L&apos;operazione richiede circa 2 minuti.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Ora è possibile rimuovere la chiavetta USB.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Visualizza metodi</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Installazione incompleta</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>Non installati, la libreria dei metodi è piena:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>Non installati, impossibile salvare:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>Non installati, non più letti dalla chiavetta USB</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>Asta del supporto</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>Braccio del supporto</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Elettrodi</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Buretta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Azionamento</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>In sede</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Coperchio</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>Portabottiglia</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Bottiglia</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>Erogatore</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>Blocco valvole</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>Pannello posteriore</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Il nome dello strumento è obbligatorio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>Pulsante immagine</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Voce sottomenu</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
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
        <translation>Nessuna risposta dal controller di buretta e sonde. La lettura mostrata non è attuale.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Nessuna risposta dal controller di buretta e sonde.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>Registri dati</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro titolazioni</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro titolanti</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calibrazioni</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>Registro misure</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>Stampa registro</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Esporta registro</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Esporta su</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Chiavetta USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>Esporta per</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>Stampa per</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Set di dati</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 giorni</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 giorni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>a N.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Esteso</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento costante</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 0.1 - 999.9 con max. 1 decimale.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilità misura</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/minuto</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 0.1 - 99.9 con max. 1 decimale.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 1 - 150 senza decimali.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 1 - 15000 senza decimali.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.001 - 10.000 con max. 3 decimali.</translation>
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
        <translation>Non è stato possibile salvare i risultati. I valori mostrati vengono mantenuti.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elettrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. media</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N. ciclo</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Risultato conc.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Livello di precisione</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>N. di cicli</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. media</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Controllo proc. MKA personalizzato</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento costante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilità misura</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tempo di risposta min. tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tempo di risposta max. tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dose minima</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dose massima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>L&apos;ID campione non può essere vuoto</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>ID campione manuale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro misura diretta</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>Misura </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV fuori scala</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Ultima calibrazione</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>La misura continua: il controller di buretta e sonde si è riavviato.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>L&apos;agitatore non è come indicato: il controller di buretta e sonde non ha accettato la sua velocità.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>Voce di menu</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>Calibrare </translation>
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
        <translation>più di %1 KB</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>non è un file di metodo</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>nessun metodo</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>più di %n metodo per una chiavetta</numerusform>
            <numerusform>più di %n metodi per una chiavetta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>altro %n file rifiutato</numerusform>
            <numerusform>altri %n file rifiutati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n file non letto (al massimo %1)</numerusform>
            <numerusform>%n file non letti (al massimo %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n voce non letta: collegamenti o nomi illeggibili</numerusform>
            <numerusform>%n voci non lette: collegamenti o nomi illeggibili</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>Nuovo metodo</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: carattere di controllo bidirezionale</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: un digest che questo strumento non scrive</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: una password che la pagina della password non accetta</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: non è un testo</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>una riga di metodo: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>metodo %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>più di %n metodo in un file</numerusform>
            <numerusform>più di %n metodi in un file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | Pre-verifica</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Imposta titolante | 2 di 3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unità risultato</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocità agitazione</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unità misura diretta</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Senza agitazione</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniaca (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromuro (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cadmio (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Calcio (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Anidride carbonica (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloruro (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Rame (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianuro (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoruro (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Ioduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Piombo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argento (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Solfuro (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioattivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anione monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catione monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anione bivalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Catione bivalente (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molare</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcio (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloruro di sodio (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Acido ascorbico</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm in peso</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consumo mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>Registri dati</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>Nessun dato da visualizzare</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Si consiglia vivamente la standardizzazione del titolante per una lettura accurata.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>Nessun punto finale</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Password non valida</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>Questo metodo è protetto da password. Inserire la password per apportare modifiche.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>Inserire password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Inserire testo</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>Nome utente non valido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Password non valida</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>Sì, disconnetti</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>Riavvio dell&apos;applicazione...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Importazione in corso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>Registro metodi pieno, il nuovo metodo non può essere salvato.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>Nessun record trovato</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>Creazione rapporto</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>Rapporto spostato</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>USB non pronta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Esportazione in corso</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>Esportazione rapporto completata</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Stampa rapporto completata</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>Stampa rapporto non riuscita</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>Lo spegnimento arresta il display, il compressore, ecc. (elenco da definire). Spegnere davvero lo strumento? Digitare yes qui sotto</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Inserire testo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titolazione pH | Pre-verifica</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Avvia titolazione</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Titolazione redox | Pre-verifica</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>Titolazione MKA | Pre-verifica</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>Avvia MKA</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>Titolazione ISE | Pre-verifica</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Assicurarsi che l&apos;elettrodo sia nella
 soluzione campione prima di avviare
 la titolazione con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Assicurarsi che il proprio elettrodo sia nella soluzione campione prima di avviare la titolazione con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Assicurarsi che l&apos;elettrodo sia nella soluzione campione prima di avviare la titolazione con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Esegui un bianco</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardizza</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>Livello di precisione</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.1 - 20 con max. 1 decimale.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>Ciclo n. </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>Conc. 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Pendenza 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>Volume 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>Conc. 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>Volume 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>Conc. 3</translation>
    </message>
    <message>
        <source>Volume 3</source>
        <translation>Volume 3</translation>
    </message>
</context>
<context>
    <name>PropertyRow</name>
    <message>
        <source>not a single value</source>
        <translation>non è un valore singolo</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>carattere di controllo</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>surrogato UTF-16 isolato</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>non è una data e ora</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>non è un testo</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuori intervallo</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>non è un numero intero</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>più di %n carattere</numerusform>
            <numerusform>più di %n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valore di calibrazione</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valore mV</translation>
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
        <translation>Rapporto: risultati metodo</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Rapporto: risultati titolazione</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Rapporto: risultati standardizzazione</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Risultati dell&apos;analisi:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Riepilogo risultati</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Titolatori Pyxen Line serie Q5</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>Nessun nuovo software disponibile.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>Aggiorna sistema</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>Verifica USB...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Riavvia e aggiorna</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>Avvio dell&apos;esportazione dei rapporti</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>Riavvio necessario per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>Aggiornamento rifiutato: firma non valida.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>Nuovo firmware disponibile!</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>Nuova applicazione disponibile!</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>Aggiornamento del sistema</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>Aggiornamento dell&apos;applicazione: copia...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>Aggiornamento dell&apos;applicazione: riavvio...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>Aggiornamento firmware: avvio...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>Aggiornamento firmware: cancellazione...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>Aggiornamento firmware: programmazione...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>Firmware aggiornato correttamente!</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>Aggiornamento firmware: riavvio</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>Aggiornamento del sistema completato</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>Aggiornamento del sistema non riuscito!</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>Aggiornamento del sistema disponibile</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>Riavvio del sistema</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>Aggiornamento del sistema non riuscito</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>Aggiornamento rifiutato: il file supera 256 MB.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>Aggiornamento rifiutato: spazio libero insufficiente per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>Installazione non riuscita: la versione attuale viene mantenuta.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Aggiornamento del firmware non riuscito.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>Esportazione del report non riuscita: la chiavetta USB è piena.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>Esportazione del report rifiutata: un collegamento sulla chiavetta USB porta fuori dalla chiavetta.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>Esportazione del report non riuscita: impossibile scrivere sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>Esportazione dei metodi non riuscita: la chiavetta USB è piena.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>Esportazione dei metodi rifiutata: un collegamento sulla chiavetta USB porta fuori dalla chiavetta.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>Esportazione dei metodi non riuscita: impossibile scrivere sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>Copia del database non riuscita: la chiavetta USB è piena.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>Copia del database rifiutata: un collegamento sulla chiavetta USB porta fuori dalla chiavetta.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>Copia del database non riuscita: impossibile scrivere sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>Metodi non letti: un collegamento sulla chiavetta USB porta fuori dalla chiavetta.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Metodi non letti: impossibile montare la chiavetta USB.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Metodi non letti: un collegamento sulla chiavetta USB gira in cerchio.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Esportazione del report rifiutata: un collegamento sulla chiavetta USB gira in cerchio.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Esportazione dei metodi rifiutata: un collegamento sulla chiavetta USB gira in cerchio.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Copia del database rifiutata: un collegamento sulla chiavetta USB gira in cerchio.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Rapporto metodo non riuscito: la chiavetta USB è piena.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Rapporto metodo rifiutato: un collegamento sulla chiavetta USB porta fuori dalla chiavetta.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Rapporto metodo non riuscito: impossibile scrivere sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Rapporto metodo rifiutato: un collegamento sulla chiavetta USB gira in cerchio.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>Aggiornamento non riuscito: impossibile copiare i file dalla chiavetta USB.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>Aggiornamento rifiutato: la chiavetta USB è ancora occupata.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visitare</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>per scaricare gli aggiornamenti software del titolatore e accedere alle funzioni più recenti.</translation>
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
        <translation>Salvaschermo</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Sensibilità schermo</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>Esporta selezionati</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>Stampa selezionati</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>Selezionare almeno un metodo da stampare</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>Selezionare almeno un metodo da esportare</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>Nessun metodo selezionato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>Esporta metodi</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>Stampa metodi</translation>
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
        <translation>Porzione</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.0001 - 100.0, max. 5 decimali.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.1 - 100000.0, max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>File e info</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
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
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>Importa file di configurazione</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>Esporta file di configurazione</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>Inserire una chiavetta USB con il file di configurazione da caricare.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>Inserire una chiavetta USB su cui esportare il file.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>Versioni software</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Versione applicazione</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>File e info</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>N. modello</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data installazione buretta</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Versioni software</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>Ciclo di titolazione completato</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>Volume massimo titolante</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>Registro dati pieno</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Calibrazione dovuta</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Manutenzione dovuta</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>Configurazione | Passo 1 di 13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>Configurazione | Passo 2 di 13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Imposta data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>Configurazione | Passo 3 di 13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>Imposta formato data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>Configurazione | Passo 4 di 13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Imposta ora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>Configurazione | Passo 5 di 13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>Imposta unità di temperatura</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>Configurazione | Passo 6 di 13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>Imposta nome strumento</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri 
alfanumerici.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Il nome dello strumento è obbligatorio</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>Configurazione | Passo 7 di 13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. Montare l&apos;asta del portaelettrodi</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configurazione | Passo 13 di 13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Completamento</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>Configurazione completata! Toccare Fine per iniziare a usare lo strumento.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>Configurazione completata!</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>Ora è possibile avviare la prima titolazione.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>Numero passo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configurazione | Passo 13 di 13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>Selezione dimensione buretta</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Dimensione buretta</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Data di installazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configurazione | Passo 12 di 13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Data di installazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Salva data</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>Configurazione | Passo 8 di 13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. Regolare la testa del portaelettrodi e inserire gli elettrodi</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>Configurazione | Passo 9 di 13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. Installare la buretta e il coperchio</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>Configurazione | Passo 10 di 13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. Collegare il supporto della bottiglia del reagente</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>Configurazione | Passo 11 di 13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. Collegare i tubi con codice colore alle porte 
 della valvola e ai componenti.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configurazione | Passo 12 di 13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. Collegare gli elettrodi e l&apos;alimentatore 
 agli ingressi contrassegnati</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>Riepilogo standardizzazione</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Non è stato possibile salvare i risultati. I valori mostrati vengono mantenuti.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>Nessun ciclo è incluso nella media. La concentrazione del titolante viene mantenuta.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>Non è stato possibile salvare la concentrazione del titolante.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titolazione diretta</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elettrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. media</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N. ciclo</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>Risultato conc. (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. punto finale (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>N. di cicli</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. media</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>Avvia configurazione</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>Ciclo n. 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> IN CORSO</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Arresta ciclo</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Ciclo n. </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | IN CORSO</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | ARRESTATO</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardizza titolante</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>IN CORSO</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>Standardizza titolante | ARRESTATO</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1° ciclo</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2° ciclo</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3° ciclo</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>° ciclo</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Avvia </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titolazione</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>Annullamento titolazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>Annullare davvero la titolazione? I cicli attuali non verranno salvati</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardizzazione</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>Annullamento standardizzazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>Annullare davvero la standardizzazione? I cicli attuali non verranno salvati</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Ciclo arrestato</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>Il ciclo è stato arrestato e i dati non sono stati salvati.</translation>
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
        <translation>Conc. stim.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Avvia 1° ciclo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>La standardizzazione è stata interrotta: il controller di buretta e sonde si è riavviato.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>La titolazione è stata interrotta: il controller di buretta e sonde si è riavviato.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Buretta non in posizione di carico</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>L&apos;agitatore non è come indicato: il controller di buretta e sonde non ha accettato la sua velocità.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>Bianco medio (mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>Valore bianco (mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Risultato conc.</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Non è stato possibile salvare i risultati. I valori mostrati vengono mantenuti.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>Non è stato possibile salvare il bianco.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elettrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>Reagente</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. media</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N. ciclo</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>pH iniziale</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>mV iniziale</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>N. risultato</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. punto finale (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>N. di cicli</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. media</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>Prova in bianco</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titolazione diretta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitolazione</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>Setpoint temperatura</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Setpoint</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valore di calibrazione</translation>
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
        <translation>Modifica nome | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Fine modifica</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Modifica nome e password</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>Modifica elettrodo</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Modifica titolante</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Modifica titolazione</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>Copia metodo</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Elimina metodo</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>Modifica metodo | Metodo 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Modifica nome e password</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>Modifica sensore</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Modifica titolante</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Modifica titolazione</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Elimina metodo</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Fine modifica</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Input temperatura</translation>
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
        <translation>Temperatura attuale</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>Calibrazione sonda ATC</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>Valore non valido. Inserire un valore tra</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>Valore non valido. Inserire un valore tra 32.0 - 192.0 °F.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Input temperatura</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>Input manuale (MAN) temperatura</translation>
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
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>Unità di temperatura</translation>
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
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>Salva ora</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>Informazioni su questa schermata</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>Il titolatore consente di premere “Accetta” per accettare il valore del tampone pH visualizzato oppure “Modifica” per inserire il valore pH corretto dello standard.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>L&apos;intestazione del riepilogo mostra il nome del metodo, il titolante, la data e l&apos;ora della prova e gli identificativi dei campioni utilizzati.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>Ogni ciclo ha un segno di spunta di inclusione. Solo i cicli spuntati vengono usati per calcolare la media e la deviazione standard relativa (RSD). Premere un segno di spunta per includere o escludere il relativo ciclo.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>Il pulsante “Esporta” salva il riepilogo su una chiavetta USB inserita nel titolatore.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>In una titolazione diretta il rapporto di reazione è il numero di moli di analita nel campione che reagiscono con una mole di titolante. Inserire il rapporto nel campo di testo con il tastierino numerico e premere “Salva” per tornare alla schermata precedente.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>In una retrotitolazione il rapporto di reazione è il numero di moli di reagente in eccesso che reagiscono con una mole di titolante; il rapporto di reazione del reagente indica le moli di analita che reagiscono con una mole di reagente. Inserire il rapporto con il tastierino numerico e premere “Salva”.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>La schermata Home offre un accesso rapido alle funzioni principali del titolatore e mostra le informazioni essenziali.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>La schermata Home mostra i pulsanti e le informazioni adatti alle condizioni e alle impostazioni attuali, quindi non tutti i pulsanti sono sempre visibili. Ad esempio, alla prima configurazione del titolatore viene mostrato solo il pulsante “Nuova titolazione”.</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>Il pulsante “Nuova titolazione” apre la procedura guidata per configurare una nuova titolazione, compresi i parametri di elettrodo, titolante e titolazione.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>Il pulsante “Ripeti ultima titolazione” porta direttamente alla schermata “Pre-verifica titolazione”. Gli ultimi parametri usati per elettrodo, titolante e titolazione, nonché i risultati della calibrazione dell&apos;elettrodo e della standardizzazione del titolante (se pertinenti), vengono usati per calcolare i risultati della titolazione del campione.</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>Il pulsante “Usa metodo salvato” porta alla sezione Metodi, dove si crea, modifica o esegue un metodo.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>L&apos;area di navigazione a sinistra contiene le icone Indietro (navigazione), Home, Impostazioni generali, Registri, Metodi, Buretta e Misura diretta.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>L&apos;icona “Indietro” porta all&apos;ultima schermata visualizzata quando è attiva. L&apos;icona “Indietro” è blu quando è attiva e grigia quando non lo è.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>L&apos;icona “Impostazioni generali” porta alla sezione Impostazioni generali.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>L&apos;icona “Registri” porta ai registri: Titolazione, Titolante, Calibrazione e Misura diretta.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>L&apos;icona “Metodi” porta alla sezione Metodi.</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>L&apos;icona “Buretta” porta alla sezione Configurazione e manutenzione della buretta.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>L&apos;icona “Misura diretta” porta alla sezione Misura diretta.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>Quando non è attivo alcun metodo, viene mostrato il pulsante “Elettrodo”, che porta alla configurazione dell&apos;elettrodo di un metodo non salvato.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>Quando non è attivo alcun metodo, il pulsante “Titolante” porta alla configurazione del titolante di un metodo non salvato.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>Quando non è attivo alcun metodo, il pulsante “Titolazione” porta alla configurazione della titolazione di un metodo non salvato.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configurazione nuova titolazione</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>Il pulsante “Avvia configurazione” inizia la configurazione guidata di una nuova titolazione. Il titolatore guida l&apos;utente nella configurazione di elettrodo, titolante e titolazione in quest&apos;ordine; i parametri inseriti restano come metodo corrente non salvato e possono essere salvati in seguito come metodo.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Imposta elettrodo</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>Il titolatore supporta quattro tipi di elettrodo. Un elettrodo pH consente titolazioni acido-base sulla scala pH, un elettrodo redox titolazioni redox in mV, un elettrodo ISE-Titolazione titolazioni per precipitazione e complessometriche in mV e un elettrodo ISE-MKA determinazioni per aggiunte note multiple (MKA).</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>Premere una riga per modificarne il parametro, ad esempio tipo di elettrodo, nome dell&apos;elettrodo o risoluzione pH. Quando tutti i parametri sono impostati, premere “Avanti” per passare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>Inserire con la tastiera un nome per l&apos;elettrodo di massimo 14 caratteri alfanumerici. Il nome compare nel metodo, nei registri e nei rapporti. Premere “Salva” per mantenere il nome e tornare alla configurazione dell&apos;elettrodo.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Imposta titolante</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>La configurazione del titolante comprende il nome del titolante, il suo identificativo, il modo di inserire la concentrazione e i parametri di standardizzazione. Premere una riga per modificarne il parametro e premere “Avanti” per passare alla configurazione della titolazione.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nome titolante personalizzato</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Inserire un nome per un titolante non presente nell&apos;elenco dei titolanti predefiniti. Il nome può contenere fino a 14 caratteri alfanumerici. Premere “Salva” per mantenere il nome e tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID titolante</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>L&apos;ID del titolante identifica la bottiglia o il lotto di titolante in uso, ad esempio il numero di lotto. Inserire con la tastiera fino a 14 caratteri alfanumerici e premere “Salva”.</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Modo input conc.</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>Selezionare come viene indicata la concentrazione del titolante. “Nominale” usa la concentrazione stampata sulla bottiglia del titolante, “Standardizza” determina la concentrazione titolando uno standard prima delle titolazioni dei campioni. Premere l&apos;opzione per selezionarla e tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentrazione nominale</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, la concentrazione nominale del titolante in mol/L (M) dichiarata dal fornitore. Sono accettati fino a 4 decimali. Premere “Salva” per tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapporto di reazione standardizzazione</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Il rapporto di reazione di standardizzazione è il numero di moli di standard che reagiscono con una mole di titolante. Inserire il rapporto nel campo di testo con il tastierino numerico e premere “Salva” per tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nome standard personalizzato</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Inserire un nome per uno standard non presente nell&apos;elenco degli standard predefiniti. Il nome può contenere fino a 14 caratteri alfanumerici. Premere “Salva” per mantenere il nome e tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantità standard</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Selezionare come viene indicata la quantità di standard per ogni ciclo di standardizzazione: un peso fisso in g o un volume fisso in mL inserito una volta, oppure una quantità variabile inserita all&apos;inizio di ogni ciclo.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecolare standard</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, il peso molecolare dello standard in g/mol. Serve a convertire il peso dello standard in moli. Premere “Salva” per tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Purezza standard</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, la purezza dello standard in percentuale, come indicata sul certificato. Premere “Salva” per tornare alla configurazione del titolante.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume predosaggio titolante</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>Il volume di predosaggio del titolante viene aggiunto al campione in una sola volta prima dell&apos;inizio della titolazione, per abbreviare la titolazione quando si sa che il punto finale è più avanti. Inserire il volume in mL con il tastierino numerico; 0 significa nessun predosaggio. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume tot. max titolante</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>Il volume totale max. di titolante è il volume massimo di titolante in mL che il titolatore eroga in un ciclo. Se viene raggiunto senza un punto finale, il ciclo termina. Inserire il volume con il tastierino numerico e premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durata pre-agitazione</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>La durata della pre-agitazione è il tempo in secondi interi durante il quale il campione viene agitato prima dell&apos;aggiunta della prima dose di titolante. Inserire un valore da 0 a 10000 con il tastierino numerico e premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Imposta titolazione</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>Premere una riga per modificare un parametro della titolazione. La prima riga mostra il titolante selezionato nella configurazione del titolante. Quando tutti i parametri sono impostati, premere “Avanti” per continuare.</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>Tecnica di titolazione:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>Punto di equivalenza: il titolatore individua il punto finale dalla forma della curva di titolazione, nel punto in cui la risposta dell&apos;elettrodo varia più rapidamente per volume di titolante aggiunto.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>Punto finale preimpostato: la titolazione si arresta quando la lettura raggiunge un valore pH o mV inserito dall&apos;utente.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>Numero di punti finali:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>Il titolatore consente di selezionare fino a 2 punti di equivalenza e fino a 3 punti finali preimpostati.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>Tipo di titolazione:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>Titolazione diretta: il titolante viene aggiunto al campione finché l&apos;analita non ha reagito completamente.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>Retrotitolazione: un eccesso noto di reagente viene aggiunto al campione e il reagente rimasto dopo la reazione con l&apos;analita viene titolato con il titolante.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valori punti finali</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire con il tastierino numerico il valore pH o mV al quale viene raggiunto ciascun punto finale preimpostato, un valore per ogni punto finale. Un valore pH è compreso tra 0.00 e 14.00, un valore mV tra -2000.0 e +2000.0 mV. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentrazione standard</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, la concentrazione della soluzione standard in mol/L (M). Sono accettati fino a 5 decimali. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Bianco richiesto</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>Selezionare se è necessaria una titolazione del bianco. “No” non esegue alcun bianco, “Fisso” sottrae un volume del bianco inserito una volta e “Variabile” offre il pulsante “Esegui un bianco” nella schermata “Pre-verifica titolazione”, in modo che il bianco venga titolato prima dei campioni.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unità risultato</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>Selezionare l&apos;unità in cui il risultato di ogni ciclo viene calcolato e mostrato, ad esempio una concentrazione, una percentuale o un peso per volume. Le righe successive, come la quantità del campione, cambiano in base all&apos;unità scelta.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>Unità risultato (F*Consumo mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>Con questa unità il risultato è il consumo di titolante in mmol moltiplicato per il fattore F. F è un numero adimensionale; inserirlo con il tastierino numerico e premere “Salva”. Un F pari a 1 fornisce il consumo in mmol.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantità campione</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Selezionare come viene indicata la quantità di campione per ogni ciclo: un peso fisso o un volume fisso inserito una volta, oppure una quantità variabile inserita all&apos;inizio di ogni ciclo.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>Selezionare come viene indicata la quantità di reagente aggiunta in una retrotitolazione: dalla sua concentrazione e dal volume, dal peso o come calcolo manuale in mmol.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentrazione reagente</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, la concentrazione del reagente in mol/L (M). Sono accettati fino a 4 decimali. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume reagente</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, il volume di reagente in mL aggiunto a ogni campione. Sono accettati fino a 5 decimali. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Peso molecolare reagente</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, il peso molecolare del reagente in g/mol. Sono accettati fino a 2 decimali. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Purezza reagente</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, la purezza del reagente in percentuale. Sono accettati fino a 2 decimali. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Peso reagente fisso</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>Inserire nel campo di testo, con il tastierino numerico, il peso di reagente in g aggiunto a ogni campione. Premere “Salva” per tornare.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibra elettrodo</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>Un elettrodo pH o un elettrodo iono-selettivo viene calibrato con da uno a cinque standard. Immergere l&apos;elettrodo in ciascuno standard a turno e seguire le istruzioni sullo schermo.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Un elettrodo redox viene calibrato in un punto: il titolatore registra un offset mV relativo rispetto a uno standard di potenziale noto.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>L&apos;ultima calibrazione di un elettrodo viene usata automaticamente per le misure e le titolazioni con quell&apos;elettrodo, e ogni calibrazione viene salvata nel registro calibrazioni.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>Pre-verifica titolazione</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>Quando il bianco del metodo è variabile, viene mostrato il pulsante “Esegui un bianco”. Premerlo per titolare il bianco prima dei campioni; il suo risultato viene sottratto dai risultati dei campioni.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>Verificare che elettrodo, titolante e campione siano pronti, quindi premere “Avvia titolazione” per avviare il primo ciclo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>Il pulsante “Diagnostica” porta alle funzioni diagnostiche del titolatore e al ripristino di fabbrica.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>Il pulsante “Display” porta alle impostazioni del display: luminosità, nome dello strumento, data, ora, lingua e calibrazione dello schermo.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>Il pulsante “File e info” porta alla versione del firmware e all&apos;aggiornamento del titolatore da una chiavetta USB.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>Il pulsante “Notifiche” porta alle impostazioni dei promemoria di manutenzione e calibrazione.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>Le funzioni diagnostiche verificano i componenti del titolatore. Da qui si raggiunge anche il ripristino di fabbrica: premere il pulsante “Diagnostica” del menu principale Impostazioni e poi il pulsante “Ripristino di fabbrica”.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>Un ripristino di fabbrica riporta il titolatore allo stato in cui ha lasciato la fabbrica: tutte le impostazioni, i registri e i dati vengono eliminati. Il titolatore chiede conferma prima di iniziare.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>L&apos;opzione per mantenere i metodi è attiva per impostazione predefinita. Lasciarla attiva per conservare i metodi salvati durante il ripristino, oppure disattivarla per eliminare anche questi.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>Le impostazioni del display comprendono la luminosità dello schermo, il nome dello strumento, la data, l&apos;ora, la lingua dell&apos;interfaccia e la calibrazione dello schermo. Premere una riga per modificarne l&apos;impostazione.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>Impostare la luminosità dello schermo spostando il cursore o premendo le frecce. La modifica viene applicata subito e mantenuta allo spegnimento del titolatore.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Inserire con la tastiera un nome per il titolatore di massimo 14 caratteri alfanumerici. Il nome compare in alto in ogni schermata e sui rapporti. Premere “Salva” per mantenerlo.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Impostare la data attuale ruotando le rotelle di mese, giorno e anno, quindi premere “Salva”. La data compare in alto in ogni schermata e viene salvata con ogni voce di registro.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Impostare l&apos;ora attuale ruotando le rotelle di ore e minuti e scegliere il formato 12 o 24 ore, quindi premere “Salva”. L&apos;ora compare in alto in ogni schermata e viene salvata con ogni voce di registro.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>Selezionare dall&apos;elenco la lingua dell&apos;interfaccia. Tutte le schermate passano subito alla lingua selezionata.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Input temperatura</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>Selezionare come si ottiene la temperatura del campione: misurata da una sonda di temperatura (ATC) o inserita manualmente (MAN). Una temperatura manuale si inserisce in gradi Celsius con il tastierino numerico.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>Calibrazione dello schermo</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>La calibrazione dello schermo allinea i punti di tocco al display. Premere “Calibra” e toccare il centro di ogni croce che appare sullo schermo fino al termine della calibrazione.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>File e info</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>Questa schermata mostra la versione del firmware del titolatore e porta all&apos;aggiornamento del firmware da una chiavetta USB.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>Inserire una chiavetta USB contenente un aggiornamento del firmware e premere “Aggiorna”. Non spegnere il titolatore né rimuovere la chiavetta durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>Le notifiche ricordano all&apos;utente le attività periodiche. Premere “Manutenzione dovuta” per impostare il promemoria di manutenzione o “Calibrazione dovuta” per impostare il promemoria di calibrazione di ogni tipo di elettrodo.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Manutenzione dovuta</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>Selezionare ogni quanto il titolatore ricorda all&apos;utente la manutenzione: ogni 1, 3, 6 o 12 mesi, oppure nessun avviso.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Registri dati</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>Il titolatore gestisce quattro registri: il registro titolazioni, il registro titolanti, il registro calibrazioni e il registro misura diretta. Premere un registro per vederne le voci.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>Quando a un registro manca meno del 5% per essere pieno, viene mostrato un avviso. Esportare o eliminare le voci vecchie per liberare spazio; quando un registro è pieno, la voce più vecchia viene sostituita dalla più recente.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calibrazioni</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>Il registro calibrazioni contiene fino a 50 calibrazioni con un massimo di cinque standard ciascuna. Per ogni calibrazione vengono salvati l&apos;elettrodo, gli standard, le letture, la pendenza e l&apos;offset, la temperatura, la data e l&apos;ora.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>La calibrazione più recente è mostrata in cima all&apos;elenco.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>Ogni riga dell&apos;elenco mostra il numero della calibrazione (da 1 a 50), il tipo di elettrodo e la data e l&apos;ora della calibrazione.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>Premere una riga per vedere i dettagli di quella calibrazione.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>Il pulsante “Esporta” salva le calibrazioni selezionate su una chiavetta USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>Il pulsante “Stampa” stampa le calibrazioni selezionate.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>Il pulsante “Cestino” elimina le calibrazioni selezionate dopo la conferma dell&apos;utente.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro misura diretta</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>Il registro misura diretta contiene fino a 100 punti di misura. Per ogni punto vengono salvati la modalità di lettura, la lettura con la sua unità, la temperatura, l&apos;elettrodo, l&apos;identificativo del campione, la data e l&apos;ora.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>L&apos;elenco mostra le misure salvate, la più recente in cima.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>Premere una riga per vedere i dettagli di quella misura sotto forma di rapporto.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>Il pulsante “Esporta” salva le misure selezionate su una chiavetta USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>Il pulsante “Stampa” stampa le misure selezionate.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>Il pulsante “Cestino” elimina le misure selezionate dopo la conferma dell&apos;utente.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>Riepilogo registro misura diretta</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>Questa schermata mostra la misura salvata sotto forma di rapporto, con la lettura, la temperatura, l&apos;elettrodo, l&apos;identificativo del campione, la data e l&apos;ora.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>Il pulsante “Esporta” salva il riepilogo su una chiavetta USB, il pulsante “Stampa” lo stampa e il pulsante “Indietro” torna all&apos;elenco.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metodi</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>Questa schermata elenca i metodi salvati; il titolatore contiene al massimo dieci metodi. Il pulsante “Crea nuovo metodo” avvia la configurazione di un nuovo metodo.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>L&apos;icona di un lucchetto indica un metodo protetto da password. La password viene richiesta prima di poter modificare il metodo.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>Premere un metodo per passare alla sua schermata “Pre-verifica titolazione” ed eseguirlo.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>Tenere premuto un metodo per vedere un&apos;anteprima dei suoi parametri principali.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>L&apos;icona “Modifica” apre il menu “Modifica metodo” di quel metodo.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>Per creare un metodo, premere “Crea nuovo metodo”, inserirne il nome e, se desiderato, una password, quindi configurare elettrodo, titolante e titolazione.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>Il pulsante “Stampa” stampa tutti i metodi salvati.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>Quando viene inserita una chiavetta USB contenente metodi, il titolatore ne propone l&apos;importazione nella schermata Home.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>Il pulsante “Importa” copia i metodi da una chiavetta USB nel titolatore.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>Il pulsante “Esporta” copia i metodi salvati su una chiavetta USB.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Modifica metodo</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>Il menu di modifica elenca le parti del metodo che possono essere modificate. Premere un pulsante per modificare quella parte.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>Il pulsante “Modifica elettrodo” apre la configurazione dell&apos;elettrodo del metodo.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>Il pulsante “Modifica titolante” apre la configurazione del titolante del metodo.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>Il pulsante “Modifica titolazione” apre la configurazione della titolazione del metodo.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>Dopo la pressione del pulsante “Salva”, il titolatore conferma che le modifiche sono state salvate nel metodo.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>Il pulsante “Fine modifica” chiude il menu di modifica e torna all&apos;elenco dei metodi.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>Il pulsante “Copia metodo” salva una copia del metodo con un nuovo nome.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>Il pulsante “Elimina metodo” elimina il metodo dopo la conferma dell&apos;utente.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Buretta</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>La schermata Buretta comprende la configurazione e la manutenzione della buretta.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>Selezionare la dimensione della buretta installata: 10, 20 o 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>Inserire la data di installazione della buretta, in modo che il titolatore possa ricordarne la manutenzione.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>Un ciclo di risciacquo riempie e svuota la buretta. Selezionare il numero di cicli di risciacquo da 1 a 10 e premere “Risciacquo”; il pulsante “Stop” termina il risciacquo.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>Il volume erogato stabilisce se il pulsante “Erogare” eroga in continuo o un volume preimpostato.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Con l&apos;erogazione continua, il titolante viene erogato finché si tiene premuto il pulsante “Erogare”.</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>Con un valore preimpostato, ogni pressione del pulsante “Erogare” eroga quel volume fisso.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Data installazione buretta</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>Impostare la data di installazione della buretta ruotando le rotelle di mese, giorno e anno, quindi premere “Salva”.</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume erogato</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>Selezionare come il pulsante “Erogare” eroga il titolante: Continuo o Valore preimpostato.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Continuo: il titolante viene erogato finché si tiene premuto il pulsante “Erogare”.</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>Valore preimpostato: inserire il volume in mL con il tastierino numerico; ogni pressione del pulsante “Erogare” eroga quel volume.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>Modalità lettura</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>Questa schermata mostra la misura in tempo reale dell&apos;elettrodo con la sua unità e la temperatura.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>Il pulsante “Elettrodo” apre la configurazione dell&apos;elettrodo della misura diretta.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>Il pulsante “Cal” avvia una calibrazione dell&apos;elettrodo.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>Il pulsante “Salva” salva la lettura attuale nel registro misura diretta.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>Premere il pulsante “Agita” per accendere o spegnere l&apos;agitatore; tenerlo premuto per impostare la velocità di agitazione.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>Selezionare la modalità di lettura della misura diretta: pH, Redox o ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>Inserire un nome per l&apos;elettrodo di massimo 14 caratteri.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>Per il pH selezionare la risoluzione 0.1, 0.01 o 0.001 e il gruppo di tamponi usato per la calibrazione: USA (1.68, 4.01, 7.00, 10.01, 12.46) o DIN (1.68, 4.01, 6.86, 9.18).</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>Per l&apos;ISE selezionare il tipo di elettrodo iono-selettivo: uno degli elettrodi offerti da Pyxen Scientific o uno dei tipi generici X-, X+, X-2 e X+2; quindi selezionare le cifre significative e l&apos;unità del risultato.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>Selezionare la velocità di agitazione: Molto lenta, Lenta, Media (predefinita), Veloce, Molto veloce o Senza agitazione.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>Selezionare se ogni misura salvata riceve un identificativo del campione, inserito manualmente o incrementato automaticamente.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>ID campione - auto-incrementale</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>Inserire con la tastiera un prefisso di massimo 10 caratteri alfanumerici. Il titolatore vi aggiunge un numero progressivo a partire da “_001”, così i campioni vengono chiamati ad esempio “Sample_001”, “Sample_002” e così via. Premere “Salva” per mantenere il prefisso.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>ID campione - manuale</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Inserire con la tastiera l&apos;identificativo del campione. L&apos;identificativo viene salvato con il risultato. Premere “Salva” per mantenerlo.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Crea metodo</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>Inserire un nome per il metodo da 1 a 14 caratteri.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>Se desiderato, inserire una password da 1 a 14 caratteri. Un metodo con password può essere modificato solo dopo l&apos;inserimento della password.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>Il pulsante “Annulla” esce dalla schermata senza creare il metodo.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>Il pulsante “Salva” mantiene il nome e la password.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>Segue la configurazione di elettrodo, titolante e titolazione del metodo.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>Premere “Avanti” per passare alla parte successiva della configurazione.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>Al termine della configurazione premere “Salva metodo”.</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>Il titolatore conferma che il metodo è stato salvato; il metodo compare quindi nella sezione Metodi.</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>Selezionare l&apos;elettrodo iono-selettivo in uso tra gli elettrodi offerti da Pyxen Scientific; il titolatore conosce così lo ione misurato e la sua carica.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>Per un altro elettrodo selezionare un tipo generico: X- per uno ione di carica -1 o X+ per uno ione di carica +1.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unità misura diretta</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>Selezionare l&apos;unità in cui viene mostrata la concentrazione di una misura iono-selettiva, ad esempio M, mM, mg/L o ppm.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Selezionare il titolante dall&apos;elenco dei titolanti predefiniti oppure selezionare “Personalizzato” per inserire un nome di massimo 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Selezionare lo standard usato per la standardizzazione del titolante dall&apos;elenco degli standard predefiniti oppure selezionare “Personalizzato” per inserire un nome di massimo 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocità agitazione</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>La velocità di agitazione viene impostata per ottimizzare la titolazione in base al campione e all&apos;elettrodo. La velocità ideale consente la miscelazione più efficiente della soluzione campione evitando la formazione di un grande vortice, di molte bolle o di spruzzi che possono disturbare l&apos;elettrodo e alterare il campione. Una velocità media è adatta alla maggior parte dei campioni.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>Calibra pH (schermata Salva valore della soluzione di calibrazione)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>Inserire con il tastierino numerico il valore pH dello standard di calibrazione alla sua temperatura, un valore tra 0.00 e 14.00, e premere “Salva”.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>Calibra pH (schermata Punto di calibrazione riuscito)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>Il punto di calibrazione è stato registrato. Premere “Avanti” per calibrare con il tampone successivo o “Fine” per terminare la calibrazione.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>Calibra pH (schermata Risultato calibrazione)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>Questa schermata mostra il risultato della calibrazione: la pendenza e l&apos;offset dell&apos;elettrodo. Premere “Accetta” per usare la calibrazione; viene salvata nel registro calibrazioni.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>Riepilogo calibrazione</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>Il riepilogo della calibrazione mostra l&apos;elettrodo, gli standard usati con le relative letture e la pendenza e l&apos;offset della calibrazione. Premere “Stampa” per stamparlo o “Indietro” per tornare.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>Calibra pH (schermata Forza)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>Durante una calibrazione pH, il titolatore indica quando l&apos;elettrodo pH si è stabilizzato. È possibile ignorare i criteri di stabilità impostati nel titolatore. Premendo “Forza”, l&apos;utente accetta lo stato attuale dell&apos;elettrodo prima del raggiungimento dei criteri di stabilità e può modificare o accettare il valore del tampone pH.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>Calibra pH (Modifica e Accetta)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>Pre-verifica standardizzazione titolante</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>Verificare che elettrodo, titolante e standard siano pronti, quindi premere “Avvio” per avviare il primo ciclo di standardizzazione.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>Schermata del ciclo</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>La parte superiore dello schermo mostra il nome del metodo e lo stato del ciclo.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>Il grafico mostra la curva di titolazione mentre viene registrata, con il pH o i mV attuali e il volume di titolante erogato.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>I risultati dei cicli completati sono elencati a destra.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>Il pulsante “Arresta ciclo” arresta il ciclo in corso.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>Premere il pulsante “Agitatore” per accendere o spegnere l&apos;agitatore; tenerlo premuto per impostare la velocità di agitazione.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>Al termine di un ciclo, premere “Avvia ciclo” o “Avvia ciclo successivo” per avviare il ciclo successivo, oppure “Completa” per passare al riepilogo.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>Riepilogo standardizzazione</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>La tabella dei risultati elenca per ogni ciclo il numero del ciclo, l&apos;identificativo del campione, il risultato, i volumi ai punti finali e il pH iniziale.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>La media e la RSD dei cicli inclusi sono mostrate alla fine della tabella.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>Il pulsante “Stampa” stampa il riepilogo.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>Il pulsante “Avanti” accetta la standardizzazione e usa il suo risultato come concentrazione del titolante.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>Il pulsante “Indietro” torna indietro per ripetere la standardizzazione.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>Riepilogo titolazione</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>I risultati della titolazione vengono salvati automaticamente nel registro titolazioni.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>La tabella dei risultati elenca per ogni ciclo il numero del ciclo, l&apos;identificativo del campione, il risultato e i volumi ai punti finali.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>La media e la RSD dei cicli inclusi sono mostrate sotto la tabella.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>Trascinare la tabella o usare la barra di scorrimento per vedere tutti i cicli.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>Il pulsante “Stampa” stampa il riepilogo della titolazione con i risultati.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>Il pulsante “Ripeti” esegue di nuovo la titolazione con lo stesso metodo.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro titolazioni</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>Il registro titolazioni contiene fino a 100 titolazioni con un massimo di cinque cicli ciascuna, con i dati grezzi di ogni ciclo.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>L&apos;elenco mostra le titolazioni salvate, la più recente in cima.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>Ogni riga dell&apos;elenco mostra il numero della titolazione, il nome del metodo, la data e l&apos;ora.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>Premere una riga per vedere i dettagli di quella titolazione.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>Il pulsante “Esporta” salva le titolazioni selezionate su una chiavetta USB e il pulsante “Stampa” le stampa.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>Il pulsante “Cestino” elimina le titolazioni selezionate dopo la conferma dell&apos;utente.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro titolanti</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>Il registro titolanti contiene fino a 100 standardizzazioni con un massimo di cinque cicli ciascuna.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>I dati grezzi di ogni ciclo vengono salvati con la standardizzazione.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>L&apos;elenco mostra le standardizzazioni salvate, la più recente in cima.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>Ogni riga dell&apos;elenco mostra il numero della standardizzazione, il nome del titolante, la data e l&apos;ora.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>Premere una riga per vedere i dettagli di quella standardizzazione.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>Il pulsante “Esporta” salva le standardizzazioni selezionate su una chiavetta USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>Il pulsante “Stampa” stampa le standardizzazioni selezionate.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>Il pulsante “Cestino” elimina le standardizzazioni selezionate dopo la conferma dell&apos;utente.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>Calibra ISE</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>Questa schermata mostra la concentrazione dello standard, la lettura in mV, la temperatura con la sua fonte, MAN per un valore manuale o ATC per una sonda di temperatura, e lo stato, In stabilizzazione o Pronto.</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>Premere “Forza” per accettare la lettura prima che l&apos;elettrodo abbia raggiunto i criteri di stabilità.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Calibra redox</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Immergere l&apos;elettrodo redox nello standard e inserirne il potenziale noto in mV, un valore tra -2000.0 e +2000.0 mV. Il titolatore registra la differenza rispetto alla lettura come offset mV relativo. Premere “Salva” per terminare.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE è la variazione desiderata della risposta dell&apos;elettrodo in mV per ogni dose. Inserire un valore nel campo di testo con il tastierino numerico. Premere “Salva” per tornare alla schermata Personalizzato. </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin è il volume minimo di titolante in mL aggiunto in una dose.  Inserire un valore nel campo di testo con il tastierino numerico.  Premere “Salva” per tornare alla schermata Personalizzato. </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax è il volume massimo di titolante in mL aggiunto in una dose.  Inserire un valore nel campo di testo con il tastierino numerico.  Premere “Salva” per tornare alla schermata Personalizzato. </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Criterio di stabilità dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt è la deriva dell&apos;elettrodo in mV al minuto al di sotto della quale una lettura è considerata stabile.  Inserire un valore nel campo di testo con il tastierino numerico.  Premere “Salva” per tornare alla schermata Personalizzato. </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tempo di risposta min. tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin è il tempo minimo in secondi che il titolatore attende dopo una dose prima di acquisire la lettura.  Inserire un valore nel campo di testo con il tastierino numerico.  Premere “Salva” per tornare alla schermata Personalizzato. </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tempo di risposta max. tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax è il tempo massimo in secondi che il titolatore attende dopo una dose per una lettura stabile.  Inserire un valore nel campo di testo con il tastierino numerico.  Premere “Salva” per tornare alla schermata Personalizzato. </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>La soglia è il valore assoluto minimo di dE/dV in mV/mL che un picco della curva di titolazione deve raggiungere per essere rilevato come punto di equivalenza. Inserire un valore con il tastierino numerico e premere “Salva”.</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapporto di reazione</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapporto reazione reagente</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Il rapporto di reazione del reagente è il numero di moli di analita che reagiscono con una mole del reagente aggiunto in una retrotitolazione. Inserire il rapporto con il tastierino numerico e premere “Salva”.</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Calibrazione dovuta</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>Inserire per ogni tipo di elettrodo l&apos;intervallo in ore dopo il quale il titolatore ricorda all&apos;utente che è dovuta una calibrazione. Un valore di 0 disattiva il promemoria.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapporto reazione titolante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentrazione titolante</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>Inserire la concentrazione del titolante per l&apos;aggiunta nota e selezionarne l&apos;unità: M, mM o mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>Per una concentrazione in mg/L è necessario anche il peso molecolare del titolante in g/mol; inserirlo nella riga mostrata a tale scopo.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - Imposta titolazione</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>Premere una riga per modificare un parametro delle aggiunte note multiple (MKA). Quando tutti i parametri sono impostati, premere “Avanti”.</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>La prima riga mostra il titolante usato come aggiunta nota.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>Il volume totale della soluzione è il volume del campione più l&apos;eventuale regolatore di forza ionica (ISA) in mL.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>Ad esempio, un campione di 50.00 mL a cui si aggiungono 2.00 mL di ISA dà un volume totale della soluzione di 52.00 mL.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. bianco richiesta</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>Selezionare se è necessaria la concentrazione del bianco.  “Sì” sottrae la concentrazione del bianco dal risultato.  “No” usa il risultato così come misurato.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>Questa è la barra laterale. Da qui si accede a tutti gli altri elementi dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>Qui è indicato il nome dello strumento</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>Qui sono indicate l&apos;ora e la data attuali</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>Questa etichetta indica il nome del contenuto attuale</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>In quest&apos;area viene visualizzato il contenuto principale dell&apos;applicazione</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>Contiene elementi come menu, visualizzazione delle letture, grafici, tabelle di riepilogo e altro</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>Qui l&apos;utente interagisce con l&apos;applicazione per la maggior parte del tempo</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentrazione titolante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.00001 - 10,000 con max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>Registro titolanti</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecolare titolante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.01 - 100,000 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Imposta titolante | 2 di 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - è stato salvato con le nuove impostazioni.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Avanti: titolazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardizza titolante</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nome titolante personalizzato</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>Il nome del titolante è obbligatorio</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>ID titolante</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentrazione nominale</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.0001 - 100.0, max. 4 decimali.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.1 - 100000.0, max. 4 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valori punti finali</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Inserire un valore pH tra 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>Inserire un valore mV tra - 2000.0 - +2000.0 mV.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapporto di reazione standardizzazione</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
 0.0001 - 100.0 con max. 4 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nome standard personalizzato</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri 
alfanumerici.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>Quantità standard</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>Volume standard fisso</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>Peso standard fisso</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammi</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
0.00001 - 1000.0 con max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecolare standard</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.01 - 100,000 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>Purezza standard</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.01 - 100.00 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentrazione standard</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.0001 - 100.0, max. 5 decimali.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.1 - 100000.0, max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume predosaggio titolante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0 e la dimensione della buretta con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume tot. max titolante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0 - 100 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durata pre-agitazione</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valore non valido. Inserire un valore tra 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>Ciclo n. 1 | IN CORSO</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Arresta ciclo</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Ciclo n. </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | IN CORSO</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | COMPLETATO</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1° ciclo</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2° ciclo</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3° ciclo</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>° ciclo</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Avvia </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Avvia 1° ciclo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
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
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01Form.ui</name>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardizza titolante</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TitrantTextEntry</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>Nuova titolazione</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Esegui titolazione</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>Ripeti ultima titolazione</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>Usa metodo salvato</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elettrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titolazione</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>Ultima titolazione</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrato</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>Standardizzato</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configurazione nuova titolazione</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>La configurazione di una titolazione prevede 3 passi</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Imposta elettrodo</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Imposta titolante</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Imposta titolazione</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Avvia configurazione</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Imposta titolante | 2 di 3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - è stato salvato con le nuove impostazioni.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Avanti: titolazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardizza titolante</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>Salva metodo</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>Salvare come metodo?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>Anche salvando come metodo è possibile eseguire la titolazione.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>Sì, salva metodo</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>Salva metodo</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>Il nome del metodo non può essere vuoto</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Password non valida. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>Nome del metodo già in uso</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Metodo salvato</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Il metodo è stato
salvato come</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome metodo</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Password (facoltativa)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Il metodo è stato
salvato come</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Calibra sensore</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>Calibrare
il sensore?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>Si consiglia vivamente la calibrazione del sensore per una lettura accurata.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Calibra sensore</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>Immergere l&apos;elettrodo nella prima soluzione tampone e toccare l&apos;icona di calibrazione sotto.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>Il sensore è stato calibrato correttamente.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>Standardizzare il titolante?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>Si consiglia vivamente la standardizzazione del titolante per una lettura accurata.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>Standardizza il titolante</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>Standardizzare
il titolante?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Si consiglia vivamente la standardizzazione del titolante per una lettura accurata.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>Standardizza titolante | Pre-verifica</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>Assicurarsi che l&apos;elettrodo sia nella soluzione campione prima di avviare la standardizzazione del titolante con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardizza</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>Titolante standardizzato</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>Il titolante è stato standardizzato correttamente.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titolazione pH | Pre-verifica</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Assicurarsi che l&apos;elettrodo sia nella
 soluzione campione prima di avviare
 la titolazione con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>Avvia titolazione 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Esegui un bianco</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>Riepilogo titolazione</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>Tipo: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>Metodo 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>Nome titolante, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nome sensore</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. media</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>Risultato medio (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Ripeti titolazione</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>Metodi</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>Questo metodo è protetto da password. Inserire la password per apportare modifiche.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>Modifica nome | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>Il nome del metodo non può essere vuoto</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri  alfanumerici.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>Password e conferma devono coincidere</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Password non valida. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>Nome già in uso</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Metodo salvato</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>Il metodo è stato
salvato come - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome metodo</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Password (facoltativa)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Rimuovi password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>Metodo 1 - Mayo è stato salvato con le nuove impostazioni.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>Elimina metodo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>Non è stato possibile eliminare il metodo.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Metodo eliminato</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>Il metodo è stato eliminato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>Eliminare questo metodo?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>L&apos;operazione non potrà essere annullata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>Metodo 01 - Mayo | Pre-verifica</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Assicurarsi che l&apos;elettrodo sia nella
 soluzione campione prima di avviare
 la titolazione con il pulsante sotto.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Esegui un bianco</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Avvia titolazione</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardizza</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>Anteprima metodo</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Modifica metodo</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Usa metodo</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Chiavetta USB rilevata</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>È stata rilevata una chiavetta USB con metodi. Installare questi metodi?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Nella schermata successiva è possibile scegliere i metodi da installare.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Chiavetta USB rilevata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>Installazione in corso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Non rimuovere la chiavetta USB fino al termine del trasferimento. L&apos;operazione richiede circa 2 minuti.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Visualizza metodi</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>I metodi sono stati installati.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>Ora è possibile rimuovere la chiavetta USB</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>Nessun gestore dati</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>Scegliere prima una titolazione o una standardizzazione</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>Il volume massimo di titolante del metodo non è impostato</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>Il metodo non ha un punto finale</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>La dimensione della buretta non è impostata</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>La densità deve essere superiore a 0 per un campione pesato</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>La quantità di campione del metodo non è impostata</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>Il volume da erogare deve superare 0 mL</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Nessuna risposta dal controller di buretta e sonde.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>Registro titolazioni</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titolazione diretta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitolazione</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniaca (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromuro (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd2+)</source>
        <translation>Cadmio (Cd2+)</translation>
    </message>
    <message>
        <source>Calcium (Ca2+)</source>
        <translation>Calcio (Ca2+)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Anidride carbonica (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloruro (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Rame (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianuro (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoruro (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Ioduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Piombo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argento (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Solfuro (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioattivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anione monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catione monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anione bivalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Catione bivalente (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valori punti finali</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Inserire un valore pH tra 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>Inserire un valore mV tra -2000.0 - +2000.0 mV.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>1° punto finale</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>2° punto finale</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>3° punto finale</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>Bianco richiesto</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.00000 - 1000 con max. 5 decimali.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. bianco richiesta</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Inserimento manuale</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>Unità risultato</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.0001 - 1000 con max. 4 decimali.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapporto di reazione</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
 0.0001 - 100.0 con max. 4 decimali.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapporto reazione reagente</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
 0.00001 - 1000.0, max. 5 decimali.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapporto reazione titolante</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>Calcolo manuale</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.001 - 10,000 con max. 3 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Peso molecolare reagente</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.01 - 100,000 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>Purezza reagente</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.01 - 100.00 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Peso reagente fisso</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammi</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
0.00001 - 1000.0 con max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume reagente</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.00001 - 1000.0 con max. 5 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentrazione reagente</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.0001 - 100.0 con max. 4 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Peso molecolare campione</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.01 - 100,000 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>Quantità campione</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>Peso campione fisso</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammi</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
0.00001 - 1000.0 con max. 5 decimali.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>Volume campione fisso</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>N. porzione</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>porzione</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 
0.001 - 1000.0 con max. 3 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>Densità campione</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.001 - 100.0 
con max. 3 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume predosaggio titolante</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0 e la dimensione della buretta con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume tot. max titolante</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0 - 100 con max. 2 decimali.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durata pre-agitazione</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valore non valido. Inserire un valore tra 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>ID campione - manuale</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>ID campione - auto-incrementale</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>L&apos;ID campione non può essere vuoto</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>I caratteri speciali non sono consentiti</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 10 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nome non valido. Inserire fino a 14 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Imposta titolazione | 3 di 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> Il PM del campione non può essere vuoto!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> La quantità del campione non può essere vuota!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> La densità del campione non può essere vuota!</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - è stato salvato con le nuove impostazioni.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Crea metodo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Esegui titolazione</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Imposta titolazione | 3 di 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammi</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> Il rapporto di reazione non può essere vuoto!</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> Il peso del campione non può essere vuoto!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> La quantità del campione non può essere vuota!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> La densità del campione non può essere vuota!</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Crea metodo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Metodo aggiornato</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - è stato salvato con le nuove impostazioni.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>Avanti: salva impostazioni</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>Riepilogo titolazione</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>Ripeti MKA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Ripeti titolazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Il metodo è stato
salvato come</translation>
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
        <translation>Volume totale soluzione</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 1 - 10000 con max. 3 decimali.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>Inserimento manuale</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardizzazione</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Punto equiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Punto finale preimp.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Peso fisso</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variabile</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volume fisso</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volume variabile</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Accurato</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Molto veloce</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Senza agitazione</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titolazione diretta</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitolazione</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Calcolo manuale</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volume manuale</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Peso manuale</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Retrotitolazione del bianco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Auto-incrementale</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm in peso</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consumo mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniaca (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonio (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromuro (Br-)</translation>
    </message>
    <message>
        <source>Cadmium (Cd+2)</source>
        <translation>Cadmio (Cd+2)</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcio (Ca+2)</translation>
    </message>
    <message>
        <source>Carbon Dioxide (CO2)</source>
        <translation>Anidride carbonica (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Cloruro (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Cloro (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>Rame (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cianuro (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluoruro (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborato (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Ioduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>Piombo (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argento (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>Solfuro (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioattivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anione monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catione monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>Anione bivalente (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>Catione bivalente (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloruro di sodio (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Chiavetta USB rilevata</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>È stata rilevata una chiavetta USB con metodi. Installare questi metodi?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Nella schermata successiva è possibile scegliere i metodi da installare.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>Non offerto:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 0.1 - 100.0 con max. 1 decimale.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dose minima</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valore non valido.  Inserire un valore tra 0.001 - 10.000 con max. 3 decimali.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dose massima</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Criterio di stabilità dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 0.1 - 200.0 con max. 1 decimale.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tempo di risposta min. tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 1 - 150 senza decimali.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tempo di risposta max. tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 1 - 15000 senza decimali.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>Valore non valido. Inserire un valore tra 1 - 20000 senza decimali.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>Controllo processo personalizzato</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>grammi</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>Salva-Avvia</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valore non valido. Inserire un valore tra 0.00001 - 1000.0, max. 5 decimali.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Inserire un valore</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>Il valore deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variabile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Inserire un valore</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>Peso campione variabile</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>Volume campione variabile</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>Peso standard variabile</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>Volume standard variabile</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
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
        <translation>Versione QML</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>Versione Core</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>Versione MSP</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>Genera tutti i rapporti</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>Toccare per continuare</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>Avvia configurazione</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>Inserire testo</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Metodi rifiutati</translation>
    </message>
</context>
</TS>
