import QtQuick 2.9

// Runs of a titrant set to "Standardization": the nominal concentration when the standardisation question is answered "No", and a standardised titrant.
ConcentrationReportTest {
    name: "StandardisedConcentrationReports"

    function test_concentrationInTheReports_data() {
        return [
            { tag: "nominal 0.1 M, not standardised", variant: "method", nominal: 0.1, nominalUnit: "M",
              conc: "0.1000", unit: "M", methodRow: ["Titrant N Conc.", "0.1000 M"],
              result: 0.0100 },
            { tag: "nominal 100 mM, not standardised", variant: "method", nominal: 100, nominalUnit: "mM",
              conc: "100.0", unit: "mM", methodRow: ["Titrant N Conc.", "100.0 mM"],
              result: 0.0100 },
            { tag: "standardised 0.1021 M", variant: "method", standardised: 0.1021, resultUnit: "M",
              actual: "0.1021", unit: "M", ratio: "1.021", methodRow: ["Titrant N Conc.", "0.1000 M"],
              result: 0.01021 },
            { tag: "standardised 102.1 mM", variant: "method", standardised: 102.1, resultUnit: "mM",
              actual: "102.1", unit: "mM", ratio: "1.021", methodRow: ["Titrant N Conc.", "0.1000 M"],
              result: 0.01021 }
        ]
    }
}
