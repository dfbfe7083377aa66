// The slave link lost during real work, against the simulated slave: one table of cases over
// the activity (titration, calibration point, direct measurement, manual dose) and the fault
// (a silence of 5 s and of 60 s in both directions, a restart with the line down for 5 s, a
// reset behind the open line that boots silent for 1 s: too short to be seen as a silence, and
// a restart with the line down for 0.8 s followed by such a reset as the commands of the opening
// arrive, two or three resets behind the line in a row (a brown-out that bounces: each one
// before the one before was told), and a reset while the slave's answers are lost), and the
// answers later than one poll and than any give-up time. The burette is one of
// 20 mL, not the slave's power-up 10 mL, so a size not sent again shows in every row. Each
// activity's file runs its rows of the table; the checks that every row shares are here.
// Imported without .pragma: it reads the file's context (tc, dm, setup, testDriver).

// The link is silent after 2 s without an answer; the page says so within this time of the
// silence's start (one poll and a loaded machine on top).
var ShownWithinMs = 4000
var SilenceLimitMs = 2000
var RestartDownMs = 5000
var BootMs = 1000
// The boot of each of the resets in a row.
var ResetsInARowBootMs = 300
// A reset while answers are lost: their loss begins, the reset follows and boots this long.
var LostAnswersBootMs = 1700
// The line down before the reset at the opening.
var ReopenDownMs = 800
// Not the slave's power-up size.
var BuretteSizeMl = 20
// What each activity says after a restart.
var RestartText = {
    "titration": "The titration was stopped: the burette and probe controller restarted.",
    "calibration point": "The calibration was stopped: the burette and probe controller restarted.",
    "direct measurement": "The measurement goes on: the burette and probe controller restarted.",
    "manual dose": "The dose was stopped: the burette and probe controller restarted.",
    "rinse": "The rinse was stopped: the burette and probe controller restarted.",
    "refill": "The refill was stopped: the burette and probe controller restarted.",
}

var table = [
    { activity: "titration", fault: "silence", ms: 5000 },
    { activity: "titration", fault: "silence", ms: 60000 },
    { activity: "titration", fault: "restart", ms: RestartDownMs },
    { activity: "titration", fault: "restart keep-line", ms: BootMs },
    { activity: "titration", fault: "reset at the opening", ms: ReopenDownMs + BootMs },
    { activity: "titration", fault: "two resets", ms: 2 * ResetsInARowBootMs + 1000 },
    { activity: "calibration point", fault: "silence", ms: 5000 },
    { activity: "calibration point", fault: "silence", ms: 60000 },
    { activity: "calibration point", fault: "restart", ms: RestartDownMs },
    { activity: "calibration point", fault: "restart keep-line", ms: BootMs },
    { activity: "calibration point", fault: "reset at the opening", ms: ReopenDownMs + BootMs },
    { activity: "direct measurement", fault: "silence", ms: 5000 },
    { activity: "direct measurement", fault: "silence", ms: 60000 },
    { activity: "direct measurement", fault: "restart", ms: RestartDownMs },
    { activity: "direct measurement", fault: "restart keep-line", ms: BootMs },
    { activity: "direct measurement", fault: "reset at the opening", ms: ReopenDownMs + BootMs },
    { activity: "manual dose", fault: "silence", ms: 5000 },
    { activity: "manual dose", fault: "silence", ms: 60000 },
    { activity: "manual dose", fault: "restart", ms: RestartDownMs },
    { activity: "manual dose", fault: "restart keep-line", ms: BootMs },
    { activity: "manual dose", fault: "reset at the opening", ms: ReopenDownMs + BootMs },
    { activity: "manual dose", fault: "two resets", ms: 2 * ResetsInARowBootMs + 1000 },
    { activity: "manual dose", fault: "three resets", ms: 3 * ResetsInARowBootMs + 1500 },
    { activity: "manual dose", fault: "reset while answers are lost", ms: LostAnswersBootMs + 500 },
]

// Answers later than one poll interval (two or three requests in flight at every dose) and
// later than any give-up time (about nine), for the activities that dose.
var lateAnswerRows = [
    { tag: "300 ms", delay: 300 },
    { tag: "600 ms", delay: 600 },
    { tag: "2300 ms", delay: 2300 },
]

// The slave's answers from now on `delay` ms late; back once the first of them is out, when
// about delay / 250 probe requests are in flight. The delay grows in steps shorter than the
// silence limit, so that no silence comes between (the pages take no tap during one).
function delayAnswers(test, delay) {
    var step = SilenceLimitMs - 500
    for (var d = Math.min(delay, step); ; d = Math.min(delay, d + step)) {
        var mark = testDriver.transcript().length
        test.compare(testDriver.simulator("set answer-delay " + d), "OK")
        var lines = function () { return transcriptSince(mark).split("\n") }
        var setAt = Number(lines().filter(function (l) { return l.indexOf("\tCT\tset answer-delay") > 0 })[0].split("\t")[0])
        test.tryVerify(function () {
            return lines().some(function (l) {
                var f = l.split("\t")
                return f[1] === "TX" && f[2].indexOf("MG ") === 0 && Number(f[0]) >= setAt + d
            })
        }, d + 5000, "answers " + d + " ms late")
        if (d === delay)
            break
    }
    test.verify(!tc.slaveSilent)
}

// The burette of the table's instrument, on the slave before the first row.
function useBuretteSize(test) {
    setup.buretteSize = BuretteSizeMl
    test.tryVerify(function () { return simState("capacity_ml") === String(BuretteSizeMl) }, 5000, "burette size on the slave")
}

// The rows of one activity, tagged for the test log.
function rowsOf(activity) {
    var rows = []
    for (var i = 0; i < table.length; ++i) {
        var r = table[i]
        if (r.activity !== activity)
            continue
        var row = { tag: r.fault === "silence" ? "silence " + (r.ms / 1000) + " s" : r.fault }
        for (var k in r)
            row[k] = r[k]
        rows.push(row)
    }
    return rows
}

// One value of the simulator's state ("stir", "backlight", "position", "dosed_ul", ...).
function simState(key) {
    var words = testDriver.simulator("state").split(" ")
    for (var i = 0; i < words.length; ++i) {
        if (words[i].indexOf(key + "=") === 0)
            return words[i].substring(key.length + 1)
    }
    return ""
}

// The transcript lines since `mark` (its length when taken).
function transcriptSince(mark) {
    return testDriver.transcript().substring(mark)
}

// Plays the row's fault; gives the time it began (ms).
function playFault(test, row) {
    if (row.fault === "silence") {
        test.compare(testDriver.simulator("fault silence " + row.ms), "OK")
    } else if (row.fault === "reset at the opening") {
        // The application asks the slave who it is first when the line opens.
        test.compare(testDriver.simulator("restart " + ReopenDownMs), "OK")
        test.compare(testDriver.simulator("restart keep-line " + BootMs + " on SYSTEM"), "OK")
    } else if (row.fault === "two resets" || row.fault === "three resets") {
        resetsInARow(test, row.fault === "two resets" ? 2 : 3)
    } else if (row.fault === "reset while answers are lost") {
        var lostFrom = testDriver.transcript().length
        test.compare(testDriver.simulator("fault mute"), "OK")
        test.tryVerify(function () { return /\tEV\tmuted: MG/.test(transcriptSince(lostFrom)) }, 5000, "an answer lost")
        test.compare(testDriver.simulator("restart keep-line " + LostAnswersBootMs), "OK")
    } else {
        test.compare(testDriver.simulator(row.fault + " " + row.ms), "OK")
    }
    return Date.now()
}

// Resets behind the line, each as soon as the slave after the one before has answered a probe
// request (its clock fell back, nothing is confirmed yet).
function resetsInARow(test, n) {
    for (var i = 0; i < n; ++i) {
        var mark = testDriver.transcript().length
        test.compare(testDriver.simulator("restart keep-line " + ResetsInARowBootMs), "OK")
        if (i + 1 < n)
            test.tryVerify(function () { return /\tTX\tMG /.test(transcriptSince(mark)) }, 5000, "reset " + (i + 1) + " answered")
    }
}

// Plays a fault given as a simulator control line or as a row's fault name.
function playNamedFault(test, fault) {
    if (fault === "two resets" || fault === "three resets")
        resetsInARow(test, fault === "two resets" ? 2 : 3)
    else
        test.compare(testDriver.simulator(fault), "OK")
}

// The page's status text appears within ShownWithinMs of the fault and the live value is
// marked as not current; a reset behind the line is over before a silence is judged.
function expectShown(test, row, status, since, valueLabels) {
    if (row.fault !== "silence" && row.fault !== "restart" && row.fault !== "reset at the opening")
        return
    test.tryVerify(function () { return status.visible }, ShownWithinMs + 1000, "link status shown")
    var after = Date.now() - since
    test.verify(after <= ShownWithinMs, "shown after " + after + " ms")
    test.verify(status.text.indexOf("No answer from the burette and probe controller.") === 0, status.text)
    for (var i = 0; i < valueLabels.length; ++i)
        test.compare(String(valueLabels[i].color), "#8f8f8f", "value marked as not current")
}

// The text goes once answers come back (a silence ends by itself; a restarted slave is
// reopened 500 ms after its line is back and answers at once).
function expectGone(test, status, row, valueLabels) {
    test.tryVerify(function () { return !status.visible }, row.ms + 8000, "link status gone")
    for (var i = 0; i < valueLabels.length; ++i)
        test.compare(String(valueLabels[i].color), "#344550", "value current again")
}

// After a restart: the settings the pages last set are on the new slave again, the burette
// was homed and its size sent.
function expectRestored(test, mark, backlight, stir) {
    test.tryVerify(function () {
        return simState("backlight") === backlight && simState("stir") === stir
            && simState("capacity_ml") === String(setup.buretteSize)
    }, 5000, "backlight " + backlight + ", stirrer " + stir + " and size restored: " + testDriver.simulator("state"))
    test.tryVerify(function () { return simState("position") === "2" }, 30000, "burette homed")
    var after = transcriptSince(mark)
    test.verify(/\tRX\tBSS [0-9]+/.test(after), "burette size sent again")
    test.verify(/\tRX\tSYSTEM/.test(after), "identity asked again")
}

// No dose or motion reached the slave blind while it was silent.
function expectNothingBlind(test, mark) {
    var lost = transcriptSince(mark).split("\n").filter(function (l) { return /\tEV\tlost: (BDS|BES|BHS)/.test(l) })
    test.compare(lost, [], "motions sent during the silence")
}
