#pragma once

// Every page of the main window by its registry name: the names pages, the main window's
// functions and the tests reach. PageRegistry has one property per name; the main window's
// section files (qml/MainWindow/) and qml/main.qml declare one PageSlot per name.
//
// Why the list is C++: a page reaches another by its plain name ("titration05") because the
// registry is the context object of the pages' context, and QML resolves a plain name on a
// context object only through the properties of its compiled meta-object. Each name is thus a
// property whose read makes the page (a QML property map holds values, and could not make the
// page at its first read).
//
// Adding a page: add its name below, its PageSlot { name; source; properties } in the section
// file of the stack or frame that shows it (see qml/MainWindow/), and its file in qml/qml.qrc
// (the pages are compiled in from that list); a page that idle time should make early goes into
// main.qml's `idleOrder` too. A release that leaves the page out drops its slot in its overlay
// and is listed in tests/releases/tst_pagenames.qml, which fails on a slot without its name and on
// a name without its slot, in every release's page set. tst_pagename_literals fails on a name
// written in the pages (pages.madePage("..."), pages.NAME, firstPage, idleOrder) that is not here.
#define VANTREL_PAGE_NAMES(X) \
    X(dynamicLoader) \
    X(displayValues) \
    X(multipleOptionsPage) \
    X(electrodeNamePage) \
    X(concentrationInputMode) \
    X(titrantSetup_01) \
    X(titrantSetup_02) \
    X(titrantSetup_04) \
    X(titrantSetup_08) \
    X(titrantSetup_10) \
    X(titrantSetup_11) \
    X(titrantSetup_12) \
    X(titrantSetup_13) \
    X(titrantSetup_14) \
    X(titrantSetup_15) \
    X(titrantSetup_16) \
    X(titrantSetup_17) \
    X(titrantSetup_19) \
    X(titrantConcentration) \
    X(titrantMolecularWeight) \
    X(titrationSetup04) \
    X(titrationSetup07) \
    X(titrationSetup08) \
    X(titrationSetup09) \
    X(titrationSetup11) \
    X(titrationSetup12) \
    X(titrationSetup13) \
    X(titrationSetup14) \
    X(titrationSetup15) \
    X(titrationSetup16) \
    X(titrationSetup17) \
    X(titrationSetup18) \
    X(titrationSetup19) \
    X(titrationSetup20) \
    X(titrationSetup21) \
    X(titrationSetup23) \
    X(titrationSetup25) \
    X(userDefinedProcessControll) \
    X(userDefinedProcessControlDetail) \
    X(precisionLevel) \
    X(servingSize) \
    X(totalSolutionVolume) \
    X(mkaProcessControl) \
    X(mkaUserDefinedProcessControl) \
    X(reportValuesPage) \
    X(reportFormat) \
    X(electrodeCalibrationProcessStack) \
    X(titrantStandardizationProcessStack) \
    X(titrationProcessStack) \
    X(titration01) \
    X(titration03) \
    X(titration04) \
    X(titration05) \
    X(titrantSetupMka) \
    X(titration06) \
    X(titrationSetupMka) \
    X(titrationPreCheck) \
    X(titrationSummaryPage) \
    X(standardizationSummary) \
    X(reportGenerationScreen) \
    X(reportGenerationScreenThree) \
    X(reportGenerationScreenFive) \
    X(reportGenerationBackgroung) \
    X(reportGenerationResultsSumaary) \
    X(settings01) \
    X(display01) \
    X(diagnosticsSettings) \
    X(diagnosticsFactoryReset) \
    X(diagnosticsFactoryReset01) \
    X(diagnosticsFactoryReset02) \
    X(diagnosticsSelfTest) \
    X(diagnosticsSelfTest01) \
    X(diagnosticsSelftTest02) \
    X(diagnosticsConnectDevices) \
    X(settingsNotifications) \
    X(diagnosticsNotifCalibrationDue) \
    X(diagnosticsNotifMaintenanceDue) \
    X(settingsFilesandInfo) \
    X(settingsFilesInfoFirmware) \
    X(dispBrightPage) \
    X(insNamePage) \
    X(dateSettingsPage) \
    X(dateDisplayPage) \
    X(timeHourPage) \
    X(langSettingsPage) \
    X(tempSettingsPage) \
    X(tempCurSettingsPage) \
    X(tempUnitsPage) \
    X(screenSensitivityPage) \
    X(screenSaverPage) \
    X(log01) \
    X(nodataLogScreen) \
    X(titrationLog) \
    X(titrantLog) \
    X(calibrationLog) \
    X(measureLog) \
    X(directMeasureDetail) \
    X(calibrationSummaryLog) \
    X(titration21) \
    X(titration24) \
    X(titration27) \
    X(titration22) \
    X(methodPrecheck) \
    X(burette01) \
    X(buretteDispenseVolume) \
    X(buretteInstallationDate) \
    X(measure01) \
    X(directMeasure) \
    X(sideBar) \
    X(titrantStandardization) \
    X(startTitrationFullscreen) \
    X(titration07) \
    X(titration08) \
    X(titration23) \
    X(titration25) \
    X(titration26) \
    X(titration28) \
    X(passwordVerificationPopUp) \
    X(titrationvalidationPopup) \
    X(titration10) \
    X(titration12) \
    X(calibrationSuccessPopop) \
    X(titration13) \
    X(titration15) \
    X(variableSampleAmountPopup) \
    X(manualSampleIdPopup) \
    X(variableStandardAmountPopup) \
    X(variablereagentweightPopup) \
    X(titration30) \
    X(exportLogScreen) \
    X(exportSummaryScreen) \
    X(exportDateRange) \
    X(exportinProgressPopUp) \
    X(exportCompletePopUp) \
    X(printLogScreen) \
    X(selectExportMethodsPopup) \
    X(installMethodsPopUp) \
    X(usbDetectionPopUp) \
    X(installProgressPopUp) \
    X(installationCompletePopUp) \
    X(exportImportErrorPopUp) \
    X(deleteConfirmPopUp) \
    X(softwareProgressPopUp) \
    X(notificationPopUp) \
    X(softwareUpdatePopup) \
    X(processDestroyConfirmationPopup) \
    X(welcome01) \
    X(setup02) \
    X(setup03) \
    X(setup04) \
    X(setup05) \
    X(setup06) \
    X(setup07) \
    X(setup08) \
    X(setupTBD01) \
    X(setupTBD02) \
    X(setupTBD03) \
    X(setupTBD04) \
    X(setupTBD05) \
    X(setUpBuretteSize) \
    X(setUpBuretteSizeDatePage) \
    X(setup09) \
    X(setup10) \
    X(tipsHome) \
    X(inputPanel) \
    X(versionPopup) \
    X(busy_popup) \
    X(tips) \
    X(screenShotConfirmPopup)
