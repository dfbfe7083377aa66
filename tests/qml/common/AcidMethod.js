.pragma library
// The pH method of the runs against the simulated slave (10 mL of 0.01 M strong acid, 0.1 M
// strong base in the burette: the end point at 1.0 mL): an equivalence-point titration with a
// 0.9 mL pre-dose and user-defined control. `context` holds the context properties method,
// electrode, titration and titrant; `sample` the sample amount ("Fixed Volume", 10 by default)
// and the identifier ("Auto-Incremental" with "Water_001" by default).
function prepare(context, sample) {
    var s = sample || {}
    context.method.methodName = "Acid"
    context.electrode.electrodeType = "pH"
    var t = context.titration
    t.titrationType = "Direct Titration"
    t.titrationTechnique = "Equivalence Pt."
    t.displayUnits = "pH"
    t.noOfEndPoints = 1
    t.maxTotalTitrantVolume = 1.15
    t.preDoseTitrantVolume = 0.9
    t.preStirDuration = 0
    t.stirSpeed = "Fast"
    t.titrationProcessControl = "User Defined"
    t.deltaE = 40
    t.deltaVmin = 0.01
    t.deltaVmax = 0.3
    t.stablityCriteria = 10
    t.tMin = 1
    t.tMax = 3
    t.resultUnits = "M"
    t.sampleAmount = s.amount !== undefined ? s.amount : "Fixed Volume"
    t.sampleAmountValue = s.amountValue !== undefined ? s.amountValue : 10
    t.reagentWeightType = "Fixed Weight"
    t.blankRequired = "No"
    t.sampleID = s.id !== undefined ? s.id : "Auto-Incremental"
    t.sampleIDValue = s.idValue !== undefined ? s.idValue : "Water_001"
    context.titrant.titrantConcentrationValue = 0.1
    context.titrant.resultUnits = "M"
}
