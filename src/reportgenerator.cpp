/*
 * Turns stored report strings into PDF pages, CSV files or receipt text. A titration report string
 * is split at its separators and parsed into rows of text fields; a calibration or measurement
 * report is one JSON array of rows that carry their own page coordinates. The PDF and CSV methods
 * build the file name and folder from the report type, parse, lay out, and hand the result to
 * WholeFile or to the printer; raw cycle data is cut straight from its string. Drawing shares one
 * painter whose pen and font the line and header helpers change, so a caller sets them again
 * before it draws text.
 */
#include "reportgenerator.h"

#include "wholefile.h"

#include "platformroot.h"
#include "printer.h"
#include "resourcemanager.h"

#include <QDebug>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace ReportText {

namespace {
// Rows hold text only, so a JSON value is turned into text here. A whole number loses its decimals
// (12.0 gives "12"); any other is written with 15 significant digits, which hides binary rounding:
// 0.1 + 0.2 gives "0.3".
QString fieldText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (d == static_cast<double>(static_cast<long long>(d)) && qAbs(d) < 1e15)
            return QString::number(static_cast<long long>(d));
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, arrays and objects become an empty field rather than being dropped, so the columns
    // after them keep their positions.
    default:
        return QString();
    }
}
} // namespace

// The section must be a JSON array of arrays. On false, rows read before the bad entry may still
// be in the list, so the result must be tested before they are used. Rows may differ in length;
// readers go through value(i), which gives an empty text for a missing column.
bool parseRows(const QString &section, Rows *rows)
{
    rows->clear();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(section.trimmed().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    for (const QJsonValue &entry : doc.array()) {
        if (!entry.isArray())
            return false;
        Row row;
        for (const QJsonValue &field : entry.toArray())
            row << fieldText(field);
        rows->append(row);
    }
    return true;
}

// The string is laid out as method+++++cycle=====cycle+++++summary*****electrode type. Separators
// are cut before the JSON is parsed, so a field that contains one of them breaks the report. Only
// `valid` tells whether the rest can be used: a failed parse may leave the electrode type and some
// rows filled in.
TitrationReport parseTitrationReport(const QString &reportString)
{
    TitrationReport report;
    const int star = reportString.indexOf(QLatin1String("*****"));
    if (star < 0)
        return report;
    report.electrodeType = reportString.mid(star + 5);
    const QStringList parts = reportString.left(star).split(QStringLiteral("+++++"));
    // There must be exactly three sections and none may be blank, but an empty array "[]" passes
    // and gives a section without rows.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || parts[2].isEmpty())
        return report;
    if (!parseRows(parts[0], &report.method) || !parseRows(parts[2], &report.summary))
        return report;
    for (const QString &section : parts[1].split(QStringLiteral("====="))) {
        Rows rows;
        if (!parseRows(section, &rows))
            return report;
        report.cycles.append(rows);
    }
    report.valid = true;
    return report;
}

bool parseCalibrationReport(const QString &reportString, Rows *rows)
{
    return parseRows(reportString, rows);
}

QString textField(const QString &field)
{
    QString text = field;
    // The pair goes first: replaced one character at a time, a CR LF break would leave two blanks
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A comma inside a field would open a new CSV column, so "1,5" becomes "1;5".
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    return text;
}

// The id is padded to three digits but never cut: 7 gives "007" and 1234 stays "1234". The stamp
// stops at the minute, so reports of the same minute differ in name only by id, suffix or serial.
QString fileName(const QString &serial, const QDateTime &stamp, int id, const QString &suffix)
{
    return serial + QLatin1Char('_') + stamp.toString(QStringLiteral("yyyyMMdd_HHmm")) + QLatin1Char('_')
        + QString::number(id).rightJustified(3, QLatin1Char('0')) + suffix;
}

} // namespace ReportText

using namespace ReportText;

namespace {
const int LeftEdge = 65;
const int RightEdge = 620;
const int LabelX = 70;
const int ValueX = 350;
const int ImageX = 450;
// The least room between a value and the curve picture beside it.
const int ImageGap = 6;
// The row height. The section bar is drawn with a pen of the same width, so the two have to change
// together.
const int Pitch = 25;
const int Baseline = 16;
const int ContentTop = 158;
// Compared with the top of the next row, not with the bottom of the last one. From 158 in steps of
// 25, the 25th row moves y to 783, which is over 776, so a page takes 25 rows.
const int PageFull = 776;
// Calibration and measurement pages: rows from baseline 160 down to 890 (the page is 935 high).
const int CalContentTop = 160;
const int CalPageBottom = 890;
// Also the largest step between two rows of one block: a wider gap starts a new block.
const int CalRowPitch = 25;

void ensureFonts()
{
    static bool done = false;
    if (done)
        return;
    // Set before loading, so a font that fails to load is not tried again on the next call.
    done = true;
    for (const char *face : {"regular", "medium", "bold"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/Fonts/roboto.%1.ttf").arg(QLatin1String(face)));
}

// Point sizes follow the device resolution: at the writer's 80 dots per inch, 13 points are about
// 14 units, which leaves room within a row of 25.
QFont reportFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(pointSize);
    font.setWeight(weight);
    font.setItalic(false);
    return font;
}

// The PDF is drawn into `buffer`, then put in its folder whole.
std::unique_ptr<QPdfWriter> pdfWriter(QBuffer *buffer)
{
    auto writer = std::make_unique<QPdfWriter>(buffer);
    // The fixed coordinates of the pages depend on this value: at 80 dots per inch an A4 sheet is
    // about 661 by 935 units. Another resolution would move and resize everything against the
    // paper.
    writer->setResolution(80);
    // With no margins the origin is the corner of the paper, so positions count from the sheet's
    // edge.
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return writer;
}

// A PDF row is one line: line breaks in a text become blanks.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

// Joins columns 2 and 3 with a blank, which stays even when column 3 is empty.
QString valueText(const Row &row)
{
    return oneLine(row.value(2) + QLatin1Char(' ') + row.value(3));
}

// Draws `text` with its left end at x on `baseline` within `width`: in the painter's font when
// it fits, else set smaller (down to 9 points), else on two lines (broken at a blank, set at 10
// points down to 8 until both fit; only a text that fits in no such way is elided at its end).
void drawFitted(QPainter &painter, int x, int baseline, int width, const QString &text)
{
    const QFont original = painter.font();
    QFont font = original;
    // Captures `font` by reference, so it measures at whatever size the loops below have just set.
    // The painter's device is passed so that widths are in page units, not screen ones.
    auto fits = [&](const QString &part) {
        return QFontMetrics(font, painter.device()).horizontalAdvance(part) <= width;
    };
    for (int size = original.pointSize(); size >= 9; --size) {
        font.setPointSize(size);
        if (fits(text)) {
            painter.setFont(font);
            painter.drawText(x, baseline, text);
            painter.setFont(original);
            return;
        }
    }
    for (int size = 10; size >= 8; --size) {
        font.setPointSize(size);
        // Walks back from the last blank, so the first line takes as many words as fit. A blank at
        // position 0 ends the loop, since it would leave the first line empty and a search from -1
        // would start at the end of the text again.
        for (int cut = text.lastIndexOf(QLatin1Char(' ')); cut > 0; cut = text.lastIndexOf(QLatin1Char(' '), cut - 1)) {
            if (!fits(text.left(cut)))
                continue;
            // An earlier break would only make the second line longer, so the next smaller size is
            // tried instead. At 8 points there is none left, and the second line is elided.
            if (!fits(text.mid(cut + 1)) && size > 8)
                break;
            const QFontMetrics metrics(font, painter.device());
            // Spreads the two lines around the single-line baseline: an ascent of 11 gives 6, so
            // they stand 6 above and 7 below it, 13 apart.
            const int half = metrics.ascent() / 2 + 1;
            painter.setFont(font);
            painter.drawText(x, baseline - half, text.left(cut));
            painter.drawText(x, baseline + half + 1, metrics.elidedText(text.mid(cut + 1), Qt::ElideRight, width));
            painter.setFont(original);
            return;
        }
    }
    // Reached when no break gives a first line that fits, for example in a long text without
    // blanks. The font is at 8 points here, from the last turn of the loop.
    painter.setFont(font);
    painter.drawText(x, baseline, QFontMetrics(font, painter.device()).elidedText(text, Qt::ElideRight, width));
    painter.setFont(original);
}

// Removes every double quote, not only an enclosing pair. Labels are compared and tested for
// emptiness in this form, so a label of two quotes counts as empty.
QString unquoted(const QString &text)
{
    QString t = oneLine(text);
    return t.remove(QLatin1Char('"'));
}
} // namespace

ReportGenerator::ReportGenerator(const QString &titratorModelText, ResourceManager *rm)
    : m_titratorModelText(titratorModelText)
    , m_rm(rm)
{
    ensureFonts();
}

// Any type other than "Titration" goes to the standardization folder. The generating methods use
// the same comparison for the id and the file suffix, so name and folder agree.
QString ReportGenerator::titrationFolder(const QString &reportType)
{
    return PlatformRoot::path(reportType == QLatin1String("Titration")
                                  ? QStringLiteral("/var/Vantrel/PyxenLine/TitrationReport/")
                                  : QStringLiteral("/var/Vantrel/PyxenLine/StandardizationReport/"));
}

QString ReportGenerator::calMeasureFolder(const QString &reportType)
{
    return PlatformRoot::path(reportType == QLatin1String("Measurement")
                                  ? QStringLiteral("/var/Vantrel/PyxenLine/MeasurementReport/")
                                  : QStringLiteral("/var/Vantrel/PyxenLine/CalibrationReport/"));
}

// The padding after a text. CSV always gets a separator; otherwise 0 fills the text up to 16
// columns ("Slope" gets 11 blanks, a text of 16 or more gets none), a positive count gives that
// many blanks and a negative one nothing.
QString ReportGenerator::returnTextSpace(const QString &text, int count, bool csv)
{
    if (csv)
        return QStringLiteral(" , ");
    if (count == 0)
        return QString(qMax(0, 16 - text.size()), QLatin1Char(' '));
    if (count > 0)
        return QString(count, QLatin1Char(' '));
    return QString();
}

void ReportGenerator::drawLine(QPainter &painter, const QLine &line)
{
    QPen pen(QColor(QStringLiteral("#344550")));
    // Width 0 is a cosmetic pen, one device pixel wide under any scaling.
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    // This pen stays on the painter, so text drawn next would come out in the line colour unless
    // the caller sets its text pen first.
    painter.setPen(pen);
    painter.drawLine(line);
}

// Only the y of the line's first point is used; the bar runs between the fixed page edges whatever
// x values are passed.
void ReportGenerator::drawColourdColoumn(QPainter &painter, const QLine &line)
{
    drawSectionBar(painter, line.p1().y(), LeftEdge, RightEdge);
}

void ReportGenerator::drawSectionBar(QPainter &painter, int top, int left, int right)
{
    QPen bar(QColor(QStringLiteral("#c3c7ca")));
    // The bar is one thick line with flat ends, centred 12 below `top`, so it fills a row of 25.
    // The thin lines are drawn after it, or the bar would cover them.
    bar.setWidth(25);
    bar.setStyle(Qt::SolidLine);
    bar.setCapStyle(Qt::FlatCap);
    painter.setPen(bar);
    painter.drawLine(QLine(left, top + 12, right, top + 12));
    drawLine(painter, QLine(left, top, right, top));
    drawLine(painter, QLine(left, top + 25, right, top + 25));
}

// Draws in the painter's current pen and leaves the bold 16-point font set, so a caller has to
// choose its own font afterwards.
void ReportGenerator::drawModelText(QPainter &painter, const QPoint &at, const QString &text)
{
    ensureFonts();
    painter.setFont(reportFont(16, QFont::Bold));
    painter.drawText(at, text);
}

void ReportGenerator::drawHeader(QPainter &painter, const QImage &logo)
{
    // A QRect made from two points includes both, so the logo is scaled to 100 by 45 units.
    painter.drawImage(QRect(QPoint(60, 53), QPoint(159, 97)), logo);
    drawModelText(painter, QPoint(400, 88), m_titratorModelText);
}

// The painter stays active across the page break. The text pen is set before the header because a
// line drawn just before leaves its own pen; the header font remains set on return. The caller
// resets its own y.
void ReportGenerator::changePdfPage(QPagedPaintDevice &device, QPainter &painter, const QImage &logo,
                                    const QPen &textPen)
{
    device.newPage();
    painter.setPen(textPen);
    drawHeader(painter, logo);
}

// Lays the report out in three parts that share the running y: method rows, cycles with their
// curves, and summary. The file name is set before the first return, so a failed run still names
// its file.
ReportOutput ReportGenerator::PDFReportGeneration(const QString &reportString, int titrationId,
                                                  const QByteArray cycleImages[5], const QDateTime &logTimeStamp,
                                                  const QString &reportType, int standardizationId,
                                                  const QString &serialNumber)
{
    qDebug() << ":::::::PDFReportGeneration:::::::::";
    const bool titration = reportType == QLatin1String("Titration");
    ReportOutput out;
    out.fileName = ReportText::fileName(serialNumber, logTimeStamp, titration ? titrationId : standardizationId,
                                        titration ? QStringLiteral("_T.pdf") : QStringLiteral("_S.pdf"));
    const TitrationReport report = parseTitrationReport(reportString);
    if (!report.valid)
        return out;
    const QString folder = titrationFolder(reportType);
    QDir().mkpath(folder);
    // The order of these declarations matters: locals are destroyed in reverse, so on an early
    // return the painter goes before the writer it draws on, and the writer before its buffer.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    auto writer = pdfWriter(&buffer);
    QPainter painter;
    if (!painter.begin(writer.get()))
        return out;

    const QImage logo(QStringLiteral(":/assets/Images/logo.png"));
    const QPen textPen;
    const bool mka = report.electrodeType == QLatin1String("ISE-MKA");
    drawHeader(painter, logo);
    painter.setPen(textPen);
    painter.setFont(reportFont(13, QFont::DemiBold));
    painter.drawText(LabelX, 140, titration ? tr("Report: Titration Results") : tr("Report: Standardization Results"));
    int y = ContentTop;
    auto newPage = [&]() { changePdfPage(*writer, painter, logo, textPen); };
    auto drawRowAt = [&](const Row &row, int baseline) {
        painter.drawText(LabelX, baseline, unquoted(row.value(0)));
        painter.drawText(ValueX, baseline, valueText(row));
    };
    // A cycle's row: its value ends before the cycle's curve picture.
    auto drawCycleRowAt = [&](const Row &row, int baseline) {
        painter.drawText(LabelX, baseline, unquoted(row.value(0)));
        drawFitted(painter, ValueX, baseline, ImageX - ImageGap - ValueX, valueText(row));
    };

    // The method rows.
    for (const Row &row : report.method) {
        // The value is read from columns 2 and 3, so shorter rows are skipped, as are rows without
        // a label.
        if (row.size() < 4 || unquoted(row.value(0)).isEmpty())
            continue;
        drawLine(painter, QLine(LeftEdge, y, RightEdge, y));
        painter.setPen(textPen);
        painter.setFont(reportFont(13, QFont::Normal));
        drawRowAt(row, y + Baseline);
        y += Pitch;
        // Tested after the row is drawn, so the line closes the full page. If this was the last
        // method row, y stays at ContentTop on an empty page, which the test before the analysis
        // heading relies on.
        if (y > PageFull) {
            drawLine(painter, QLine(LeftEdge, y, RightEdge, y));
            newPage();
            y = ContentTop;
        }
    }

    // The cycles, each with its curve beside its rows. A cycle's block (its rows and its curve)
    // that does not fit below the rows already on the page opens the next page whole, so a block
    // is never parted from its heading row; the section heading goes with the first block. Only
    // a block longer than a whole page is continued row by row.
    struct CycleBlock
    {
        Rows rows;              // the rows drawn: those with a label
        bool sevenRows = false; // the block as stored has seven rows: its curve beside its heading
        int lastFullLine = -1;  // below the duration row, from the block's top; -1 without one
        QImage image;
        // The curve's top from the block's top: beside the heading row, or a quarter down to the
        // duration row (the block's end without one).
        int imageOffset(int top) const
        {
            const int last = top + (lastFullLine >= 0 ? lastFullLine : rows.size() * Pitch);
            // Halving twice gives a quarter of the distance to `last`. With the duration in row 8,
            // lastFullLine is 200; from top 200 the end is 400, the middle 300 and the picture
            // starts at 250, an offset of 50.
            return sevenRows ? 0 : (top + (top + last) / 2) / 2 - top;
        }
        int height(int top) const
        {
            // The taller of rows and picture. Ten rows with the duration last take 250 against 62
            // + 150 = 212, so 250 counts; with three rows the picture decides.
            return qMax(rows.size() * Pitch, image.isNull() ? 0 : imageOffset(top) + 150);
        }
    };
    // Compares with fixed English texts, so the labels in the stored report must match them letter
    // for letter.
    auto isDuration = [](const QString &label) {
        return label == QLatin1String("Titration Duration (Minutes)")
            || label == QLatin1String("Standardization Duration (Minutes)");
    };
    QVector<CycleBlock> blocks;
    for (int k = 0; k < report.cycles.size(); ++k) {
        CycleBlock block;
        // Counts the rows as stored, including those the loop below skips, so it cannot be taken
        // from block.rows later.
        block.sevenRows = report.cycles[k].size() == 7;
        for (const Row &row : report.cycles[k]) {
            const QString label = unquoted(row.value(0));
            if (row.size() < 4 || label.isEmpty())
                continue;
            block.rows.append(row);
            // Taken after the append, so it is the line below this row: 75 for the third drawn
            // row. If several rows match, the last one counts.
            if (isDuration(label))
                block.lastFullLine = block.rows.size() * Pitch;
        }
        // Cycles after the fifth have no curve; data that is no picture draws nothing.
        if (k < 5)
            block.image.loadFromData(cycleImages[k], "PNG");
        blocks.append(block);
    }
    // A block of 24 rows needs 600 and fits an empty page (158 + 600 = 758); one of 25 rows would
    // end at 783 and has to be broken.
    auto fits = [&](int top, int extent) { return top + extent <= PageFull; };

    const int firstHeight = blocks.isEmpty() ? 0 : Pitch + blocks[0].height(y + Pitch);
    // Turns the page only if something is already on it and the heading with its first block would
    // fit a fresh one. After 14 method rows y is 508; heading and ten rows need 275 and would end
    // at 783, so both move to the next page.
    if (y > ContentTop && !fits(y, firstHeight) && fits(ContentTop, firstHeight)) {
        drawLine(painter, QLine(LeftEdge, y, RightEdge, y));
        newPage();
        y = ContentTop;
    }
    drawColourdColoumn(painter, QLine(LeftEdge, y, RightEdge, y));
    painter.setPen(textPen);
    painter.setFont(reportFont(13, QFont::DemiBold));
    painter.drawText(LabelX, y + Baseline, tr("Analysis Results:"));
    y += Pitch;
    for (const CycleBlock &block : blocks) {
        if (y > ContentTop && !fits(y, block.height(y))) {
            newPage();
            drawLine(painter, QLine(LeftEdge, ContentTop, RightEdge, ContentTop));
            y = ContentTop;
        }
        const int blockTop = y;
        bool imageDrawn = false;
        for (int i = 0; i < block.rows.size(); ++i) {
            const Row &row = block.rows[i];
            // Set again for every row, because the line under the row before has changed the pen.
            painter.setPen(textPen);
            painter.setFont(reportFont(13, i == 0 ? QFont::DemiBold : QFont::Normal));
            drawCycleRowAt(row, y + Baseline);
            y += Pitch;
            if (y > PageFull) {
                // A block longer than a page: its curve beside its heading.
                drawLine(painter, QLine(LeftEdge, y, RightEdge, y));
                // The picture has to be drawn before the page is turned, since a finished page
                // cannot be drawn on again and blockTop refers to this one. The flag keeps it from
                // being repeated on later pages of the same block.
                if (!imageDrawn)
                    painter.drawImage(QRect(ImageX, blockTop, 170, 150), block.image);
                imageDrawn = true;
                newPage();
                drawLine(painter, QLine(LeftEdge, ContentTop, RightEdge, ContentTop));
                y = ContentTop;
                // The new page already has its top line, so the line under this row is skipped.
                continue;
            }
            const bool fullLine = mka || isDuration(unquoted(row.value(0)));
            // Lines stop at 440, short of the picture column at 450, except below the duration row
            // and for ISE-MKA reports, where they run the full width.
            drawLine(painter, QLine(LeftEdge, y, fullLine ? RightEdge : 440, y));
        }
        if (!imageDrawn) {
            const int top = blockTop + block.imageOffset(blockTop);
            painter.drawImage(QRect(QPoint(ImageX, top), QPoint(619, top + 149)), block.image);
        }
    }

    // The result summary.
    if (y > PageFull) {
        newPage();
        drawLine(painter, QLine(LeftEdge, ContentTop, RightEdge, ContentTop));
        y = ContentTop;
    }
    painter.setPen(textPen);
    painter.setFont(reportFont(13, QFont::DemiBold));
    painter.drawText(LabelX, y + Baseline, tr("Result Summary"));
    y += Pitch;
    for (const Row &row : report.summary) {
        if (row.size() < 4 || unquoted(row.value(0)).isEmpty())
            continue;
        // Drawn before the page test, so that on a full page it becomes the closing line.
        drawLine(painter, QLine(LeftEdge, y, RightEdge, y));
        if (y > PageFull) {
            newPage();
            drawLine(painter, QLine(LeftEdge, ContentTop, RightEdge, ContentTop));
            y = ContentTop;
        }
        painter.setPen(textPen);
        painter.setFont(reportFont(13, QFont::Normal));
        drawRowAt(row, y + Baseline);
        y += Pitch;
    }
    drawLine(painter, QLine(LeftEdge, y, RightEdge, y));
    // The order of the conditions matters: painter.end() completes the PDF in the buffer, so the
    // bytes are whole only after it. If it fails, nothing is written.
    out.written = painter.end() && !pdf.isEmpty() && WholeFile::write(folder + out.fileName, pdf) == WholeFile::NoError;
    return out;
}

// Each row holds two texts with their own positions: text, x and y in columns 0 to 2, and again in
// columns 3 to 5. The coordinates continue past the first page, and `shift` brings them back onto
// later ones.
ReportOutput ReportGenerator::calMeasurePDFGeneration(const QString &reportString, const QString &reportType,
                                                      const QDateTime &logTimeStamp, int id,
                                                      const QString &serialNumber)
{
    qDebug() << "::::::::::::::::::::::::::::::::calMeasurePDFGeneration::::::::::::::::::::::";
    const bool measurement = reportType == QLatin1String("Measurement");
    ReportOutput out;
    out.fileName = ReportText::fileName(serialNumber, logTimeStamp, id,
                                        measurement ? QStringLiteral("_meas.pdf") : QStringLiteral("_cal.pdf"));
    const QString folder = calMeasureFolder(reportType);
    QDir().mkpath(folder);
    Rows rows;
    if (!parseCalibrationReport(reportString, &rows))
        return out;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    auto writer = pdfWriter(&buffer);
    QPainter painter;
    if (!painter.begin(writer.get()))
        return out;
    const QImage logo(QStringLiteral(":/assets/Images/logo.png"));
    const QPen textPen;
    drawHeader(painter, logo);
    // Set after the header, which leaves its bold font on the painter.
    painter.setFont(reportFont(15, QFont::Normal));
    painter.setPen(textPen);

    // Rows are placed where the report string puts them. A block of rows (rows 25 apart; an
    // empty line ends a block) that would reach below the page goes on a further page, moved up
    // so that it starts where the first page's rows start; a block longer than a page breaks
    // at the row that no longer fits.
    QVector<const Row *> drawn;
    // Shorter rows are left out first, so block gaps are measured between drawn rows only. The
    // pointers refer into `rows`, which must not change while they are used.
    for (const Row &row : rows) {
        if (row.size() >= 6)
            drawn << &row;
    }
    int shift = 0;
    for (int i = 0; i < drawn.size(); ++i) {
        const Row &row = *drawn[i];
        const int y = row.value(2).toInt();
        // With rows at 160, 185 and 235, the third starts a block, as the step of 50 is more than
        // 25.
        const bool blockStart = i == 0 || y - drawn[i - 1]->value(2).toInt() > CalRowPitch;
        int blockEnd = y;
        // Looks ahead only from the first row of a block; for the others blockEnd is the row's own
        // y and just the single row is tested.
        for (int k = i + 1; blockStart && k < drawn.size() && drawn[k]->value(2).toInt() - drawn[k - 1]->value(2).toInt() <= CalRowPitch; ++k)
            blockEnd = drawn[k]->value(2).toInt();
        const bool blockDoesNotFit = blockStart && blockEnd - shift > CalPageBottom;
        // A block at 840, 865, 890 and 915 ends below 890, so it moves as a whole: shift becomes
        // 680 and its rows land at 160 to 235. The last condition keeps a block that already
        // starts at the top from leaving a page empty; a longer one then breaks at its first row
        // past 890.
        if ((blockDoesNotFit || y - shift > CalPageBottom) && y - shift > CalContentTop) {
            changePdfPage(*writer, painter, logo, textPen);
            painter.setFont(reportFont(15, QFont::Normal));
            shift = y - CalContentTop;
        }
        painter.drawText(row.value(1).toInt(), y - shift, unquoted(row.value(0)));
        // The second text has its own y but the same shift, so the two keep their relative height
        // after a page break.
        painter.drawText(row.value(4).toInt(), row.value(5).toInt() - shift, unquoted(row.value(3)));
    }
    out.written = painter.end() && !pdf.isEmpty() && WholeFile::write(folder + out.fileName, pdf) == WholeFile::NoError;
    return out;
}

// Writes the CSV file and the receipt from the same rows; they differ in separator and title
// indent. The label comes from column 1 here, while the PDF uses column 0.
QString ReportGenerator::titrationText(const TitrationReport &report, const QString &reportType, bool isCSV,
                                       const QString &format)
{
    const bool titration = reportType == QLatin1String("Titration");
    const bool shortForm = format.compare(QLatin1String("short"), Qt::CaseInsensitive) == 0;
    const QString separator = isCSV ? QStringLiteral(" , ") : QStringLiteral(" : ");
    QString text;
    if (!isCSV)
        text += QStringLiteral("      ");
    text += titration ? QStringLiteral("Titration Report") : QStringLiteral("Titrant Stdz Report");
    text += QStringLiteral("\n\n\n");
    auto rowLines = [&](const Rows &rows) {
        for (const Row &row : rows) {
            const QString label = textField(unquoted(row.value(1)));
            // The short form needs six columns because it reads column 5 next.
            if (row.size() < (shortForm ? 6 : 4) || label.isEmpty())
                continue;
            // Column 5 chooses the rows of the short form. Text that is no number counts as 0, so
            // an empty field or a JSON true, stored as "true", drops the row as well.
            if (shortForm && row.value(5).toInt() == 0)
                continue;
            // Labels are padded to 15 columns and never cut. textField has removed commas and line
            // breaks from the fields, so a CSV line has just the separator's comma.
            text += label.leftJustified(15, QLatin1Char(' ')) + separator + textField(row.value(2))
                + QLatin1Char(' ') + textField(row.value(3)) + QLatin1Char('\n');
        }
    };
    rowLines(report.method);
    text += QStringLiteral("\n\n\nAnalysis Results\n\n");
    for (const Rows &cycle : report.cycles) {
        rowLines(cycle);
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("\n\nResult Summary\n\n");
    rowLines(report.summary);
    return text;
}

QString ReportGenerator::calMeasureText(const Rows &rows, bool isCSV) const
{
    QString text;
    if (!isCSV)
        text += QString(32, QLatin1Char('-')) + QLatin1Char('\n');
    text += returnTextSpace(QString(), 7, isCSV) + QStringLiteral("Pyxen Scientific") + returnTextSpace(QString(), 8, isCSV)
        + QLatin1Char('\n');
    text += returnTextSpace(QString(), 7, isCSV) + m_titratorModelText + returnTextSpace(QString(), 7, isCSV)
        + QLatin1Char('\n');
    // The last two rows are left out: of ten rows, the first eight are written, and with two or
    // fewer none are. The receipt form adds its own operator and signature lines at the end.
    for (int i = 0; i + 2 < rows.size(); ++i) {
        const Row &row = rows[i];
        if (row.size() < 4)
            continue;
        const QString label = textField(unquoted(row.value(0)));
        const QString value = textField(unquoted(row.value(3)));
        // A label that fills its 16 columns ("Calibration Time") keeps one blank before its value.
        QString gap = returnTextSpace(label, 0, isCSV);
        if (gap.isEmpty() && !value.isEmpty())
            gap = QStringLiteral(" ");
        text += label + gap + value;
        // A 1 in column 6 puts an empty line after the row; a row without that column gets none.
        if (row.value(6).toInt() == 1)
            text += QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    if (!isCSV)
        text += QStringLiteral("\nOperator   _______________\nSignature  _______________");
    return text;
}

bool ReportGenerator::writeText(const QString &path, const QString &text)
{
    // Whole or not at all: a power loss leaves the older file or none under the name.
    return WholeFile::write(path, text.toUtf8()) == WholeFile::NoError;
}

// False without a resource manager or printer; otherwise the result is the printer's own.
bool ReportGenerator::print(const QString &text)
{
    if (!m_rm || !m_rm->printer) {
        qDebug() << "Error: ResourceManager pointer not initialized!";
        return false;
    }
    qDebug().noquote() << "Report:" << text;
    return m_rm->printer->printReport(text);
}

// With isCSV false the text is printed and no file is made, so `written` then tells whether the
// receipt printed, although fileName still holds the CSV name.
ReportOutput ReportGenerator::CSVReportGeneration(const QString &reportString, int titrationId,
                                                  const QDateTime &logTimeStamp, const QString &reportType,
                                                  bool isCSV, const QString &format, int standardizationId,
                                                  const QString &serialNumber)
{
    qDebug() << ":::::::CSVReportGeneration:::::::::";
    const bool titration = reportType == QLatin1String("Titration");
    ReportOutput out;
    out.fileName = ReportText::fileName(serialNumber, logTimeStamp, titration ? titrationId : standardizationId,
                                        titration ? QStringLiteral("_Tsum.csv") : QStringLiteral("_Ssum.csv"));
    const QString folder = titrationFolder(reportType);
    QDir().mkpath(folder);
    const TitrationReport report = parseTitrationReport(reportString);
    if (!report.valid)
        return out;
    const QString text = titrationText(report, reportType, isCSV, format);
    out.written = isCSV ? writeText(folder + out.fileName, text) : print(text);
    return out;
}

ReportOutput ReportGenerator::calMeasureCSVGeneration(const QString &reportString, const QString &reportType,
                                                      const QDateTime &logTimeStamp, int id, bool isCSV,
                                                      const QString &serialNumber)
{
    qDebug() << "::::::::::::::::::::::::::::::::calMeasureCSVGeneration::::::::::::::::::::::";
    const bool measurement = reportType == QLatin1String("Measurement");
    ReportOutput out;
    out.fileName = ReportText::fileName(serialNumber, logTimeStamp, id,
                                        measurement ? QStringLiteral("_meas.csv") : QStringLiteral("_cal.csv"));
    const QString folder = calMeasureFolder(reportType);
    QDir().mkpath(folder);
    Rows rows;
    if (!parseCalibrationReport(reportString, &rows))
        return out;
    const QString text = calMeasureText(rows, isCSV);
    out.written = isCSV ? writeText(folder + out.fileName, text) : print(text);
    return out;
}

namespace {
QString rowNumber(int r)
{
    return QString::number(r).rightJustified(3, QLatin1Char('0'));
}
} // namespace

// Writes one CSV file per cycle. Unlike the other generators, `written` starts as true and
// fileName stays unset unless a file fails, so a graph string without usable data counts as
// success with nothing written.
ReportOutput ReportGenerator::rawCycleDataFileGeneration(int titrationId, const QString &graphString,
                                                         const QString &reportType, const QDateTime &logTimeStamp,
                                                         int standardizationId, const QString &mfgSerialNum)
{
    qDebug() << "::::::::::::::::::::::::rawCycleDataFileGeneration:::::::::::::::::::::";
    ReportOutput out;
    out.written = true;
    // Exactly one "*****" marks the MKA form, which has more columns and separates its cycles with
    // six plus signs instead of five.
    const bool mka = graphString.split(QStringLiteral("*****")).size() == 2;
    const bool titration = reportType == QLatin1String("Titration");
    QStringList cycles;
    QString header;
    QString unit;
    if (!mka) {
        const int sep = graphString.indexOf(QLatin1String("====="));
        if (sep <= 0)
            return out;
        unit = graphString.mid(sep + 5);
        // Only the text up to the next separator is the unit: "=====mV=====x" gives "mV".
        const int second = unit.indexOf(QLatin1String("====="));
        if (second >= 0)
            unit = unit.left(second);
        if (unit.isEmpty())
            return out;
        cycles = graphString.left(sep).split(QStringLiteral("+++++"));
        header = QStringLiteral("Row Data #,Volume (mL),E(") + unit + QStringLiteral(")\n");
    } else {
        cycles = graphString.split(QStringLiteral("*****")).first().split(QStringLiteral("++++++"));
        header = QStringLiteral("Row Data #,Volume (mL),E(mV),Drift (mV/min),Fit Slope,Fit E0,Unknown*,Precision\n");
    }
    const QString folder = titrationFolder(reportType);
    QDir().mkpath(folder);
    // An MKA graph takes the titration id and the _Tdata tag whatever the report type; the folder
    // still follows the type.
    const bool titrationTag = mka || titration;
    const QString tag = QString::number(titrationTag ? titrationId : standardizationId).rightJustified(3, QLatin1Char('0'))
        + (titrationTag ? QStringLiteral("_Tdata") : QStringLiteral("_Sdata"));
    const QString stem = mfgSerialNum + QLatin1Char('_') + logTimeStamp.toString(QStringLiteral("yyyyMMdd_HHmm"))
        + QLatin1Char('_') + tag;
    for (int c = 0; c < cycles.size(); ++c) {
        QString text = header;
        QStringList records = cycles[c].split(QLatin1Char(','));
        if (mka) {
            // MKA records each end with a comma, so the split leaves one empty piece at the end,
            // which is dropped here.
            records.removeLast();
            // The first field of a record is skipped and the next seven fill the seven columns
            // after the row number. Rows count from 0 here and from 1 in the other form.
            for (int r = 0; r < records.size(); ++r)
                text += rowNumber(r) + QLatin1Char(',') + records[r].split(QLatin1Char('|')).mid(1, 7).join(QLatin1Char(','))
                    + QLatin1Char('\n');
        } else {
            for (int r = 0; r < records.size(); ++r) {
                const QString point = records[r];
                QString volume = point.section(QLatin1Char('|'), 0, 0);
                QString value = point.section(QLatin1Char('|'), -1);
                volume.remove(QLatin1Char('('));
                value.remove(QLatin1Char(')'));
                // Without a "|" both sections return the whole point and each still has one
                // bracket left: "(5)" has become "5)" and "(5". Both are stripped, and 5 stands in
                // both columns.
                if (!point.contains(QLatin1Char('|'))) {
                    volume.remove(QLatin1Char(')'));
                    value.remove(QLatin1Char('('));
                }
                text += rowNumber(r + 1) + QLatin1Char(',') + volume + QLatin1Char(',') + value + QLatin1Char('\n');
            }
        }
        // The cycle number follows the tag directly: id 7, second cycle, gives a name ending in
        // "007_Tdata2.csv".
        const QString name = stem + QString::number(c + 1) + QStringLiteral(".csv");
        // writeText stands first so that later cycles are still written after one has failed; the
        // second condition keeps the name of the first failure.
        if (!writeText(folder + name, text) && out.written) {
            out.written = false;
            out.fileName = name;
        }
    }
    return out;
}
