// Fixtures of the summary page tests: finished runs stored through the back end (the run
// record, its log entry), their cycle rows seeded in the database, and read-back by SQL.

function sqlValue(v) {
    if (v === undefined || v === null)
        return "NULL"
    return typeof v === "number" ? String(v) : "'" + String(v).replace(/'/g, "''") + "'"
}

// One column of the first row of a query.
function one(test, statement) {
    var rows = testDriver.sqlRows(statement)
    test.verify(rows.length > 0, "a row for " + statement)
    var row = rows[0]
    for (var k in row)
        return row[k]
    return undefined
}

// Stores a finished run of `type` ("Titration", "Direct Blank", "Standardization", ...) with
// its cycles ({calCon, calCon2, calCon3, veqp, incl, initialpH}) and its log entry in the
// titration log (or the standardisation log for a standardisation); loads its cycles into the
// data manager as the run screen does. Gives the run's id.
function storeRun(test, type, cycles) {
    // A fresh sandbox has run no cycle yet: the cycle table the first cycle would create.
    test.verify(testDriver.sqlExec(
        "CREATE TABLE IF NOT EXISTS titrationCycleTable(id integer primary key AUTOINCREMENT,"
        + "cycleNo integer,sampleId varchar(30),calcon varchar(50),calcon2 varchar(50),"
        + "calcon3 varchar(50),veqp varchar(50),veqp2 varchar(50),veqp3 varchar(50),"
        + "initialpH varchar(30),inclInAvg BOOLEAN NOT NULL CHECK (inclInAvg IN (0,1)),"
        + "titrationId integer,graphPoints varchar(400),mcreatedAt DATETIME,mupdatedAt DATETIME,"
        + "lastRunTime varchar(30),sampleAmountValue float,reagentAmountValue float,"
        + "standAmountValue float,temperature float,runningDuration varchar(10),cycleImage BLOB,"
        + "epValue1 float,epValue2 float )"))
    dm.initializeTitration()
    runtitration.titrationType = type
    runtitration.electrodeType = electrode.electrodeType
    runtitration.methodId = method.id
    runtitration.mcreatedAt = new Date()
    test.verify(runtitration.setTitrationValues(false), "run stored")
    var id = runtitration.id
    for (var i = 0; i < cycles.length; ++i) {
        var c = cycles[i]
        test.verify(testDriver.sqlExec(
            "INSERT INTO titrationCycleTable(cycleNo, calcon, calcon2, calcon3, veqp, veqp2, veqp3, initialpH,"
            + " inclInAvg, titrationId, mcreatedAt) VALUES (" + [i + 1, c.calCon, c.calCon2 || 0, c.calCon3 || 0,
            c.veqp === undefined ? 1.5 : c.veqp, 2.5, 3.5, sqlValue(c.initialpH || "7.0123"), c.incl === undefined ? 1 : c.incl, id,
            "datetime('now')"].join(",") + ")"), "cycle stored")
    }
    if (type === "Standardization") {
        standardisationLogModel.titrationModel = runtitration
        test.verify(standardisationLogModel.saveLogValues(false), "standardisation log entry stored")
    } else {
        titrationLogModel.titrationModel = runtitration
        test.verify(titrationLogModel.saveLogValues(false), "titration log entry stored")
    }
    dm.getTitrationCycleLogFromDb(id)
    return id
}

// Stores a finished known-addition run with cycles ({avgCalconc, incl, slope, precision}).
function storeKnownAdditionRun(test, cycles) {
    var cycleTexts = ""
    var additionTexts = ""
    for (var i = 0; i < cycles.length; ++i) {
        var c = cycles[i]
        cycleTexts += JSON.stringify({ cycleno: i + 1, avgCalconc: c.avgCalconc, inclAvg: c.incl === undefined ? 1 : c.incl,
                                       slope: c.slope || -58.2, avgPrecision: c.precision || 1.25,
                                       runningDuration: "00:04:30" }) + " | "
        additionTexts += JSON.stringify({ additionNo: 1, cycleno: i + 1, E0: -12.5 }) + " | "
    }
    runtitration.mkaCycleInput(cycleTexts, additionTexts)
    runtitration.titrationType = "Titration"
    runtitration.electrodeType = "ISE-MKA"
    runtitration.methodId = method.id
    test.verify(runtitration.setTitrationValues(false), "known-addition run stored")
    titrationLogModel.titrationModel = runtitration
    test.verify(titrationLogModel.saveLogValues(false), "titration log entry stored")
    dm.getMKAtitrationCycleFromDB(runtitration.id)
    return runtitration.id
}

// The rows a table's list shows, in cycle order.
function rows(table, name) {
    table.listView.forceLayout()
    var found = []
    var stack = [table.listView.contentItem]
    while (stack.length > 0) {
        var item = stack.pop()
        if (item.objectName === name)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            stack.push(item.children[i])
    }
    found.sort(function (a, b) {
        return parseInt(a.cycleNumber !== undefined ? a.cycleNumber : a.cyclenumber)
                - parseInt(b.cycleNumber !== undefined ? b.cycleNumber : b.cyclenumber)
    })
    return found
}

// A trigger that makes the database refuse every update of `table`, and its removal.
function refuseUpdates(test, table) {
    test.verify(testDriver.sqlExec("CREATE TRIGGER refuse_" + table + " BEFORE UPDATE ON " + table
                                   + " BEGIN SELECT RAISE(ABORT, 'refused'); END"))
}

function acceptUpdates(table) {
    testDriver.sqlExec("DROP TRIGGER IF EXISTS refuse_" + table)
}
