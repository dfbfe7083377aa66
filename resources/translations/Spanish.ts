<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Medición guardada</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>Se ha guardado su medición</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Enjuagar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Tamaño de bureta</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Tamaño de bureta cambiado</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>Se ha guardado el nuevo tamaño de bureta.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Fecha de instalación</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>Ciclos de enjuague</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volumen dispensado</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>El enjuague se detuvo: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>La dosificación se detuvo: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>El rellenado se detuvo: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Fecha de instalación de bureta</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Guardar fecha</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>La dosificación falló: la bureta la rechazó (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>El enjuague falló: la bureta lo rechazó (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>El rellenado falló: la bureta lo rechazó (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>El rellenado falló: la bureta no indica su posición de carga.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>El enjuague falló: la bureta no indica su posición de carga.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>La titulación no pudo iniciarse: la bureta no indica su posición de carga.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>El regreso a la posición de carga falló: la bureta no indica su posición de carga.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>La dosificación falló: la bureta no la indica en curso.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>El enjuague falló: la bureta no indica su carrera en curso.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>El regreso a la posición de carga falló: la bureta lo rechazó (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>La parada falló: la bureta no indica que se haya detenido.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>Volumen dispensado</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>Introduzca un valor con máx. 
2 decimales.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>El valor predefinido debe ser menor que 
el volumen máx. de la bureta</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valor predefinido</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Fecha de instalación de bureta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Guardar fecha</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Fecha de instalación guardada</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>Se ha guardado la fecha de instalación de la bureta.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibrar electrodo</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>Enjuague el electrodo, sumérjalo
 en la solución de calibración
 y toque Iniciar.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>Asegúrese de que el electrodo está en
 la solución de calibración antes de iniciar
 la calibración con el botón de abajo.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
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
        <translation>Forzar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>El agitador no está como se muestra: el controlador de la bureta y las sondas no aceptó su velocidad.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>Calibrar pH</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>Calibrar RmV</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>Calibración </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibración</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>¡Punto de calibración correcto!</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>Toque Siguiente para calibrar
 con otra solución</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>Toque Listo para terminar la
 calibración de este módulo</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>No se pudo guardar la calibración.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>Calibración de pantalla</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>Si la pantalla parece desalineada, puede realinearla con la calibración de pantalla.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>Toque «Iniciar calibración» para comenzar.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>Resultado de calibración</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>No se pudo guardar la pendiente.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>Resultado de calibración: pendiente</translation>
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
        <translation>Valor de la solución de calibración</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>El valor no puede estar vacío.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Valor de la solución de calibración</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>Introduzca un valor de pH entre </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>Introduzca un valor entre </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>Sensor calibrado</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>El sensor se ha calibrado correctamente</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>Resumen de calibración</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>Pendiente media</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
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
        <translation>Valor de calibración</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valor mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>Pendiente del segmento</translation>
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
        <translation>Nombre del electrodo: </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>Tipo de ISE: </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentración del titulante</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.0001 - 100.0, máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.1 - 100000.0, máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>%1% pendiente media</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>Formato de fecha</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>Ene</translation>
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
        <translation>Abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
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
        <translation>Ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Guardar fecha</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>Confirmar borrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>No se pudo borrar el registro. No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>¿Seguro que desea borrar todo el registro? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>Se ha borrado el método</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>Conectividad</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Memoria USB</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>Restablecer los valores de fábrica
 borrará todos los ajustes, todos los
 métodos guardados y los datos de los registros.
 Esta acción no se puede deshacer.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>No borrar los métodos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>No se pudieron conservar los métodos. No se ha borrado nada.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>No se pudo reiniciar la aplicación. Apague y vuelva a encender el instrumento.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>Restableciendo valores de fábrica...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>¡Restablecimiento completado!</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>Se han borrado todos los ajustes y datos.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>Alarma de calibración</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>Introduzca las horas hasta la calibración entre 1 - 9999 horas</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>Cal. pH pendiente</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Cal. redox pendiente</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>Cal. ISE pendiente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>Mantenimiento pendiente</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Descriptive text about why to run a self-test, what gets tested, etc. The self test checks the sensors and the burette drive of the instrument.</source>
        <translation>Texto que explica por qué ejecutar una autoprueba, qué se comprueba, etc. La autoprueba comprueba los sensores y el accionamiento de la bureta del instrumento.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>Toque Iniciar para iniciar la autoprueba</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest01</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Self test in progress...</source>
        <translation>Autoprueba en curso...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>Sensores - OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Diagnostics_SelfTest02</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Selt-test complete!</source>
        <translation>¡Autoprueba completada!</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>No se detectaron errores.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>Contenido de esta pantalla por definir: lista de errores, lista de elementos correctos. Los sensores, el agitador y la bureta respondieron según lo esperado.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>Repetir prueba</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medición directa</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>Valor pH</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Valor de pendiente</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Valor redox</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Valor de offset</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valor mV</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de electrodo</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibración</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre del electrodo</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>Hora de calibración</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>La pantalla mantiene su brillo anterior: el controlador de la bureta y las sondas no aceptó este.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Elemento de submenú</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de electrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre del electrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Grupo de tampones</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Cifras significativas</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unidades medición directa</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nombre del titulante</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID del titulante</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Modo entrada conc.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentración nominal</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>Técnica estand.</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>Número de puntos finales</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades del resultado</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>Relación reacción estand.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Cantidad de patrón</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentración del patrón</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volumen predosificación titulante</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>Volumen máx. titulante</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>Control proc. estand.</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>Duración preagitación</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidad de agitación</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores de puntos finales</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>PM del patrón</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza del patrón</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentración del titulante</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecular del titulante</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valor conc.</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Técnica de titulación</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>Unidades de visualización</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo de titulación</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanco requerido</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Relación de reacción</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Cantidad de muestra</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volumen total máx. titulante</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Control proc. titulación</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duración preagitación</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Relación reacción reactivo</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Relación reacción titulante</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>PM muestra</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentración del reactivo</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volumen del reactivo</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>PM del reactivo</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza del reactivo</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso del reactivo</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densidad de la muestra</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volumen total de solución</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Control proc. MKA</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>Prefijo autoincremental</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>Valor de blanco fijo</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>Valor de blanco manual</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. de blanco requerida</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Control proc. MKA definido por usuario</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidad de medida</translation>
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
        <translation>Nivel de precisión</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Modo de lectura</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Estandarización</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Punto equiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Punto final predef.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Peso fijo</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variable</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volumen fijo</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volumen variable</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Cuidadoso</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por usuario</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sin agitación</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Ácido ascórbico</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulación directa</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulación</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Cálculo manual</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volumen manual</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Peso manual</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Retrotitulación del blanco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Autoincremental</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm en peso</translation>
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
        <translation>Amoníaco (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amonio (NH4+)</translation>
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
        <translation>Dióxido de carbono (CO2)</translation>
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
        <translation>Cobre (Cu2+)</translation>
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
        <translation>Yoduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Plomo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potasio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Plata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfuro (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anión monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catión monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anión divalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Catión divalente (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcio (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloruro de sodio (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molar</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>Nombre y concentración del titulante</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>Tamaño de porción</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/AAAA</translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation>MMM-DD-AAAA</translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation>DD-MMM-AAAA</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Salvapantallas</translation>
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
        <translation>Sensibilidad de pantalla</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Medición guardada</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Ciclo detenido</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Fecha de instalación guardada</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Tamaño de bureta cambiado</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Método guardado</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Método borrado</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>Calibración detenida</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>No se guardó nada de esta calibración. Iníciela de nuevo.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>La calibración se detuvo: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre del electrodo</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>Config. electrodo | 1 de 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - se ha guardado con los nuevos ajustes.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>Siguiente: titulante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibrar electrodo</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>¡Exportación completada!</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Ya puede retirar la memoria USB.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>Periodo de exportación</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulaciones</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibración</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medición directa</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>Todos los registros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Conjunto de datos</translation>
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
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>No hay métodos disponibles para exportar</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>La memoria USB no contiene un archivo de importación</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>No hay métodos disponibles para importar</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>Importación completada</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>Dispositivo USB no conectado</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>Informe de titulación generado</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>Pendiente fuera de rango</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>Impresión del informe de calibración completada</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>Informe de estandarización generado</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>Impresión del informe de medición completada</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>Impresora no conectada</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>Impresión del informe de titulación completada</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>Impresión del informe de estandarización completada</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Impresión del informe completada</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>Informe de calibración generado</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>Informe de medición generado</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>Los métodos se han exportado a USB</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>Impresión del informe de método completada</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>Captura guardada en USB</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>No se pudo guardar la captura en USB</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>No se pudieron instalar los métodos</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>No hay métodos para exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulaciones</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>Registro de estandarización</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibración</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>Registro de medición directa</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>La exportación no puede iniciarse: no se muestra ninguna entrada del registro.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Exportación en curso</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>No retire la memoria USB hasta que termine la transferencia. Este proceso tardará unos 2 minutos.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> restante</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>Actualizando software</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>No apague el titulador mientras se actualiza el software.</translation>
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
        <translation>No se ha seleccionado ningún método</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>Instalar selección</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Seleccione hasta %n método para instalar</numerusform>
            <numerusform>Seleccione hasta %n métodos para instalar</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>La biblioteca de métodos está llena: elimine un método para dejar sitio a uno de la memoria USB.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>La biblioteca de métodos está llena</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n método instalado</numerusform>
            <numerusform>%n métodos instalados</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>Ningún método instalado</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 guardado como %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>%n más con un nombre nuevo</numerusform>
            <numerusform>%n más con nombres nuevos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>Instalación en curso</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>No retire la memoria USB hasta que termine la transferencia. Este proceso tardará unos 2 minutos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Ya puede retirar la memoria USB.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Ver métodos</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Instalación incompleta</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>No instalado(s), la biblioteca de métodos está llena:</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>No instalado(s), no se pudo guardar:</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>No instalado(s), ya no se lee de la memoria USB</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>Eje del soporte</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Zócalo</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Tornillo</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>Brazo del soporte</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Electrodos</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Accionamiento</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Colocada</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Tapa</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>Portabotellas</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Botella</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>Dispensador</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>Bloque de válvulas</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>Panel trasero</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>El nombre del instrumento es obligatorio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>Botón de imagen</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Elemento de submenú</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>Sin respuesta del controlador de la bureta y las sondas. La lectura mostrada no es actual.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Sin respuesta del controlador de la bureta y las sondas.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>Registros de datos</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulaciones</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibración</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>Registro de mediciones</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nombre del titulante</translation>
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
        <translation>Imprimir registro</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>Exportar por</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>Imprimir por</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Conjunto de datos</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 días</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>hasta n.º</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.1 - 999.9 con máx. 1 decimal.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidad de medida</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/minuto</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.1 - 99.9 con máx. 1 decimal.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 1 - 150 sin decimales.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 1 - 15000 sin decimales.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.001 - 10.000 con máx. 3 decimales.</translation>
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
        <translation>No se pudieron guardar los resultados. Se conservan los valores mostrados.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. en media</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N.º ciclo</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Resultado conc.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Nivel de precisión</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>N.º de ciclos</translation>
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
        <translation>Control proc. MKA definido por usuario</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidad de medida</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tiempo de respuesta mín. tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tiempo de respuesta máx. tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dosis mínima</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dosis máxima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>El ID de muestra no puede estar vacío</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>ID de muestra manual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medición directa</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>Medición </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>mV fuera de rango</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Última calibración</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>La medición continúa: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>El agitador no está como se muestra: el controlador de la bureta y las sondas no aceptó su velocidad.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>Elemento de menú</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>Calibre </translation>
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
        <translation>más de %1 KB</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>no es un archivo de método</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>ningún método</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>más de %n método para una memoria</numerusform>
            <numerusform>más de %n métodos para una memoria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>%n archivo más rechazado</numerusform>
            <numerusform>%n archivos más rechazados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n archivo no leído (%1 como máximo)</numerusform>
            <numerusform>%n archivos no leídos (%1 como máximo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n entrada no leída: enlaces o nombres ilegibles</numerusform>
            <numerusform>%n entradas no leídas: enlaces o nombres ilegibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>Nuevo método</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName: carácter de control bidireccional</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword: un digest que este instrumento no escribe</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword: una contraseña que la página de contraseña no acepta</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword: no es un texto</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>una fila de método: %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>método %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>más de %n método en un archivo</numerusform>
            <numerusform>más de %n métodos en un archivo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | Comprobación</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titulante | 2 de 3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades del resultado</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidad de agitación</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nombre del titulante</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unidades medición directa</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sin agitación</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Amoníaco (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amonio (NH4+)</translation>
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
        <translation>Dióxido de carbono (CO2)</translation>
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
        <translation>Cobre (Cu2+)</translation>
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
        <translation>Yoduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Plomo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potasio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Plata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfuro (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anión monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catión monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anión divalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Catión divalente (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcio (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloruro de sodio (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por usuario</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Ácido ascórbico</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm en peso</translation>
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
        <translation>Registros de datos</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>No hay datos para mostrar</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Se recomienda encarecidamente estandarizar el titulante para obtener una lectura exacta.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>Sin punto final</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>Este método está protegido con contraseña. Introduzca la contraseña para hacer cambios.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>Nombre de usuario no válido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>Sí, cerrar sesión</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>Reiniciando la aplicación...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Importación en curso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>Registro de métodos lleno, no se puede guardar el nuevo método.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>Creación del informe</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>Informe movido</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>El USB no está listo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Exportación en curso</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>Exportación del informe completada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Impresión del informe completada</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>Error al imprimir el informe</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>Al apagar se desconectan la pantalla, el compresor, etc. (lista pendiente). ¿Seguro que desea apagar? Escriba yes abajo</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titulación pH | Comprobación</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Iniciar titulación</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Titulación redox | Comprobación</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>Titulación MKA | Comprobación</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>Iniciar MKA</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>Titulación ISE | Comprobación</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Asegúrese de que el electrodo está en
 la solución de muestra antes de iniciar
 la titulación con el botón de abajo.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Asegúrese de que su electrodo está en la solución de muestra antes de iniciar la titulación con el botón de abajo.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Asegúrese de que el electrodo está en la solución de muestra antes de iniciar la titulación con el botón de abajo.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titular un blanco</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Estandarizar</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>Nivel de precisión</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.1 - 20 con máx. 1 decimal.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Cancelar %1</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>Ciclo n.º </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>Conc. 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Pendiente 1</translation>
    </message>
    <message>
        <source>Volume 1</source>
        <translation>Volumen 1</translation>
    </message>
    <message>
        <source>Conc. 2</source>
        <translation>Conc. 2</translation>
    </message>
    <message>
        <source>Volume 2</source>
        <translation>Volumen 2</translation>
    </message>
    <message>
        <source>Conc. 3</source>
        <translation>Conc. 3</translation>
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
        <translation>no es un valor único</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>carácter de control</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>sustituto UTF-16 aislado</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>no es una fecha y hora</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>más de %n carácter</numerusform>
            <numerusform>más de %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibración</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valor mV</translation>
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
        <translation>Informe: resultados del método</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Informe: resultados de titulación</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Informe: resultados de estandarización</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Resultados del análisis:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumen de resultados</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Tituladores Pyxen Line serie Q5</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>No hay software nuevo disponible.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>Actualizar sistema</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>Comprobando USB...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Reiniciar y actualizar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>Iniciando la exportación de informes</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Proceso fallido</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>Se requiere reiniciar para actualizar.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>Actualización rechazada: firma no válida.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>¡Nuevo firmware disponible!</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>¡Nueva aplicación disponible!</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>Actualizando el sistema</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>Actualizando la aplicación: copiando...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>Actualizando la aplicación: reiniciando...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>Actualizando firmware: iniciando...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>Actualizando firmware: borrando...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>Actualizando firmware: programando...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>¡Firmware actualizado correctamente!</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>Actualizando firmware: reiniciando</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>Actualización del sistema completada</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>¡Error en la actualización del sistema!</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>Actualización del sistema disponible</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>Reiniciando el sistema</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>Error en la actualización del sistema</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>Actualización rechazada: el archivo supera 256 MB.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>Actualización rechazada: no hay espacio libre suficiente para la actualización.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>Error de instalación: se conserva la versión actual.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Error en la actualización del firmware.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>Error al exportar el informe: la memoria USB está llena.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>Exportación del informe rechazada: un enlace de la memoria USB lleva fuera de la memoria.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>Error al exportar el informe: no se pudo escribir en la memoria USB.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>Error al exportar los métodos: la memoria USB está llena.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>Exportación de los métodos rechazada: un enlace de la memoria USB lleva fuera de la memoria.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>Error al exportar los métodos: no se pudo escribir en la memoria USB.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>Error al copiar la base de datos: la memoria USB está llena.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>Copia de la base de datos rechazada: un enlace de la memoria USB lleva fuera de la memoria.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>Error al copiar la base de datos: no se pudo escribir en la memoria USB.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>Métodos no leídos: un enlace de la memoria USB lleva fuera de la memoria.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Métodos no leídos: no se pudo montar la memoria USB.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Métodos no leídos: un enlace de la memoria USB forma un bucle.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Exportación del informe rechazada: un enlace de la memoria USB forma un bucle.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Exportación de los métodos rechazada: un enlace de la memoria USB forma un bucle.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Copia de la base de datos rechazada: un enlace de la memoria USB forma un bucle.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Error en el informe de método: la memoria USB está llena.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Informe de método rechazado: un enlace de la memoria USB lleva fuera de la memoria.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Error en el informe de método: no se pudo escribir en la memoria USB.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Informe de método rechazado: un enlace de la memoria USB forma un bucle.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>Error de actualización: no se pudieron copiar los archivos de la memoria USB.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>Actualización rechazada: la memoria USB sigue ocupada.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>para descargar actualizaciones de software para su titulador y acceder a las funciones más recientes.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>Screen Saver</source>
        <translation>Salvapantallas</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Sensibilidad de pantalla</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>Imprimir selección</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>Seleccione al menos un método para imprimir</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>Seleccione al menos un método para exportar</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>No se ha seleccionado ningún método</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>Exportar métodos</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>Imprimir métodos</translation>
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
        <translation>Tamaño de porción</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.0001 - 100.0, máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.1 - 100000.0, máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Archivos e info</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>Importar archivos de configuración</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>Exportar archivos de configuración</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>Inserte una memoria USB con el archivo de configuración que desea cargar.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>Inserte una memoria USB a la que exportar el archivo.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>Versiones de software</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>Archivos e info</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>N.º de modelo</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Fecha de instalación de bureta</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Versiones de software</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>Ciclo de titulación completado</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>Volumen máximo de titulante</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>Registro de datos lleno</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Calibración pendiente</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Mantenimiento pendiente</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>Configuración | Paso 1 de 13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>Configuración | Paso 2 de 13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Fijar fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>Configuración | Paso 3 de 13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>Configuración | Paso 4 de 13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Fijar hora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>Configuración | Paso 5 de 13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>Unidades de temperatura</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>Configuración | Paso 6 de 13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres 
alfanuméricos.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>El nombre del instrumento es obligatorio</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>Configuración | Paso 7 de 13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. Monte la varilla del portaelectrodos</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configuración | Paso 13 de 13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Finalización</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>¡La configuración ha finalizado! Toque Finalizar para empezar a usar el instrumento.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>¡Configuración completada!</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>Ya puede iniciar su primera titulación.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>Número de paso</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configuración | Paso 13 de 13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>Selección del tamaño de bureta</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Tamaño de bureta</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Fecha de instalación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configuración | Paso 12 de 13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Fecha de instalación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Guardar fecha</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>Configuración | Paso 8 de 13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. Ajuste el cabezal del portaelectrodos e inserte los electrodos</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>Configuración | Paso 9 de 13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. Instale la bureta y la tapa</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>Configuración | Paso 10 de 13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. Conecte el soporte del frasco de reactivo</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>Configuración | Paso 11 de 13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. Conecte los tubos con código de color a los 
 puertos de la válvula y a los componentes.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configuración | Paso 12 de 13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. Conecte los electrodos y la fuente de alimentación 
 a las entradas indicadas</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>Resumen de estandarización</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>No se pudieron guardar los resultados. Se conservan los valores mostrados.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>Ningún ciclo está incluido en la media. Se conserva la concentración del titulante.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>No se pudo guardar la concentración del titulante.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulación directa</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. en media</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N.º ciclo</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>Resultado conc. (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. punto final (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>N.º de ciclos</translation>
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
        <translation>Iniciar configuración</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>Ciclo n.º 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> EN CURSO</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Detener ciclo</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Ciclo n.º </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | EN CURSO</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | DETENIDO</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Estandarizar titulante</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EN CURSO</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>Estandarizar titulante | DETENIDO</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1.er ciclo</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2.º ciclo</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3.er ciclo</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>.º ciclo</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Iniciar </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titulación</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>Cancelando la titulación</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>¿Seguro que desea cancelar la titulación? Los ciclos actuales no se guardarán</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Estandarización</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>Cancelando la estandarización</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>¿Seguro que desea cancelar la estandarización? Los ciclos actuales no se guardarán</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Ciclo detenido</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>El ciclo se ha detenido y los datos no se han guardado.</translation>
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
        <translation>Conc. est.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Iniciar 1.er ciclo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>La estandarización se detuvo: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>La titulación se detuvo: el controlador de la bureta y las sondas se reinició.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Bureta fuera de la posición de carga</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>El agitador no está como se muestra: el controlador de la bureta y las sondas no aceptó su velocidad.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>Blanco medio (mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>Valor blanco (mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Resultado conc.</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>No se pudieron guardar los resultados. Se conservan los valores mostrados.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>No se pudo guardar el blanco.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. en media</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N.º ciclo</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>pH inicial</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>mV inicial</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>N.º resultado</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. punto final (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>N.º de ciclos</translation>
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
        <translation>Ensayo en blanco</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulación directa</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulación</translation>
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
        <translation>Consigna de temperatura</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Consigna</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valor de calibración</translation>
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
        <translation>Editar nombre | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Terminar edición</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Editar nombre y contraseña</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>Editar electrodo</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Editar titulante</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Editar titulación</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>Copiar método</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Borrar método</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>Editar método | Método 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Editar nombre y contraseña</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>Editar sensor</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Editar titulante</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Editar titulación</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Borrar método</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Terminar edición</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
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
        <translation>Temperatura actual</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>Calibración sonda ATC</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>Valor no válido. Introduzca un valor entre</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>Valor no válido. Introduzca un valor entre 32.0 - 192.0 °F.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>Entrada manual (MAN) de temperatura</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>Guardar hora</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>Acerca de esta pantalla</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>El titulador permite pulsar “Aceptar” para aceptar el valor de tampón de pH mostrado o “Editar” para introducir el valor de pH correcto del patrón.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>La cabecera del resumen muestra el nombre del método, el titulante, la fecha y hora del ensayo y los identificadores de muestra usados.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>Cada ciclo tiene una marca de inclusión. Solo los ciclos marcados se usan para calcular la media y la desviación estándar relativa (RSD). Pulse una marca para incluir o excluir su ciclo.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>El botón “Exportar” guarda el resumen en una memoria USB insertada en el titulador.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>En una titulación directa, la relación de reacción es el número de moles de analito de la muestra que reaccionan con un mol de titulante. Introduzca la relación en el campo de texto con el teclado numérico y pulse “Guardar” para volver a la pantalla anterior.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>En una retrotitulación, la relación de reacción es el número de moles de reactivo en exceso que reaccionan con un mol de titulante; la relación de reacción del reactivo indica los moles de analito que reaccionan con un mol de reactivo. Introduzca la relación con el teclado numérico y pulse “Guardar”.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>La pantalla de inicio ofrece un acceso rápido a las funciones esenciales del titulador y muestra la información clave.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>La pantalla de inicio muestra los botones y la información adecuados al estado y a los ajustes actuales, por lo que no siempre se muestran todos los botones. Por ejemplo, la primera vez que se configura el titulador solo se muestra el botón “Nueva titulación”.</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>El botón “Nueva titulación” abre el flujo paso a paso para configurar una nueva titulación, incluidos los parámetros del electrodo, del titulante y de la titulación.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>El botón “Repetir última titulación” lleva directamente a la pantalla “Comprobación de titulación”. Los últimos parámetros usados de electrodo, titulante y titulación, así como los resultados de la calibración del electrodo y de la estandarización del titulante (cuando proceda), se usan para calcular los resultados de la titulación de la muestra.</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>El botón “Usar método guardado” lleva a la sección Métodos, donde se crea, edita o ejecuta un método.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>El área de navegación de la izquierda contiene los iconos Atrás (navegación), Inicio, Ajustes generales, Registros, Métodos, Bureta y Medición directa.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>El icono “Atrás” lleva a la última pantalla mostrada cuando está activo. El icono “Atrás” es azul cuando está activo y gris cuando no lo está.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>El icono “Ajustes generales” lleva a la sección Ajustes generales.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>El icono “Registros” lleva a los registros: Titulación, Titulante, Calibración y Medición directa.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>El icono “Métodos” lleva a la sección Métodos.</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>El icono “Bureta” lleva a la sección Configuración y mantenimiento de la bureta.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>El icono “Medición directa” lleva a la sección Medición directa.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>Cuando no hay ningún método activo, se muestra el botón “Electrodo”, que lleva a la configuración del electrodo de un método sin guardar.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>Cuando no hay ningún método activo, el botón “Titulante” lleva a la configuración del titulante de un método sin guardar.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>Cuando no hay ningún método activo, el botón “Titulación” lleva a la configuración de la titulación de un método sin guardar.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configuración de nueva titulación</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>El botón “Iniciar configuración” comienza la configuración paso a paso de una nueva titulación. El titulador guía al usuario por la configuración del electrodo, del titulante y de la titulación en ese orden; los parámetros introducidos se conservan como método actual sin guardar y pueden guardarse después como método.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Config. electrodo</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>El titulador admite cuatro tipos de electrodo. Un electrodo de pH permite titulaciones ácido-base en la escala de pH, un electrodo redox titulaciones redox en mV, un electrodo ISE-Titulación titulaciones de precipitación y complexométricas en mV, y un electrodo ISE-MKA determinaciones por adición conocida múltiple (MKA).</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>Pulse una fila para editar su parámetro, como el tipo de electrodo, el nombre del electrodo o la resolución de pH. Cuando todos los parámetros estén fijados, pulse “Siguiente” para continuar con la configuración del titulante.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre del electrodo</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>Introduzca con el teclado un nombre para el electrodo de hasta 14 caracteres alfanuméricos. El nombre aparece en el método, en los registros y en los informes. Pulse “Guardar” para conservar el nombre y volver a la configuración del electrodo.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Config. titulante</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>La configuración del titulante contiene el nombre del titulante, su identificador, la forma de introducir su concentración y los parámetros de estandarización. Pulse una fila para editar su parámetro y pulse “Siguiente” para continuar con la configuración de la titulación.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nombre de titulante definido</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Introduzca un nombre para un titulante que no está en la lista de titulantes predefinidos. El nombre puede tener hasta 14 caracteres alfanuméricos. Pulse “Guardar” para conservar el nombre y volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID del titulante</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>El ID del titulante identifica el frasco o lote de titulante en uso, por ejemplo su número de lote. Introduzca con el teclado hasta 14 caracteres alfanuméricos y pulse “Guardar”.</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Modo entrada conc.</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>Seleccione cómo se indica la concentración del titulante. “Nominal” usa la concentración impresa en el frasco del titulante, “Estandarizar” determina la concentración titulando un patrón antes de las titulaciones de muestras. Pulse la opción para seleccionarla y volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentración nominal</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, la concentración nominal del titulante en mol/L (M) indicada por el proveedor. Se admiten hasta 4 decimales. Pulse “Guardar” para volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Relación de reacción de estandarización</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>La relación de reacción de estandarización es el número de moles de patrón que reaccionan con un mol de titulante. Introduzca la relación en el campo de texto con el teclado numérico y pulse “Guardar” para volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nombre de patrón definido</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Introduzca un nombre para un patrón que no está en la lista de patrones predefinidos. El nombre puede tener hasta 14 caracteres alfanuméricos. Pulse “Guardar” para conservar el nombre y volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Cantidad de patrón</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Seleccione cómo se indica la cantidad de patrón en cada ciclo de estandarización: un peso fijo en g o un volumen fijo en mL introducido una vez, o una cantidad variable que se introduce al comienzo de cada ciclo.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecular del patrón</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, el peso molecular del patrón en g/mol. Sirve para convertir el peso del patrón en moles. Pulse “Guardar” para volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza del patrón</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, la pureza del patrón en porcentaje, según su certificado. Pulse “Guardar” para volver a la configuración del titulante.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volumen predosificación titulante</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>El volumen de predosificación del titulante se añade de una vez a la muestra antes de comenzar la titulación, para acortar la titulación cuando se sabe que el punto final está más adelante. Introduzca el volumen en mL con el teclado numérico; 0 significa sin predosificación. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volumen total máx. titulante</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>El volumen total máx. de titulante es el mayor volumen de titulante en mL que el titulador dispensa en un ciclo. Si se alcanza sin un punto final, el ciclo termina. Introduzca el volumen con el teclado numérico y pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duración preagitación</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>La duración de la preagitación es el tiempo en segundos enteros durante el cual se agita la muestra antes de añadir la primera dosis de titulante. Introduzca un valor de 0 a 10000 con el teclado numérico y pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Config. titulación</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>Pulse una fila para editar un parámetro de la titulación. La primera fila muestra el titulante seleccionado en la configuración del titulante. Cuando todos los parámetros estén fijados, pulse “Siguiente” para continuar.</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>Técnica de titulación:</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>Punto de equivalencia: el titulador encuentra el punto final a partir de la forma de la curva de titulación, en el punto donde la respuesta del electrodo cambia más rápido por volumen de titulante añadido.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>Punto final predefinido: la titulación se detiene cuando la lectura alcanza un valor de pH o mV introducido por el usuario.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>Número de puntos finales:</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>El titulador permite seleccionar hasta 2 puntos de equivalencia y hasta 3 puntos finales predefinidos.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>Tipo de titulación:</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>Titulación directa: el titulante se añade a la muestra hasta que el analito ha reaccionado por completo.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>Retrotitulación: se añade a la muestra un exceso conocido de reactivo, y el reactivo que queda tras la reacción con el analito se titula con el titulante.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores de puntos finales</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca con el teclado numérico el valor de pH o mV en el que se alcanza cada punto final predefinido, un valor por cada punto final. Un valor de pH está entre 0.00 y 14.00, un valor mV entre -2000.0 y +2000.0 mV. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentración del patrón</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, la concentración de la solución patrón en mol/L (M). Se admiten hasta 5 decimales. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanco requerido</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>Seleccione si se necesita una titulación del blanco. “No” no titula ningún blanco, “Fijo” resta un volumen de blanco introducido una vez y “Variable” ofrece el botón “Titular un blanco” en la pantalla “Comprobación de titulación” para que el blanco se titule antes que las muestras.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades del resultado</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>Seleccione la unidad en la que se calcula y muestra el resultado de cada ciclo, como una concentración, un porcentaje o un peso por volumen. Las filas siguientes, como la cantidad de muestra, cambian según la unidad elegida.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>Unidades del resultado (F*Consumo mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>Con esta unidad, el resultado es el consumo de titulante en mmol multiplicado por el factor F. F es un número sin unidad; introdúzcalo con el teclado numérico y pulse “Guardar”. Un F de 1 da el consumo en mmol.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Cantidad de muestra</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Seleccione cómo se indica la cantidad de muestra en cada ciclo: un peso fijo o un volumen fijo introducido una vez, o una cantidad variable que se introduce al comienzo de cada ciclo.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>Seleccione cómo se indica la cantidad de reactivo añadida en una retrotitulación: a partir de su concentración y volumen, de su peso o como cálculo manual en mmol.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentración del reactivo</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, la concentración del reactivo en mol/L (M). Se admiten hasta 4 decimales. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volumen del reactivo</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, el volumen de reactivo en mL que se añade a cada muestra. Se admiten hasta 5 decimales. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Peso molecular del reactivo</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, el peso molecular del reactivo en g/mol. Se admiten hasta 2 decimales. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza del reactivo</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, la pureza del reactivo en porcentaje. Se admiten hasta 2 decimales. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Peso de reactivo fijo</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>Introduzca en el campo de texto, con el teclado numérico, el peso de reactivo en g que se añade a cada muestra. Pulse “Guardar” para volver.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Calibrar electrodo</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>Un electrodo de pH o un electrodo de ion selectivo se calibra con entre uno y cinco patrones. Coloque el electrodo en cada patrón por turno y siga las instrucciones de la pantalla.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Un electrodo redox se calibra en un punto: el titulador registra un offset de mV relativo frente a un patrón de potencial conocido.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>La última calibración de un electrodo se usa automáticamente para las mediciones y titulaciones con ese electrodo, y cada calibración se guarda en el registro de calibración.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>Comprobación de titulación</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>Cuando el blanco del método es variable, se muestra el botón “Titular un blanco”. Púlselo para titular el blanco antes que las muestras; su resultado se resta de los resultados de las muestras.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>Compruebe que el electrodo, el titulante y la muestra están preparados y pulse “Iniciar titulación” para iniciar el primer ciclo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>El botón “Diagnóstico” lleva a las funciones de diagnóstico del titulador y al restablecimiento de fábrica.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>El botón “Pantalla” lleva a los ajustes de pantalla: brillo, nombre del instrumento, fecha, hora, idioma y calibración de la pantalla.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>El botón “Archivos e info” lleva a la versión del firmware y a la actualización del titulador desde una memoria USB.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>El botón “Notificaciones” lleva a los ajustes de los recordatorios de mantenimiento y calibración.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>Las funciones de diagnóstico comprueban las partes del titulador. El restablecimiento de fábrica también se alcanza desde aquí: pulse el botón “Diagnóstico” del menú principal Ajustes y después el botón “Restablecer fábrica”.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>Un restablecimiento de fábrica devuelve el titulador al estado en que salió de fábrica: se borran todos los ajustes, registros y datos. El titulador pide confirmación antes de empezar.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>La opción de conservar los métodos está activada por defecto. Déjela activada para conservar los métodos guardados durante el restablecimiento, o desactívela para borrarlos también.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>Los ajustes de pantalla comprenden el brillo de la pantalla, el nombre del instrumento, la fecha, la hora, el idioma de la interfaz y la calibración de la pantalla. Pulse una fila para cambiar su ajuste.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>Ajuste el brillo de la pantalla moviendo el control deslizante o pulsando las flechas. El cambio se aplica al instante y se conserva al apagar el titulador.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Introduzca con el teclado un nombre para el titulador de hasta 14 caracteres alfanuméricos. El nombre aparece en la parte superior de cada pantalla y en los informes. Pulse “Guardar” para conservarlo.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Fije la fecha actual girando las ruedas de mes, día y año y pulse “Guardar”. La fecha aparece en la parte superior de cada pantalla y se guarda con cada entrada de registro.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Fije la hora actual girando las ruedas de hora y minuto, elija el formato de 12 o 24 horas y pulse “Guardar”. La hora aparece en la parte superior de cada pantalla y se guarda con cada entrada de registro.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>Seleccione en la lista el idioma de la interfaz. Todas las pantallas cambian al instante al idioma seleccionado.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Entrada de temperatura</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>Seleccione cómo se obtiene la temperatura de la muestra: medida por una sonda de temperatura (ATC) o introducida manualmente (MAN). Una temperatura manual se introduce en grados Celsius con el teclado numérico.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>Calibración de pantalla</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>La calibración de pantalla alinea los puntos táctiles con la imagen. Pulse “Calibrar” y toque el centro de cada cruz que aparece en la pantalla hasta que termine la calibración.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Archivos e info</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>Esta pantalla muestra la versión del firmware del titulador y lleva a la actualización del firmware desde una memoria USB.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>Inserte una memoria USB que contenga una actualización de firmware y pulse “Actualizar”. No apague el titulador ni retire la memoria mientras se realiza la actualización.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>Las notificaciones recuerdan al usuario las tareas periódicas. Pulse “Mantenimiento pendiente” para ajustar el recordatorio de mantenimiento o “Calibración pendiente” para ajustar el recordatorio de calibración de cada tipo de electrodo.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Mantenimiento pendiente</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>Seleccione con qué frecuencia el titulador recuerda que el mantenimiento está pendiente: cada 1, 3, 6 o 12 meses, o sin aviso.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Registros de datos</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>El titulador lleva cuatro registros: el registro de titulaciones, el registro de titulantes, el registro de calibración y el registro de medición directa. Pulse un registro para ver sus entradas.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>Cuando a un registro le falta menos del 5% para llenarse, se muestra un aviso. Exporte o borre entradas antiguas para liberar espacio; cuando un registro está lleno, la entrada más antigua se sustituye por la más reciente.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro de calibración</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>El registro de calibración guarda hasta 50 calibraciones de hasta cinco patrones cada una. Para cada calibración se guardan el electrodo, los patrones, las lecturas, la pendiente y el offset, la temperatura y la fecha y hora.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>La calibración más reciente aparece al principio de la lista.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>Cada fila de la lista muestra el número de la calibración (1 a 50), el tipo de electrodo y la fecha y hora de la calibración.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>Pulse una fila para ver los detalles de esa calibración.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>El botón “Exportar” guarda las calibraciones seleccionadas en una memoria USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>El botón “Imprimir” imprime las calibraciones seleccionadas.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>El botón “Papelera” borra las calibraciones seleccionadas después de que el usuario confirme el borrado.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Registro medición directa</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>El registro de medición directa guarda hasta 100 puntos de medición. Para cada punto se guardan el modo de lectura, la lectura con su unidad, la temperatura, el electrodo, el identificador de muestra y la fecha y hora.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>La lista muestra las mediciones guardadas, la más reciente al principio.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>Pulse una fila para ver los detalles de esa medición en forma de informe.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>El botón “Exportar” guarda las mediciones seleccionadas en una memoria USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>El botón “Imprimir” imprime las mediciones seleccionadas.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>El botón “Papelera” borra las mediciones seleccionadas después de que el usuario confirme el borrado.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>Resumen del registro de medición directa</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>Esta pantalla muestra la medición guardada en forma de informe, con su lectura, temperatura, electrodo, identificador de muestra y fecha y hora.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>El botón “Exportar” guarda el resumen en una memoria USB, el botón “Imprimir” lo imprime y el botón “Atrás” vuelve a la lista.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>Esta pantalla enumera los métodos guardados; el titulador guarda como máximo diez métodos. El botón “Crear nuevo método” inicia la configuración de un nuevo método.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>Un icono de candado marca un método protegido con contraseña. La contraseña se solicita antes de poder editar el método.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>Pulse un método para ir a su pantalla “Comprobación de titulación” y ejecutarlo.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>Mantenga pulsado un método para ver una vista rápida de sus parámetros principales.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>El icono “Editar” abre el menú “Editar método” de ese método.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>Para crear un método, pulse “Crear nuevo método”, introduzca su nombre y, si lo desea, una contraseña, y configure el electrodo, el titulante y la titulación.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>El botón “Imprimir” imprime todos los métodos guardados.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>Cuando se inserta una memoria USB con métodos, el titulador ofrece importarlos en la pantalla de inicio.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>El botón “Importar” copia métodos de una memoria USB al titulador.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>El botón “Exportar” copia los métodos guardados a una memoria USB.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Editar método</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>El menú de edición enumera las partes del método que se pueden cambiar. Pulse un botón para editar esa parte.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>El botón “Editar electrodo” abre la configuración del electrodo del método.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>El botón “Editar titulante” abre la configuración del titulante del método.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>El botón “Editar titulación” abre la configuración de la titulación del método.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>Tras pulsar el botón “Guardar”, el titulador confirma que los cambios se han guardado en el método.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>El botón “Terminar edición” cierra el menú de edición y vuelve a la lista de métodos.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>El botón “Copiar método” guarda una copia del método con un nombre nuevo.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>El botón “Borrar método” borra el método después de que el usuario confirme el borrado.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>La pantalla Bureta contiene la configuración y el mantenimiento de la bureta.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>Seleccione el tamaño de la bureta instalada: 10, 20 o 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>Introduzca la fecha en que se instaló la bureta, para que el titulador pueda recordar su mantenimiento.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>Un ciclo de enjuague llena y vacía la bureta. Seleccione el número de ciclos de enjuague de 1 a 10 y pulse “Enjuagar”; el botón “Parar” termina el enjuague.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>El volumen dispensado determina si el botón “Dispensar” dispensa de forma continua o un volumen predefinido.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Con la dispensación continua, el titulante se dispensa mientras se mantiene pulsado el botón “Dispensar”.</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>Con un valor predefinido, cada pulsación del botón “Dispensar” dispensa ese volumen fijo.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Fecha de instalación de bureta</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>Fije la fecha en que se instaló la bureta girando las ruedas de mes, día y año y pulse “Guardar”.</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volumen dispensado</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>Seleccione cómo dispensa el titulante el botón “Dispensar”: Continuo o Valor predefinido.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Continuo: el titulante se dispensa mientras se mantiene pulsado el botón “Dispensar”.</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>Valor predefinido: introduzca el volumen en mL con el teclado numérico; cada pulsación del botón “Dispensar” dispensa ese volumen.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>Modo de lectura</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>Esta pantalla muestra la medición en directo del electrodo con su unidad y la temperatura.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>El botón “Electrodo” abre la configuración del electrodo de la medición directa.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>El botón “Cal” inicia una calibración del electrodo.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>El botón “Guardar” guarda la lectura actual en el registro de medición directa.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>Pulse el botón “Agitar” para encender o apagar el agitador; manténgalo pulsado para ajustar la velocidad de agitación.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>Seleccione el modo de lectura de la medición directa: pH, Redox o ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>Introduzca un nombre para el electrodo de hasta 14 caracteres.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>Para pH, seleccione la resolución 0.1, 0.01 o 0.001 y el grupo de tampones usado para la calibración: USA (1.68, 4.01, 7.00, 10.01, 12.46) o DIN (1.68, 4.01, 6.86, 9.18).</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>Para ISE, seleccione el tipo de electrodo de ion selectivo: uno de los electrodos ofrecidos por Pyxen Scientific o uno de los tipos genéricos X-, X+, X-2 y X+2; después seleccione las cifras significativas y la unidad del resultado.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>Seleccione la velocidad de agitación: Muy lenta, Lenta, Media (predeterminada), Rápida, Muy rápida o Sin agitación.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>Seleccione si cada medición guardada recibe un identificador de muestra, introducido manualmente o incrementado automáticamente.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>ID de muestra - autoincremental</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>Introduzca con el teclado un prefijo de hasta 10 caracteres alfanuméricos. El titulador le añade un número correlativo a partir de “_001”, de modo que las muestras se llaman por ejemplo “Sample_001”, “Sample_002”, etc. Pulse “Guardar” para conservar el prefijo.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>ID de muestra - manual</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Introduzca con el teclado el identificador de la muestra. El identificador se guarda con el resultado. Pulse “Guardar” para conservarlo.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Crear método</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>Introduzca un nombre para el método de 1 a 14 caracteres.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>Si lo desea, introduzca una contraseña de 1 a 14 caracteres. Un método con contraseña solo se puede editar después de introducir la contraseña.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>El botón “Cancelar” sale de la pantalla sin crear el método.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>El botón “Guardar” conserva el nombre y la contraseña.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>A continuación se configuran el electrodo, el titulante y la titulación del método.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>Pulse “Siguiente” para pasar a la siguiente parte de la configuración.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>Al final de la configuración pulse “Guardar método”.</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>El titulador confirma que el método se ha guardado; a continuación aparece en la sección Métodos.</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo de ISE</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>Seleccione el electrodo de ion selectivo en uso entre los electrodos ofrecidos por Pyxen Scientific; el titulador conoce así el ion que mide y su carga.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>Para otro electrodo, seleccione un tipo genérico: X- para un ion de carga -1 o X+ para un ion de carga +1.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unidades medición directa</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>Seleccione la unidad en la que se muestra la concentración de una medición de ion selectivo, como M, mM, mg/L o ppm.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nombre del titulante</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Seleccione el titulante en la lista de titulantes predefinidos, o seleccione “Definido por usuario” para introducir un nombre de hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Seleccione el patrón usado para la estandarización del titulante en la lista de patrones predefinidos, o seleccione “Definido por usuario” para introducir un nombre de hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidad de agitación</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>La velocidad de agitación se ajusta para optimizar la titulación según la muestra y el electrodo. La velocidad ideal permite la mezcla más eficaz de la solución de muestra sin generar un gran vórtice, muchas burbujas ni salpicaduras que puedan interferir con el electrodo y afectar a la integridad de la muestra. Una velocidad media sirve para la mayoría de las muestras.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>Calibrar pH (pantalla Guardar valor de la solución de calibración)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>Introduzca con el teclado numérico el valor de pH del patrón de calibración a su temperatura, un valor entre 0.00 y 14.00, y pulse “Guardar”.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>Calibrar pH (pantalla Punto de calibración correcto)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>Se ha registrado el punto de calibración. Pulse “Siguiente” para calibrar con el siguiente tampón o “Listo” para terminar la calibración.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>Calibrar pH (pantalla Resultado de calibración)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>Esta pantalla muestra el resultado de la calibración: la pendiente y el offset del electrodo. Pulse “Aceptar” para usar la calibración; se guarda en el registro de calibración.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>Resumen de calibración</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>El resumen de calibración muestra el electrodo, los patrones usados con sus lecturas y la pendiente y el offset de la calibración. Pulse “Imprimir” para imprimirlo o “Atrás” para volver.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>Calibrar pH (pantalla Forzar)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>Durante una calibración de pH, el titulador indica cuándo se ha estabilizado el electrodo de pH. Se ofrece la opción de omitir los criterios de estabilidad fijados en el titulador. Al pulsar “Forzar”, el usuario acepta el estado actual del electrodo antes de alcanzar los criterios de estabilidad y puede editar o aceptar el valor del tampón de pH.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>Calibrar pH (Editar y Aceptar)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>Comprobación de la estandarización del titulante</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>Compruebe que el electrodo, el titulante y el patrón están preparados y pulse “Iniciar” para iniciar el primer ciclo de estandarización.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>Pantalla de ciclo</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>La parte superior de la pantalla muestra el nombre del método y el estado del ciclo.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>El gráfico muestra la curva de titulación según se registra, con el pH o los mV actuales y el volumen de titulante dispensado.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>Los resultados de los ciclos completados se enumeran a la derecha.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>El botón “Detener ciclo” detiene el ciclo en curso.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>Pulse el botón “Agitador” para encender o apagar el agitador; manténgalo pulsado para ajustar la velocidad de agitación.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>Cuando un ciclo ha terminado, pulse “Iniciar ciclo” o “Iniciar siguiente ciclo” para iniciar el siguiente ciclo, o “Completar” para ir al resumen.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>Resumen de estandarización</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>La tabla de resultados muestra para cada ciclo el número de ciclo, el identificador de muestra, el resultado, los volúmenes en los puntos finales y el pH inicial.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>La media y la RSD de los ciclos incluidos se muestran al final de la tabla.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>El botón “Imprimir” imprime el resumen.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>El botón “Siguiente” acepta la estandarización y usa su resultado como concentración del titulante.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>El botón “Atrás” vuelve para repetir la estandarización.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>Resumen de titulación</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>Los resultados de la titulación se guardan automáticamente en el registro de titulaciones.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>La tabla de resultados muestra para cada ciclo el número de ciclo, el identificador de muestra, el resultado y los volúmenes en los puntos finales.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>La media y la RSD de los ciclos incluidos se muestran debajo de la tabla.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>Arrastre la tabla o use la barra de desplazamiento para ver todos los ciclos.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>El botón “Imprimir” imprime el resumen de la titulación con sus resultados.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>El botón “Repetir” ejecuta de nuevo la titulación con el mismo método.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulaciones</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>El registro de titulaciones guarda hasta 100 titulaciones de hasta cinco ciclos cada una, con los datos brutos de cada ciclo.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>La lista muestra las titulaciones guardadas, la más reciente al principio.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>Cada fila de la lista muestra el número de la titulación, el nombre del método y la fecha y hora.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>Pulse una fila para ver los detalles de esa titulación.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>El botón “Exportar” guarda las titulaciones seleccionadas en una memoria USB y el botón “Imprimir” las imprime.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>El botón “Papelera” borra las titulaciones seleccionadas después de que el usuario confirme el borrado.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>El registro de titulantes guarda hasta 100 estandarizaciones de hasta cinco ciclos cada una.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>Los datos brutos de cada ciclo se guardan con la estandarización.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>La lista muestra las estandarizaciones guardadas, la más reciente al principio.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>Cada fila de la lista muestra el número de la estandarización, el nombre del titulante y la fecha y hora.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>Pulse una fila para ver los detalles de esa estandarización.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>El botón “Exportar” guarda las estandarizaciones seleccionadas en una memoria USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>El botón “Imprimir” imprime las estandarizaciones seleccionadas.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>El botón “Papelera” borra las estandarizaciones seleccionadas después de que el usuario confirme el borrado.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>Calibrar ISE</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>Esta pantalla muestra la concentración del patrón, la lectura en mV, la temperatura con su origen, MAN para un valor manual o ATC para una sonda de temperatura, y el estado, Estabilizando o Listo.</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>Pulse “Forzar” para aceptar la lectura antes de que el electrodo haya alcanzado los criterios de estabilidad.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Calibrar redox</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Coloque el electrodo redox en el patrón e introduzca su potencial conocido en mV, un valor entre -2000.0 y +2000.0 mV. El titulador registra la diferencia con la lectura como offset de mV relativo. Pulse “Guardar” para terminar.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE es el cambio deseado de la respuesta del electrodo en mV por cada dosis. Introduzca un valor en el campo de texto con el teclado numérico. Pulse “Guardar” para volver a la pantalla Definido por usuario. </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin es el menor volumen de titulante en mL que se añade en una dosis.  Introduzca un valor en el campo de texto con el teclado numérico.  Pulse “Guardar” para volver a la pantalla Definido por usuario. </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax es el mayor volumen de titulante en mL que se añade en una dosis.  Introduzca un valor en el campo de texto con el teclado numérico.  Pulse “Guardar” para volver a la pantalla Definido por usuario. </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Criterio de estabilidad dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt es la deriva del electrodo en mV por minuto por debajo de la cual una lectura se considera estable.  Introduzca un valor en el campo de texto con el teclado numérico.  Pulse “Guardar” para volver a la pantalla Definido por usuario. </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tiempo de respuesta mín. tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin es el tiempo mínimo en segundos que el titulador espera tras una dosis antes de tomar la lectura.  Introduzca un valor en el campo de texto con el teclado numérico.  Pulse “Guardar” para volver a la pantalla Definido por usuario. </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tiempo de respuesta máx. tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax es el tiempo máximo en segundos que el titulador espera tras una dosis hasta obtener una lectura estable.  Introduzca un valor en el campo de texto con el teclado numérico.  Pulse “Guardar” para volver a la pantalla Definido por usuario. </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>El umbral es el valor absoluto mínimo de dE/dV en mV/mL que debe alcanzar un pico de la curva de titulación para detectarse como punto de equivalencia. Introduzca un valor con el teclado numérico y pulse “Guardar”.</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Relación de reacción</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Relación reacción reactivo</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>La relación de reacción del reactivo es el número de moles de analito que reaccionan con un mol del reactivo añadido en una retrotitulación. Introduzca la relación con el teclado numérico y pulse “Guardar”.</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Calibración pendiente</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>Introduzca para cada tipo de electrodo el intervalo en horas tras el cual el titulador recuerda al usuario que hay una calibración pendiente. Un valor de 0 desactiva el recordatorio.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Relación reacción titulante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentración del titulante</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>Introduzca la concentración del titulante de adición conocida y seleccione su unidad: M, mM o mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>Para una concentración en mg/L también se necesita el peso molecular del titulante en g/mol; introdúzcalo en la fila que se muestra para ello.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - Config. titulación</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>Pulse una fila para editar un parámetro de la adición conocida múltiple (MKA). Cuando todos los parámetros estén fijados, pulse “Siguiente”.</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>La primera fila muestra el titulante usado como adición conocida.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>El volumen total de solución es el volumen de muestra más el ajustador de fuerza iónica (ISA) que se añada, en mL.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>Por ejemplo, una muestra de 50.00 mL a la que se añaden 2.00 mL de ISA da un volumen total de solución de 52.00 mL.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. de blanco requerida</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>Seleccione si se necesita la concentración del blanco.  “Sí” resta la concentración del blanco del resultado.  “No” usa el resultado tal como se midió.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>Esta es la barra lateral. Desde aquí se accede a todos los demás elementos de la interfaz</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>Aquí se indica el nombre del instrumento</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>Aquí se indican la hora y la fecha actuales</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>Esta etiqueta indica el nombre del contenido actual</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>En esta área se muestra el contenido principal de la aplicación</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>Contiene elementos como menús, la lectura del instrumento, gráficos, tablas de resumen y más</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>Aquí es donde el usuario interactúa con la aplicación la mayor parte del tiempo</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentración del titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.00001 - 10,000 con máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>Registro de titulantes</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecular del titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.01 - 100,000 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titulante | 2 de 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - se ha guardado con los nuevos ajustes.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Siguiente: titulación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Estandarizar titulante</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nombre de titulante definido</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nombre del titulante</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>El nombre del titulante es obligatorio</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>ID del titulante</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentración nominal</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.0001 - 100.0, máx. 4 decimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.1 - 100000.0, máx. 4 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores de puntos finales</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Introduzca un valor de pH entre 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>Introduzca un valor mV entre - 2000.0 - +2000.0 mV.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Relación de reacción de estandarización</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
 0.0001 - 100.0 con máx. 4 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nombre de patrón definido</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres 
alfanuméricos.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>Cantidad de patrón</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>Volumen de patrón fijo</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>Peso de patrón fijo</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
0.00001 - 1000.0 con máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecular del patrón</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.01 - 100,000 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza del patrón</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.01 - 100.00 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentración del patrón</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.0001 - 100.0, máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.1 - 100000.0, máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volumen predosificación titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0 y el tamaño de bureta con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volumen total máx. titulante</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0 - 100 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duración preagitación</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valor no válido. Introduzca un valor entre 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>Ciclo n.º 1 | EN CURSO</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Detener ciclo</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Ciclo n.º </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | EN CURSO</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | COMPLETADO</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1.er ciclo</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2.º ciclo</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3.er ciclo</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>.º ciclo</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Iniciar </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Iniciar 1.er ciclo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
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
        <translation>Estandarizar titulante</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>Nueva titulación</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Ejecutar titulación</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>Repetir última titulación</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>Usar método guardado</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titulación</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>Última titulación</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>Estandarizado</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configuración de nueva titulación</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>La configuración de una titulación tiene 3 pasos</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Config. electrodo</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Config. titulante</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Config. titulación</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuración</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titulante | 2 de 3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - se ha guardado con los nuevos ajustes.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Siguiente: titulación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Estandarizar titulante</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>Guardar método</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>¿Desea guardar esto como método?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>Guardarlo como método le permite igualmente ejecutar la titulación.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>Sí, guardar método</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>Guardar método</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>El nombre del método no puede estar vacío</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Contraseña no válida. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>El nombre del método ya existe</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Método guardado</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Su método se ha
guardado como</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nombre del método</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Contraseña (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Su método se ha
guardado como</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Calibrar sensor</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>¿Desea calibrar
el sensor?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>Se recomienda encarecidamente calibrar el sensor para obtener una lectura exacta.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Calibrar sensor</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>Sumerja el electrodo en la primera solución tampón y toque el icono de calibración de abajo.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>El sensor se ha calibrado correctamente.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>¿Desea estandarizar el titulante?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>Se recomienda encarecidamente estandarizar el titulante para obtener una lectura exacta.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>Estandarizar el titulante</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>¿Desea estandarizar
el titulante?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>Se recomienda encarecidamente estandarizar el titulante para obtener una lectura exacta.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>Estandarizar titulante | Comprobación</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>Asegúrese de que el electrodo está en la solución de muestra antes de iniciar la estandarización del titulante con el botón de abajo.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Estandarizar</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>Titulante estandarizado</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>El titulante se ha estandarizado correctamente.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titulación pH | Comprobación</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Asegúrese de que el electrodo está en
 la solución de muestra antes de iniciar
 la titulación con el botón de abajo.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>Iniciar titulación 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titular un blanco</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>Resumen de titulación</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>Tipo: pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>Método 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>Nombre del titulante, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nombre del sensor</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. en media</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>Resultado medio (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Repetir titulación</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>Este método está protegido con contraseña. Introduzca la contraseña para hacer cambios.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>Editar nombre | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>El nombre del método no puede estar vacío</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres  alfanuméricos.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>La contraseña y su confirmación deben coincidir</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Contraseña no válida. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Método guardado</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>Su método se ha
guardado como - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nombre del método</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Contraseña (opcional)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Quitar contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>Método 1 - Mayo se ha guardado con los nuevos ajustes.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>Borrar método</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>No se pudo borrar el método.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Método borrado</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>Se ha borrado el método</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>¿Seguro que desea borrar este método?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>Esta acción no se podrá deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>Método 01 - Mayo | Comprobación</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Asegúrese de que el electrodo está en
 la solución de muestra antes de iniciar
 la titulación con el botón de abajo.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titular un blanco</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Iniciar titulación</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Estandarizar</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>Vista rápida del método</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Editar método</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Usar método</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Memoria USB detectada</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Se ha detectado una memoria USB con métodos. ¿Desea instalar estos métodos?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Podrá elegir qué métodos instalar en la siguiente pantalla.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Memoria USB detectada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>Instalación en curso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>No retire la memoria USB hasta que finalice la transferencia. Este proceso tardará unos 2 minutos.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Ver métodos</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>Se han instalado sus métodos.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>Ya puede retirar la memoria USB</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>Sin gestor de datos</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>Elija primero una titulación o una estandarización</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>El volumen máximo de titulante del método no está definido</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>El método no tiene punto final</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>El tamaño de la bureta no está definido</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>La densidad debe ser mayor que 0 para una muestra pesada</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>La cantidad de muestra del método no está definida</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>El volumen a dispensar debe ser mayor que 0 mL</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Sin respuesta del controlador de la bureta y las sondas.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>Registro de titulaciones</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulación directa</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulación</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Amoníaco (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amonio (NH4+)</translation>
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
        <translation>Dióxido de carbono (CO2)</translation>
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
        <translation>Cobre (Cu2+)</translation>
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
        <translation>Yoduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Plomo (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potasio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Plata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfuro (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anión monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catión monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anión divalente (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Catión divalente (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valores de puntos finales</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Introduzca un valor de pH entre 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>Introduzca un valor mV entre -2000.0 - +2000.0 mV.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>1.er punto final</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>2.º punto final</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>3.er punto final</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>Blanco requerido</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.00000 - 1000 con máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. de blanco requerida</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>Unidades del resultado</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.0001 - 1000 con máx. 4 decimales.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consumo mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por usuario</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>Relación de reacción</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
 0.0001 - 100.0 con máx. 4 decimales.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Relación reacción reactivo</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
 0.00001 - 1000.0, máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Relación reacción titulante</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>Cálculo manual</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.001 - 10,000 con máx. 3 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Peso molecular del reactivo</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.01 - 100,000 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza del reactivo</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.01 - 100.00 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Peso de reactivo fijo</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
0.00001 - 1000.0 con máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>Volumen del reactivo</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.00001 - 1000.0 con máx. 5 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentración del reactivo</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.0001 - 100.0 con máx. 4 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Peso molecular de la muestra</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.01 - 100,000 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>Cantidad de muestra</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>Peso de muestra fijo</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
0.00001 - 1000.0 con máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>Volumen de muestra fijo</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>N.º de porción</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>porción</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 
0.001 - 1000.0 con máx. 3 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>Densidad de la muestra</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.001 - 100.0 
con máx. 3 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volumen predosificación titulante</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0 y el tamaño de bureta con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volumen total máx. titulante</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0 - 100 con máx. 2 decimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Duración preagitación</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valor no válido. Introduzca un valor entre 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>ID de muestra - manual</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>ID de muestra - autoincremental</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>El ID de muestra no puede estar vacío</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>No se permiten caracteres especiales</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 10 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nombre no válido. Introduzca hasta 14 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Config. titulación | 3 de 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> ¡El PM de la muestra no puede estar vacío!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> ¡La cantidad de muestra no puede estar vacía!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> ¡La densidad de la muestra no puede estar vacía!</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - se ha guardado con los nuevos ajustes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Crear método</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Ejecutar titulación</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Config. titulación | 3 de 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> ¡La relación de reacción no puede estar vacía!</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> ¡El peso de la muestra no puede estar vacío!</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> ¡La cantidad de muestra no puede estar vacía!</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> ¡La densidad de la muestra no puede estar vacía!</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Crear método</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Método actualizado</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - se ha guardado con los nuevos ajustes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>Siguiente: guardar ajustes</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>Resumen de titulación</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>Repetir MKA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Repetir titulación</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Su método se ha
guardado como</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TotalSolutionVolume</name>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volumen total de solución</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 1 - 10000 con máx. 3 decimales.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Estandarización</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Punto equiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Punto final predef.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Peso fijo</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variable</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volumen fijo</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volumen variable</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Cuidadoso</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por usuario</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sin agitación</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titulación directa</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Retrotitulación</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Cálculo manual</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volumen manual</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Peso manual</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Retrotitulación del blanco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Autoincremental</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm en peso</translation>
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
        <translation>Amoníaco (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Amonio (NH4+)</translation>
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
        <translation>Dióxido de carbono (CO2)</translation>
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
        <translation>Cobre (Cu+2)</translation>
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
        <translation>Yoduro (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>Plomo (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrato (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potasio (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Plata (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodio (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>Sulfuro (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactivo</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Tiocianato (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anión monovalente (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Catión monovalente (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>Anión divalente (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>Catión divalente (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Cloruro de sodio (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Memoria USB detectada</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Se ha detectado una memoria USB con métodos. ¿Desea instalar estos métodos?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Podrá elegir qué métodos instalar en la siguiente pantalla.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>No ofrecido:</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.1 - 100.0 con máx. 1 decimal.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dosis mínima</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valor no válido.  Introduzca un valor entre 0.001 - 10.000 con máx. 3 decimales.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dosis máxima</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Criterio de estabilidad dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.1 - 200.0 con máx. 1 decimal.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Tiempo de respuesta mín. tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 1 - 150 sin decimales.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Tiempo de respuesta máx. tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 1 - 15000 sin decimales.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>Valor no válido. Introduzca un valor entre 1 - 20000 sin decimales.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>Control del proceso definido por usuario</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>Guardar-Iniciar</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valor no válido. Introduzca un valor entre 0.00001 - 1000.0, máx. 5 decimales.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Introduzca un valor</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>El valor debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>Peso variable</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Introduzca un valor</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>Peso de muestra variable</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>Volumen de muestra variable</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>Peso de patrón variable</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>Volumen de patrón variable</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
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
        <translation>Versión QML</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>Versión Core</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>Versión MSP</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>Generar todos los informes</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>Toque para continuar</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuración</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Métodos rechazados</translation>
    </message>
</context>
</TS>
