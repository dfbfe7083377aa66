import QtQuick 2.9

// Runs with a titrant concentration entered by hand, also of a method stored in the library.
ConcentrationReportTest {
    name: "EnteredConcentrationReports"

    function test_concentrationInTheReports_data() {
        return [
            { tag: "manual entry 0.1 M", variant: "screen", manual: "0.1", manualUnit: "M",
              conc: "0.1000", unit: "M", methodRow: ["Titrant Conc.", "0.1000 M"],
              result: 0.0100 },
            { tag: "manual entry 0.05 M typed", variant: "screen", manual: "0.05", manualUnit: "M",
              conc: "0.05000", unit: "M", methodRow: ["Titrant Conc.", "0.05000 M"],
              result: 0.00500 },
            { tag: "stored method, manual entry 0.05 M", variant: "method", manual: "0.05", manualUnit: "M", store: true,
              conc: "0.05000", unit: "M", methodRow: ["Titrant Conc.", "0.05000 M"],
              result: 0.00500 }
        ]
    }
}
