<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackEndEvents</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Mesure enregistrée</translation>
    </message>
    <message>
        <source>Your measurement has been saved</source>
        <translation>Votre mesure a été enregistrée</translation>
    </message>
</context>
<context>
    <name>Burette01</name>
    <message>
        <source>Burette</source>
        <translation>Burette</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Rincer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Taille de burette</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Taille de burette modifiée</translation>
    </message>
    <message>
        <source>Burette size has been saved with new size.</source>
        <translation>La nouvelle taille de burette a été enregistrée.</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Date d&apos;installation</translation>
    </message>
    <message>
        <source>Rinse Cycles</source>
        <translation>Cycles de rinçage</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume distribué</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>The rinse was stopped: the burette and probe controller restarted.</source>
        <translation>Le rinçage a été arrêté : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
    <message>
        <source>The dose was stopped: the burette and probe controller restarted.</source>
        <translation>Le dosage a été arrêté : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
    <message>
        <source>The refill was stopped: the burette and probe controller restarted.</source>
        <translation>Le remplissage a été arrêté : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
</context>
<context>
    <name>Burette02</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Date d&apos;installation de la burette</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Enregistrer la date</translation>
    </message>
</context>
<context>
    <name>BuretteController</name>
    <message>
        <source>The dose failed: the burette refused it (%1).</source>
        <translation>Le dosage a échoué : la burette l&apos;a refusé (%1).</translation>
    </message>
    <message>
        <source>The rinse failed: the burette refused it (%1).</source>
        <translation>Le rinçage a échoué : la burette l&apos;a refusé (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette refused it (%1).</source>
        <translation>Le remplissage a échoué : la burette l&apos;a refusé (%1).</translation>
    </message>
    <message>
        <source>The refill failed: the burette does not report its load position.</source>
        <translation>Le remplissage a échoué : la burette ne signale pas sa position de chargement.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its load position.</source>
        <translation>Le rinçage a échoué : la burette ne signale pas sa position de chargement.</translation>
    </message>
    <message>
        <source>The titration could not start: the burette does not report its load position.</source>
        <translation>Le titrage n&apos;a pas pu démarrer : la burette ne signale pas sa position de chargement.</translation>
    </message>
    <message>
        <source>The return home failed: the burette does not report its load position.</source>
        <translation>Le retour en position de chargement a échoué : la burette ne signale pas sa position de chargement.</translation>
    </message>
    <message>
        <source>The dose failed: the burette does not report it under way.</source>
        <translation>Le dosage a échoué : la burette ne le signale pas en cours.</translation>
    </message>
    <message>
        <source>The rinse failed: the burette does not report its stroke under way.</source>
        <translation>Le rinçage a échoué : la burette ne signale pas sa course en cours.</translation>
    </message>
    <message>
        <source>The return home failed: the burette refused it (%1).</source>
        <translation>Le retour en position de chargement a échoué : la burette l&apos;a refusé (%1).</translation>
    </message>
    <message>
        <source>The stop failed: the burette does not report it stopped.</source>
        <translation>L&apos;arrêt a échoué : la burette ne se signale pas arrêtée.</translation>
    </message>
</context>
<context>
    <name>BuretteDispenseVolume</name>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume distribué</translation>
    </message>
    <message>
        <source>Please enter a value with maximum 
2 decimals.</source>
        <translation>Veuillez saisir une valeur avec max. 
2 décimales.</translation>
    </message>
    <message>
        <source>Preset value must be less than 
maximum burette volume</source>
        <translation>La valeur prédéfinie doit être inférieure 
au volume max. de la burette</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Preset Value</source>
        <translation>Valeur prédéfinie</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>BuretteInstallationDate</name>
    <message>
        <source>Burette Installation Date</source>
        <translation>Date d&apos;installation de la burette</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Enregistrer la date</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Date d&apos;installation enregistrée</translation>
    </message>
    <message>
        <source>The burette installation date has been saved.</source>
        <translation>La date d&apos;installation de la burette a été enregistrée.</translation>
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
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>CalibrateElectrode</name>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Étalonner l&apos;électrode</translation>
    </message>
    <message>
        <source>Rinse electrode, place into
 calibration solution and tap
 the Start button.</source>
        <translation>Rincez l&apos;électrode, plongez-la
 dans la solution d&apos;étalonnage
 et appuyez sur Démarrer.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 calibration solution before pressing
 the start calibration button below.</source>
        <translation>Assurez-vous que l&apos;électrode est dans
 la solution d&apos;étalonnage avant de lancer
 l&apos;étalonnage avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <translation>Forcer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>L&apos;agitateur n&apos;est pas tel qu&apos;affiché : le contrôleur de la burette et des sondes n&apos;a pas pris sa vitesse.</translation>
    </message>
</context>
<context>
    <name>CalibrationDueRow</name>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
</context>
<context>
    <name>CalibrationKeypad</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CalibrationKind</name>
    <message>
        <source>Calibrate pH</source>
        <translation>Étalonner pH</translation>
    </message>
    <message>
        <source>Calibrate RmV</source>
        <translation>Étalonner RmV</translation>
    </message>
    <message>
        <source>Calibrate </source>
        <translation>Étalonnage </translation>
    </message>
</context>
<context>
    <name>CalibrationLog</name>
    <message>
        <source>Calibration Log</source>
        <translation>Journal d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>CalibrationPointSuccessfull</name>
    <message>
        <source>Calibration point successful!</source>
        <translation>Point d&apos;étalonnage réussi !</translation>
    </message>
    <message>
        <source>Tap the next button to calibrate
 with another solution</source>
        <translation>Appuyez sur Suivant pour étalonner
 avec une autre solution</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Tap the Done button to end the
 calibration of this module</source>
        <translation>Appuyez sur Terminé pour finir
 l&apos;étalonnage de ce module</translation>
    </message>
    <message>
        <source>The calibration could not be stored.</source>
        <translation>L&apos;étalonnage n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CalibrationSetting</name>
    <message>
        <source>Screen Calibration</source>
        <translation>Étalonnage de l&apos;écran</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Démarrer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>If your display seems out of alignment, you may use the screen calibration function to re-align.</source>
        <translation>Si l&apos;affichage semble décalé, utilisez l&apos;étalonnage de l&apos;écran pour le réaligner.</translation>
    </message>
    <message>
        <source>Tap the Start Calibration button to begin.</source>
        <translation>Touchez « Démarrer l&apos;étalonnage » pour commencer.</translation>
    </message>
</context>
<context>
    <name>CalibrationSlope</name>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Calibration Result</source>
        <translation>Résultat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The slope could not be stored.</source>
        <translation>La pente n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CalibrationSlopeValue</name>
    <message>
        <source>Calibration Result Slope</source>
        <translation>Résultat d&apos;étalonnage : pente</translation>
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
        <translation>Valeur de la solution d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Value cannot be empty.</source>
        <translation>La valeur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CalibrationStandardValue</name>
    <message>
        <source>Calibration Solution Standard Value</source>
        <translation>Valeur de la solution d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Enter a pH value between </source>
        <translation>Saisir une valeur de pH entre </translation>
    </message>
    <message>
        <source>Enter a value between </source>
        <translation>Saisir une valeur entre </translation>
    </message>
</context>
<context>
    <name>CalibrationSuccessPopup</name>
    <message>
        <source>Sensor Calibrated</source>
        <translation>Capteur étalonné</translation>
    </message>
    <message>
        <source>The sensor has been successfully calibrated</source>
        <translation>Le capteur a été étalonné avec succès</translation>
    </message>
</context>
<context>
    <name>CalibrationSummary</name>
    <message>
        <source>Calibration Summary</source>
        <translation>Résumé d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Average Slope</source>
        <translation>Pente moyenne</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CalibrationSummaryScrollView</name>
    <message>
        <source>Cal. Point</source>
        <translation>Point étal.</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>Valeur d&apos;étalonnage</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valeur mV</translation>
    </message>
    <message>
        <source>Temp. °C</source>
        <translation>Temp. °C</translation>
    </message>
    <message>
        <source>Segment Slope</source>
        <translation>Pente du segment</translation>
    </message>
</context>
<context>
    <name>CalibrationTableView</name>
    <message>
        <source>Type: </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Electrode Name: </source>
        <translation>Nom de l&apos;électrode : </translation>
    </message>
    <message>
        <source>ISE Type: </source>
        <translation>Type d&apos;ISE : </translation>
    </message>
</context>
<context>
    <name>ConcentrationInputMode</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentration du titrant</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.0001 - 100.0, max. 5 décimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.1 - 100000.0, max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>CustomExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>CustomImportButton</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>DataManagerBase</name>
    <message>
        <source>Unknown Version</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>%1% Avg Slope</source>
        <translation>%1% pente moy.</translation>
    </message>
</context>
<context>
    <name>DateDisplay</name>
    <message>
        <source>Date Display</source>
        <translation>Format de date</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Jan</source>
        <translation>Janv</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Févr</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Avr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juil</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sept</translation>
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
        <translation>Déc</translation>
    </message>
</context>
<context>
    <name>DatePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>DateSettings</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Enregistrer la date</translation>
    </message>
</context>
<context>
    <name>DeleteLogConfirmPopup</name>
    <message>
        <source>Delete Data Confirm</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The log could not be deleted. Nothing was removed.</source>
        <translation>Le journal n&apos;a pas pu être supprimé. Rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the entire log? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer tout le journal ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DeletePopup</name>
    <message>
        <source>Your method has been deleted</source>
        <translation>Votre méthode a été supprimée</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
</context>
<context>
    <name>Diagnostics_ConnectedDevices</name>
    <message>
        <source>Connectivity</source>
        <translation>Connectivité</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>Resetting the unit to factory defaults will
 erase all settings, will delete any saved
 methods and any data in the logs.
 This action cannot be undone.
</source>
        <translation>La réinitialisation aux réglages d&apos;usine
 efface tous les réglages, supprime toutes
 les méthodes et toutes les données des journaux.
 Cette action est irréversible.
</translation>
    </message>
    <message>
        <source>Do not delete methods</source>
        <translation>Ne pas supprimer les méthodes</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset01</name>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>The methods could not be kept. Nothing has been erased.</source>
        <translation>Les méthodes n&apos;ont pas pu être conservées. Rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>The application could not be restarted. Please switch the instrument off and on.</source>
        <translation>L&apos;application n&apos;a pas pu redémarrer. Veuillez éteindre puis rallumer l&apos;instrument.</translation>
    </message>
    <message>
        <source>Factory reset in progress...</source>
        <translation>Réinitialisation en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Diagnostics_FactoryReset02</name>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>Factory reset complete!</source>
        <translation>Réinitialisation terminée !</translation>
    </message>
    <message>
        <source>All settings and data have been erased.</source>
        <translation>Tous les réglages et données ont été effacés.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_CalibrationDue</name>
    <message>
        <source>Calibration Due Alarm</source>
        <translation>Alarme d&apos;étalonnage dû</translation>
    </message>
    <message>
        <source>Enter Calibration due hours between 1 - 9999 hours</source>
        <translation>Saisir le délai d&apos;étalonnage entre 1 - 9999 heures</translation>
    </message>
    <message>
        <source>pH Cal Due</source>
        <translation>Étal. pH dû</translation>
    </message>
    <message>
        <source>Redox Cal Due</source>
        <translation>Étal. redox dû</translation>
    </message>
    <message>
        <source>ISE Cal Due</source>
        <translation>Étal. ISE dû</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Diagnostics_Notif_MaintenanceDue</name>
    <message>
        <source>Maintenance Due</source>
        <translation>Maintenance due</translation>
    </message>
    <message>
        <source>1 Month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>12 Months</source>
        <translation>12 mois</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Texte expliquant pourquoi lancer un autotest, ce qui est testé, etc. L&apos;autotest vérifie les capteurs et l&apos;entraînement de la burette de l&apos;instrument.</translation>
    </message>
    <message>
        <source>Tap the start button to start the self-test</source>
        <translation>Appuyez sur Démarrer pour lancer l&apos;autotest</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <translation>Autotest en cours...</translation>
    </message>
    <message>
        <source>Sensors - Ok...</source>
        <translation>Capteurs - OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Autotest terminé !</translation>
    </message>
    <message>
        <source>No errors were detected.</source>
        <translation>Aucune erreur détectée.</translation>
    </message>
    <message>
        <source>Will need to know what content should appear on this screen listing of errors, listing of things ok. Sensors, stirrer and burette answered as expected.</source>
        <translation>Contenu de cet écran à définir : liste des erreurs, liste des éléments corrects. Les capteurs, l&apos;agitateur et la burette ont répondu comme prévu.</translation>
    </message>
    <message>
        <source>Re-Start Test</source>
        <translation>Relancer le test</translation>
    </message>
</context>
<context>
    <name>DirectMeasure</name>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DirectMeasureDetailLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Journal mesure directe</translation>
    </message>
    <message>
        <source>pH Value</source>
        <translation>Valeur pH</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Valeur de pente</translation>
    </message>
    <message>
        <source>Redox Value</source>
        <translation>Valeur redox</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Valeur d&apos;offset</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valeur mV</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Type d&apos;électrode</translation>
    </message>
    <message>
        <source>Temp. Value</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type d&apos;ISE</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l&apos;électrode</translation>
    </message>
    <message>
        <source>Calibration Time</source>
        <translation>Heure d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
</context>
<context>
    <name>Display01</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSettings</name>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The display keeps its old brightness: the burette and probe controller did not take this one.</source>
        <translation>L&apos;écran garde son ancienne luminosité : le contrôleur de la burette et des sondes n&apos;a pas pris celle-ci.</translation>
    </message>
</context>
<context>
    <name>DropdownButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Élément de sous-menu</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Sélecteur</translation>
    </message>
</context>
<context>
    <name>DropdownComboButton</name>
    <message>
        <source>Electrode Type</source>
        <translation>Type d&apos;électrode</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l&apos;électrode</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Groupe de tampons</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type d&apos;ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Chiffres significatifs</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unités mesure directe</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom du titrant</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID du titrant</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Mode saisie conc.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentration nominale</translation>
    </message>
    <message>
        <source>Standardize Tech.</source>
        <translation>Technique standard.</translation>
    </message>
    <message>
        <source>Number of Endpoints</source>
        <translation>Nombre de points finaux</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unités du résultat</translation>
    </message>
    <message>
        <source>Standardize Reaction Ratio</source>
        <translation>Rapport réaction standard.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l&apos;étalon</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantité d&apos;étalon</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentration de l&apos;étalon</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume de prédosage titrant</translation>
    </message>
    <message>
        <source>Max Titrant Volume</source>
        <translation>Volume max. titrant</translation>
    </message>
    <message>
        <source>Stand. Process Control</source>
        <translation>Contrôle proc. standard.</translation>
    </message>
    <message>
        <source>Pre-Stir Duration</source>
        <translation>Durée de pré-agitation</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vitesse d&apos;agitation</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valeurs des points finaux</translation>
    </message>
    <message>
        <source>Standard Molecular Wt</source>
        <translation>MM de l&apos;étalon</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureté de l&apos;étalon</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentration du titrant</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Masse molaire du titrant</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valeur conc.</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Technique de titrage</translation>
    </message>
    <message>
        <source>Display Units</source>
        <translation>Unités d&apos;affichage</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Type de titrage</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanc requis</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapport de réaction</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité d&apos;échantillon</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total max. titrant</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Contrôle proc. titrage</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durée de pré-agitation</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapport de réaction réactif</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapport de réaction titrant</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Sample Mol. Wt.</source>
        <translation>MM échantillon</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentration du réactif</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume du réactif</translation>
    </message>
    <message>
        <source>Reagent Molecular Wt</source>
        <translation>MM du réactif</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureté du réactif</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Poids du réactif</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densité de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total de solution</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Contrôle proc. MKA</translation>
    </message>
    <message>
        <source>Auto-Incremental Prefix</source>
        <translation>Préfixe auto-incrémenté</translation>
    </message>
    <message>
        <source>Fixed Blank Value</source>
        <translation>Valeur de blanc fixe</translation>
    </message>
    <message>
        <source>Blank Manual Entry Value</source>
        <translation>Valeur de blanc manuelle</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. du blanc requise</translation>
    </message>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Contrôle proc. MKA personnalisé</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incrément constant</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilité de mesure</translation>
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
        <translation>Niveau de précision</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardisation</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Point équiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Point final prédéf.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Poids fixe</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Poids variable</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volume fixe</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volume variable</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Soigneux</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sans agitation</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Acide ascorbique</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titrage direct</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Titrage en retour</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Calcul manuel</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volume manuel</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Poids manuel</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Titrage en retour du blanc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Auto-incrémenté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm en poids</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consommation mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consommation mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniac (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromure (Br-)</translation>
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
        <translation>Dioxyde de carbone (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorure (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlore (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Cuivre (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanure (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorure (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborate (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodure (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Plomb (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrate (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argent (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfure (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactif</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanate (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anion monovalent (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cation monovalent (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anion divalent (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Cation divalent (X2+)</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcium (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Chlorure de sodium (NaCl)</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unités de température</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nom de l&apos;instrument</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Saisie de température</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molaire</translation>
    </message>
    <message>
        <source>Titrant Name and Concentration</source>
        <translation>Nom et concentration du titrant</translation>
    </message>
    <message>
        <source>Serving Size</source>
        <translation>Taille de portion</translation>
    </message>
</context>
<context>
    <name>DropdownSettingPage</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Date Display</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/JJ/AAAA</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>JJ/MM/AAAA</translation>
    </message>
    <message>
        <source>MMM-DD-YYYY</source>
        <translation>MMM-JJ-AAAA</translation>
    </message>
    <message>
        <source>DD-MMM-YYYY</source>
        <translation>JJ-MMM-AAAA</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Économiseur d&apos;écran</translation>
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
        <translation>Sensibilité de l&apos;écran</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
</context>
<context>
    <name>DynamicLoader</name>
    <message>
        <source>Measurement Saved</source>
        <translation>Mesure enregistrée</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Cycle arrêté</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source>Installation Date Saved</source>
        <translation>Date d&apos;installation enregistrée</translation>
    </message>
    <message>
        <source>Burette Size Changed</source>
        <translation>Taille de burette modifiée</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Méthode enregistrée</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Méthode supprimée</translation>
    </message>
</context>
<context>
    <name>ElectrodeCalibrationProcessStack</name>
    <message>
        <source>Calibration Stopped</source>
        <translation>Étalonnage arrêté</translation>
    </message>
    <message>
        <source>Nothing of this calibration was stored. Start it again.</source>
        <translation>Rien de cet étalonnage n&apos;a été enregistré. Recommencez-le.</translation>
    </message>
    <message>
        <source>The calibration was stopped: the burette and probe controller restarted.</source>
        <translation>L&apos;étalonnage a été arrêté : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
</context>
<context>
    <name>ElectrodeNamePopUp</name>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l&apos;électrode</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ElectrodeSetupDynamic</name>
    <message>
        <source>Setup Electrode | 1 of 3</source>
        <translation>Config. électrode | 1 sur 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - a été enregistrée avec vos nouveaux réglages.</translation>
    </message>
    <message>
        <source>Next: Setup Titrant</source>
        <translation>Suivant : titrant</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Étalonner l&apos;électrode</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Exportation terminée !</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Vous pouvez retirer la clé USB.</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Set From Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Set To Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Export Date Range</source>
        <translation>Période d&apos;exportation</translation>
    </message>
</context>
<context>
    <name>ExportDropdownComboButton</name>
    <message>
        <source>Titration Log</source>
        <translation>Journal des titrages</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Journal des titrants</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Journal mesure directe</translation>
    </message>
    <message>
        <source>All Logs</source>
        <translation>Tous les journaux</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Jeu de données</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
</context>
<context>
    <name>ExportImportErrorPopUp</name>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>No Methods available for Export</source>
        <translation>Aucune méthode disponible pour l&apos;exportation</translation>
    </message>
    <message>
        <source>USB does not contain an Importation file</source>
        <translation>La clé USB ne contient aucun fichier d&apos;importation</translation>
    </message>
    <message>
        <source>There are no available Methods for Import</source>
        <translation>Aucune méthode disponible pour l&apos;importation</translation>
    </message>
    <message>
        <source>Export Process Completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Import Process Completed</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>USB Device not connected</source>
        <translation>Périphérique USB non connecté</translation>
    </message>
    <message>
        <source>Titration Report is Generated</source>
        <translation>Rapport de titrage généré</translation>
    </message>
    <message>
        <source>Slope out of range</source>
        <translation>Pente hors plage</translation>
    </message>
    <message>
        <source>Calibration Report Printing Completed</source>
        <translation>Impression du rapport d&apos;étalonnage terminée</translation>
    </message>
    <message>
        <source>Standardization Report is Generated</source>
        <translation>Rapport de standardisation généré</translation>
    </message>
    <message>
        <source>Measurement Report Printing Completed</source>
        <translation>Impression du rapport de mesure terminée</translation>
    </message>
    <message>
        <source>Printer not connected</source>
        <translation>Imprimante non connectée</translation>
    </message>
    <message>
        <source>Titration Report Printing Completed</source>
        <translation>Impression du rapport de titrage terminée</translation>
    </message>
    <message>
        <source>Standardization Report Printing Completed</source>
        <translation>Impression du rapport de standardisation terminée</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Impression du rapport terminée</translation>
    </message>
    <message>
        <source>Calibration Report is Generated</source>
        <translation>Rapport d&apos;étalonnage généré</translation>
    </message>
    <message>
        <source>Measurement Report is Generated</source>
        <translation>Rapport de mesure généré</translation>
    </message>
    <message>
        <source>Methods have been exported to USB</source>
        <translation>Les méthodes ont été exportées sur USB</translation>
    </message>
    <message>
        <source>Method Report Printing Completed</source>
        <translation>Impression du rapport de méthode terminée</translation>
    </message>
    <message>
        <source>Screenshot saved in USB</source>
        <translation>Capture d&apos;écran enregistrée sur USB</translation>
    </message>
    <message>
        <source>Screenshot could not be saved in USB</source>
        <translation>La capture d&apos;écran n&apos;a pas pu être enregistrée sur USB</translation>
    </message>
    <message>
        <source>Methods could not be installed</source>
        <translation>Les méthodes n&apos;ont pas pu être installées</translation>
    </message>
    <message>
        <source>No Methods for Exporting</source>
        <translation>Aucune méthode à exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ExportSummaryScreen</name>
    <message>
        <source>Export Log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Journal des titrages</translation>
    </message>
    <message>
        <source>Standardization Log</source>
        <translation>Journal de standardisation</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Direct Measurement Log</source>
        <translation>Journal de mesure directe</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>The export cannot start: no log entry is shown.</source>
        <translation>L&apos;exportation ne peut pas démarrer : aucune entrée de journal n&apos;est affichée.</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Exportation en cours</translation>
    </message>
    <message>
        <source>Please do not remove your USB drive until transfer is complete. This Process will take approximately 2 minutes.</source>
        <translation>Ne retirez pas la clé USB avant la fin du transfert. Cette opération dure environ 2 minutes.</translation>
    </message>
    <message>
        <source> remaining</source>
        <translation> restant</translation>
    </message>
</context>
<context>
    <name>FPopup</name>
    <message>
        <source>Software Updating</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Do not power off titrator while software update is in progress.</source>
        <translation>N&apos;éteignez pas le titrateur pendant la mise à jour du logiciel.</translation>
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
        <translation>Aucune méthode sélectionnée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Install Selected</source>
        <translation>Installer la sélection</translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n methods to install</source>
        <translation>
            <numerusform>Sélectionnez jusqu&apos;à %n méthode à installer</numerusform>
            <numerusform>Sélectionnez jusqu&apos;à %n méthodes à installer</numerusform>
        </translation>
    </message>
    <message>
        <source>The method library is full: delete a method to make room for one from the USB drive.</source>
        <translation>La bibliothèque de méthodes est pleine : supprimez une méthode pour faire de la place à une méthode de la clé USB.</translation>
    </message>
    <message>
        <source>The method library is full</source>
        <translation>La bibliothèque de méthodes est pleine</translation>
    </message>
</context>
<context>
    <name>InstallOutcome</name>
    <message numerus="yes">
        <source>%n methods installed</source>
        <translation>
            <numerusform>%n méthode installée</numerusform>
            <numerusform>%n méthodes installées</numerusform>
        </translation>
    </message>
    <message>
        <source>No method installed</source>
        <translation>Aucune méthode installée</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 enregistrée sous %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more under new names</source>
        <translation>
            <numerusform>%n autre sous un nouveau nom</numerusform>
            <numerusform>%n autres sous de nouveaux noms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallProgressPopUp</name>
    <message>
        <source>Install in Progress</source>
        <translation>Installation en cours</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive untill transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Ne retirez pas la clé USB avant la fin du transfert. Cette opération dure environ 2 minutes.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>InstallationCompletePopUp</name>
    <message>
        <source>Installation Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>You may now remove your USB drive.</source>
        <translation>Vous pouvez retirer la clé USB.</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Voir les méthodes</translation>
    </message>
    <message>
        <source>Installation Incomplete</source>
        <translation>Installation incomplète</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Not installed, the method library is full:</source>
        <translation>Non installée(s), la bibliothèque de méthodes est pleine :</translation>
    </message>
    <message>
        <source>Not installed, could not be stored:</source>
        <translation>Non installée(s), enregistrement impossible :</translation>
    </message>
    <message>
        <source>Not installed, no longer read from the USB drive</source>
        <translation>Non installée(s), n&apos;est plus lue sur la clé USB</translation>
    </message>
</context>
<context>
    <name>InstructionStep</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Holder shaft</source>
        <translation>Tige du support</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Douille</translation>
    </message>
    <message>
        <source>Seen from below</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Screw</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Holder arm</source>
        <translation>Bras du support</translation>
    </message>
    <message>
        <source>Electrodes</source>
        <translation>Électrodes</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Burette</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>En place</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capot</translation>
    </message>
    <message>
        <source>Bottle holder</source>
        <translation>Porte-flacon</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Flacon</translation>
    </message>
    <message>
        <source>Dispenser</source>
        <translation>Distributeur</translation>
    </message>
    <message>
        <source>Valve block</source>
        <translation>Bloc de vannes</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Rear panel</source>
        <translation>Panneau arrière</translation>
    </message>
</context>
<context>
    <name>InstrumentNameSettings</name>
    <message>
        <source>Instrument Name</source>
        <translation>Nom de l&apos;instrument</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Le nom de l&apos;instrument est obligatoire</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>InteriorImageBlueButton</name>
    <message>
        <source>Image Button</source>
        <translation>Bouton image</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsBlueButton</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>InteriorSettingsButton</name>
    <message>
        <source>Sub Menu Item</source>
        <translation>Élément de sous-menu</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>LinkStatusText</name>
    <message>
        <source>No answer from the burette and probe controller. The reading shown is not current.</source>
        <translation>Pas de réponse du contrôleur de la burette et des sondes. La mesure affichée n&apos;est pas actuelle.</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Pas de réponse du contrôleur de la burette et des sondes.</translation>
    </message>
</context>
<context>
    <name>Log01</name>
    <message>
        <source>Data Logs</source>
        <translation>Journaux de données</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Journal des titrages</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Journal des titrants</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Measurement Log</source>
        <translation>Journal des mesures</translation>
    </message>
</context>
<context>
    <name>LogListPage</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom du titrant</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
</context>
<context>
    <name>LogTransferPage</name>
    <message>
        <source>Print Log</source>
        <translation>Imprimer le journal</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Export by</source>
        <translation>Exporter par</translation>
    </message>
    <message>
        <source>Print by</source>
        <translation>Imprimer par</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Jeu de données</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 jours</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>to No.</source>
        <translation>au n°</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
</context>
<context>
    <name>MKAProcessControl</name>
    <message>
        <source>Constant Increment</source>
        <translation>Incrément constant</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 999.9 with maximum 1 decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.1 - 999.9 avec max. 1 décimale.</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilité de mesure</translation>
    </message>
    <message>
        <source>mV/minute</source>
        <translation>mV/minute</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 99.9 with maximum 1 decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.1 - 99.9 avec max. 1 décimale.</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 1 - 150 sans décimale.</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 1 - 15000 sans décimale.</translation>
    </message>
    <message>
        <source>ΔVmin</source>
        <translation>ΔVmin</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.001 - 10.000 avec max. 3 décimales.</translation>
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
        <translation>Les résultats n&apos;ont pas pu être enregistrés. Les valeurs affichées sont conservées.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Électrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. moy.</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N° cycle</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Résultat conc.</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Niveau de précision</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Nb de cycles</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. moy.</translation>
    </message>
</context>
<context>
    <name>MKAUserDefinedProcessControl</name>
    <message>
        <source>MKA User Defined Process Control</source>
        <translation>Contrôle proc. MKA personnalisé</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incrément constant</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilité de mesure</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Temps de réponse min. tmin</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Temps de réponse max. tmax</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dose minimale</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dose maximale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>L&apos;ID échantillon ne peut pas être vide</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Manual Sample Id</source>
        <translation>ID échantillon manuel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>MeasureLog</name>
    <message>
        <source>Direct Measure Log</source>
        <translation>Journal mesure directe</translation>
    </message>
</context>
<context>
    <name>MeasureReadmode</name>
    <message>
        <source>Measure </source>
        <translation>Mesure </translation>
    </message>
    <message>
        <source>mV OverRange</source>
        <translation>Dépassement mV</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Dernier étalonnage</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>The measurement goes on: the burette and probe controller restarted.</source>
        <translation>La mesure continue : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors plage</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>L&apos;agitateur n&apos;est pas tel qu&apos;affiché : le contrôleur de la burette et des sondes n&apos;a pas pris sa vitesse.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu Item</source>
        <translation>Élément de menu</translation>
    </message>
</context>
<context>
    <name>MeterController</name>
    <message>
        <source>Please Calibrate </source>
        <translation>Veuillez étalonner </translation>
    </message>
</context>
<context>
    <name>MethodBackup</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>larger than %1 KB</source>
        <translation>plus de %1 Ko</translation>
    </message>
    <message>
        <source>not a method file</source>
        <translation>pas un fichier de méthode</translation>
    </message>
    <message>
        <source>no method in it</source>
        <translation>aucune méthode</translation>
    </message>
    <message numerus="yes">
        <source>more methods than %n for one stick</source>
        <translation>
            <numerusform>plus de %n méthode pour une clé</numerusform>
            <numerusform>plus de %n méthodes pour une clé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files refused</source>
        <translation>
            <numerusform>%n autre fichier refusé</numerusform>
            <numerusform>%n autres fichiers refusés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not read (%1 at most)</source>
        <translation>
            <numerusform>%n fichier non lu (%1 au plus)</numerusform>
            <numerusform>%n fichiers non lus (%1 au plus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries not read: links or unreadable names</source>
        <translation>
            <numerusform>%n entrée non lue : liens ou noms illisibles</numerusform>
            <numerusform>%n entrées non lues : liens ou noms illisibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodButton</name>
    <message>
        <source>New Method</source>
        <translation>Nouvelle méthode</translation>
    </message>
</context>
<context>
    <name>MethodModel</name>
    <message>
        <source>methodName: bidirectional control</source>
        <translation>methodName : caractère de contrôle bidirectionnel</translation>
    </message>
    <message>
        <source>methodPassword: a digest this instrument does not write</source>
        <translation>methodPassword : empreinte que cet instrument n&apos;écrit pas</translation>
    </message>
    <message>
        <source>methodPassword: not a password the password page takes</source>
        <translation>methodPassword : mot de passe que la page du mot de passe refuse</translation>
    </message>
    <message>
        <source>methodPassword: not a text</source>
        <translation>methodPassword : pas un texte</translation>
    </message>
    <message>
        <source>a method row: %1</source>
        <translation>une ligne de méthode : %1</translation>
    </message>
    <message>
        <source>method %1: %2</source>
        <translation>méthode %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>more than %n methods in one file</source>
        <translation>
            <numerusform>plus de %n méthode dans un fichier</numerusform>
            <numerusform>plus de %n méthodes dans un fichier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MethodPrecheck</name>
    <message>
        <source> | Pre-Check</source>
        <translation> | Vérification</translation>
    </message>
</context>
<context>
    <name>MultipleOptions</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titrant | 2 sur 3</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unités du résultat</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vitesse d&apos;agitation</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom du titrant</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l&apos;étalon</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type d&apos;ISE</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unités mesure directe</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sans agitation</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniac (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromure (Br-)</translation>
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
        <translation>Dioxyde de carbone (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorure (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlore (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Cuivre (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanure (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorure (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborate (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodure (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Plomb (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrate (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argent (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfure (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactif</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanate (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anion monovalent (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cation monovalent (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anion divalent (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Cation divalent (X2+)</translation>
    </message>
    <message>
        <source>Molar</source>
        <translation>Molaire</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Calcium (Ca+2)</source>
        <translation>Calcium (Ca+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Chlorure de sodium (NaCl)</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Ascorbic Acid</source>
        <translation>Acide ascorbique</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm en poids</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consommation mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consommation mmol</translation>
    </message>
</context>
<context>
    <name>NoDataLogScreen</name>
    <message>
        <source>Data Logs</source>
        <translation>Journaux de données</translation>
    </message>
    <message>
        <source>There is no data to display</source>
        <translation>Aucune donnée à afficher</translation>
    </message>
</context>
<context>
    <name>NotificationPopUp</name>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>La standardisation du titrant est fortement recommandée pour obtenir un résultat précis.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>No end point</source>
        <translation>Aucun point final</translation>
    </message>
</context>
<context>
    <name>PasswordVerificationPopUp</name>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <source>This method has been password protected. Please enter the password to make changes.</source>
        <translation>Cette méthode est protégée par un mot de passe. Saisissez le mot de passe pour la modifier.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Tap to enter password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Saisir du texte</translation>
    </message>
    <message>
        <source>Invalid Username</source>
        <translation>Nom d&apos;utilisateur non valide</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes, Log Out</source>
        <translation>Oui, déconnecter</translation>
    </message>
</context>
<context>
    <name>PopupWithBusyIndicator</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restarting Application...</source>
        <translation>Redémarrage de l&apos;application...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Importation en cours</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Method log is full, new method cannot be saved.</source>
        <translation>Journal des méthodes plein, la nouvelle méthode ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>No Record Found</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>Report Creation</source>
        <translation>Création du rapport</translation>
    </message>
    <message>
        <source>Report Moved</source>
        <translation>Rapport déplacé</translation>
    </message>
    <message>
        <source>USB is not ready</source>
        <translation>La clé USB n&apos;est pas prête</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Exportation en cours</translation>
    </message>
    <message>
        <source>Report Export Completed</source>
        <translation>Exportation du rapport terminée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printing In Progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Report Printing Completed</source>
        <translation>Impression du rapport terminée</translation>
    </message>
    <message>
        <source>Report Printing Failed</source>
        <translation>Échec de l&apos;impression du rapport</translation>
    </message>
</context>
<context>
    <name>PowerPopup</name>
    <message>
        <source>Power Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Powering off includes shutting down the display,compressor,etc.(need list.) Are you sure you want to power off? Type yes below</source>
        <translation>L&apos;extinction arrête l&apos;écran, le compresseur, etc. (liste à définir). Voulez-vous vraiment éteindre ? Tapez yes ci-dessous</translation>
    </message>
    <message>
        <source>Tap to Enter Text</source>
        <translation>Saisir du texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>PreCheckPage</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titrage pH | Vérification</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Démarrer le titrage</translation>
    </message>
    <message>
        <source>Redox Titration | Pre-Check</source>
        <translation>Titrage redox | Vérification</translation>
    </message>
    <message>
        <source>MKA Titration | Pre-Check</source>
        <translation>Titrage MKA | Vérification</translation>
    </message>
    <message>
        <source>Start MKA</source>
        <translation>Démarrer MKA</translation>
    </message>
    <message>
        <source>ISE Titration | Pre-Check</source>
        <translation>Titrage ISE | Vérification</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Assurez-vous que l&apos;électrode est dans
 la solution échantillon avant de lancer
 le titrage avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Make sure your electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Assurez-vous que votre électrode est dans la solution échantillon avant de lancer le titrage avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your sample solution before pressing the start titration button below.</source>
        <translation>Assurez-vous que l&apos;électrode est dans la solution échantillon avant de lancer le titrage avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titrer un blanc</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardiser</translation>
    </message>
</context>
<context>
    <name>PrecisionLevel</name>
    <message>
        <source>Precision Level</source>
        <translation>Niveau de précision</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 20 with maximum 1 decimal.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.1 - 20 avec max. 1 décimale.</translation>
    </message>
</context>
<context>
    <name>ProcessDestroyConfirmation</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ProcessListView</name>
    <message>
        <source>Cycle No </source>
        <translation>Cycle n° </translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Conc. 1</source>
        <translation>Conc. 1</translation>
    </message>
    <message>
        <source>Slope 1</source>
        <translation>Pente 1</translation>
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
        <translation>pas une valeur unique</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>caractère de contrôle</translation>
    </message>
    <message>
        <source>lone UTF-16 surrogate</source>
        <translation>substitut UTF-16 isolé</translation>
    </message>
    <message>
        <source>not a date and time</source>
        <translation>pas une date et heure</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>pas un texte</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors plage</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>pas un nombre entier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n characters</source>
        <translation>
            <numerusform>plus de %n caractère</numerusform>
            <numerusform>plus de %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RedoxCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valeur d&apos;étalonnage</translation>
    </message>
    <message>
        <source>mV Value</source>
        <translation>Valeur mV</translation>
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
        <translation>Rapport : résultats de la méthode</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Rapport : résultats du titrage</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Rapport : résultats de standardisation</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Résultats d&apos;analyse :</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Résumé des résultats</translation>
    </message>
</context>
<context>
    <name>ReportSheetHeader</name>
    <message>
        <source>Pyxen Line Q5 Series Titrators</source>
        <translation>Titrateurs Pyxen Line série Q5</translation>
    </message>
</context>
<context>
    <name>ResourceManager</name>
    <message>
        <source>No new software available.</source>
        <translation>Aucun nouveau logiciel disponible.</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Update System</source>
        <translation>Mettre à jour le système</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Checking USB...</source>
        <translation>Vérification USB...</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Redémarrer et mettre à jour</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Starting report exports</source>
        <translation>Démarrage de l&apos;exportation des rapports</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Opération terminée</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Échec de l&apos;opération</translation>
    </message>
    <message>
        <source>Reboot required to perform upgrade.</source>
        <translation>Redémarrage nécessaire pour la mise à niveau.</translation>
    </message>
    <message>
        <source>Update refused: signature not valid.</source>
        <translation>Mise à jour refusée : signature non valide.</translation>
    </message>
    <message>
        <source>New firmware available!</source>
        <translation>Nouveau firmware disponible !</translation>
    </message>
    <message>
        <source>New Application Available!</source>
        <translation>Nouvelle application disponible !</translation>
    </message>
    <message>
        <source>Updating System</source>
        <translation>Mise à jour du système</translation>
    </message>
    <message>
        <source>Updating Appication: Copying...</source>
        <translation>Mise à jour de l&apos;application : copie...</translation>
    </message>
    <message>
        <source>Updating Application: Restarting...</source>
        <translation>Mise à jour de l&apos;application : redémarrage...</translation>
    </message>
    <message>
        <source>Updating firmware: Starting...</source>
        <translation>Mise à jour du firmware : démarrage...</translation>
    </message>
    <message>
        <source>Updating firmware: Erasing...</source>
        <translation>Mise à jour du firmware : effacement...</translation>
    </message>
    <message>
        <source>Updating firmware: Programming...</source>
        <translation>Mise à jour du firmware : programmation...</translation>
    </message>
    <message>
        <source>Firmware Updated Successfully!</source>
        <translation>Firmware mis à jour avec succès !</translation>
    </message>
    <message>
        <source>Updating firmware: Rebooting</source>
        <translation>Mise à jour du firmware : redémarrage</translation>
    </message>
    <message>
        <source>System Update Completed</source>
        <translation>Mise à jour du système terminée</translation>
    </message>
    <message>
        <source>System Update Failed!</source>
        <translation>Échec de la mise à jour du système !</translation>
    </message>
    <message>
        <source>System Update Available</source>
        <translation>Mise à jour du système disponible</translation>
    </message>
    <message>
        <source>Rebooting System</source>
        <translation>Redémarrage du système</translation>
    </message>
    <message>
        <source>System Update Failed</source>
        <translation>Échec de la mise à jour du système</translation>
    </message>
    <message>
        <source>Update refused: the file is larger than 256 MB.</source>
        <translation>Mise à jour refusée : le fichier dépasse 256 MB.</translation>
    </message>
    <message>
        <source>Update refused: not enough free space for the update.</source>
        <translation>Mise à jour refusée : espace libre insuffisant pour la mise à jour.</translation>
    </message>
    <message>
        <source>Installation failed: the current version is kept.</source>
        <translation>Échec de l&apos;installation : la version actuelle est conservée.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Échec de la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>Report export failed: the stick is full.</source>
        <translation>Échec de l&apos;exportation du rapport : la clé USB est pleine.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads off the stick.</source>
        <translation>Exportation du rapport refusée : un lien sur la clé USB mène hors de la clé.</translation>
    </message>
    <message>
        <source>Report export failed: the stick could not be written.</source>
        <translation>Échec de l&apos;exportation du rapport : impossible d&apos;écrire sur la clé USB.</translation>
    </message>
    <message>
        <source>Method export failed: the stick is full.</source>
        <translation>Échec de l&apos;exportation des méthodes : la clé USB est pleine.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads off the stick.</source>
        <translation>Exportation des méthodes refusée : un lien sur la clé USB mène hors de la clé.</translation>
    </message>
    <message>
        <source>Method export failed: the stick could not be written.</source>
        <translation>Échec de l&apos;exportation des méthodes : impossible d&apos;écrire sur la clé USB.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick is full.</source>
        <translation>Échec de la copie de la base de données : la clé USB est pleine.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads off the stick.</source>
        <translation>Copie de la base de données refusée : un lien sur la clé USB mène hors de la clé.</translation>
    </message>
    <message>
        <source>Database copy failed: the stick could not be written.</source>
        <translation>Échec de la copie de la base de données : impossible d&apos;écrire sur la clé USB.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads off the stick.</source>
        <translation>Méthodes non lues : un lien sur la clé USB mène hors de la clé.</translation>
    </message>
    <message>
        <source>Methods not read: the stick could not be mounted.</source>
        <translation>Méthodes non lues : impossible de monter la clé USB.</translation>
    </message>
    <message>
        <source>Methods not read: a link on the stick leads in a loop.</source>
        <translation>Méthodes non lues : un lien sur la clé USB tourne en boucle.</translation>
    </message>
    <message>
        <source>Report export refused: a link on the stick leads in a loop.</source>
        <translation>Exportation du rapport refusée : un lien sur la clé USB tourne en boucle.</translation>
    </message>
    <message>
        <source>Method export refused: a link on the stick leads in a loop.</source>
        <translation>Exportation des méthodes refusée : un lien sur la clé USB tourne en boucle.</translation>
    </message>
    <message>
        <source>Database copy refused: a link on the stick leads in a loop.</source>
        <translation>Copie de la base de données refusée : un lien sur la clé USB tourne en boucle.</translation>
    </message>
    <message>
        <source>Method report failed: the stick is full.</source>
        <translation>Échec du rapport de méthode : la clé USB est pleine.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads off the stick.</source>
        <translation>Rapport de méthode refusé : un lien sur la clé USB mène hors de la clé.</translation>
    </message>
    <message>
        <source>Method report failed: the stick could not be written.</source>
        <translation>Échec du rapport de méthode : impossible d&apos;écrire sur la clé USB.</translation>
    </message>
    <message>
        <source>Method report refused: a link on the stick leads in a loop.</source>
        <translation>Rapport de méthode refusé : un lien sur la clé USB tourne en boucle.</translation>
    </message>
    <message>
        <source>Update failed: the files could not be copied from the stick.</source>
        <translation>Échec de la mise à jour : impossible de copier les fichiers depuis la clé USB.</translation>
    </message>
    <message>
        <source>Update refused: the stick is still busy.</source>
        <translation>Mise à jour refusée : la clé USB est encore occupée.</translation>
    </message>
</context>
<context>
    <name>SWUpdatePopup</name>
    <message>
        <source>Update Software</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visitez</translation>
    </message>
    <message>
        <source>to download software updates for your titrator and access the latest functions and features.</source>
        <translation>pour télécharger les mises à jour logicielles de votre titrateur et accéder aux dernières fonctions.</translation>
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
        <translation>Économiseur d&apos;écran</translation>
    </message>
</context>
<context>
    <name>ScreenSensitivity</name>
    <message>
        <source>Screen Sensitivity</source>
        <translation>Sensibilité de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>SelectExportMethodsPopup</name>
    <message>
        <source>Export Selected</source>
        <translation>Exporter la sélection</translation>
    </message>
    <message>
        <source>Print Selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <source>Please select at least one method to print</source>
        <translation>Sélectionnez au moins une méthode à imprimer</translation>
    </message>
    <message>
        <source>Please select at least one method to export</source>
        <translation>Sélectionnez au moins une méthode à exporter</translation>
    </message>
    <message>
        <source>No method is selected</source>
        <translation>Aucune méthode sélectionnée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Methods</source>
        <translation>Exporter les méthodes</translation>
    </message>
    <message>
        <source>Print Methods</source>
        <translation>Imprimer les méthodes</translation>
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
        <translation>Taille de portion</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.0001 - 100.0, max. 5 décimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.1 - 100000.0, max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>Settings01</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Fichiers et infos</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>SettingsMenuButton</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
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
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import Configuration Files</source>
        <translation>Importer les fichiers de configuration</translation>
    </message>
    <message>
        <source>Export Configuration Files</source>
        <translation>Exporter les fichiers de configuration</translation>
    </message>
    <message>
        <source>Please insert a USB stick with the configuration file you would like to upload.</source>
        <translation>Insérez une clé USB contenant le fichier de configuration à charger.</translation>
    </message>
    <message>
        <source>Please insert a USB stick to export file to.</source>
        <translation>Insérez une clé USB pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>Settings_FilesInfo_Firmware</name>
    <message>
        <source>Software Versions</source>
        <translation>Versions logicielles</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
</context>
<context>
    <name>Settings_FilesandInfo</name>
    <message>
        <source>Files and Info</source>
        <translation>Fichiers et infos</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Model No.</source>
        <translation>N° de modèle</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Date d&apos;installation de la burette</translation>
    </message>
    <message>
        <source>Software Versions</source>
        <translation>Versions logicielles</translation>
    </message>
</context>
<context>
    <name>Settings_Notifications</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Titration Cycle Complete</source>
        <translation>Cycle de titrage terminé</translation>
    </message>
    <message>
        <source>Maximum Titrant Volume</source>
        <translation>Volume maximal de titrant</translation>
    </message>
    <message>
        <source>Data Log Full</source>
        <translation>Journal plein</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Étalonnage dû</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Maintenance due</translation>
    </message>
</context>
<context>
    <name>Setup02</name>
    <message>
        <source>Setup | Step 1 of 13</source>
        <translation>Configuration | Étape 1 sur 13</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup03</name>
    <message>
        <source>Setup | Step 2 of 13</source>
        <translation>Configuration | Étape 2 sur 13</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Régler la date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup04</name>
    <message>
        <source>Setup | Step 3 of 13</source>
        <translation>Configuration | Étape 3 sur 13</translation>
    </message>
    <message>
        <source>Set Date Display Format</source>
        <translation>Format d&apos;affichage de la date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup05</name>
    <message>
        <source>Setup | Step 4 of 13</source>
        <translation>Configuration | Étape 4 sur 13</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup06</name>
    <message>
        <source>Setup | Step 5 of 13</source>
        <translation>Configuration | Étape 5 sur 13</translation>
    </message>
    <message>
        <source>Set Temperature Units</source>
        <translation>Unités de température</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup07</name>
    <message>
        <source>Setup | Step 6 of 13</source>
        <translation>Configuration | Étape 6 sur 13</translation>
    </message>
    <message>
        <source>Set Instrument Name</source>
        <translation>Nom de l&apos;instrument</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères 
alphanumériques.</translation>
    </message>
    <message>
        <source>Instrument Name is mandatory</source>
        <translation>Le nom de l&apos;instrument est obligatoire</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nom de l&apos;instrument</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup08</name>
    <message>
        <source>Setup | Step 7 of 13</source>
        <translation>Configuration | Étape 7 sur 13</translation>
    </message>
    <message>
        <source>1. Attach the Electrode Holder Shaft</source>
        <translation>1. Fixer la tige du porte-électrode</translation>
    </message>
</context>
<context>
    <name>Setup09</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configuration | Étape 13 sur 13</translation>
    </message>
    <message>
        <source>Completion</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Setup is complete! Please tap the finish button to begin using this instrument.</source>
        <translation>La configuration est terminée ! Appuyez sur Terminer pour utiliser l&apos;instrument.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup10</name>
    <message>
        <source>Setup Complete!</source>
        <translation>Configuration terminée !</translation>
    </message>
    <message>
        <source>You may now start your first titration.</source>
        <translation>Vous pouvez maintenant lancer votre premier titrage.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>SetupBackground</name>
    <message>
        <source>Step Number</source>
        <translation>Numéro d&apos;étape</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize</name>
    <message>
        <source>Setup | Step 13 of 13</source>
        <translation>Configuration | Étape 13 sur 13</translation>
    </message>
    <message>
        <source>Burette Size Selection</source>
        <translation>Choix de la taille de burette</translation>
    </message>
    <message>
        <source>Burette Size</source>
        <translation>Taille de burette</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Date d&apos;installation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Setup_BuretteSize_DatePage</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configuration | Étape 12 sur 13</translation>
    </message>
    <message>
        <source>Installation Date</source>
        <translation>Date d&apos;installation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Date</source>
        <translation>Enregistrer la date</translation>
    </message>
</context>
<context>
    <name>Setup_TBD01</name>
    <message>
        <source>Setup | Step 8 of 13</source>
        <translation>Configuration | Étape 8 sur 13</translation>
    </message>
    <message>
        <source>2. Adjust the Electrode Holder Head and Insert Electrodes</source>
        <translation>2. Régler la tête du porte-électrode et insérer les électrodes</translation>
    </message>
</context>
<context>
    <name>Setup_TBD02</name>
    <message>
        <source>Setup | Step 9 of 13</source>
        <translation>Configuration | Étape 9 sur 13</translation>
    </message>
    <message>
        <source>3. Install the Burette and Cover</source>
        <translation>3. Installer la burette et le couvercle</translation>
    </message>
</context>
<context>
    <name>Setup_TBD03</name>
    <message>
        <source>Setup | Step 10 of 13</source>
        <translation>Configuration | Étape 10 sur 13</translation>
    </message>
    <message>
        <source>4. Connect the Reagent Bottle Holder</source>
        <translation>4. Raccorder le support du flacon de réactif</translation>
    </message>
</context>
<context>
    <name>Setup_TBD04</name>
    <message>
        <source>Setup | Step 11 of 13</source>
        <translation>Configuration | Étape 11 sur 13</translation>
    </message>
    <message>
        <source>5. Connect the Color-Coded Tubing to the valve 
 ports and components.</source>
        <translation>5. Raccorder les tubes à code couleur aux ports 
 de la vanne et aux composants.</translation>
    </message>
</context>
<context>
    <name>Setup_TBD05</name>
    <message>
        <source>Setup | Step 12 of 13</source>
        <translation>Configuration | Étape 12 sur 13</translation>
    </message>
    <message>
        <source>6. Connect the Electrodes and Power Supply to 
 the labeled inputs</source>
        <translation>6. Raccorder les électrodes et l&apos;alimentation 
 aux entrées indiquées</translation>
    </message>
</context>
<context>
    <name>StandardizationSummary</name>
    <message>
        <source>Standardization Summary</source>
        <translation>Résumé de standardisation</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>StandardizationSummaryScrollView</name>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés. Les valeurs affichées sont conservées.</translation>
    </message>
    <message>
        <source>No cycle is included in the average. The titrant concentration is kept.</source>
        <translation>Aucun cycle n&apos;est inclus dans la moyenne. La concentration du titrant est conservée.</translation>
    </message>
    <message>
        <source>The titrant concentration could not be stored.</source>
        <translation>La concentration du titrant n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titrage direct</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Électrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. moy.</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N° cycle</translation>
    </message>
    <message>
        <source>Conc. Result (</source>
        <translation>Résultat conc. (</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. point final (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Nb de cycles</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. moy.</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start Setup</source>
        <translation>Démarrer la config.</translation>
    </message>
</context>
<context>
    <name>StartTitrationScreen</name>
    <message>
        <source>Cycle No. 1 | </source>
        <translation>Cycle n° 1 | </translation>
    </message>
    <message>
        <source> RUNNING</source>
        <translation> EN COURS</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Arrêter le cycle</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Cycle n° </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | EN COURS</translation>
    </message>
    <message>
        <source> | STOPPED</source>
        <translation> | ARRÊTÉ</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardiser le titrant</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>Standardize Titrant | STOPPED</source>
        <translation>Standardiser le titrant | ARRÊTÉ</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1er cycle</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2e cycle</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3e cycle</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>e cycle</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Lancer </translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titrage</translation>
    </message>
    <message>
        <source>Cancelling Titration</source>
        <translation>Annulation du titrage</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel titration? Your current cycles will not be saved</source>
        <translation>Voulez-vous vraiment annuler le titrage ? Les cycles en cours ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardisation</translation>
    </message>
    <message>
        <source>Cancelling Standardization</source>
        <translation>Annulation de la standardisation</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel standardization? Your current cycles will not be saved</source>
        <translation>Voulez-vous vraiment annuler la standardisation ? Les cycles en cours ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>Cycle Stopped</source>
        <translation>Cycle arrêté</translation>
    </message>
    <message>
        <source>Your cycle has stopped and data has not been saved.</source>
        <translation>Votre cycle a été arrêté et les données n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>mL: </source>
        <translation>mL : </translation>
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
        <translation>Précision</translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Lancer 1er cycle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>The standardisation was stopped: the burette and probe controller restarted.</source>
        <translation>La standardisation a été arrêtée : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
    <message>
        <source>The titration was stopped: the burette and probe controller restarted.</source>
        <translation>Le titrage a été arrêté : le contrôleur de la burette et des sondes a redémarré.</translation>
    </message>
    <message>
        <source>Burette Not at Load</source>
        <translation>Burette hors position de chargement</translation>
    </message>
    <message>
        <source>The stirrer is not as shown: the burette and probe controller did not take its speed.</source>
        <translation>L&apos;agitateur n&apos;est pas tel qu&apos;affiché : le contrôleur de la burette et des sondes n&apos;a pas pris sa vitesse.</translation>
    </message>
</context>
<context>
    <name>StirComponent</name>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>SummaryScrollView</name>
    <message>
        <source>Blank</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Avg Blank(mmol)</source>
        <translation>Blanc moy. (mmol)</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Blank Value(mmol)</source>
        <translation>Valeur blanc (mmol)</translation>
    </message>
    <message>
        <source>Conc. Result</source>
        <translation>Résultat conc.</translation>
    </message>
    <message>
        <source>The results could not be stored. The values shown are kept.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés. Les valeurs affichées sont conservées.</translation>
    </message>
    <message>
        <source>The blank could not be stored.</source>
        <translation>Le blanc n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Électrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. moy.</translation>
    </message>
    <message>
        <source>Cycle No.</source>
        <translation>N° cycle</translation>
    </message>
    <message>
        <source>Initial pH</source>
        <translation>pH initial</translation>
    </message>
    <message>
        <source>Initial mV</source>
        <translation>mV initial</translation>
    </message>
    <message>
        <source>Result No.</source>
        <translation>N° résultat</translation>
    </message>
    <message>
        <source>Endpoint Vol (mL)</source>
        <translation>Vol. point final (mL)</translation>
    </message>
    <message>
        <source>No Of Cycles</source>
        <translation>Nb de cycles</translation>
    </message>
    <message>
        <source>RSD (%)</source>
        <translation>RSD (%)</translation>
    </message>
    <message>
        <source>Avg Conc.</source>
        <translation>Conc. moy.</translation>
    </message>
    <message>
        <source>Blank Run</source>
        <translation>Essai à blanc</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titrage direct</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Titrage en retour</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>SysParams</name>
    <message>
        <source>Temperature SetPoint</source>
        <translation>Consigne de température</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Consigne</translation>
    </message>
</context>
<context>
    <name>TempCalibrationSummaryScrollView</name>
    <message>
        <source>Calibration Value</source>
        <translation>Valeur d&apos;étalonnage</translation>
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
        <translation>Modifier le nom | </translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Fin de modification</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Modifier nom et mot de passe</translation>
    </message>
    <message>
        <source>Edit Electrode</source>
        <translation>Modifier l&apos;électrode</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Modifier le titrant</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Modifier le titrage</translation>
    </message>
    <message>
        <source>Copy Method</source>
        <translation>Copier la méthode</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Supprimer la méthode</translation>
    </message>
</context>
<context>
    <name>TempTableViewForm.ui</name>
    <message>
        <source>Edit Method | Method 1 - Mayo</source>
        <translation>Modifier la méthode | Méthode 1 - Mayo</translation>
    </message>
    <message>
        <source>Edit Name and Password</source>
        <translation>Modifier nom et mot de passe</translation>
    </message>
    <message>
        <source>Edit Sensor</source>
        <translation>Modifier le capteur</translation>
    </message>
    <message>
        <source>Edit Titrant</source>
        <translation>Modifier le titrant</translation>
    </message>
    <message>
        <source>Edit Titration</source>
        <translation>Modifier le titrage</translation>
    </message>
    <message>
        <source>Delete Method</source>
        <translation>Supprimer la méthode</translation>
    </message>
    <message>
        <source>Done Editing</source>
        <translation>Fin de modification</translation>
    </message>
</context>
<context>
    <name>TemperatureCurrentSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Saisie de température</translation>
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
        <translation>Température actuelle</translation>
    </message>
    <message>
        <source>ATC Probe Calibration</source>
        <translation>Étalonnage sonde ATC</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TemperatureEntry</name>
    <message>
        <source>Invalid value. Please enter a value between</source>
        <translation>Valeur non valide. Saisissez une valeur entre</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 32.0 - 192.0 °F.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 32.0 - 192.0 °F.</translation>
    </message>
</context>
<context>
    <name>TemperatureSettings</name>
    <message>
        <source>Temperature Input</source>
        <translation>Saisie de température</translation>
    </message>
    <message>
        <source>Manual (MAN) Temperature Input</source>
        <translation>Saisie manuelle (MAN) de la température</translation>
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
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TemperatureUnits</name>
    <message>
        <source>Temperature Units</source>
        <translation>Unités de température</translation>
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
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TimeHoursDisplay</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Save Time</source>
        <translation>Enregistrer l&apos;heure</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>About this screen</source>
        <translation>À propos de cet écran</translation>
    </message>
    <message>
        <source>The titrator allows the user to press either the &quot;Accept&quot; button to accept the displayed pH buffer value or press the &quot;Edit&quot; button to enter the correct standard pH value.</source>
        <translation>Le titrateur permet d&apos;appuyer sur « Accepter » pour accepter la valeur de tampon pH affichée ou sur « Modifier » pour saisir la valeur de pH correcte de l&apos;étalon.</translation>
    </message>
    <message>
        <source>The header of the summary shows the method name, the titrant, the date and time of the run and the sample identifiers used.</source>
        <translation>L&apos;en-tête du résumé indique le nom de la méthode, le titrant, la date et l&apos;heure de l&apos;essai et les identifiants d&apos;échantillon utilisés.</translation>
    </message>
    <message>
        <source>Each cycle has an include checkmark. Only the cycles that are checked are used to calculate the average and the relative standard deviation (RSD). Press a checkmark to include or exclude its cycle.</source>
        <translation>Chaque cycle comporte une coche d&apos;inclusion. Seuls les cycles cochés servent au calcul de la moyenne et de l&apos;écart-type relatif (RSD). Appuyez sur une coche pour inclure ou exclure son cycle.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive inserted in the titrator.</source>
        <translation>Le bouton « Exporter » enregistre le résumé sur une clé USB insérée dans le titrateur.</translation>
    </message>
    <message>
        <source>In a direct titration the reaction ratio is the number of moles of analyte in the sample that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the previous screen.</source>
        <translation>Dans un titrage direct, le rapport de réaction est le nombre de moles d&apos;analyte de l&apos;échantillon qui réagissent avec une mole de titrant. Saisissez le rapport dans le champ avec le pavé numérique et appuyez sur « Enregistrer » pour revenir à l&apos;écran précédent.</translation>
    </message>
    <message>
        <source>In a back titration the reaction ratio is the number of moles of excess reagent that react with one mole of titrant, the reagent reaction ratio gives the moles of analyte that react with one mole of reagent. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Dans un titrage en retour, le rapport de réaction est le nombre de moles de réactif en excès qui réagissent avec une mole de titrant ; le rapport de réaction du réactif indique les moles d&apos;analyte qui réagissent avec une mole de réactif. Saisissez le rapport avec le pavé numérique et appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>The Home screen provides easy access to critical titrator functions and displays key information.</source>
        <translation>L&apos;écran d&apos;accueil donne un accès rapide aux fonctions essentielles du titrateur et affiche les informations clés.</translation>
    </message>
    <message>
        <source>The Home screen will display the buttons and information appropriate for the current conditions and settings, so not all buttons may be shown. For example, the first time the titrator is setup, only the &quot;Start a New Titration&quot; button will be shown.</source>
        <translation>L&apos;écran d&apos;accueil affiche les boutons et informations adaptés à l&apos;état et aux réglages actuels ; tous les boutons ne sont donc pas toujours visibles. Par exemple, lors de la première configuration du titrateur, seul le bouton « Nouveau titrage » est affiché.</translation>
    </message>
    <message>
        <source>The &quot;Start a New Titration&quot; button will access the step-by-step workflow for setting up a new titration, including setting electrode, titrant and titration parameters.</source>
        <translation>Le bouton « Nouveau titrage » ouvre la procédure pas à pas de configuration d&apos;un nouveau titrage, avec les paramètres de l&apos;électrode, du titrant et du titrage.</translation>
    </message>
    <message>
        <source>The &quot;Repeat Last Titration&quot; button will navigate directly to the Titration Pre-Check screen. The most recently used set of electrode, titrant and titration setup parameters as well as electrode calibration and titrant standardization results (when appropriate) will be used to calculate the results of the sample titration.</source>
        <translation>Le bouton « Répéter le dernier titrage » mène directement à l&apos;écran « Vérification du titrage ». Les derniers paramètres utilisés pour l&apos;électrode, le titrant et le titrage ainsi que les résultats de l&apos;étalonnage de l&apos;électrode et de la standardisation du titrant (le cas échéant) servent au calcul des résultats du titrage de l&apos;échantillon.</translation>
    </message>
    <message>
        <source>The &quot;Use a Saved Method&quot; button will navigator to the Methods section used to create, edit or run a method.</source>
        <translation>Le bouton « Méthode enregistrée » mène à la section Méthodes, où l&apos;on crée, modifie ou exécute une méthode.</translation>
    </message>
    <message>
        <source>The left-side navigation area contains the icons for Back (navigation), Home, General Settings, Logs, Methods, Burette and Direct Measure.</source>
        <translation>La barre de navigation de gauche contient les icônes Retour (navigation), Accueil, Réglages généraux, Journaux, Méthodes, Burette et Mesure directe.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; icon will navigate to the last displayed screen whenever it is active. The &quot;Back&quot; icon with be colored blue when it is active and colored grey when it is not active.</source>
        <translation>L&apos;icône « Retour » ramène au dernier écran affiché lorsqu&apos;elle est active. L&apos;icône « Retour » est bleue lorsqu&apos;elle est active et grise sinon.</translation>
    </message>
    <message>
        <source>The &quot;General Settings&quot; icon will navigate to the General Settings section.</source>
        <translation>L&apos;icône « Réglages généraux » mène à la section Réglages généraux.</translation>
    </message>
    <message>
        <source>The &quot;Logs&quot; icon will navigate to the Logs: Titration, Titrant, Calibration and Direct Measure section.</source>
        <translation>L&apos;icône « Journaux » mène aux journaux : Titrage, Titrant, Étalonnage et Mesure directe.</translation>
    </message>
    <message>
        <source>The &quot;Methods&quot; icon will navigate to the Methods section.</source>
        <translation>L&apos;icône « Méthodes » mène à la section Méthodes.</translation>
    </message>
    <message>
        <source>The &quot;Burette&quot; icon will navigate to the Burette Setup and Maintenance section.</source>
        <translation>L&apos;icône « Burette » mène à la section Configuration et maintenance de la burette.</translation>
    </message>
    <message>
        <source>The &quot;Direct Measure&quot; icon will navigate to the Direct Measure section.</source>
        <translation>L&apos;icône « Mesure directe » mène à la section Mesure directe.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Electrode&quot; button will be shown and will navigate to the Electrode Setup section for a unsaved method.</source>
        <translation>Lorsqu&apos;aucune méthode n&apos;est active, le bouton « Électrode » est affiché et mène à la configuration de l&apos;électrode d&apos;une méthode non enregistrée.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titrant&quot; button will navigate to the Titrant Setup section for a unsaved method.</source>
        <translation>Lorsqu&apos;aucune méthode n&apos;est active, le bouton « Titrant » mène à la configuration du titrant d&apos;une méthode non enregistrée.</translation>
    </message>
    <message>
        <source>When a method is not active, the &quot;Titration&quot; button will navigate to the Titration setup section for a unsaved method.</source>
        <translation>Lorsqu&apos;aucune méthode n&apos;est active, le bouton « Titrage » mène à la configuration du titrage d&apos;une méthode non enregistrée.</translation>
    </message>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configuration d&apos;un nouveau titrage</translation>
    </message>
    <message>
        <source>The &quot;Start Setup&quot; button begins the step-by-step setup of a new titration. The titrator guides the user through the electrode setup, the titrant setup and the titration setup in that order; the parameters entered are kept as the current unsaved method and can later be saved as a method.</source>
        <translation>Le bouton « Démarrer la config. » lance la configuration pas à pas d&apos;un nouveau titrage. Le titrateur guide l&apos;utilisateur à travers la configuration de l&apos;électrode, du titrant puis du titrage ; les paramètres saisis sont conservés comme méthode courante non enregistrée et peuvent être enregistrés plus tard comme méthode.</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Config. électrode</translation>
    </message>
    <message>
        <source>The titrator supports four electrode types. A pH electrode allows acid-base titrations on the pH scale, a Redox electrode allows redox titrations in mV, an ISE-Titration electrode allows precipitation and complexometric titrations in mV, and an ISE-MKA electrode allows multiple known addition (MKA) determinations.</source>
        <translation>Le titrateur prend en charge quatre types d&apos;électrode. Une électrode pH permet des titrages acide-base sur l&apos;échelle de pH, une électrode redox des titrages redox en mV, une électrode ISE-Titrage des titrages par précipitation et complexométriques en mV, et une électrode ISE-MKA des déterminations par ajouts dosés multiples (MKA).</translation>
    </message>
    <message>
        <source>Press a row to edit its parameter, such as the electrode type, the electrode name or the pH resolution. When all parameters are set, press the &quot;Next&quot; button to continue to the titrant setup.</source>
        <translation>Appuyez sur une ligne pour modifier son paramètre, par exemple le type d&apos;électrode, le nom de l&apos;électrode ou la résolution pH. Une fois tous les paramètres réglés, appuyez sur « Suivant » pour passer à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l&apos;électrode</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 alphanumeric characters using the keyboard. The name is shown in the method, the logs and the reports. Press the &quot;Save&quot; button to keep the name and return to the electrode setup.</source>
        <translation>Saisissez au clavier un nom d&apos;électrode de 14 caractères alphanumériques au maximum. Le nom figure dans la méthode, les journaux et les rapports. Appuyez sur « Enregistrer » pour conserver le nom et revenir à la configuration de l&apos;électrode.</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Config. titrant</translation>
    </message>
    <message>
        <source>The titrant setup holds the titrant name, its identifier, the way its concentration is entered and the standardization parameters. Press a row to edit its parameter and press the &quot;Next&quot; button to continue to the titration setup.</source>
        <translation>La configuration du titrant comprend le nom du titrant, son identifiant, le mode de saisie de sa concentration et les paramètres de standardisation. Appuyez sur une ligne pour modifier son paramètre, puis sur « Suivant » pour passer à la configuration du titrage.</translation>
    </message>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nom de titrant personnalisé</translation>
    </message>
    <message>
        <source>Enter a name for a titrant that is not in the list of predefined titrants. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Saisissez le nom d&apos;un titrant absent de la liste des titrants prédéfinis. Le nom peut comporter jusqu&apos;à 14 caractères alphanumériques. Appuyez sur « Enregistrer » pour conserver le nom et revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID du titrant</translation>
    </message>
    <message>
        <source>The titrant ID identifies the titrant bottle or lot in use, for example its lot number. Enter up to 14 alphanumeric characters using the keyboard and press the &quot;Save&quot; button.</source>
        <translation>L&apos;ID du titrant identifie le flacon ou le lot de titrant utilisé, par exemple son numéro de lot. Saisissez au clavier jusqu&apos;à 14 caractères alphanumériques et appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Mode saisie conc.</translation>
    </message>
    <message>
        <source>Select how the titrant concentration is given. &quot;Nominal&quot; uses the concentration printed on the titrant bottle, &quot;Standardize&quot; determines the concentration by titrating a standard before the sample titrations. Press the option to select it and return to the titrant setup.</source>
        <translation>Choisissez comment la concentration du titrant est indiquée. « Nominale » utilise la concentration imprimée sur le flacon de titrant, « Standardiser » détermine la concentration en titrant un étalon avant les titrages d&apos;échantillons. Appuyez sur l&apos;option pour la choisir et revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentration nominale</translation>
    </message>
    <message>
        <source>Enter the nominal concentration of the titrant in mol/L (M), as stated by its supplier, in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la concentration nominale du titrant en mol/L (M) indiquée par le fournisseur. Jusqu&apos;à 4 décimales sont acceptées. Appuyez sur « Enregistrer » pour revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapport de réaction de standardisation</translation>
    </message>
    <message>
        <source>The standardization reaction ratio is the number of moles of standard that react with one mole of titrant. Enter the ratio in the open text field using the numeric keypad and press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Le rapport de réaction de standardisation est le nombre de moles d&apos;étalon qui réagissent avec une mole de titrant. Saisissez le rapport dans le champ avec le pavé numérique et appuyez sur « Enregistrer » pour revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nom d&apos;étalon personnalisé</translation>
    </message>
    <message>
        <source>Enter a name for a standard that is not in the list of predefined standards. The name can hold up to 14 alphanumeric characters. Press the &quot;Save&quot; button to keep the name and return to the titrant setup.</source>
        <translation>Saisissez le nom d&apos;un étalon absent de la liste des étalons prédéfinis. Le nom peut comporter jusqu&apos;à 14 caractères alphanumériques. Appuyez sur « Enregistrer » pour conserver le nom et revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantité d&apos;étalon</translation>
    </message>
    <message>
        <source>Select how the amount of standard is given for each standardization cycle: a fixed weight in g or a fixed volume in mL entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Choisissez comment la quantité d&apos;étalon est indiquée pour chaque cycle de standardisation : un poids fixe en g ou un volume fixe en mL saisi une fois, ou une quantité variable saisie au début de chaque cycle.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Masse molaire de l&apos;étalon</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the standard in g/mol in the open text field using the numeric keypad. It is used to convert the weight of the standard into moles. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la masse molaire de l&apos;étalon en g/mol. Elle sert à convertir le poids de l&apos;étalon en moles. Appuyez sur « Enregistrer » pour revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureté de l&apos;étalon</translation>
    </message>
    <message>
        <source>Enter the purity of the standard in percent, as given on its certificate, in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the titrant setup.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la pureté de l&apos;étalon en pourcentage, telle qu&apos;indiquée sur son certificat. Appuyez sur « Enregistrer » pour revenir à la configuration du titrant.</translation>
    </message>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume de prédosage titrant</translation>
    </message>
    <message>
        <source>The pre-dose titrant volume is added to the sample at once before the titration starts, to shorten the titration when the endpoint is known to lie further on. Enter the volume in mL using the numeric keypad; 0 means no pre-dose. Press the &quot;Save&quot; button to return.</source>
        <translation>Le volume de prédosage du titrant est ajouté en une fois à l&apos;échantillon avant le début du titrage, pour raccourcir le titrage lorsque le point final est connu pour être plus loin. Saisissez le volume en mL avec le pavé numérique ; 0 signifie aucun prédosage. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total max. titrant</translation>
    </message>
    <message>
        <source>The max total titrant volume is the largest volume of titrant in mL that the titrator dispenses in one cycle. When it is reached without an endpoint, the cycle ends. Enter the volume using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>Le volume total max. de titrant est le plus grand volume de titrant en mL que le titrateur distribue en un cycle. S&apos;il est atteint sans point final, le cycle s&apos;arrête. Saisissez le volume avec le pavé numérique et appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durée de pré-agitation</translation>
    </message>
    <message>
        <source>The pre-stir duration is the time in whole seconds that the sample is stirred before the first dose of titrant is added. Enter a value from 0 to 10000 using the numeric keypad and press the &quot;Save&quot; button to return.</source>
        <translation>La durée de pré-agitation est le temps en secondes entières pendant lequel l&apos;échantillon est agité avant l&apos;ajout de la première dose de titrant. Saisissez une valeur de 0 à 10000 avec le pavé numérique et appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Config. titrage</translation>
    </message>
    <message>
        <source>Press a row to edit a titration parameter. The first row shows the titrant selected in the titrant setup. When all parameters are set, press the &quot;Next&quot; button to continue.</source>
        <translation>Appuyez sur une ligne pour modifier un paramètre de titrage. La première ligne indique le titrant choisi dans la configuration du titrant. Une fois tous les paramètres réglés, appuyez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Titration Technique:</source>
        <translation>Technique de titrage :</translation>
    </message>
    <message>
        <source>Equivalence Point: the titrator finds the endpoint from the shape of the titration curve, at the point where the electrode response changes fastest per volume of titrant added.</source>
        <translation>Point d&apos;équivalence : le titrateur détermine le point final d&apos;après la forme de la courbe de titrage, au point où la réponse de l&apos;électrode varie le plus vite par volume de titrant ajouté.</translation>
    </message>
    <message>
        <source>Preset Endpoint: the titration stops when the reading reaches a pH or mV value entered by the user.</source>
        <translation>Point final prédéfini : le titrage s&apos;arrête lorsque la mesure atteint une valeur de pH ou de mV saisie par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Number of Endpoints:</source>
        <translation>Nombre de points finaux :</translation>
    </message>
    <message>
        <source>The titrator allows user to select up to 2 Equivalence Points and up to 3 Preset Endpoints.</source>
        <translation>Le titrateur permet de choisir jusqu&apos;à 2 points d&apos;équivalence et jusqu&apos;à 3 points finaux prédéfinis.</translation>
    </message>
    <message>
        <source>Titration Type:</source>
        <translation>Type de titrage :</translation>
    </message>
    <message>
        <source>Direct Titration: the titrant is added to the sample until the analyte has reacted completely.</source>
        <translation>Titrage direct : le titrant est ajouté à l&apos;échantillon jusqu&apos;à ce que l&apos;analyte ait complètement réagi.</translation>
    </message>
    <message>
        <source>Back Titration: a known excess of reagent is added to the sample, and the reagent that is left after the reaction with the analyte is titrated with the titrant.</source>
        <translation>Titrage en retour : un excès connu de réactif est ajouté à l&apos;échantillon, et le réactif restant après la réaction avec l&apos;analyte est titré par le titrant.</translation>
    </message>
    <message>
        <source>Endpoint Values</source>
        <translation>Valeurs des points finaux</translation>
    </message>
    <message>
        <source>Enter the pH or mV value at which each preset endpoint is reached, one value for each endpoint, using the numeric keypad. A pH value lies between 0.00 and 14.00, a mV value between -2000.0 and +2000.0 mV. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez avec le pavé numérique la valeur de pH ou de mV à laquelle chaque point final prédéfini est atteint, une valeur par point final. Une valeur de pH est comprise entre 0.00 et 14.00, une valeur mV entre -2000.0 et +2000.0 mV. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentration de l&apos;étalon</translation>
    </message>
    <message>
        <source>Enter the concentration of the standard solution in mol/L (M) in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la concentration de la solution étalon en mol/L (M). Jusqu&apos;à 5 décimales sont acceptées. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanc requis</translation>
    </message>
    <message>
        <source>Select whether a blank titration is needed. &quot;No&quot; runs no blank, &quot;Fixed&quot; subtracts a blank volume that is entered once, and &quot;Variable&quot; offers the &quot;Run a Blank&quot; button on the Titration Pre-Check screen so that the blank is titrated before the samples.</source>
        <translation>Indiquez si un titrage du blanc est nécessaire. « Non » ne titre aucun blanc, « Fixe » soustrait un volume de blanc saisi une fois, et « Variable » propose le bouton « Titrer un blanc » sur l&apos;écran « Vérification du titrage » afin que le blanc soit titré avant les échantillons.</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unités du résultat</translation>
    </message>
    <message>
        <source>Select the unit in which the result of each cycle is calculated and shown, such as a concentration, a percentage or a weight per volume. The rows that follow, such as the sample amount, change with the chosen unit.</source>
        <translation>Choisissez l&apos;unité dans laquelle le résultat de chaque cycle est calculé et affiché, par exemple une concentration, un pourcentage ou un poids par volume. Les lignes suivantes, comme la quantité d&apos;échantillon, dépendent de l&apos;unité choisie.</translation>
    </message>
    <message>
        <source>Result Units(F*Consumption mmol)</source>
        <translation>Unités du résultat (F*Consommation mmol)</translation>
    </message>
    <message>
        <source>With this unit the result is the titrant consumption in mmol multiplied by the factor F. F is a unitless number; enter it using the numeric keypad and press the &quot;Save&quot; button. An F of 1 gives the consumption in mmol.</source>
        <translation>Avec cette unité, le résultat est la consommation de titrant en mmol multipliée par le facteur F. F est un nombre sans unité ; saisissez-le avec le pavé numérique et appuyez sur « Enregistrer ». Un F de 1 donne la consommation en mmol.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité d&apos;échantillon</translation>
    </message>
    <message>
        <source>Select how the amount of sample is given for each cycle: a fixed weight or a fixed volume entered once, or a variable amount that is entered at the start of each cycle.</source>
        <translation>Choisissez comment la quantité d&apos;échantillon est indiquée pour chaque cycle : un poids fixe ou un volume fixe saisi une fois, ou une quantité variable saisie au début de chaque cycle.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Select how the amount of reagent added in a back titration is given: from its concentration and volume, from its weight, or as a manual calculation in mmol.</source>
        <translation>Choisissez comment la quantité de réactif ajoutée lors d&apos;un titrage en retour est indiquée : d&apos;après sa concentration et son volume, d&apos;après son poids, ou par un calcul manuel en mmol.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentration du réactif</translation>
    </message>
    <message>
        <source>Enter the concentration of the reagent in mol/L (M) in the open text field using the numeric keypad. Up to 4 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la concentration du réactif en mol/L (M). Jusqu&apos;à 4 décimales sont acceptées. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume du réactif</translation>
    </message>
    <message>
        <source>Enter the volume of reagent in mL that is added to each sample in the open text field using the numeric keypad. Up to 5 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, le volume de réactif en mL ajouté à chaque échantillon. Jusqu&apos;à 5 décimales sont acceptées. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Masse molaire du réactif</translation>
    </message>
    <message>
        <source>Enter the molecular weight of the reagent in g/mol in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la masse molaire du réactif en g/mol. Jusqu&apos;à 2 décimales sont acceptées. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureté du réactif</translation>
    </message>
    <message>
        <source>Enter the purity of the reagent in percent in the open text field using the numeric keypad. Up to 2 decimals are accepted. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, la pureté du réactif en pourcentage. Jusqu&apos;à 2 décimales sont acceptées. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Poids de réactif fixe</translation>
    </message>
    <message>
        <source>Enter the weight of reagent in g that is added to each sample in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return.</source>
        <translation>Saisissez dans le champ, avec le pavé numérique, le poids de réactif en g ajouté à chaque échantillon. Appuyez sur « Enregistrer » pour revenir.</translation>
    </message>
    <message>
        <source>Calibrate Electrode</source>
        <translation>Étalonner l&apos;électrode</translation>
    </message>
    <message>
        <source>A pH electrode or an ion-selective electrode is calibrated with one to five standards. Place the electrode in each standard in turn and follow the instructions on the screen.</source>
        <translation>Une électrode pH ou une électrode sélective d&apos;ions est étalonnée avec un à cinq étalons. Placez l&apos;électrode successivement dans chaque étalon et suivez les instructions à l&apos;écran.</translation>
    </message>
    <message>
        <source>A Redox electrode is calibrated at one point: the titrator records a relative mV offset against a standard of known potential.</source>
        <translation>Une électrode redox est étalonnée en un point : le titrateur enregistre un offset mV relatif par rapport à un étalon de potentiel connu.</translation>
    </message>
    <message>
        <source>The latest calibration of an electrode is used automatically for the measurements and titrations with that electrode, and each calibration is saved to the calibration log.</source>
        <translation>Le dernier étalonnage d&apos;une électrode est utilisé automatiquement pour les mesures et titrages avec cette électrode, et chaque étalonnage est enregistré dans le journal d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Titration Pre-Check</source>
        <translation>Vérification du titrage</translation>
    </message>
    <message>
        <source>When the blank of the method is variable, the &quot;Run a Blank&quot; button is shown. Press it to titrate the blank before the samples; its result is subtracted from the sample results.</source>
        <translation>Lorsque le blanc de la méthode est variable, le bouton « Titrer un blanc » est affiché. Appuyez dessus pour titrer le blanc avant les échantillons ; son résultat est soustrait des résultats des échantillons.</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the sample are in place, then press the &quot;Start Titration&quot; button to start the first cycle.</source>
        <translation>Vérifiez que l&apos;électrode, le titrant et l&apos;échantillon sont en place, puis appuyez sur « Démarrer le titrage » pour lancer le premier cycle.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The &quot;Diagnostics&quot; button leads to the diagnostic functions of the titrator and to the Factory Reset.</source>
        <translation>Le bouton « Diagnostic » mène aux fonctions de diagnostic du titrateur et à la réinitialisation usine.</translation>
    </message>
    <message>
        <source>The &quot;Display&quot; button leads to the display settings: brightness, instrument name, date, time, language and screen calibration.</source>
        <translation>Le bouton « Affichage » mène aux réglages d&apos;affichage : luminosité, nom de l&apos;instrument, date, heure, langue et étalonnage de l&apos;écran.</translation>
    </message>
    <message>
        <source>The &quot;Files and Info&quot; button leads to the firmware version and the update of the titrator from a USB flash drive.</source>
        <translation>Le bouton « Fichiers et infos » mène à la version du firmware et à la mise à jour du titrateur depuis une clé USB.</translation>
    </message>
    <message>
        <source>The &quot;Notifications&quot; button leads to the settings of the maintenance and calibration reminders.</source>
        <translation>Le bouton « Notifications » mène aux réglages des rappels de maintenance et d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>The diagnostic functions check the parts of the titrator. The Factory Reset setting is also reached from here: press the &quot;Diagnostics&quot; button of the main Settings menu and then the &quot;Factory Reset&quot; button.</source>
        <translation>Les fonctions de diagnostic contrôlent les composants du titrateur. La réinitialisation usine est aussi accessible ici : appuyez sur « Diagnostic » dans le menu principal Réglages, puis sur « Réinitialisation usine ».</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>A factory reset returns the titrator to the state in which it left the factory: all settings, logs and data are deleted. The titrator asks for confirmation before it starts.</source>
        <translation>Une réinitialisation usine remet le titrateur dans l&apos;état où il a quitté l&apos;usine : tous les réglages, journaux et données sont supprimés. Le titrateur demande une confirmation avant de commencer.</translation>
    </message>
    <message>
        <source>The option to keep the methods is on by default. Leave it on to keep the saved methods through the reset, or switch it off to delete them as well.</source>
        <translation>L&apos;option de conservation des méthodes est activée par défaut. Laissez-la activée pour conserver les méthodes enregistrées lors de la réinitialisation, ou désactivez-la pour les supprimer aussi.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>The display settings hold the brightness of the screen, the instrument name, the date, the time, the language of the user interface and the screen calibration. Press a row to change its setting.</source>
        <translation>Les réglages d&apos;affichage comprennent la luminosité de l&apos;écran, le nom de l&apos;instrument, la date, l&apos;heure, la langue de l&apos;interface et l&apos;étalonnage de l&apos;écran. Appuyez sur une ligne pour modifier son réglage.</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Set the brightness of the screen by moving the slider or pressing the arrows. The change is applied at once and kept when the titrator is switched off.</source>
        <translation>Réglez la luminosité de l&apos;écran avec le curseur ou les flèches. La modification s&apos;applique immédiatement et est conservée à l&apos;arrêt du titrateur.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nom de l&apos;instrument</translation>
    </message>
    <message>
        <source>Enter a name for the titrator of up to 14 alphanumeric characters using the keyboard. The name is shown at the top of every screen and on the reports. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Saisissez au clavier un nom de titrateur de 14 caractères alphanumériques au maximum. Le nom figure en haut de chaque écran et sur les rapports. Appuyez sur « Enregistrer » pour le conserver.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Set the current date by turning the month, day and year wheels, then press the &quot;Save&quot; button. The date is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Réglez la date actuelle en tournant les molettes du mois, du jour et de l&apos;année, puis appuyez sur « Enregistrer ». La date figure en haut de chaque écran et est enregistrée avec chaque entrée de journal.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Set the current time by turning the hour and minute wheels and choose the 12 or 24 hour format, then press the &quot;Save&quot; button. The time is shown at the top of every screen and is saved with every log entry.</source>
        <translation>Réglez l&apos;heure actuelle en tournant les molettes des heures et des minutes, choisissez le format 12 ou 24 heures, puis appuyez sur « Enregistrer ». L&apos;heure figure en haut de chaque écran et est enregistrée avec chaque entrée de journal.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select the language of the user interface from the list. All screens change to the selected language at once.</source>
        <translation>Choisissez dans la liste la langue de l&apos;interface. Tous les écrans passent immédiatement à la langue choisie.</translation>
    </message>
    <message>
        <source>Temperature Input</source>
        <translation>Saisie de température</translation>
    </message>
    <message>
        <source>Select how the temperature of the sample is obtained: measured by a temperature probe (ATC) or entered manually (MAN). A manual temperature is entered in degrees Celsius using the numeric keypad.</source>
        <translation>Choisissez comment la température de l&apos;échantillon est obtenue : mesurée par une sonde de température (ATC) ou saisie manuellement (MAN). Une température manuelle est saisie en degrés Celsius avec le pavé numérique.</translation>
    </message>
    <message>
        <source>Screen Calibration</source>
        <translation>Étalonnage de l&apos;écran</translation>
    </message>
    <message>
        <source>The screen calibration aligns the touch points with the display. Press the &quot;Calibrate&quot; button and touch the centre of each cross as it appears on the screen until the calibration is done.</source>
        <translation>L&apos;étalonnage de l&apos;écran aligne les points tactiles sur l&apos;affichage. Appuyez sur « Étalonner » et touchez le centre de chaque croix qui apparaît à l&apos;écran jusqu&apos;à la fin de l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Files and Info</source>
        <translation>Fichiers et infos</translation>
    </message>
    <message>
        <source>This screen shows the firmware version of the titrator and leads to the firmware update from a USB flash drive.</source>
        <translation>Cet écran affiche la version du firmware du titrateur et mène à la mise à jour du firmware depuis une clé USB.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Insert a USB flash drive that holds a firmware update and press the &quot;Update&quot; button. Do not switch off the titrator or remove the drive while the update runs.</source>
        <translation>Insérez une clé USB contenant une mise à jour du firmware et appuyez sur « Mettre à jour ». N&apos;éteignez pas le titrateur et ne retirez pas la clé pendant la mise à jour.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>The notifications remind the user of regular tasks. Press &quot;Maintenance Due&quot; to set the maintenance reminder or &quot;Calibration Due&quot; to set the calibration reminder of each electrode type.</source>
        <translation>Les notifications rappellent les tâches régulières. Appuyez sur « Maintenance due » pour régler le rappel de maintenance ou sur « Étalonnage dû » pour régler le rappel d&apos;étalonnage de chaque type d&apos;électrode.</translation>
    </message>
    <message>
        <source>Maintenance Due</source>
        <translation>Maintenance due</translation>
    </message>
    <message>
        <source>Select how often the titrator reminds the user that maintenance is due: every 1, 3, 6 or 12 months, or no alert.</source>
        <translation>Choisissez la fréquence à laquelle le titrateur rappelle que la maintenance est due : tous les 1, 3, 6 ou 12 mois, ou aucune alerte.</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Journaux de données</translation>
    </message>
    <message>
        <source>The titrator keeps four logs: the Titration Log, the Titrant Log, the Calibration Log and the Direct Measure Log. Press a log to see its entries.</source>
        <translation>Le titrateur tient quatre journaux : le journal des titrages, le journal des titrants, le journal d&apos;étalonnage et le journal de mesure directe. Appuyez sur un journal pour voir ses entrées.</translation>
    </message>
    <message>
        <source>When a log is within 5% of full, a warning is shown. Export or delete old entries to make room; when a log is full, the oldest entry is replaced by the newest.</source>
        <translation>Lorsqu&apos;un journal est rempli à 5 % près, un avertissement s&apos;affiche. Exportez ou supprimez d&apos;anciennes entrées pour faire de la place ; lorsqu&apos;un journal est plein, l&apos;entrée la plus ancienne est remplacée par la plus récente.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The calibration log holds up to 50 calibrations of up to five standards each. For each calibration the electrode, the standards, the readings, the slope and offset, the temperature and the date and time are saved.</source>
        <translation>Le journal d&apos;étalonnage contient jusqu&apos;à 50 étalonnages de cinq étalons au maximum chacun. Pour chaque étalonnage sont enregistrés l&apos;électrode, les étalons, les mesures, la pente et l&apos;offset, la température ainsi que la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>The newest calibration is shown at the top of the list.</source>
        <translation>L&apos;étalonnage le plus récent figure en haut de la liste.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the calibration (1 to 50), the electrode type and the date and time of the calibration.</source>
        <translation>Chaque ligne de la liste indique le numéro de l&apos;étalonnage (1 à 50), le type d&apos;électrode ainsi que la date et l&apos;heure de l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that calibration.</source>
        <translation>Appuyez sur une ligne pour voir le détail de cet étalonnage.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected calibrations to a USB flash drive.</source>
        <translation>Le bouton « Exporter » enregistre les étalonnages sélectionnés sur une clé USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected calibrations.</source>
        <translation>Le bouton « Imprimer » imprime les étalonnages sélectionnés.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected calibrations after the user confirms the deletion.</source>
        <translation>Le bouton « Corbeille » supprime les étalonnages sélectionnés après confirmation par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Direct Measure Log</source>
        <translation>Journal mesure directe</translation>
    </message>
    <message>
        <source>The direct measure log holds up to 100 measurement points. For each point the read mode, the reading with its unit, the temperature, the electrode, the sample identifier and the date and time are saved.</source>
        <translation>Le journal de mesure directe contient jusqu&apos;à 100 points de mesure. Pour chaque point sont enregistrés le mode de lecture, la mesure et son unité, la température, l&apos;électrode, l&apos;identifiant de l&apos;échantillon ainsi que la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>The list shows the saved measurements, the newest at the top.</source>
        <translation>La liste affiche les mesures enregistrées, la plus récente en haut.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that measurement in report form.</source>
        <translation>Appuyez sur une ligne pour voir le détail de cette mesure sous forme de rapport.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected measurements to a USB flash drive.</source>
        <translation>Le bouton « Exporter » enregistre les mesures sélectionnées sur une clé USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected measurements.</source>
        <translation>Le bouton « Imprimer » imprime les mesures sélectionnées.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected measurements after the user confirms the deletion.</source>
        <translation>Le bouton « Corbeille » supprime les mesures sélectionnées après confirmation par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Direct Measure Log Summary</source>
        <translation>Résumé du journal de mesure directe</translation>
    </message>
    <message>
        <source>This screen shows the saved measurement in report form, with its reading, temperature, electrode, sample identifier and date and time.</source>
        <translation>Cet écran affiche la mesure enregistrée sous forme de rapport, avec sa valeur, la température, l&apos;électrode, l&apos;identifiant de l&apos;échantillon ainsi que la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the summary to a USB flash drive, the &quot;Print&quot; button prints it and the &quot;Back&quot; button returns to the list.</source>
        <translation>Le bouton « Exporter » enregistre le résumé sur une clé USB, le bouton « Imprimer » l&apos;imprime et le bouton « Retour » revient à la liste.</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>This screen lists the saved methods; the titrator holds ten methods at most. The &quot;Create a New Method&quot; button starts the setup of a new method.</source>
        <translation>Cet écran liste les méthodes enregistrées ; le titrateur contient au plus dix méthodes. Le bouton « Créer une méthode » lance la configuration d&apos;une nouvelle méthode.</translation>
    </message>
    <message>
        <source>A lock icon marks a method that is protected by a password. The password is asked for before the method can be edited.</source>
        <translation>Une icône de cadenas signale une méthode protégée par un mot de passe. Le mot de passe est demandé avant toute modification de la méthode.</translation>
    </message>
    <message>
        <source>Press a method to go to its Titration Pre-Check screen and run it.</source>
        <translation>Appuyez sur une méthode pour accéder à son écran « Vérification du titrage » et l&apos;exécuter.</translation>
    </message>
    <message>
        <source>Press and hold a method to see a quick view of its main parameters.</source>
        <translation>Maintenez une méthode appuyée pour voir un aperçu de ses principaux paramètres.</translation>
    </message>
    <message>
        <source>The &quot;Edit&quot; icon opens the Edit Method menu of that method.</source>
        <translation>L&apos;icône « Modifier » ouvre le menu « Modifier la méthode » de cette méthode.</translation>
    </message>
    <message>
        <source>To create a method, press the &quot;Create a New Method&quot; button, enter its name and, if wanted, a password, and set up the electrode, the titrant and the titration.</source>
        <translation>Pour créer une méthode, appuyez sur « Créer une méthode », saisissez son nom et, si vous le souhaitez, un mot de passe, puis configurez l&apos;électrode, le titrant et le titrage.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints all saved methods.</source>
        <translation>Le bouton « Imprimer » imprime toutes les méthodes enregistrées.</translation>
    </message>
    <message>
        <source>When a USB flash drive that holds methods is inserted, the titrator offers them for import on the home screen.</source>
        <translation>Lorsqu&apos;une clé USB contenant des méthodes est insérée, le titrateur propose de les importer sur l&apos;écran d&apos;accueil.</translation>
    </message>
    <message>
        <source>The &quot;Import&quot; button copies methods from a USB flash drive into the titrator.</source>
        <translation>Le bouton « Importer » copie des méthodes d&apos;une clé USB dans le titrateur.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button copies the saved methods to a USB flash drive.</source>
        <translation>Le bouton « Exporter » copie les méthodes enregistrées sur une clé USB.</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Modifier la méthode</translation>
    </message>
    <message>
        <source>The edit menu lists the parts of the method that can be changed. Press a button to edit that part.</source>
        <translation>Le menu de modification liste les parties de la méthode qui peuvent être modifiées. Appuyez sur un bouton pour modifier cette partie.</translation>
    </message>
    <message>
        <source>The &quot;Edit Electrode&quot; button opens the electrode setup of the method.</source>
        <translation>Le bouton « Modifier l&apos;électrode » ouvre la configuration de l&apos;électrode de la méthode.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titrant&quot; button opens the titrant setup of the method.</source>
        <translation>Le bouton « Modifier le titrant » ouvre la configuration du titrant de la méthode.</translation>
    </message>
    <message>
        <source>The &quot;Edit Titration&quot; button opens the titration setup of the method.</source>
        <translation>Le bouton « Modifier le titrage » ouvre la configuration du titrage de la méthode.</translation>
    </message>
    <message>
        <source>After the &quot;Save&quot; button is pressed, the titrator confirms that the changes have been saved to the method.</source>
        <translation>Après l&apos;appui sur « Enregistrer », le titrateur confirme que les modifications ont été enregistrées dans la méthode.</translation>
    </message>
    <message>
        <source>The &quot;Done Editing&quot; button closes the edit menu and returns to the method list.</source>
        <translation>Le bouton « Fin de modification » ferme le menu de modification et revient à la liste des méthodes.</translation>
    </message>
    <message>
        <source>The &quot;Copy Method&quot; button saves a copy of the method under a new name.</source>
        <translation>Le bouton « Copier la méthode » enregistre une copie de la méthode sous un nouveau nom.</translation>
    </message>
    <message>
        <source>The &quot;Delete Method&quot; button deletes the method after the user confirms the deletion.</source>
        <translation>Le bouton « Supprimer la méthode » supprime la méthode après confirmation par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Burette</translation>
    </message>
    <message>
        <source>The burette screen holds the setup and the maintenance of the burette.</source>
        <translation>L&apos;écran Burette regroupe la configuration et la maintenance de la burette.</translation>
    </message>
    <message>
        <source>Select the size of the installed burette: 10, 20 or 50 mL.</source>
        <translation>Choisissez la taille de la burette installée : 10, 20 ou 50 mL.</translation>
    </message>
    <message>
        <source>Enter the date on which the burette was installed, so that the titrator can remind the user of its maintenance.</source>
        <translation>Saisissez la date d&apos;installation de la burette, afin que le titrateur puisse rappeler sa maintenance.</translation>
    </message>
    <message>
        <source>A rinse cycle fills and empties the burette. Select the number of rinse cycles from 1 to 10 and press the &quot;Rinse&quot; button; the &quot;Stop&quot; button ends the rinse.</source>
        <translation>Un cycle de rinçage remplit et vide la burette. Choisissez le nombre de cycles de rinçage de 1 à 10 et appuyez sur « Rincer » ; le bouton « Arrêt » arrête le rinçage.</translation>
    </message>
    <message>
        <source>The dispense volume selects whether the &quot;Dispense&quot; button dispenses continuously or a preset volume.</source>
        <translation>Le volume distribué détermine si le bouton « Distribuer » distribue en continu ou un volume prédéfini.</translation>
    </message>
    <message>
        <source>With continuous dispensing, titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>En distribution continue, le titrant est distribué tant que le bouton « Distribuer » est maintenu.</translation>
    </message>
    <message>
        <source>With a preset value, each press of the &quot;Dispense&quot; button dispenses that fixed volume.</source>
        <translation>Avec une valeur prédéfinie, chaque appui sur « Distribuer » distribue ce volume fixe.</translation>
    </message>
    <message>
        <source>Burette Installation Date</source>
        <translation>Date d&apos;installation de la burette</translation>
    </message>
    <message>
        <source>Set the date on which the burette was installed by turning the month, day and year wheels, then press the &quot;Save&quot; button.</source>
        <translation>Réglez la date d&apos;installation de la burette en tournant les molettes du mois, du jour et de l&apos;année, puis appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Dispense Volume</source>
        <translation>Volume distribué</translation>
    </message>
    <message>
        <source>Select how the &quot;Dispense&quot; button dispenses titrant: Continuous or Preset Value.</source>
        <translation>Choisissez comment le bouton « Distribuer » distribue le titrant : Continu ou Valeur prédéfinie.</translation>
    </message>
    <message>
        <source>Continuous: titrant is dispensed for as long as the &quot;Dispense&quot; button is held.</source>
        <translation>Continu : le titrant est distribué tant que le bouton « Distribuer » est maintenu.</translation>
    </message>
    <message>
        <source>Preset Value: enter the volume in mL using the numeric keypad; each press of the &quot;Dispense&quot; button dispenses that volume.</source>
        <translation>Valeur prédéfinie : saisissez le volume en mL avec le pavé numérique ; chaque appui sur « Distribuer » distribue ce volume.</translation>
    </message>
    <message>
        <source>Measure ReadMode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>This screen shows the live measurement of the electrode with its unit and the temperature.</source>
        <translation>Cet écran affiche la mesure en direct de l&apos;électrode avec son unité et la température.</translation>
    </message>
    <message>
        <source>The &quot;Electrode&quot; button opens the electrode setup of the direct measurement.</source>
        <translation>Le bouton « Électrode » ouvre la configuration de l&apos;électrode de la mesure directe.</translation>
    </message>
    <message>
        <source>The &quot;Cal&quot; button starts a calibration of the electrode.</source>
        <translation>Le bouton « Étal. » lance un étalonnage de l&apos;électrode.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button saves the current reading into the direct measure log.</source>
        <translation>Le bouton « Enregistrer » enregistre la mesure actuelle dans le journal de mesure directe.</translation>
    </message>
    <message>
        <source>Press the &quot;Stir&quot; button to switch the stirrer on or off; press and hold it to set the stir speed.</source>
        <translation>Appuyez sur le bouton « Agiter » pour mettre l&apos;agitateur en marche ou à l&apos;arrêt ; maintenez-le appuyé pour régler la vitesse d&apos;agitation.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Select the read mode of the direct measurement: pH, Redox or ISE.</source>
        <translation>Choisissez le mode de lecture de la mesure directe : pH, Redox ou ISE.</translation>
    </message>
    <message>
        <source>Enter a name for the electrode of up to 14 characters.</source>
        <translation>Saisissez un nom d&apos;électrode de 14 caractères au maximum.</translation>
    </message>
    <message>
        <source>For pH select the resolution 0.1, 0.01 or 0.001 and the buffer group used for calibration: USA (1.68, 4.01, 7.00, 10.01, 12.46) or DIN (1.68, 4.01, 6.86, 9.18).</source>
        <translation>Pour le pH, choisissez la résolution 0.1, 0.01 ou 0.001 et le groupe de tampons utilisé pour l&apos;étalonnage : USA (1.68, 4.01, 7.00, 10.01, 12.46) ou DIN (1.68, 4.01, 6.86, 9.18).</translation>
    </message>
    <message>
        <source>For ISE select the ion-selective electrode type: one of the electrodes offered by Pyxen Scientific or one of the generic types X-, X+, X-2 and X+2; then select the significant digits and the unit of the result.</source>
        <translation>Pour l&apos;ISE, choisissez le type d&apos;électrode sélective d&apos;ions : une des électrodes proposées par Pyxen Scientific ou un des types génériques X-, X+, X-2 et X+2 ; choisissez ensuite les chiffres significatifs et l&apos;unité du résultat.</translation>
    </message>
    <message>
        <source>Select the stir speed: Very Slow, Slow, Medium (the default), Fast, Very Fast or No Stirring.</source>
        <translation>Choisissez la vitesse d&apos;agitation : Très lente, Lente, Moyenne (par défaut), Rapide, Très rapide ou Sans agitation.</translation>
    </message>
    <message>
        <source>Select whether each saved measurement gets a sample identifier, entered manually or incremented automatically.</source>
        <translation>Indiquez si chaque mesure enregistrée reçoit un identifiant d&apos;échantillon, saisi manuellement ou incrémenté automatiquement.</translation>
    </message>
    <message>
        <source>Sample ID-Auto-Incremental</source>
        <translation>ID échantillon - auto-incrémenté</translation>
    </message>
    <message>
        <source>Enter a prefix of up to 10 alphanumeric characters using the keyboard. The titrator adds a sequence number to it, starting at &quot;_001&quot;, so the samples are named for example &quot;Sample_001&quot;, &quot;Sample_002&quot; and so on. Press the &quot;Save&quot; button to keep the prefix.</source>
        <translation>Saisissez au clavier un préfixe de 10 caractères alphanumériques au maximum. Le titrateur y ajoute un numéro séquentiel à partir de « _001 », de sorte que les échantillons sont nommés par exemple « Sample_001 », « Sample_002 », etc. Appuyez sur « Enregistrer » pour conserver le préfixe.</translation>
    </message>
    <message>
        <source>Sample ID-Manual</source>
        <translation>ID échantillon - manuel</translation>
    </message>
    <message>
        <source>Enter the identifier of the sample using the keyboard. The identifier is saved with the result. Press the &quot;Save&quot; button to keep it.</source>
        <translation>Saisissez au clavier l&apos;identifiant de l&apos;échantillon. L&apos;identifiant est enregistré avec le résultat. Appuyez sur « Enregistrer » pour le conserver.</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Créer la méthode</translation>
    </message>
    <message>
        <source>Enter a name for the method of 1 to 14 characters.</source>
        <translation>Saisissez un nom de méthode de 1 à 14 caractères.</translation>
    </message>
    <message>
        <source>If wanted, enter a password of 1 to 14 characters. A method with a password can only be edited after the password has been entered.</source>
        <translation>Si vous le souhaitez, saisissez un mot de passe de 1 à 14 caractères. Une méthode protégée par un mot de passe ne peut être modifiée qu&apos;après saisie du mot de passe.</translation>
    </message>
    <message>
        <source>The &quot;Cancel&quot; button leaves the screen without creating the method.</source>
        <translation>Le bouton « Annuler » quitte l&apos;écran sans créer la méthode.</translation>
    </message>
    <message>
        <source>The &quot;Save&quot; button keeps the name and the password.</source>
        <translation>Le bouton « Enregistrer » conserve le nom et le mot de passe.</translation>
    </message>
    <message>
        <source>The setup of the electrode, the titrant and the titration of the method follows.</source>
        <translation>La configuration de l&apos;électrode, du titrant et du titrage de la méthode suit.</translation>
    </message>
    <message>
        <source>Press the &quot;Next&quot; button to move on to the next part of the setup.</source>
        <translation>Appuyez sur « Suivant » pour passer à la partie suivante de la configuration.</translation>
    </message>
    <message>
        <source>At the end of the setup press the &quot;Save Method&quot; button.</source>
        <translation>À la fin de la configuration, appuyez sur « Enregistrer la méthode ».</translation>
    </message>
    <message>
        <source>The titrator confirms that the method has been saved; it is then listed in the Methods section.</source>
        <translation>Le titrateur confirme que la méthode a été enregistrée ; elle figure alors dans la section Méthodes.</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type d&apos;ISE</translation>
    </message>
    <message>
        <source>Select the ion-selective electrode in use from the electrodes offered by Pyxen Scientific; the titrator then knows the ion it measures and its charge.</source>
        <translation>Choisissez l&apos;électrode sélective d&apos;ions utilisée parmi les électrodes proposées par Pyxen Scientific ; le titrateur connaît alors l&apos;ion mesuré et sa charge.</translation>
    </message>
    <message>
        <source>For another electrode select a generic type: X- for an ion of charge -1 or X+ for an ion of charge +1.</source>
        <translation>Pour une autre électrode, choisissez un type générique : X- pour un ion de charge -1 ou X+ pour un ion de charge +1.</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unités mesure directe</translation>
    </message>
    <message>
        <source>Select the unit in which the concentration of an ion-selective measurement is shown, such as M, mM, mg/L or ppm.</source>
        <translation>Choisissez l&apos;unité dans laquelle la concentration d&apos;une mesure par électrode sélective est affichée, par exemple M, mM, mg/L ou ppm.</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom du titrant</translation>
    </message>
    <message>
        <source>Select the titrant from the list of predefined titrants, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Choisissez le titrant dans la liste des titrants prédéfinis, ou choisissez « Personnalisé » pour saisir un nom de 14 caractères alphanumériques au maximum.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l&apos;étalon</translation>
    </message>
    <message>
        <source>Select the standard used to standardize the titrant from the list of predefined standards, or select &quot;User Defined&quot; to enter a name of up to 14 alphanumeric characters.</source>
        <translation>Choisissez l&apos;étalon servant à la standardisation du titrant dans la liste des étalons prédéfinis, ou choisissez « Personnalisé » pour saisir un nom de 14 caractères alphanumériques au maximum.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vitesse d&apos;agitation</translation>
    </message>
    <message>
        <source>Stir speed is set to optimize the titration based on the sample and the electrode. The ideal stir speed allows the most efficient mixing of the sample solution while avoids generating big vortex or a large amount of bubbles or causing splashes that may interfere electrode performance and affect sample integrity. A medium speed should work for most samples.</source>
        <translation>La vitesse d&apos;agitation est réglée pour optimiser le titrage en fonction de l&apos;échantillon et de l&apos;électrode. La vitesse idéale assure le mélange le plus efficace de la solution échantillon sans créer de grand vortex, de nombreuses bulles ou d&apos;éclaboussures pouvant perturber l&apos;électrode et altérer l&apos;échantillon. Une vitesse moyenne convient à la plupart des échantillons.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Solution Standard Value Save screen)</source>
        <translation>Étalonner pH (écran Enregistrer la valeur de la solution d&apos;étalonnage)</translation>
    </message>
    <message>
        <source>Enter the pH value of the calibration standard at its temperature using the numeric keypad, a value between 0.00 and 14.00, and press the &quot;Save&quot; button.</source>
        <translation>Saisissez avec le pavé numérique la valeur de pH de l&apos;étalon d&apos;étalonnage à sa température, entre 0.00 et 14.00, et appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Point Successful screen)</source>
        <translation>Étalonner pH (écran Point d&apos;étalonnage réussi)</translation>
    </message>
    <message>
        <source>The calibration point has been recorded. Press the &quot;Next&quot; button to calibrate with the next buffer or the &quot;Done&quot; button to finish the calibration.</source>
        <translation>Le point d&apos;étalonnage a été enregistré. Appuyez sur « Suivant » pour étalonner avec le tampon suivant ou sur « Terminé » pour finir l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Calibrate pH(Calibration Result screen)</source>
        <translation>Étalonner pH (écran Résultat d&apos;étalonnage)</translation>
    </message>
    <message>
        <source>This screen shows the result of the calibration: the slope and the offset of the electrode. Press the &quot;Accept&quot; button to use the calibration; it is saved to the calibration log.</source>
        <translation>Cet écran affiche le résultat de l&apos;étalonnage : la pente et l&apos;offset de l&apos;électrode. Appuyez sur « Accepter » pour utiliser l&apos;étalonnage ; il est enregistré dans le journal d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Calibration Summary</source>
        <translation>Résumé d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The calibration summary shows the electrode, the standards used with their readings and the slope and offset of the calibration. Press the &quot;Print&quot; button to print it or the &quot;Back&quot; button to return.</source>
        <translation>Le résumé d&apos;étalonnage indique l&apos;électrode, les étalons utilisés avec leurs mesures ainsi que la pente et l&apos;offset de l&apos;étalonnage. Appuyez sur « Imprimer » pour l&apos;imprimer ou sur « Retour » pour revenir.</translation>
    </message>
    <message>
        <source>Calibrate pH(Override screen)</source>
        <translation>Étalonner pH (écran Forcer)</translation>
    </message>
    <message>
        <source>During a pH calibration, the titrator indicates when the pH electrode has stabilized. An option is given to override the stability criteria set in the titrator. By pressing the &quot;Override&quot; button, the user accepts the current state of the electrode performance before reaching the stability criteria and proceed to edit or accept the pH buffer value.</source>
        <translation>Pendant un étalonnage pH, le titrateur indique quand l&apos;électrode pH s&apos;est stabilisée. Il est possible de passer outre les critères de stabilité réglés dans le titrateur. En appuyant sur « Forcer », l&apos;utilisateur accepte l&apos;état actuel de l&apos;électrode avant que les critères de stabilité soient atteints et peut modifier ou accepter la valeur du tampon pH.</translation>
    </message>
    <message>
        <source>Calibrate pH(Edit and Accept)</source>
        <translation>Étalonner pH (Modifier et Accepter)</translation>
    </message>
    <message>
        <source>Standardize Titrant Pre-Check</source>
        <translation>Vérification de la standardisation du titrant</translation>
    </message>
    <message>
        <source>Check that the electrode, the titrant and the standard are in place, then press the &quot;Start&quot; button to start the first standardization cycle.</source>
        <translation>Vérifiez que l&apos;électrode, le titrant et l&apos;étalon sont en place, puis appuyez sur « Démarrer » pour lancer le premier cycle de standardisation.</translation>
    </message>
    <message>
        <source>Cycle screen</source>
        <translation>Écran de cycle</translation>
    </message>
    <message>
        <source>The top of the screen shows the method name and the status of the cycle.</source>
        <translation>Le haut de l&apos;écran indique le nom de la méthode et l&apos;état du cycle.</translation>
    </message>
    <message>
        <source>The plot shows the titration curve as it is recorded, with the current pH or mV and the volume of titrant dispensed.</source>
        <translation>Le graphique montre la courbe de titrage au fur et à mesure, avec le pH ou les mV actuels et le volume de titrant distribué.</translation>
    </message>
    <message>
        <source>The results of the completed cycles are listed on the right.</source>
        <translation>Les résultats des cycles terminés sont listés à droite.</translation>
    </message>
    <message>
        <source>The &quot;Stop Cycle&quot; button stops the cycle in progress.</source>
        <translation>Le bouton « Arrêter le cycle » arrête le cycle en cours.</translation>
    </message>
    <message>
        <source>Press the &quot;Stirrer&quot; button to switch the stirrer on or off; press and hold it to set the stir rate.</source>
        <translation>Appuyez sur le bouton « Agitateur » pour mettre l&apos;agitateur en marche ou à l&apos;arrêt ; maintenez-le appuyé pour régler la vitesse d&apos;agitation.</translation>
    </message>
    <message>
        <source>When a cycle is complete, press the &quot;Run Cycle&quot; or &quot;Run Next Cycle&quot; button to start the next cycle, or the &quot;Complete&quot; button to go to the summary.</source>
        <translation>Lorsqu&apos;un cycle est terminé, appuyez sur « Lancer le cycle » ou « Lancer le cycle suivant » pour démarrer le cycle suivant, ou sur « Terminer » pour accéder au résumé.</translation>
    </message>
    <message>
        <source>Standardization Summary</source>
        <translation>Résumé de standardisation</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result, the endpoint volumes and the initial pH.</source>
        <translation>Le tableau des résultats indique pour chaque cycle le numéro de cycle, l&apos;identifiant de l&apos;échantillon, le résultat, les volumes aux points finaux et le pH initial.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown at the end of the table.</source>
        <translation>La moyenne et le RSD des cycles inclus figurent à la fin du tableau.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the summary.</source>
        <translation>Le bouton « Imprimer » imprime le résumé.</translation>
    </message>
    <message>
        <source>The &quot;Next&quot; button accepts the standardization and uses its result as the titrant concentration.</source>
        <translation>Le bouton « Suivant » accepte la standardisation et utilise son résultat comme concentration du titrant.</translation>
    </message>
    <message>
        <source>The &quot;Back&quot; button returns to repeat the standardization.</source>
        <translation>Le bouton « Retour » permet de recommencer la standardisation.</translation>
    </message>
    <message>
        <source>Titration Summary</source>
        <translation>Résumé du titrage</translation>
    </message>
    <message>
        <source>The results of the titration are saved automatically to the titration log.</source>
        <translation>Les résultats du titrage sont enregistrés automatiquement dans le journal des titrages.</translation>
    </message>
    <message>
        <source>The results table lists for each cycle the cycle number, the sample identifier, the result and the endpoint volumes.</source>
        <translation>Le tableau des résultats indique pour chaque cycle le numéro de cycle, l&apos;identifiant de l&apos;échantillon, le résultat et les volumes aux points finaux.</translation>
    </message>
    <message>
        <source>The average and the RSD of the included cycles are shown below the table.</source>
        <translation>La moyenne et le RSD des cycles inclus figurent sous le tableau.</translation>
    </message>
    <message>
        <source>Drag the table or use the scroll bar to see all cycles.</source>
        <translation>Faites glisser le tableau ou utilisez la barre de défilement pour voir tous les cycles.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the titration summary with its results.</source>
        <translation>Le bouton « Imprimer » imprime le résumé du titrage avec ses résultats.</translation>
    </message>
    <message>
        <source>The &quot;Repeat&quot; button runs the titration again with the same method.</source>
        <translation>Le bouton « Répéter » relance le titrage avec la même méthode.</translation>
    </message>
    <message>
        <source>Titration Log</source>
        <translation>Journal des titrages</translation>
    </message>
    <message>
        <source>The titration log holds up to 100 titrations of up to five cycles each, with the raw data of every cycle.</source>
        <translation>Le journal des titrages contient jusqu&apos;à 100 titrages de cinq cycles au maximum chacun, avec les données brutes de chaque cycle.</translation>
    </message>
    <message>
        <source>The list shows the saved titrations, the newest at the top.</source>
        <translation>La liste affiche les titrages enregistrés, le plus récent en haut.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the titration, the method name and the date and time.</source>
        <translation>Chaque ligne de la liste indique le numéro du titrage, le nom de la méthode ainsi que la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that titration.</source>
        <translation>Appuyez sur une ligne pour voir le détail de ce titrage.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected titrations to a USB flash drive and the &quot;Print&quot; button prints them.</source>
        <translation>Le bouton « Exporter » enregistre les titrages sélectionnés sur une clé USB et le bouton « Imprimer » les imprime.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected titrations after the user confirms the deletion.</source>
        <translation>Le bouton « Corbeille » supprime les titrages sélectionnés après confirmation par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Titrant Log</source>
        <translation>Journal des titrants</translation>
    </message>
    <message>
        <source>The titrant log holds up to 100 standardizations of up to five cycles each.</source>
        <translation>Le journal des titrants contient jusqu&apos;à 100 standardisations de cinq cycles au maximum chacune.</translation>
    </message>
    <message>
        <source>The raw data of every cycle are saved with the standardization.</source>
        <translation>Les données brutes de chaque cycle sont enregistrées avec la standardisation.</translation>
    </message>
    <message>
        <source>The list shows the saved standardizations, the newest at the top.</source>
        <translation>La liste affiche les standardisations enregistrées, la plus récente en haut.</translation>
    </message>
    <message>
        <source>Each row of the list shows the number of the standardization, the titrant name and the date and time.</source>
        <translation>Chaque ligne de la liste indique le numéro de la standardisation, le nom du titrant ainsi que la date et l&apos;heure.</translation>
    </message>
    <message>
        <source>Press a row to see the details of that standardization.</source>
        <translation>Appuyez sur une ligne pour voir le détail de cette standardisation.</translation>
    </message>
    <message>
        <source>The &quot;Export&quot; button saves the selected standardizations to a USB flash drive.</source>
        <translation>Le bouton « Exporter » enregistre les standardisations sélectionnées sur une clé USB.</translation>
    </message>
    <message>
        <source>The &quot;Print&quot; button prints the selected standardizations.</source>
        <translation>Le bouton « Imprimer » imprime les standardisations sélectionnées.</translation>
    </message>
    <message>
        <source>The &quot;Trash&quot; button deletes the selected standardizations after the user confirms the deletion.</source>
        <translation>Le bouton « Corbeille » supprime les standardisations sélectionnées après confirmation par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Calibrate ISE</source>
        <translation>Étalonner ISE</translation>
    </message>
    <message>
        <source>This screen shows the concentration of the standard, the mV reading, the temperature with its source, MAN for a manual value or ATC for a temperature probe, and the status, Stabilizing or Ready.</source>
        <translation>Cet écran affiche la concentration de l&apos;étalon, la mesure en mV, la température avec sa source, MAN pour une valeur manuelle ou ATC pour une sonde de température, et l&apos;état, Stabilisation ou Prêt.</translation>
    </message>
    <message>
        <source>Press the &quot;Override&quot; button to accept the reading before the electrode has reached the stability criteria.</source>
        <translation>Appuyez sur « Forcer » pour accepter la mesure avant que l&apos;électrode ait atteint les critères de stabilité.</translation>
    </message>
    <message>
        <source>Calibrate Redox</source>
        <translation>Étalonner redox</translation>
    </message>
    <message>
        <source>Place the Redox electrode in the standard and enter its known potential in mV, a value between -2000.0 and +2000.0 mV. The titrator records the difference to the reading as a relative mV offset. Press the &quot;Save&quot; button to finish.</source>
        <translation>Placez l&apos;électrode redox dans l&apos;étalon et saisissez son potentiel connu en mV, une valeur entre -2000.0 et +2000.0 mV. Le titrateur enregistre la différence avec la mesure comme offset mV relatif. Appuyez sur « Enregistrer » pour terminer.</translation>
    </message>
    <message>
        <source>The DE is the desired electrode response change in mV by each dose. Enter a value in the open text field using the numeric keypad. Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DE est la variation souhaitée de la réponse de l&apos;électrode en mV par dose. Saisissez une valeur dans le champ avec le pavé numérique. Appuyez sur « Enregistrer » pour revenir à l&apos;écran Personnalisé. </translation>
    </message>
    <message>
        <source>The DVmin is the smallest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmin est le plus petit volume de titrant en mL ajouté en une dose.  Saisissez une valeur dans le champ avec le pavé numérique.  Appuyez sur « Enregistrer » pour revenir à l&apos;écran Personnalisé. </translation>
    </message>
    <message>
        <source>The DVmax is the largest volume of titrant in mL that is added in one dose.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>DVmax est le plus grand volume de titrant en mL ajouté en une dose.  Saisissez une valeur dans le champ avec le pavé numérique.  Appuyez sur « Enregistrer » pour revenir à l&apos;écran Personnalisé. </translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Critère de stabilité dE/dt</translation>
    </message>
    <message>
        <source>The dE/dt is the drift of the electrode in mV per minute below which a reading is taken as stable.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>dE/dt est la dérive de l&apos;électrode en mV par minute en dessous de laquelle une mesure est considérée comme stable.  Saisissez une valeur dans le champ avec le pavé numérique.  Appuyez sur « Enregistrer » pour revenir à l&apos;écran Personnalisé. </translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Temps de réponse min. tmin</translation>
    </message>
    <message>
        <source>The tmin is the shortest time in seconds that the titrator waits after a dose before the reading is taken.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmin est le temps le plus court en secondes pendant lequel le titrateur attend après une dose avant de prendre la mesure.  Saisissez une valeur dans le champ avec le pavé numérique.  Appuyez sur « Enregistrer » pour revenir à l&apos;écran Personnalisé. </translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Temps de réponse max. tmax</translation>
    </message>
    <message>
        <source>The tmax is the longest time in seconds that the titrator waits after a dose for a stable reading.  Enter a value in the open text field using the numeric keypad.  Press the &quot;Save&quot; button to return to the User Defined screen. </source>
        <translation>tmax est le temps le plus long en secondes pendant lequel le titrateur attend une mesure stable après une dose.  Saisissez une valeur dans le champ avec le pavé numérique.  Appuyez sur « Enregistrer » pour revenir à l&apos;écran Personnalisé. </translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>The threshold is the minimum absolute dE/dV in mV/mL that a peak of the titration curve must reach to be detected as an equivalence point. Enter a value using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Le seuil est la valeur absolue minimale de dE/dV en mV/mL qu&apos;un pic de la courbe de titrage doit atteindre pour être détecté comme point d&apos;équivalence. Saisissez une valeur avec le pavé numérique et appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapport de réaction</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapport de réaction réactif</translation>
    </message>
    <message>
        <source>The reagent reaction ratio is the number of moles of analyte that react with one mole of the reagent added in a back titration. Enter the ratio using the numeric keypad and press the &quot;Save&quot; button.</source>
        <translation>Le rapport de réaction du réactif est le nombre de moles d&apos;analyte qui réagissent avec une mole du réactif ajouté lors d&apos;un titrage en retour. Saisissez le rapport avec le pavé numérique et appuyez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Calibration Due</source>
        <translation>Étalonnage dû</translation>
    </message>
    <message>
        <source>Enter for each electrode type the interval in hours after which the titrator reminds the user that a calibration is due. A value of 0 switches the reminder off.</source>
        <translation>Saisissez pour chaque type d&apos;électrode l&apos;intervalle en heures après lequel le titrateur rappelle qu&apos;un étalonnage est dû. Une valeur de 0 désactive le rappel.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapport de réaction titrant</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentration du titrant</translation>
    </message>
    <message>
        <source>Enter the concentration of the known-addition titrant and select its unit: M, mM or mg/L.</source>
        <translation>Saisissez la concentration du titrant pour ajouts dosés et choisissez son unité : M, mM ou mg/L.</translation>
    </message>
    <message>
        <source>For a concentration in mg/L the molecular weight of the titrant in g/mol is needed as well; enter it in the row that is shown for it.</source>
        <translation>Pour une concentration en mg/L, la masse molaire du titrant en g/mol est également nécessaire ; saisissez-la dans la ligne affichée à cet effet.</translation>
    </message>
    <message>
        <source>MKA-Setup Titration</source>
        <translation>MKA - Config. titrage</translation>
    </message>
    <message>
        <source>Press a row to edit a parameter of the multiple known addition (MKA). When all parameters are set, press the &quot;Next&quot; button.</source>
        <translation>Appuyez sur une ligne pour modifier un paramètre des ajouts dosés multiples (MKA). Une fois tous les paramètres réglés, appuyez sur « Suivant ».</translation>
    </message>
    <message>
        <source>The first row shows the titrant used as the known addition.</source>
        <translation>La première ligne indique le titrant utilisé pour l&apos;ajout dosé.</translation>
    </message>
    <message>
        <source>The total solution volume is the volume of sample plus any ionic strength adjuster (ISA) in mL.</source>
        <translation>Le volume total de solution est le volume de l&apos;échantillon plus l&apos;éventuel ajusteur de force ionique (ISA) en mL.</translation>
    </message>
    <message>
        <source>For example, a sample of 50.00 mL to which 2.00 mL of ISA is added gives a total solution volume of 52.00 mL.</source>
        <translation>Par exemple, un échantillon de 50.00 mL auquel on ajoute 2.00 mL d&apos;ISA donne un volume total de solution de 52.00 mL.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. du blanc requise</translation>
    </message>
    <message>
        <source>Select whether the concentration of the blank is needed.  &quot;Yes&quot; subtracts the blank concentration from the result.  &quot;No&quot; uses the result as measured.</source>
        <translation>Indiquez si la concentration du blanc est nécessaire.  « Oui » soustrait la concentration du blanc du résultat.  « Non » utilise le résultat tel que mesuré.</translation>
    </message>
</context>
<context>
    <name>TipsHome</name>
    <message>
        <source>This is the sidebar. All the other elements of the UI are accessed from here</source>
        <translation>Voici la barre latérale. Tous les autres éléments de l&apos;interface sont accessibles d&apos;ici</translation>
    </message>
    <message>
        <source>The instrument name is indicated here</source>
        <translation>Le nom de l&apos;instrument est indiqué ici</translation>
    </message>
    <message>
        <source>The current Time and Date name is indicated here</source>
        <translation>L&apos;heure et la date actuelles sont indiquées ici</translation>
    </message>
    <message>
        <source>This label indicates the name of the current content</source>
        <translation>Ce libellé indique le nom du contenu actuel</translation>
    </message>
    <message>
        <source>The main content of the application is rendered in this area</source>
        <translation>Le contenu principal de l&apos;application est affiché dans cette zone</translation>
    </message>
    <message>
        <source>It contains elements such as menus, instrument reading display, graphs, summary tables and more</source>
        <translation>Elle contient des éléments tels que menus, affichage des mesures, graphiques, tableaux de résumé et plus encore</translation>
    </message>
    <message>
        <source>This is where the user will interact with the application most of the time</source>
        <translation>C&apos;est ici que l&apos;utilisateur interagit la plupart du temps avec l&apos;application</translation>
    </message>
</context>
<context>
    <name>TitrantConcentration</name>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentration du titrant</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 10,000 with maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.00001 - 10,000 avec max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantLog</name>
    <message>
        <source>Titrant Log</source>
        <translation>Journal des titrants</translation>
    </message>
</context>
<context>
    <name>TitrantMolecularWeight</name>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Masse molaire du titrant</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.01 - 100,000 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetupMKA</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titrant | 2 sur 3</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - a été enregistrée avec vos nouveaux réglages.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Suivant : titrage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardiser le titrant</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_01</name>
    <message>
        <source>User Defined Titrant Name</source>
        <translation>Nom de titrant personnalisé</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom du titrant</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Titrant Name is mandatory</source>
        <translation>Le nom du titrant est obligatoire</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_02</name>
    <message>
        <source>Titrant ID</source>
        <translation>ID du titrant</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_04</name>
    <message>
        <source>Nominal Concentration</source>
        <translation>Concentration nominale</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 4 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.0001 - 100.0, max. 4 décimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 4 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.1 - 100000.0, max. 4 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_08</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valeurs des points finaux</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Saisir une valeur de pH entre 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between - 2000.0 - +2000.0 mV.</source>
        <translation>Saisir une valeur mV entre - 2000.0 - +2000.0 mV.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_10</name>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapport de réaction de standardisation</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
 0.0001 - 100.0 avec max. 4 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_11</name>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nom d&apos;étalon personnalisé</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric 
characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères 
alphanumériques.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l&apos;étalon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_12</name>
    <message>
        <source>Standard Amount</source>
        <translation>Quantité d&apos;étalon</translation>
    </message>
    <message>
        <source>Fixed Standard Volume</source>
        <translation>Volume d&apos;étalon fixe</translation>
    </message>
    <message>
        <source>Fixed Standard Weight</source>
        <translation>Poids d&apos;étalon fixe</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
0.00001 - 1000.0 avec max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_13</name>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Masse molaire de l&apos;étalon</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.01 - 100,000 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_14</name>
    <message>
        <source>Standard Purity</source>
        <translation>Pureté de l&apos;étalon</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.01 - 100.00 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_15</name>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentration de l&apos;étalon</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0, maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.0001 - 100.0, max. 5 décimales.</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.1 - 100000.0, maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.1 - 100000.0, max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_16</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume de prédosage titrant</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0 et la taille de burette avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_17</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total max. titrant</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0 - 100 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrantSetup_19</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durée de pré-agitation</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrantStandardization_01</name>
    <message>
        <source>Cycle No. 1 | RUNNING</source>
        <translation>Cycle n° 1 | EN COURS</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Arrêter le cycle</translation>
    </message>
    <message>
        <source>Cycle No. </source>
        <translation>Cycle n° </translation>
    </message>
    <message>
        <source> | RUNNING</source>
        <translation> | EN COURS</translation>
    </message>
    <message>
        <source> | COMPLETE</source>
        <translation> | TERMINÉ</translation>
    </message>
    <message>
        <source>1st Cycle</source>
        <translation>1er cycle</translation>
    </message>
    <message>
        <source>2nd Cycle</source>
        <translation>2e cycle</translation>
    </message>
    <message>
        <source>3rd Cycle</source>
        <translation>3e cycle</translation>
    </message>
    <message>
        <source>th Cycle</source>
        <translation>e cycle</translation>
    </message>
    <message>
        <source>Run </source>
        <translation>Lancer </translation>
    </message>
    <message>
        <source>Run 1st Cycle</source>
        <translation>Lancer 1er cycle</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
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
        <translation>Standardiser le titrant</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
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
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Titration01</name>
    <message>
        <source>Start a New Titration</source>
        <translation>Nouveau titrage</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Lancer le titrage</translation>
    </message>
    <message>
        <source>Repeat Last Titration</source>
        <translation>Répéter le dernier titrage</translation>
    </message>
    <message>
        <source>Use a Saved Method</source>
        <translation>Méthode enregistrée</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Électrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titrage</translation>
    </message>
    <message>
        <source>Last Titration</source>
        <translation>Dernier titrage</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Standardized</source>
        <translation>Standardisé</translation>
    </message>
</context>
<context>
    <name>Titration03</name>
    <message>
        <source>New Titration Setup Process</source>
        <translation>Configuration d&apos;un nouveau titrage</translation>
    </message>
    <message>
        <source>There are 3 steps to setting up a titration</source>
        <translation>La configuration d&apos;un titrage comporte 3 étapes</translation>
    </message>
    <message>
        <source>Setup Electrode</source>
        <translation>Config. électrode</translation>
    </message>
    <message>
        <source>Setup Titrant</source>
        <translation>Config. titrant</translation>
    </message>
    <message>
        <source>Setup Titration</source>
        <translation>Config. titrage</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Démarrer la config.</translation>
    </message>
</context>
<context>
    <name>Titration05</name>
    <message>
        <source>Setup Titrant | 2 of 3</source>
        <translation>Config. titrant | 2 sur 3</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - a été enregistrée avec vos nouveaux réglages.</translation>
    </message>
    <message>
        <source>Next: Setup Titration</source>
        <translation>Suivant : titrage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Standardize Titrant</source>
        <translation>Standardiser le titrant</translation>
    </message>
</context>
<context>
    <name>Titration07</name>
    <message>
        <source>Save Method</source>
        <translation>Enregistrer la méthode</translation>
    </message>
    <message>
        <source>Would you like to save this as a method?</source>
        <translation>Voulez-vous enregistrer ceci comme méthode ?</translation>
    </message>
    <message>
        <source>Saving as a method will still allow you to run the titration.</source>
        <translation>L&apos;enregistrement comme méthode permet toujours de lancer le titrage.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes, Save Method</source>
        <translation>Oui, enregistrer la méthode</translation>
    </message>
</context>
<context>
    <name>Titration08</name>
    <message>
        <source>Save Method</source>
        <translation>Enregistrer la méthode</translation>
    </message>
    <message>
        <source>Method Name can&apos;t be empty</source>
        <translation>Le nom de méthode ne peut pas être vide</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Mot de passe non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Method Name is already taken</source>
        <translation>Ce nom de méthode est déjà utilisé</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Méthode enregistrée</translation>
    </message>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Votre méthode a été
enregistrée sous</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nom de la méthode</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Titration09</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Votre méthode a été
enregistrée sous</translation>
    </message>
</context>
<context>
    <name>Titration10</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Étalonner le capteur</translation>
    </message>
    <message>
        <source>Would you like to calibrate
the sensor?</source>
        <translation>Voulez-vous étalonner
le capteur ?</translation>
    </message>
    <message>
        <source>Calibrating the sensor is strongly encouraged to provide an accurate reading.</source>
        <translation>L&apos;étalonnage du capteur est fortement recommandé pour obtenir un résultat précis.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>Titration11</name>
    <message>
        <source>Calibrate Sensor</source>
        <translation>Étalonner le capteur</translation>
    </message>
    <message>
        <source>Place the electrode in the first buffer solution and press the calibrate icon below.</source>
        <translation>Placez l&apos;électrode dans la première solution tampon et appuyez sur l&apos;icône d&apos;étalonnage ci-dessous.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
</context>
<context>
    <name>Titration12</name>
    <message>
        <source>The sensor has been successfully calibrated.</source>
        <translation>Le capteur a été étalonné avec succès.</translation>
    </message>
    <message>
        <source>Would you like to standardize the titrant?</source>
        <translation>Voulez-vous standardiser le titrant ?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encourage to provide an accurate reading.</source>
        <translation>La standardisation du titrant est fortement recommandée pour obtenir un résultat précis.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>Titration13</name>
    <message>
        <source>Standardize the Titrant</source>
        <translation>Standardiser le titrant</translation>
    </message>
    <message>
        <source>Would you like to
standardize the titrant?</source>
        <translation>Voulez-vous
standardiser le titrant ?</translation>
    </message>
    <message>
        <source>Standardizing the titrant is strongly encouraged to provide an accurate reading.</source>
        <translation>La standardisation du titrant est fortement recommandée pour obtenir un résultat précis.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>Titration14</name>
    <message>
        <source>Standardize Titrant | Pre-Check</source>
        <translation>Standardiser le titrant | Vérification</translation>
    </message>
    <message>
        <source>Make sure the electrode is in the sample solution before pressing the standardize titrant button below.</source>
        <translation>Assurez-vous que l&apos;électrode est dans la solution échantillon avant de lancer la standardisation du titrant ci-dessous.</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardiser</translation>
    </message>
</context>
<context>
    <name>Titration15</name>
    <message>
        <source>Titrant Standardized</source>
        <translation>Titrant standardisé</translation>
    </message>
    <message>
        <source>The titrant has been successfully standardized.</source>
        <translation>Le titrant a été standardisé avec succès.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>Titration16</name>
    <message>
        <source>pH Titration | Pre-Check</source>
        <translation>Titrage pH | Vérification</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Assurez-vous que l&apos;électrode est dans
 la solution échantillon avant de lancer
 le titrage avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Start Titration 16</source>
        <translation>Démarrer le titrage 16</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titrer un blanc</translation>
    </message>
</context>
<context>
    <name>Titration20</name>
    <message>
        <source>Titration Summary</source>
        <translation>Résumé du titrage</translation>
    </message>
    <message>
        <source>Type: pH</source>
        <translation>Type : pH</translation>
    </message>
    <message>
        <source>Method 01 - Mayo</source>
        <translation>Méthode 01 - Mayo</translation>
    </message>
    <message>
        <source>Titrant Name, %</source>
        <translation>Nom du titrant, %</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nom du capteur</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. moy.</translation>
    </message>
    <message>
        <source>Average Result (mol/L)</source>
        <translation>Résultat moyen (mol/L)</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Répéter le titrage</translation>
    </message>
</context>
<context>
    <name>Titration21</name>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
</context>
<context>
    <name>Titration23</name>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>This Method has been password protected. Please enter the password to make changes.</source>
        <translation>Cette méthode est protégée par un mot de passe. Saisissez le mot de passe pour la modifier.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>Titration24</name>
    <message>
        <source>Edit Name | </source>
        <translation>Modifier le nom | </translation>
    </message>
    <message>
        <source>Method name cannot be empty</source>
        <translation>Le nom de méthode ne peut pas être vide</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric  characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères  alphanumériques.</translation>
    </message>
    <message>
        <source>Password &amp; confirm password should be same</source>
        <translation>Le mot de passe et sa confirmation doivent être identiques</translation>
    </message>
    <message>
        <source>Invalid Password. Please enter up to 14 alphanumeric characters.</source>
        <translation>Mot de passe non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Name is already taken</source>
        <translation>Ce nom est déjà utilisé</translation>
    </message>
    <message>
        <source>Method Saved</source>
        <translation>Méthode enregistrée</translation>
    </message>
    <message>
        <source>Your method has
been saved as - </source>
        <translation>Votre méthode a été
enregistrée sous - </translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nom de la méthode</translation>
    </message>
    <message>
        <source>Password (Optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Titration25</name>
    <message>
        <source>Method updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source>Method 1 - Mayo has been saved with your new settings.</source>
        <translation>Méthode 1 - Mayo a été enregistrée avec vos nouveaux réglages.</translation>
    </message>
</context>
<context>
    <name>Titration26</name>
    <message>
        <source>Delete Method</source>
        <translation>Supprimer la méthode</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The method could not be deleted.</source>
        <translation>La méthode n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>Method Deleted</source>
        <translation>Méthode supprimée</translation>
    </message>
    <message>
        <source>Your method has been deleted</source>
        <translation>Votre méthode a été supprimée</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this method?</source>
        <translation>Voulez-vous vraiment supprimer cette méthode ?</translation>
    </message>
    <message>
        <source>You will not be able to undo this action.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Titration27</name>
    <message>
        <source>Method 01 - Mayo | Pre-Check</source>
        <translation>Méthode 01 - Mayo | Vérification</translation>
    </message>
    <message>
        <source>Make sure the electrode is in your
 sample solution before pressing
 the start titration button below.</source>
        <translation>Assurez-vous que l&apos;électrode est dans
 la solution échantillon avant de lancer
 le titrage avec le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Run a Blank</source>
        <translation>Titrer un blanc</translation>
    </message>
    <message>
        <source>Start Titration</source>
        <translation>Démarrer le titrage</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Standardize</source>
        <translation>Standardiser</translation>
    </message>
</context>
<context>
    <name>Titration28</name>
    <message>
        <source>Method Quick View</source>
        <translation>Aperçu de la méthode</translation>
    </message>
    <message>
        <source>Edit Method</source>
        <translation>Modifier la méthode</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Utiliser la méthode</translation>
    </message>
</context>
<context>
    <name>Titration30</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Clé USB détectée</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Une clé USB contenant des méthodes a été détectée. Voulez-vous installer ces méthodes ?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Vous pourrez choisir les méthodes à installer à l&apos;écran suivant.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>Titration31</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Clé USB détectée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Titration32</name>
    <message>
        <source>Install in Progress</source>
        <translation>Installation en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please do not remove the USB drive until transfer is complete. This process will take approximately 2 minutes.</source>
        <translation>Ne retirez pas la clé USB avant la fin du transfert. Cette opération prend environ 2 minutes.</translation>
    </message>
</context>
<context>
    <name>Titration33</name>
    <message>
        <source>Installation Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Return to Home</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>View Methods</source>
        <translation>Voir les méthodes</translation>
    </message>
    <message>
        <source>Your methods have been installed.</source>
        <translation>Vos méthodes ont été installées.</translation>
    </message>
    <message>
        <source>You may now remove your USB drive</source>
        <translation>Vous pouvez retirer la clé USB</translation>
    </message>
</context>
<context>
    <name>TitrationControllerBase</name>
    <message>
        <source>No data manager</source>
        <translation>Aucun gestionnaire de données</translation>
    </message>
    <message>
        <source>Choose a titration or a standardisation first</source>
        <translation>Choisir d’abord un titrage ou une standardisation</translation>
    </message>
    <message>
        <source>The method&apos;s maximum titrant volume is not set</source>
        <translation>Le volume maximal de titrant de la méthode n’est pas défini</translation>
    </message>
    <message>
        <source>The method has no end point</source>
        <translation>La méthode n’a pas de point final</translation>
    </message>
    <message>
        <source>The burette size is not set</source>
        <translation>La taille de la burette n’est pas définie</translation>
    </message>
    <message>
        <source>The sample density must be above 0 for a weighed sample</source>
        <translation>La densité doit être supérieure à 0 pour un échantillon pesé</translation>
    </message>
    <message>
        <source>The method&apos;s sample amount is not set</source>
        <translation>La quantité d’échantillon de la méthode n’est pas définie</translation>
    </message>
    <message>
        <source>The volume to dispense must be more than 0 mL</source>
        <translation>Le volume à distribuer doit dépasser 0 mL</translation>
    </message>
    <message>
        <source>No answer from the burette and probe controller.</source>
        <translation>Pas de réponse du contrôleur de la burette et des sondes.</translation>
    </message>
</context>
<context>
    <name>TitrationLog</name>
    <message>
        <source>Titration Log</source>
        <translation>Journal des titrages</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titrage direct</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Titrage en retour</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniac (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromure (Br-)</translation>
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
        <translation>Dioxyde de carbone (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorure (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlore (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu2+)</source>
        <translation>Cuivre (Cu2+)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanure (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorure (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborate (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodure (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb2+)</source>
        <translation>Plomb (Pb2+)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrate (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argent (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S2-)</source>
        <translation>Sulfure (S2-)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactif</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanate (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anion monovalent (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cation monovalent (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X2-)</source>
        <translation>Anion divalent (X2-)</translation>
    </message>
    <message>
        <source>Divalent Cation (X2+)</source>
        <translation>Cation divalent (X2+)</translation>
    </message>
</context>
<context>
    <name>TitrationSetup04</name>
    <message>
        <source>Endpoint Values</source>
        <translation>Valeurs des points finaux</translation>
    </message>
    <message>
        <source>Enter a pH value between 0.00 - 14.00</source>
        <translation>Saisir une valeur de pH entre 0.00 - 14.00</translation>
    </message>
    <message>
        <source>Enter a mV value between -2000.0 - +2000.0 mV.</source>
        <translation>Saisir une valeur mV entre -2000.0 - +2000.0 mV.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>First Endpoint</source>
        <translation>1er point final</translation>
    </message>
    <message>
        <source>Second Endpoint</source>
        <translation>2e point final</translation>
    </message>
    <message>
        <source>Third Endpoint</source>
        <translation>3e point final</translation>
    </message>
</context>
<context>
    <name>TitrationSetup07</name>
    <message>
        <source>Blank Required</source>
        <translation>Blanc requis</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.00000 - 1000 with maximum 5 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.00000 - 1000 avec max. 5 décimales.</translation>
    </message>
    <message>
        <source>Blank Conc. Required</source>
        <translation>Conc. du blanc requise</translation>
    </message>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
</context>
<context>
    <name>TitrationSetup08</name>
    <message>
        <source>Result Units</source>
        <translation>Unités du résultat</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.0001 - 1000 with maximum 4 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.0001 - 1000 avec max. 4 décimales.</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consommation mmol</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>TitrationSetup09</name>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapport de réaction</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
 0.0001 - 100.0 avec max. 4 décimales.</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapport de réaction réactif</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
 0.00001 - 1000.0, max. 5 décimales.</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapport de réaction titrant</translation>
    </message>
</context>
<context>
    <name>TitrationSetup11</name>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Manual Calculated</source>
        <translation>Calcul manuel</translation>
    </message>
    <message>
        <source>mmol</source>
        <translation>mmol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10,000 with maximum 3 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.001 - 10,000 avec max. 3 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup12</name>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Masse molaire du réactif</translation>
    </message>
    <message>
        <source>g/mol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.01 - 100,000 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup13</name>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureté du réactif</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.01 - 100.00 with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.01 - 100.00 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup14</name>
    <message>
        <source>Fixed Reagent Weight</source>
        <translation>Poids de réactif fixe</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
0.00001 - 1000.0 avec max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup15</name>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume du réactif</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.00001 - 1000.0 avec max. 5 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup16</name>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentration du réactif</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.0001 - 100.0 with maximum 4 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.0001 - 100.0 avec max. 4 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup17</name>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Masse molaire de l&apos;échantillon</translation>
    </message>
    <message>
        <source>g/Mol</source>
        <translation>g/Mol</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.01 - 100,000 with maximum 2 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.01 - 100,000 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup18</name>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité d&apos;échantillon</translation>
    </message>
    <message>
        <source>Fixed Sample Weight</source>
        <translation>Poids d&apos;échantillon fixe</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.00001 - 1000.0 with maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
0.00001 - 1000.0 avec max. 5 décimales.</translation>
    </message>
    <message>
        <source>Fixed Sample Volume</source>
        <translation>Volume d&apos;échantillon fixe</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Serving No.</source>
        <translation>N° de portion</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>portion</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 
0.001 - 1000.0 with maximum 3 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 
0.001 - 1000.0 avec max. 3 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup19</name>
    <message>
        <source>Sample Density</source>
        <translation>Densité de l&apos;échantillon</translation>
    </message>
    <message>
        <source>g/cm3</source>
        <translation>g/cm3</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.001 - 100.0 
with maximum 3 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.001 - 100.0 
avec max. 3 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup20</name>
    <message>
        <source>Pre-dose Titrant Volume</source>
        <translation>Volume de prédosage titrant</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - burette size with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0 et la taille de burette avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup21</name>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Volume total max. titrant</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 100 with maximum 2 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0 - 100 avec max. 2 décimales.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup23</name>
    <message>
        <source>Pre-stir Duration</source>
        <translation>Durée de pré-agitation</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0 - 10,000.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0 - 10,000.</translation>
    </message>
</context>
<context>
    <name>TitrationSetup25</name>
    <message>
        <source>Sample ID - Manual</source>
        <translation>ID échantillon - manuel</translation>
    </message>
    <message>
        <source>Sample ID - Auto-Incremental</source>
        <translation>ID échantillon - auto-incrémenté</translation>
    </message>
    <message>
        <source>Sample Id cannot be blank</source>
        <translation>L&apos;ID échantillon ne peut pas être vide</translation>
    </message>
    <message>
        <source>Special characters are not allowed</source>
        <translation>Les caractères spéciaux ne sont pas autorisés</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 10 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 10 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Invalid name. Please enter up to 14 alphanumeric characters.</source>
        <translation>Nom non valide. Saisissez jusqu&apos;à 14 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMKA</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Config. titrage | 3 sur 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source> Sample Mol. Wt. value can&apos;t be blank!</source>
        <translation> La MM de l&apos;échantillon ne peut pas être vide !</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> La quantité d&apos;échantillon ne peut pas être vide !</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> La densité de l&apos;échantillon ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - a été enregistrée avec vos nouveaux réglages.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Créer la méthode</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Run Titration</source>
        <translation>Lancer le titrage</translation>
    </message>
</context>
<context>
    <name>TitrationSetupMenu</name>
    <message>
        <source>Setup Titration | 3 of 3</source>
        <translation>Config. titrage | 3 sur 3</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source> Reaction Ratio value can&apos;t be blank!</source>
        <translation> Le rapport de réaction ne peut pas être vide !</translation>
    </message>
    <message>
        <source> Sample Weight value can&apos;t be blank!</source>
        <translation> Le poids d&apos;échantillon ne peut pas être vide !</translation>
    </message>
    <message>
        <source> Sample Amount value can&apos;t be blank!</source>
        <translation> La quantité d&apos;échantillon ne peut pas être vide !</translation>
    </message>
    <message>
        <source> Sample Density value can&apos;t be blank!</source>
        <translation> La densité de l&apos;échantillon ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Create Method</source>
        <translation>Créer la méthode</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Method Updated</source>
        <translation>Méthode mise à jour</translation>
    </message>
    <message>
        <source> - has been saved with your new settings.</source>
        <translation> - a été enregistrée avec vos nouveaux réglages.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Next: Save Settings</source>
        <translation>Suivant : enregistrer</translation>
    </message>
</context>
<context>
    <name>TitrationSummary</name>
    <message>
        <source>Titration Summary</source>
        <translation>Résumé du titrage</translation>
    </message>
    <message>
        <source>Repeat MKA</source>
        <translation>Répéter MKA</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Repeat Titration</source>
        <translation>Répéter le titrage</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TitrationValidationPopUp</name>
    <message>
        <source>Your method has
been saved as</source>
        <translation>Votre méthode a été
enregistrée sous</translation>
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
        <translation>Volume total de solution</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 10000 with maximum 3 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 1 - 10000 avec max. 3 décimales.</translation>
    </message>
</context>
<context>
    <name>TranslationListElements</name>
    <message>
        <source>Manual Entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardisation</translation>
    </message>
    <message>
        <source>Equivalence Pt.</source>
        <translation>Point équiv.</translation>
    </message>
    <message>
        <source>Preset End Pt.</source>
        <translation>Point final prédéf.</translation>
    </message>
    <message>
        <source>Fixed Weight</source>
        <translation>Poids fixe</translation>
    </message>
    <message>
        <source>Variable Weight</source>
        <translation>Poids variable</translation>
    </message>
    <message>
        <source>Fixed Volume</source>
        <translation>Volume fixe</translation>
    </message>
    <message>
        <source>Variable Volume</source>
        <translation>Volume variable</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Soigneux</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>No Stirring</source>
        <translation>Sans agitation</translation>
    </message>
    <message>
        <source>Direct Titration</source>
        <translation>Titrage direct</translation>
    </message>
    <message>
        <source>Back Titration</source>
        <translation>Titrage en retour</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Manual Calc.</source>
        <translation>Calcul manuel</translation>
    </message>
    <message>
        <source>Manual Volume</source>
        <translation>Volume manuel</translation>
    </message>
    <message>
        <source>Manual Weight</source>
        <translation>Poids manuel</translation>
    </message>
    <message>
        <source>Back Blank Titration</source>
        <translation>Titrage en retour du blanc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Auto-Incremental</source>
        <translation>Auto-incrémenté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>ppm by weight</source>
        <translation>ppm en poids</translation>
    </message>
    <message>
        <source>Consumption mmol</source>
        <translation>Consommation mmol</translation>
    </message>
    <message>
        <source>F*Consumption mmol</source>
        <translation>F*Consommation mmol</translation>
    </message>
    <message>
        <source>Ammonia (NH3)</source>
        <translation>Ammoniac (NH3)</translation>
    </message>
    <message>
        <source>Ammonium (NH4+)</source>
        <translation>Ammonium (NH4+)</translation>
    </message>
    <message>
        <source>Bromide (Br-)</source>
        <translation>Bromure (Br-)</translation>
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
        <translation>Dioxyde de carbone (CO2)</translation>
    </message>
    <message>
        <source>Chloride (Cl-)</source>
        <translation>Chlorure (Cl-)</translation>
    </message>
    <message>
        <source>Chlorine (Cl2)</source>
        <translation>Chlore (Cl2)</translation>
    </message>
    <message>
        <source>Copper (Cu+2)</source>
        <translation>Cuivre (Cu+2)</translation>
    </message>
    <message>
        <source>Cyanide (CN-)</source>
        <translation>Cyanure (CN-)</translation>
    </message>
    <message>
        <source>Fluoride (F-)</source>
        <translation>Fluorure (F-)</translation>
    </message>
    <message>
        <source>Fluoroborate (BF4-)</source>
        <translation>Fluoroborate (BF4-)</translation>
    </message>
    <message>
        <source>Iodide (I-)</source>
        <translation>Iodure (I-)</translation>
    </message>
    <message>
        <source>Lead (Pb+2)</source>
        <translation>Plomb (Pb+2)</translation>
    </message>
    <message>
        <source>Nitrate (NO3-)</source>
        <translation>Nitrate (NO3-)</translation>
    </message>
    <message>
        <source>Potassium (K+)</source>
        <translation>Potassium (K+)</translation>
    </message>
    <message>
        <source>Silver (Ag+)</source>
        <translation>Argent (Ag+)</translation>
    </message>
    <message>
        <source>Sodium (Na+)</source>
        <translation>Sodium (Na+)</translation>
    </message>
    <message>
        <source>Sulfide (S-2)</source>
        <translation>Sulfure (S-2)</translation>
    </message>
    <message>
        <source>Surfactant</source>
        <translation>Tensioactif</translation>
    </message>
    <message>
        <source>Thiocyanate (SCN-)</source>
        <translation>Thiocyanate (SCN-)</translation>
    </message>
    <message>
        <source>Monovalent Anion (X-)</source>
        <translation>Anion monovalent (X-)</translation>
    </message>
    <message>
        <source>Monovalent Cation (X+)</source>
        <translation>Cation monovalent (X+)</translation>
    </message>
    <message>
        <source>Divalent Anion (X-2)</source>
        <translation>Anion divalent (X-2)</translation>
    </message>
    <message>
        <source>Divalent Cation (X+2)</source>
        <translation>Cation divalent (X+2)</translation>
    </message>
    <message>
        <source>Sodium Chloride (NaCl)</source>
        <translation>Chlorure de sodium (NaCl)</translation>
    </message>
</context>
<context>
    <name>USBDetectionPopUp</name>
    <message>
        <source>USB Drive Detected</source>
        <translation>Clé USB détectée</translation>
    </message>
    <message>
        <source>A USB drive with methods has been detected. Do you want to install these methods?</source>
        <translation>Une clé USB contenant des méthodes a été détectée. Voulez-vous installer ces méthodes ?</translation>
    </message>
    <message>
        <source>You may choose which methods to install on the next screen.</source>
        <translation>Vous pourrez choisir les méthodes à installer à l&apos;écran suivant.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not offered:</source>
        <translation>Non proposé :</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControlDetail</name>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 100.0 with maximum 1 decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.1 - 100.0 avec max. 1 décimale.</translation>
    </message>
    <message>
        <source>Minimum Dose</source>
        <translation>Dose minimale</translation>
    </message>
    <message>
        <source>Invalid value.  Please enter a value between 0.001 - 10.000 with maximum 3 decimals.</source>
        <translation>Valeur non valide.  Saisissez une valeur entre 0.001 - 10.000 avec max. 3 décimales.</translation>
    </message>
    <message>
        <source>Maximum Dose</source>
        <translation>Dose maximale</translation>
    </message>
    <message>
        <source>Stability Criteria dE/dt</source>
        <translation>Critère de stabilité dE/dt</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.1 - 200.0 with maximum 1 decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.1 - 200.0 avec max. 1 décimale.</translation>
    </message>
    <message>
        <source>Minimum Response Time tmin</source>
        <translation>Temps de réponse min. tmin</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 150 without decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 1 - 150 sans décimale.</translation>
    </message>
    <message>
        <source>Maximum Response Time tmax</source>
        <translation>Temps de réponse max. tmax</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 15000 without decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 1 - 15000 sans décimale.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 1 - 20000 without decimal.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 1 - 20000 sans décimale.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>UserDefinedProcessControll</name>
    <message>
        <source>User Defined Process Control</source>
        <translation>Contrôle du processus personnalisé</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>VariableAmountPopup</name>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Save-Run</source>
        <translation>Enreg.-Lancer</translation>
    </message>
    <message>
        <source>Invalid value. Please enter a value between 0.00001 - 1000.0, maximum 5 decimals.</source>
        <translation>Valeur non valide. Saisissez une valeur entre 0.00001 - 1000.0, max. 5 décimales.</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
    <message>
        <source>Value must be greater than 0</source>
        <translation>La valeur doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VariableReagentWeightPopup</name>
    <message>
        <source>Variable Weight</source>
        <translation>Poids variable</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please enter a value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
</context>
<context>
    <name>VariableSampleAmountPopup</name>
    <message>
        <source>Variable Sample Weight</source>
        <translation>Poids d&apos;échantillon variable</translation>
    </message>
    <message>
        <source>Variable Sample Volume</source>
        <translation>Volume d&apos;échantillon variable</translation>
    </message>
</context>
<context>
    <name>VariableStandardAmountPopup</name>
    <message>
        <source>Variable Standard Weight</source>
        <translation>Poids d&apos;étalon variable</translation>
    </message>
    <message>
        <source>Variable Standard Volume</source>
        <translation>Volume d&apos;étalon variable</translation>
    </message>
</context>
<context>
    <name>VersionPopup</name>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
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
        <translation>Version QML</translation>
    </message>
    <message>
        <source>Core Version</source>
        <translation>Version Core</translation>
    </message>
    <message>
        <source>MSP Version</source>
        <translation>Version MSP</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Generate All Reports</source>
        <translation>Générer tous les rapports</translation>
    </message>
</context>
<context>
    <name>WarningForm.ui</name>
    <message>
        <source>Tap to continue</source>
        <translation>Appuyez pour continuer</translation>
    </message>
</context>
<context>
    <name>Welcome01</name>
    <message>
        <source>Start Setup</source>
        <translation>Démarrer la config.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tap to enter text</source>
        <translation>Saisir du texte</translation>
    </message>
    <message>
        <source>Methods refused</source>
        <translation>Méthodes refusées</translation>
    </message>
</context>
</TS>
