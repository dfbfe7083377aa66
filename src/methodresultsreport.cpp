// The method-results report: one two-column table of a method's settings as a PDF on the stick.
#include "reportcontroller.h"
#include "vantrel_release.h"

#if VANTREL_HAS_METHOD_RESULTS_PDF

#include "folderhandle.h"
#include "reportgenerator.h"
#include "stickfailure.h"
#include "titrantsetupmodel.h"
#include "usbdir.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The template is read by the keys "1" to "83", so this count must match its numbering. hidden()
// also relies on that numbering: it tests rows 38 to 43 and 75 to 81 by their position.
const int Rows = 83;
const int LabelX = 80;
const int ValueX = 350;
const int RulePitch = 25;
// The first page starts its table lower because the title and date line, drawn at 126, appears on
// that page only.
const int FirstPageTop = 142;
const int LaterPageTop = 118;
// Compared with the top of the next row, after a row is drawn. From 142 in steps of 25, the 30th
// row moves y to 892, so the first page holds 30 rows; from 118, a later page holds 31, ending at
// 893.
const int PageLimit = 886;

// Text that is not valid JSON, or whose top level is not an object, gives an empty object. Lookups
// in it then yield empty strings, so a bad argument leaves values blank instead of stopping the
// report.
QJsonObject parsed(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

QString text(const QJsonObject &o, const QString &key)
{
    // A JSON number and a JSON string come out alike, so a setting stored as 1 or as "1" both
    // match "1" in hidden(). Numbers keep six significant digits: 0.05 stays "0.05", while 1234567
    // becomes "1.23457e+06". A missing key or a null gives an empty string.
    const QJsonValue v = o.value(key);
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 6);
    return v.toVariant().toString();
}

QFont font(int pointSize, int weight)
{
    // The weight is on the Qt 5 scale, where 50 is normal, 63 demi-bold and 75 bold.
    QFont f(QStringLiteral("Roboto"));
    f.setPointSize(pointSize);
    f.setWeight(weight);
    return f;
}

void rule(QPainter &painter, int y)
{
    ReportGenerator::drawLine(painter, QLine(70, y, 630, y));
}

// The plain file name the report is written under; empty when the name is refused.
QString reportFileName(const QString &filename)
{
    // The name is later joined to the report folder, so separators of either kind and the two
    // directory names are refused; "a/b" would otherwise name a place in another folder.
    if (filename.isEmpty() || filename == QLatin1String(".") || filename == QLatin1String("..")
        || filename.contains(QLatin1Char('/')) || filename.contains(QLatin1Char('\\')))
        return QString();
    // The suffix test ignores case: "run" becomes "run.pdf", while "run.PDF" is kept as it is.
    if (!filename.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return filename + QStringLiteral(".pdf");
    return filename;
}

// The parsed JSON arguments, passed together so that hidden() can weigh settings from several of
// them. The fields share one type and are filled by position, so a changed order here would mix
// them up without a compile error.
struct Settings
{
    QJsonObject electrode, titrant, titration, setup, custum;
};

// The titrant setup's values that decide its concentration in use, from the report's titrant
// object (the setup's properties), into `titrant`.
void readConcentration(TitrantSetupModel &titrant, const QJsonObject &titrantObject)
{
    // These names serve both as the JSON keys and as the property names of the model, so each must
    // be spelled the same on both sides.
    static const char *const properties[] = {"concInputMode", "concInputMode_manualEntry", "concInputMode_Unit",
                                             "titrantConcentrationValue", "titrantConcentration", "resultUnits"};
    for (const char *property : properties) {
        const QJsonValue v = titrantObject.value(QLatin1String(property));
        // An absent or null value is not written, which leaves the model's own starting value in
        // place.
        if (!v.isUndefined() && !v.isNull())
            titrant.setProperty(property, v.toVariant());
    }
}

// Whether a row is left out of the report for the method's configuration, in the rules' order.
bool hidden(int row, const QString &h, const Settings &s)
{
    // Each test below either hides the row or falls through, and none brings a row back, so a row
    // is shown only when every test passes it. Headings are compared exactly, including case, so a
    // heading reworded in the template escapes its rule.
    const QString conc = text(s.titrant, QStringLiteral("concInputMode"));
    if (conc == QLatin1String("Standardization")) {
        if (h == QLatin1String("Conc. Value"))
            return true;
    } else {
        // Any mode other than "Standardization", a missing one included, drops these headings.
        static const QSet<QString> standardisation{
            QStringLiteral("Titrant Nominal Concentration"), QStringLiteral("Titrant Actual\tConcentration"),
            QStringLiteral("Titer Ratio"), QStringLiteral("Standardization Technique"),
            QStringLiteral("Standardization Number of Endpoints"), QStringLiteral("Standardization First Endpoint Value"),
            QStringLiteral("Standardization Second Endpoint Value"), QStringLiteral("Standardization Result Units"),
            QStringLiteral("Standardization Reaction Ratio"), QStringLiteral("Standard Name"),
            QStringLiteral("Standard Amount"), QStringLiteral("Standard Amount Value"),
            QStringLiteral("Standard Concentration"), QStringLiteral("Titrant Pre-dose Volume (Standardization)"),
            QStringLiteral("Titrant Max Total Volume (Standardization)"), QStringLiteral("Standardization Process Control"),
            QStringLiteral("Standardization Pre-stir Duration"), QStringLiteral("Standardization Stir Speed")};
        if (standardisation.contains(h))
            return true;
    }
    const QString standAmount = text(s.titrant, QStringLiteral("standAmount"));
    // A standard measured by volume is described by its concentration, so molecular weight and
    // purity are left out. With any other amount the concentration is left out instead.
    if (standAmount == QLatin1String("Fixed Volume") || standAmount == QLatin1String("Variable Volume")) {
        if (h == QLatin1String("Standard Molecular Weight") || h == QLatin1String("Standard Purity"))
            return true;
    } else if (h == QLatin1String("Standard Concentration")) {
        return true;
    }
    const QString electrodeType = text(s.electrode, QStringLiteral("electrodeType"));
    const bool potentiometric = electrodeType == QLatin1String("pH") || electrodeType == QLatin1String("Redox")
        || electrodeType == QLatin1String("ISE-Titration");
    if (potentiometric && h == QLatin1String("Titrant Molecular Weight"))
        return true;
    if (electrodeType == QLatin1String("pH")
        && (h == QLatin1String("ISE Type") || h == QLatin1String("Significant Digits") || h == QLatin1String("Direct Measure Units")))
        return true;
    static const QSet<QString> processControl{QStringLiteral("E"), QStringLiteral("Vmin"), QStringLiteral("Vmax"),
                                              QStringLiteral("dE/dT"), QStringLiteral("tmin"), QStringLiteral("tmax")};
    // The names in this set also occur in the titration's own control block, so the heading alone
    // does not tell which setting governs the row. An "E" in row 40 follows standProcessControl,
    // while an "E" in row 76 follows titrationProcessControl further down. Moving template rows
    // means changing both ranges.
    if (row >= 38 && row <= 43 && text(s.titrant, QStringLiteral("standProcessControl")) != QLatin1String("User Defined")
        && processControl.contains(h))
        return true;
    if (text(s.titration, QStringLiteral("blankRequired")) == QLatin1String("No") && h == QLatin1String("Blank Value"))
        return true;
    // A direct titration has one "Reaction Ratio" and no reagent rows. Other types drop that
    // single ratio and can show the separate reagent and titrant ratios.
    if (text(s.titration, QStringLiteral("titrationType")) == QLatin1String("Direct Titration")) {
        static const QSet<QString> reagent{
            QStringLiteral("Reagent Amount"), QStringLiteral("Reagent Volume"), QStringLiteral("Reagent Concentration"),
            QStringLiteral("Reagent Amount Value"), QStringLiteral("Reagent Reaction Ratio"),
            QStringLiteral("Titrant Reaction Ratio"), QStringLiteral("Reagent Molecular Weight"),
            QStringLiteral("Reagent Purity"), QStringLiteral("Reagent Weight Value"), QStringLiteral("Reagent Weight")};
        if (reagent.contains(h))
            return true;
    } else if (h == QLatin1String("Reaction Ratio")) {
        return true;
    }
    // These rules matter only for titrations that are not direct, since a direct one has already
    // hidden every heading they name. "Manual Weight" keeps the weight rows, "Manual Volume" the
    // volume rows, and an amount not named here hides nothing.
    const QString reagentAmount = text(s.titration, QStringLiteral("reagentAmount"));
    static const QSet<QString> weight{QStringLiteral("Reagent Molecular Weight"), QStringLiteral("Reagent Purity"),
                                      QStringLiteral("Reagent Weight Value"), QStringLiteral("Reagent Weight")};
    static const QSet<QString> volume{QStringLiteral("Reagent Volume"), QStringLiteral("Reagent Concentration")};
    if (reagentAmount == QLatin1String("Manual Calc.") && (weight.contains(h) || volume.contains(h)))
        return true;
    if (reagentAmount == QLatin1String("Manual Weight") && volume.contains(h))
        return true;
    if (reagentAmount == QLatin1String("Manual Volume") && weight.contains(h))
        return true;
    if (reagentAmount == QLatin1String("Back Blank Titration")
        && (weight.contains(h) || volume.contains(h) || h == QLatin1String("Reagent Amount Value")))
        return true;
    // One endpoint hides the second and third values, two hide only the third, and any other count
    // hides neither.
    const QString endPoints = text(s.titration, QStringLiteral("noOfEndPoints"));
    if (endPoints == QLatin1String("1")
        && (h == QLatin1String("Titration Second Endpoint Value") || h == QLatin1String("Titration Third Endpoint Value")))
        return true;
    if (endPoints == QLatin1String("2") && h == QLatin1String("Titration Third Endpoint Value"))
        return true;
    // The preset technique keeps the first endpoint value alone; with another technique both
    // values are left out.
    if (text(s.titrant, QStringLiteral("standTechnique")) == QLatin1String("Preset End Pt.")) {
        if (h == QLatin1String("Standardization Second Endpoint Value"))
            return true;
    } else if (h == QLatin1String("Standardization First Endpoint Value")
               || h == QLatin1String("Standardization Second Endpoint Value")) {
        return true;
    }
    const QString units = text(s.titration, QStringLiteral("resultUnits"));
    static const QSet<QString> molar{QStringLiteral("M"), QStringLiteral("mM"), QStringLiteral("N"),
                                     QStringLiteral("mol/kg"), QStringLiteral("mmol/kg"), QStringLiteral("mmol/g"),
                                     QStringLiteral("TAN"), QStringLiteral("TBN"), QStringLiteral("Consumption mmol"),
                                     QStringLiteral("F*Consumption mmol")};
    // The sample's molecular weight is dropped for the units listed above and stays for others,
    // such as mg/L.
    if (molar.contains(units) && h == QLatin1String("Sample Molecular Weight"))
        return true;
    const QString sampleAmount = text(s.titration, QStringLiteral("sampleAmount"));
    const bool byWeight = sampleAmount == QLatin1String("Fixed Weight") || sampleAmount == QLatin1String("Variable Weight");
    const bool byVolume = sampleAmount == QLatin1String("Fixed Volume") || sampleAmount == QLatin1String("Variable Volume");
    static const QSet<QString> perWeight{QStringLiteral("mol/kg"), QStringLiteral("mmol/kg"), QStringLiteral("mmol/g"),
                                         QStringLiteral("mg/100g"), QStringLiteral("mg/kg"), QStringLiteral("g/100g"),
                                         QStringLiteral("g/kg"), QStringLiteral("ppm by weight"), QStringLiteral("% w/w"),
                                         QStringLiteral("TAN"), QStringLiteral("TBN")};
    static const QSet<QString> perVolume{QStringLiteral("mM"), QStringLiteral("mg/100mL"), QStringLiteral("mg/L"),
                                         QStringLiteral("g/100mL"), QStringLiteral("g/L"), QStringLiteral("ppm"),
                                         QStringLiteral("ppb"), QStringLiteral("oz/gal"), QStringLiteral("% w/v"),
                                         QStringLiteral("N"), QStringLiteral("M")};
    // Density converts between mass and volume, so it is left out when the result and the sample
    // share a basis. With mg/L and "Fixed Volume" the row is hidden; with mg/L and "Fixed Weight"
    // it stays. The consumption units hide it whatever the sample amount is.
    const bool consumption = units == QLatin1String("Consumption mmol") || units == QLatin1String("F*Consumption mmol");
    if ((consumption || (perWeight.contains(units) && byWeight) || (perVolume.contains(units) && byVolume))
        && h == QLatin1String("Sample Density"))
        return true;
    if (potentiometric && h == QLatin1String("Total Solution Volume"))
        return true;
    static const QSet<QString> titrationControl{QStringLiteral("User-Define Process Control"), QStringLiteral("E"),
                                                QStringLiteral("Vmin"), QStringLiteral("Vmax"), QStringLiteral("dE/dT"),
                                                QStringLiteral("tmin"), QStringLiteral("tmax")};
    // The counterpart of the test on rows 38 to 43, with the extra heading that switches the
    // user-defined control.
    if (row >= 75 && row <= 81 && text(s.titration, QStringLiteral("titrationProcessControl")) != QLatin1String("User Defined")
        && titrationControl.contains(h))
        return true;
    return false;
}

} // namespace

// Checks the name and the stick first, then looks up the date, draws the table in memory and hands
// the finished bytes to WholeFile. Nothing is returned: a refusal or failure shows only in the
// log, so a caller cannot tell from this call whether a report was written.
void ReportController::methodPdfGeneration(QString valueObject, QString electrodeObj, QString titrantObj,
                                           QString titrationObj, QString setupObj, QString methodName,
                                           QString mupdatedAt, QString custumObj, int folderId, QString reportType,
                                           QString filename)
{
    qDebug().noquote() << valueObject << "\n\n\n";
    qDebug().noquote() << electrodeObj << "\n\n\n";
    const QString name = reportFileName(filename);
    if (name.isEmpty()) {
        qDebug().noquote() << "methodPdfGeneration: refused the file name" << filename << "- a plain name only";
        return;
    }

    // On the stick, whose mount the caller holds; without one nothing lands in the bare mount point.
    USBDir dir(reportType == QLatin1String("Method") ? QStringLiteral("/PyxenLine_export/MethodReport/") : QString());
    if (!dir.isMounted()) {
        qDebug().noquote() << "methodPdfGeneration: the stick is not mounted for" << name;
        return;
    }
    // The folder has to exist before FolderHandle opens it below.
    if (!dir.exists())
        dir.mkpath(dir.path());
    // The folder opened once and judged as opened: its stale temporary files are removed and the
    // report is put in through it, whatever its name leads to meanwhile. One that lies off the
    // stick (a link on it) writes nothing.
    const FolderHandle folder(dir.path());
    if (!folder.isOpen() || folder.leadsOffStick()) {
        qDebug().noquote() << "methodPdfGeneration: no folder for" << name << "on the stick";
        return;
    }
    WholeFile::removeStaleParts(folder);
    // Used for log messages only; the write itself goes through the folder handle and the plain
    // name.
    const QString path = folder.path() + QLatin1Char('/') + name;

    QDateTime reportDate;
    QSqlQuery log;
    log.prepare(QStringLiteral("Select calibration_Id, logCreatedAt from titrationLogTable where titration_Id = :titrationId"));
    log.bindValue(QStringLiteral(":titrationId"), folderId);
    if (log.exec()) {
        // Each row overwrites the date, so the last one returned counts. With no row or a failed
        // query the date stays invalid and the header leaves its place empty.
        while (log.next())
            reportDate = log.value(QStringLiteral("logCreatedAt")).toDateTime();
    }
    // Releases the statement before the drawing starts, so that no read stays open on the database
    // meanwhile.
    log.finish();

    // The order must follow the field order of Settings.
    Settings s{parsed(electrodeObj), parsed(titrantObj), parsed(titrationObj), parsed(setupObj), parsed(custumObj)};
    const QJsonObject rows = parsed(valueObject);

    // Drawn in memory, then put on the stick whole (or not at all) by the one stick writer.
    QBuffer pdf;
    // The buffer is declared before the writer and painter that use it, so it is destroyed after
    // them.
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    // At 60 dots per inch one unit is 1/60 inch, making an A3 page about 701 by 992 units. All
    // fixed coordinates in this file depend on this, and with zero margins they count from the
    // paper's edge.
    writer.setResolution(60);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(QStringLiteral("Report: Method Results"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        qDebug().noquote() << "methodPdfGeneration: cannot write" << path;
        return;
    }
    const QImage logo = QImage(QStringLiteral(":/assets/Images/logo.png"))
                            .scaled(170, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPen textPen;
    // Run once for each page. It leaves its own large font set on the painter, so whatever is
    // drawn next has to choose its font again.
    auto header = [&]() {
        painter.setPen(textPen);
        painter.drawImage(QPoint(72, 20), logo);
        painter.setFont(font(16, 75));
        painter.drawText(450, 75, titratorModelString());
    };
    header();
    painter.setFont(font(13, 63));
    painter.drawText(80, 126, QCoreApplication::translate("ReportController", "Report: Method Results"));
    // The C locale keeps the month abbreviation in English whatever language the device is set to.
    painter.drawText(450, 126, reportDate.isValid() ? QLocale::c().toString(reportDate, QStringLiteral("dd MMM yyyy hh:mm"))
                                                    : QString());

    // The electrode's decimals: by its resolution.
    int electrodeDecimals = 3;
    const QJsonValue resolution = s.electrode.value(QStringLiteral("resolution"));
    if (resolution.isDouble()) {
        // Comparing rounded text avoids testing floating-point values for equality. 0.1 gives
        // "0.1" and one decimal; 0.01 gives "0.0" here, then "0.01" in the next test and two
        // decimals; 0.001 matches neither and keeps three. A resolution stored as a string also
        // keeps three.
        if (QString::number(resolution.toDouble(), 'f', 1) == QLatin1String("0.1"))
            electrodeDecimals = 1;
        else if (QString::number(resolution.toDouble(), 'f', 2) == QLatin1String("0.01"))
            electrodeDecimals = 2;
    }

    const QFont rowFont = font(13, 50);
    int y = FirstPageTop;
    for (int i = 1; i <= Rows; ++i) {
        // A number missing from the template gives an empty object, and its row is still drawn,
        // with neither heading nor value.
        const QJsonObject d = rows.value(QString::number(i)).toObject();
        const QString heading = d.value(QStringLiteral("heading")).toVariant().toString();
        const QString key = d.value(QStringLiteral("value")).toVariant().toString();
        const int digit = d.value(QStringLiteral("digit")).toInt();
        const int index = d.value(QStringLiteral("index")).toInt();
        QString value;
        auto numberOrText = [&](const QJsonObject &from) { return templateNumber(from.value(key), digit, electrodeDecimals); };
        // The template's index picks the object in which the row's key is looked up. An index
        // without a case leaves the value empty, to be filled by heading below or printed blank.
        switch (index) {
        case 1:
            value = text(s.electrode, key);
            break;
        case 2:
        case 3:
            // unitValue is not the unit itself but a key into the custum object, which holds the
            // unit's text. Without a unit the value just ends in a space.
            value = numberOrText(index == 2 ? s.titrant : s.titration) + QLatin1Char(' ')
                + text(s.custum, d.value(QStringLiteral("unitValue")).toVariant().toString());
            break;
        case 5:
            value = numberOrText(s.setup);
            break;
        case 6:
            value = text(s.custum, key);
            break;
        default:
            break;
        }
        if (heading == QLatin1String("Method Name"))
            value = methodName;
        else if (heading == QLatin1String("Method Edited"))
            value = mupdatedAt;
        // A hidden row is skipped before y moves, so the rows after it close up and no gap
        // remains.
        if (hidden(i, heading, s))
            continue;
        // The concentration the results are computed with, in its own unit.
        if (heading == QLatin1String("Titrant Actual Concentration")) {
            // The temporary model works out the concentration from the setup's values, and its
            // number and unit replace whatever the template lookup gave.
            TitrantSetupModel titrant;
            readConcentration(titrant, s.titrant);
            value = getSigFigs(titrant.concentrationInUse(), 4) + QLatin1Char(' ') + titrant.concentrationInUseUnit();
        }
        const QString sampleId = text(s.titration, QStringLiteral("sampleID"));
        // In these two modes the identifier itself is printed; in others the value found through
        // the template stays.
        if (heading == QLatin1String("Sample ID")
            && (sampleId == QLatin1String("Auto-Incremental") || sampleId == QLatin1String("Manual")))
            value = text(s.titration, QStringLiteral("sampleIDValue"));
        if (heading == QLatin1String("Titrant Name") && text(s.titrant, QStringLiteral("titrantName")) == QLatin1String("User Defined"))
            value = text(s.titrant, QStringLiteral("titrantName_userDefined"));
        // The factor is printed in place of the letter F. A missing or non-numeric factor counts
        // as 0.
        if (heading == QLatin1String("Titration Result Units")
            && text(s.titration, QStringLiteral("resultUnits")) == QLatin1String("F*Consumption mmol"))
            value = getSigFigs(s.titration.value(QStringLiteral("resultUnitsValue")).toVariant().toDouble(), 4)
                + QStringLiteral(" *Consumption mmol");
        if (heading == QLatin1String("Standard Name") && text(s.titrant, QStringLiteral("standardName")) == QLatin1String("User Defined"))
            value = text(s.titrant, QStringLiteral("standardName_userDefined"));

        rule(painter, y);
        // Set again after the rule, so the text does not depend on the pen that drawLine leaves
        // behind.
        painter.setPen(textPen);
        painter.setFont(rowFont);
        painter.drawText(LabelX, y + 16, heading);
        painter.drawText(ValueX, y + 16, value);
        y += RulePitch;
        // The page is closed with a rule before the next one starts. Row 83 never opens a page,
        // since no row could follow it.
        if (i != Rows && y > PageLimit) {
            rule(painter, y);
            writer.newPage();
            painter.setFont(rowFont);
            header();
            y = LaterPageTop;
        }
    }
    rule(painter, y);
    // Ending the painter completes the PDF; taking the buffer's data earlier would give a
    // truncated document.
    painter.end();
    const WholeFile::Error error = WholeFile::write(folder, name, pdf.data());
    if (error != WholeFile::NoError)
        qWarning().noquote() << "methodPdfGeneration: not written whole" << path << "-"
                             << StickFailure::text(StickFailure::ReportExport, StickFailure::reasonOf(error));
}

#endif
