/*
 * Decides, line by line, whether a label of a method report applies to the method and what value
 * text stands beside it. lookUp first completes the context with the last standardisation and the
 * newest pH calibration from the database; apply then judges one label at a time against that
 * context and the method's JSON objects. apply is a chain of independent tests rather than a
 * single switch: a value set early can still be dropped by a later test, so the order of the tests
 * matters.
 */
#include "methodreportrules.h"

#include "clock.h"
#include "reportcontroller.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {
// A missing key or a value that is not a string reads as empty, so in apply it matches none of the
// named choices.
QString text(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Only a JSON number counts: a number stored as a string reads as 0.0, like a missing key.
double number(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : 0.0;
}

bool oneOf(const QString &s, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (s == QLatin1String(item))
            return true;
    }
    return false;
}
} // namespace

namespace MethodReportRules {

// Needs c->electrode filled in beforehand, since the electrode type decides whether calibration is
// read. Each early return leaves the remaining fields of the context as the caller set them.
void lookUp(int methodId, MethodReportContext *c)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT lastStandardization FROM methodSetupTable WHERE id = :ID ORDER BY mupdatedAt DESC"));
    q.bindValue(QStringLiteral(":ID"), methodId);
    const QString last = q.exec() && q.next() ? q.value(0).toString() : QString();
    // Reads text such as "02:30 PM | 03/15/2024". The C locale keeps AM and PM independent of the
    // interface language. Empty or differently shaped text gives an invalid time, and the
    // concentration is then not looked up.
    c->standardisedAt = QLocale::c().toDateTime(last, QStringLiteral("hh:mm AP | MM/dd/yyyy"));
    if (c->standardisedAt.isValid()) {
        QSqlQuery s;
        // The stored time has no seconds, so the log is matched by the minute: 02:30 PM becomes
        // "2024-03-15 14:30" and finds a row logged at 14:30:42. The newest row wins when several
        // share the minute.
        s.prepare(QStringLiteral("SELECT AvgConc FROM standardisationLogTable WHERE strftime('%Y-%m-%d %H:%M', logCreatedAt) = "
                                 ":lastStandLog ORDER BY logCreatedAt DESC"));
        s.bindValue(QStringLiteral(":lastStandLog"), c->standardisedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        if (s.exec() && s.next())
            c->averageTitrantConc = s.value(0).toString().split(QLatin1Char('|')).value(0).trimmed().toDouble();
    }
    if (text(c->electrode, "electrodeType") != QLatin1String("pH"))
        return;
    QSqlQuery cal(QStringLiteral("SELECT id, avgSlope FROM calibrationTable WHERE electrodeType = 'pH' "
                                 "ORDER BY mcreatedAt DESC LIMIT 1"));
    if (!cal.next())
        return;
    c->calibrationId = cal.value(0).toInt();
    c->averageSlope = cal.value(1).toDouble();
    // Id 0 stands for no calibration; apply tests for it and prints blanks.
    if (c->calibrationId == 0)
        return;
    QSqlQuery log;
    log.prepare(QStringLiteral("SELECT logCreatedAt, calibration_Id FROM calibrationLogTable WHERE calibration_Id = :calibration_Id"));
    log.bindValue(QStringLiteral(":calibration_Id"), c->calibrationId);
    if (log.exec() && log.next()) {
        c->calibratedAt = log.value(0).toDateTime();
        c->calibrationLogNo = log.value(1).toInt();
    }
    QSqlQuery points;
    // The order matters, because the last point is the one left out of the mean below.
    points.prepare(QStringLiteral("SELECT offset FROM calibrationCycleTable WHERE calibrationID = :calibrationID ORDER BY mcreatedAt"));
    points.bindValue(QStringLiteral(":calibrationID"), c->calibrationId);
    QList<float> offsets;
    if (points.exec()) {
        while (points.next())
            offsets << points.value(0).toFloat();
    }
    // One point: its offset; more: the mean of all but the last.
    const int n = offsets.size() <= 1 ? offsets.size() : offsets.size() - 1;
    // Offsets 1.0, 3.0 and 8.0 give n = 2 and a mean of 2.0; a single offset of 3.0 gives 3.0.
    float sum = 0;
    for (int i = 0; i < n; ++i)
        sum += offsets[i];
    // With no points n is 0, and the test avoids dividing by it.
    c->averageOffset = n ? sum / n : 0;
}

// Returns false when the label does not apply to the method; value may have been changed by then,
// so it means something only with true. Where no test sets it, value keeps the text the caller
// passed in. key matters only for labels whose meaning depends on their position in the report.
bool apply(int key, QString *label, QString *value, const MethodReportContext &c, ReportController &f)
{
    // A reference, not a copy: once the label is renamed further down, the tests after that see
    // the new name.
    const QString &l = *label;
    const QString electrode = text(c.electrode, "electrodeType");
    const bool mka = electrode == QLatin1String("ISE-MKA");
    const QString concMode = text(c.titrant, "concInputMode");
    const bool standardised = concMode == QLatin1String("Standardization");
    const QString standAmount = text(c.titrant, "standAmount");
    const QString titrationType = text(c.titration, "titrationType");
    const QString reagentAmount = text(c.titration, "reagentAmount");
    const QString sampleAmount = text(c.titration, "sampleAmount");
    const QString resultUnits = text(c.titration, "resultUnits");
    const QString titrationControl = text(c.titration, "titrationProcessControl");
    const QString titrantControl = text(c.titrant, "standProcessControl");
    auto fixed = [&f](double x, int n) { return f.getFixed(x, n); };
    auto is = [&l](std::initializer_list<const char *> list) { return oneOf(l, list); };

    // Skips the first 11 characters; a shorter text gives an empty value.
    if (l == QLatin1String("Titrator Model"))
        *value = c.titratorModel.mid(11);
    if (l == QLatin1String("Serial Number"))
        *value = text(c.setup, "mfgSerialNo");
    // Cuts everything from the first "-g" on, so "1.4-12-g3f2a9c" shows as "1.4-12". The copy is
    // needed because remove changes the string in place and the context is const.
    if (l == QLatin1String("Software Rev."))
        *value = QString(c.buildNumber).remove(QRegularExpression(QStringLiteral("-g.*")));
    if (l == QLatin1String("Report Date"))
        *value = f.getFormattedDateString(Clock::now());
    if (l == QLatin1String("Report Time"))
        *value = f.getFormattedTimeString(Clock::now());
    // These lines exist only for a pH electrode. With no calibration the log number, slope and
    // offset are blank but the lines stay.
    if (is({"Calibrate Log #", "Calibrate Date", "Calibrate Time", "Slope Value", "Offset Value"})) {
        if (electrode != QLatin1String("pH"))
            return false;
        if (l == QLatin1String("Calibrate Log #"))
            *value = c.calibrationId ? QString::number(c.calibrationLogNo) : QString();
        else if (l == QLatin1String("Calibrate Date"))
            *value = f.getFormattedDateString(c.calibratedAt);
        else if (l == QLatin1String("Calibrate Time"))
            *value = f.getFormattedTimeString(c.calibratedAt);
        else if (l == QLatin1String("Slope Value"))
            *value = c.calibrationId ? fixed(c.averageSlope, 1) + QLatin1Char('%') : QString();
        else
            *value = c.calibrationId ? fixed(c.averageOffset, 1) + QStringLiteral(" mV") : QString();
    }
    if (l == QLatin1String("StandardizeDate"))
        *value = f.getFormattedDateString(c.standardisedAt);
    if (l == QLatin1String("StandardizeTime"))
        *value = f.getFormattedTimeString(c.standardisedAt);
    if (l == QLatin1String("Conc. Value"))
        return false;
    if (l == QLatin1String("Method Name"))
        *value = c.methodName;
    if (l == QLatin1String("Method Edited"))
        *value = f.getFormattedDateString(c.updatedAt) + QLatin1Char(' ') + f.getFormattedTimeString(c.updatedAt);
    if (l == QLatin1String("ISE Type"))
        *value = f.iseTypeShortFormat(text(c.electrode, "iseType"));

    // Labels that make sense only when the titrant was standardised. The test below has three
    // outcomes: ISE-MKA drops them all, "Standardization" keeps them and drops the lines on a
    // titrant entered by hand, and any other input mode drops them. "Stdz EP 1" with "Manual
    // Entry" ends here, while with "Standardization" it goes on to the technique test further
    // down.
    const bool standLabel = is({"StandardizeDate", "StandardizeTime", "Titrant N Conc.", "Titer Ratio", "Stdz Technique",
                                "Stdz Endpoints", "Stdz EP 1", "Stdz EP 2", "Stdz ResultUnit", "Stdz Rxn Ratio",
                                "Standard Name", "Standard Amount", "Standard Amount Value", "Standard Conc.",
                                "Titrant Predose", "Titrant Max Vol", "Stdz Control", "Stdz Pre-stir", "Stdz Stir Speed"});
    if (mka) {
        if (standLabel)
            return false;
        if (l == QLatin1String("Titrant Conc."))
            *value = f.getSigFigs(number(c.titrant, "titrantConcentrationValue"), 4) + QLatin1Char(' ')
                + text(c.titrant, "titrantConcentration");
    } else if (standardised) {
        if (is({"Titrant In Date", "Titrant In Time", "Titrant Conc."}))
            return false;
    } else if (standLabel) {
        return false;
    }
    if (l == QLatin1String("Titrant Input M") && mka)
        return false;
    // Measured concentration over nominal, with the nominal brought to the unit of the average
    // first. An average of 0.1012 M against 100 mM is 0.1012 / (100 / 1000) = 1.012; an average of
    // 101.2 in mM against 0.1 M is 101.2 / (0.1 * 1000) = 1.012.
    if (l == QLatin1String("Titer Ratio")) {
        const double a = c.averageTitrantConc;
        const double n = number(c.titrant, "nominalConc");
        const bool mM = text(c.titrant, "nominalConc_Unit") == QLatin1String("mM");
        double ratio;
        if (text(c.titrant, "resultUnits") == QLatin1String("M"))
            ratio = mM ? a / (n / 1000) : a / n;
        else
            ratio = mM ? a / n : a / (n * 1000);
        // A missing average gives 0, and a nominal of 0 gives infinity or NaN; neither is a ratio
        // to print.
        if (ratio == 0 || !qIsFinite(ratio))
            return false;
        *value = f.getSigFigs(ratio, 4);
    }
    // A standard taken by volume is described by its concentration, otherwise by molecular weight
    // and purity. A missing standAmount falls into the second case.
    if (standAmount == QLatin1String("Fixed Volume") || standAmount == QLatin1String("Variable Volume")) {
        if (is({"Standard MW", "Standard Purity"}))
            return false;
    } else if (l == QLatin1String("Standard Conc.")) {
        return false;
    }
    if (l == QLatin1String("Standard Amount Value") && oneOf(standAmount, {"Variable Volume", "Variable Weight"}))
        return false;
    if (l == QLatin1String("Sample Amount Value") && oneOf(sampleAmount, {"Variable Volume", "Variable Weight"}))
        return false;
    if (l == QLatin1String("Titrant MW")) {
        if (oneOf(electrode, {"pH", "Redox", "ISE-Titration"}) || text(c.titrant, "titrantConcentration") != QLatin1String("mg/L"))
            return false;
        *value = f.getSigFigs(number(c.titrant, "titrantMolecularWeight"), 4) + QLatin1Char(' ')
            + text(c.titrant, "titrantMolecularWeight_Unit");
    }
    if (l == QLatin1String("ISE Type") && oneOf(electrode, {"pH", "Redox"}))
        return false;
    if (l == QLatin1String("Measure Units") && !mka)
        return false;
    if (is({"Resolution", "Buffer Group"}) && oneOf(electrode, {"Redox", "ISE-Titration", "ISE-MKA"}))
        return false;
    if (l == QLatin1String("Blank Required") && titrationType == QLatin1String("Back Titration"))
        return false;
    // Only an explicit "No" drops the blank lines; a missing blankRequired reads as empty and
    // keeps them.
    if (is({"Blank Value", "Blank In Date", "Blank In Time"})
        && (text(c.titration, "blankRequired") == QLatin1String("No") || titrationType == QLatin1String("Back Titration")))
        return false;
    if (l == QLatin1String("Reaction Ratio") && mka)
        return false;
    // A direct titration has no reagent and one reaction ratio; the other types have separate
    // reagent and titrant ratios instead. The reagentAmount tests below therefore matter only to
    // the other types.
    if (titrationType == QLatin1String("Direct Titration")) {
        if (is({"Reagent Amount", "Reagent Volume", "Reagent Conc.", "Reagent Amount Value", "Rgnt Rxn Ratio",
                "Ttrnt Rxn Ratio", "Reagent MW", "Reagent Purity", "Reagent Weight"}))
            return false;
    } else if (l == QLatin1String("Reaction Ratio")) {
        return false;
    }
    // Each way of giving the reagent keeps just its own inputs: "Manual Calc." the amount value,
    // "Manual Weight" the molecular weight, purity and weight, "Manual Volume" the volume and
    // concentration, "Back Blank Titration" none of these. An unknown way keeps them all.
    if (reagentAmount == QLatin1String("Manual Calc.")
        && is({"Reagent MW", "Reagent Purity", "Reagent Weight", "Reagent Volume", "Reagent Conc."}))
        return false;
    if (reagentAmount == QLatin1String("Manual Weight") && is({"Reagent Volume", "Reagent Conc.", "Reagent Amount Value"}))
        return false;
    if (reagentAmount == QLatin1String("Manual Volume")
        && is({"Reagent MW", "Reagent Purity", "Reagent Weight", "Reagent Amount Value"}))
        return false;
    if (reagentAmount == QLatin1String("Back Blank Titration")
        && is({"Reagent Amount Value", "Reagent MW", "Reagent Purity", "Reagent Weight", "Reagent Volume", "Reagent Conc."}))
        return false;
    if (l == QLatin1String("Titrant A Conc.")) {
        if (!standardised || c.averageTitrantConc == 0)
            return false;
        *value = f.getSigFigs(c.averageTitrantConc, 4) + QLatin1Char(' ') + text(c.titrant, "resultUnits");
    }
    if (is({"Titration EP 1", "Titration EP 2", "Titration EP 3"})) {
        if (text(c.titration, "titrationTechnique") != QLatin1String("Preset End Pt."))
            return false;
        // One end point keeps EP 1, two keep EP 1 and EP 2. Any other count, including a missing
        // one read as 0, keeps all three.
        const int n = c.titration.value(QStringLiteral("noOfEndPoints")).toInt();
        if (n == 1 && is({"Titration EP 2", "Titration EP 3"}))
            return false;
        if (n == 2 && l == QLatin1String("Titration EP 3"))
            return false;
    }
    if (is({"Stdz EP 1", "Stdz EP 2"})) {
        if (text(c.titrant, "standTechnique") != QLatin1String("Preset End Pt.") || l == QLatin1String("Stdz EP 2"))
            return false;
    }
    // Results in these units are worked out without the molecular weight of the sample.
    if (l == QLatin1String("Sample MW")
        && oneOf(resultUnits, {"M", "mM", "N", "mol/kg", "mmol/kg", "mmol/g", "TAN", "TBN", "Consumption mmol", "F*Consumption mmol"}))
        return false;
    // Density matters only for converting between weight and volume. A "Fixed Weight" sample keeps
    // the line for "g/L" and drops it for "g/kg"; a "Fixed Volume" sample does the opposite.
    if (l == QLatin1String("Sample Density")) {
        const bool weighed = oneOf(sampleAmount, {"Fixed Weight", "Variable Weight"});
        const bool measured = oneOf(sampleAmount, {"Fixed Volume", "Variable Volume"});
        if (oneOf(resultUnits, {"Consumption mmol", "F*Consumption mmol"}))
            return false;
        if (weighed && oneOf(resultUnits, {"mol/kg", "mmol/kg", "mmol/g", "mg/100g", "mg/kg", "g/100g", "g/kg",
                                           "ppm by weight", "% w/w", "TAN", "TBN"}))
            return false;
        if (measured && oneOf(resultUnits, {"mM", "mg/100mL", "mg/L", "g/100mL", "g/L", "ppm", "ppb", "oz/gal", "% w/v", "N", "M"}))
            return false;
    }
    if (l == QLatin1String("Total Sol. Vol.") && oneOf(electrode, {"pH", "Redox", "ISE-Titration"}))
        return false;
    if (l == QLatin1String("Titrant Name") && text(c.titrant, "titrantName") == QLatin1String("User Defined"))
        *value = text(c.titrant, "titrantName_userDefined");
    // Puts the factor in place of the F, so that the line shows the number the result is
    // multiplied by.
    if (l == QLatin1String("Titration Units") && resultUnits == QLatin1String("F*Consumption mmol"))
        *value = f.getSigFigs(number(c.titration, "resultUnitsValue"), 4) + QStringLiteral(" *Consumption mmol");
    if (l == QLatin1String("Standard Name") && text(c.titrant, "standardName") == QLatin1String("User Defined"))
        *value = text(c.titrant, "standardName_userDefined");
    // The same labels occur in two sections, and key tells them apart: 48 to 54 follow the
    // titrant's process control, 87 to 93 the titration's. "DVmin" at key 50 is thus judged by
    // standProcessControl, at key 89 by titrationProcessControl.
    const bool controlLabel = is({"DE", "DVmin", "DVmax", "dE/dt", "tmin", "tmax"});
    if (key >= 48 && key <= 54 && (controlLabel || l == QLatin1String("Threshold"))
        && (titrantControl != QLatin1String("User Defined") || concMode == QLatin1String("Manual Entry")))
        return false;
    if (key >= 87 && key <= 93 && (controlLabel || l == QLatin1String("Titrate Threshold"))
        && titrationControl != QLatin1String("User Defined"))
        return false;
    if (!mka) {
        // Picks the object of the section the key lies in, as both use the same member names. With
        // no source, or for a label not handled here such as "tmin", the value passed in stays.
        const QJsonObject *source = nullptr;
        if (key >= 48 && key <= 54 && titrantControl == QLatin1String("User Defined"))
            source = &c.titrant;
        else if (key >= 87 && key <= 92 && titrationControl == QLatin1String("User Defined"))
            source = &c.titration;
        if (source) {
            if (l == QLatin1String("DVmin"))
                *value = fixed(number(*source, "deltaVmin"), 3) + QStringLiteral(" mL");
            else if (l == QLatin1String("DVmax"))
                *value = fixed(number(*source, "deltaVmax"), 3) + QStringLiteral(" mL");
            else if (l == QLatin1String("dE/dt"))
                *value = fixed(number(*source, "stablityCriteria"), 1) + QStringLiteral(" mV/min");
            else if (l == QLatin1String("DE"))
                *value = fixed(number(*source, "deltaE"), 3) + QStringLiteral(" mV");
        }
    }
    // Differs from "DVmin" above only in the case of the first letter. The value set here survives
    // only for ISE-MKA, since other electrodes drop this label below.
    if (l == QLatin1String("dVmin"))
        *value = fixed(number(c.titration, "deltaVmin"), 3) + QStringLiteral(" mL");
    if (l == QLatin1String("dVmax"))
        *value = fixed(number(c.titration, "deltaVmax"), 3) + QStringLiteral(" mL");
    // Keys 95 to 100 follow the separate process control of ISE-MKA and show only when that is
    // user defined.
    if (mka && text(c.titration, "mkaProcessControl") != QLatin1String("User Defined") && key >= 95 && key <= 100)
        return false;
    if (!mka && is({"Constant Increment", "Measurement Stability", "Tmin", "Tmax", "Precision Level", "dVmin", "dVmax"}))
        return false;
    // Must stay after the standardisation test: "Titrant Max Vol" is one of its labels, so
    // renaming earlier would drop this titration line whenever the titrant was not standardised.
    if (key == 85 && l == QLatin1String("Titrate Max Vol"))
        *label = QStringLiteral("Titrant Max Vol");
    if (l == QLatin1String("Process Control"))
        *value = mka ? text(c.titration, "mkaProcessControl") : titrationControl;
    if (mka && is({"Measure Units", "Titration Tech.", "Titration EP#", "Titrate Display", "Titration Type", "Titrate Predose"}))
        return false;
    if (l == QLatin1String("Titrate Display") && oneOf(electrode, {"ISE-Titration", "Redox"}))
        return false;
    // Appends to the number the caller passed in, so applying the rules twice to the same value
    // would add the unit twice.
    if (l == QLatin1String("Blank Value"))
        *value += QLatin1Char(' ') + text(c.common, "blank_Unit");
    if (is({"Titration EP 1", "Titration EP 2", "Titration EP 3"})) {
        // The last digit of the label selects the member: "Titration EP 2" reads
        // endPointValues_Second. End points beyond the method's count have already returned above.
        const char *member = l.endsWith(QLatin1Char('1')) ? "endPointValues"
            : l.endsWith(QLatin1Char('2'))                ? "endPointValues_Second"
                                                          : "endPointValues_Third";
        *value = fixed(number(c.titration, member), c.endPointDecimals) + QLatin1Char(' ') + text(c.titration, "displayUnits");
    }
    return true;
}

} // namespace MethodReportRules
