import QtQuick 2.9

// A titrant entered by hand (0.05 M), set to "Standardization" at a nominal 100 mM, the
// standardisation question answered "No" on each of its roads and then switched back to Manual
// Entry: the run computes with 0.05 M, not with the nominal concentration's unit.
ConcentrationReportTest {
    name: "DeclinedStandardisationReports"

    function test_concentrationInTheReports_data() {
        return [
            { tag: "manual entry 0.05 M after No on the method pre-check", declined: "pre-check", variant: "method",
              manual: "0.05", manualUnit: "M", nominal: 100, nominalUnit: "mM", nominalResult: 0.0100,
              conc: "0.05000", unit: "M", methodRow: ["Titrant Conc.", "0.05000 M"], result: 0.00500 },
            { tag: "manual entry 0.05 M after No on the way to the pre-check", declined: "question", variant: "screen",
              manual: "0.05", manualUnit: "M", nominal: 100, nominalUnit: "mM",
              conc: "0.05000", unit: "M", methodRow: ["Titrant Conc.", "0.05000 M"], result: 0.00500 }
        ]
    }
}
