// The words drawn into the pictures are set in the pages' Roboto: the ink of each word in the
// picture is as wide and as tall as Roboto lays the word out at the size it was drawn. A
// word drawn in another face (DejaVu Sans is some 15 % wider) fails. The set-up wizard's
// drawings carry no words: where the page sets a label over a drawing, the drawing is blank.

#include <QFile>
#include <QFontDatabase>
#include <QJSEngine>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>

class TestPictureWords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wordsInRoboto_data();
    void wordsInRoboto();
    void otherFaceIsSeen();
    void drawingsCarryNoWords_data();
    void drawingsCarryNoWords();

private:
    static QRect ink(const QImage &image, const QRect &band, QColor colour);
    static QRectF robotoInk(const QString &word, int pixelSize);
    QString m_family;
};

void TestPictureWords::initTestCase()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/Fonts/roboto.regular.ttf"));
    QVERIFY(id >= 0);
    m_family = QFontDatabase::applicationFontFamilies(id).value(0);
    QCOMPARE(m_family, QStringLiteral("Roboto"));
}

// The box of the pixels within 40 of `colour` in each channel, inside `band`.
QRect TestPictureWords::ink(const QImage &image, const QRect &band, QColor colour)
{
    QRect box;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                    && qAbs(c.blue() - colour.blue()) < 40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QRectF TestPictureWords::robotoInk(const QString &word, int pixelSize)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).tightBoundingRect(word);
}

void TestPictureWords::wordsInRoboto_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QRect>("band");      // where the word lies in the picture
    QTest::addColumn<QColor>("colour");
    QTest::newRow("start-up name") << ":/assets/Icons_Misc/StartUpScreen.png" << "Vantrel" << 54
                                   << QRect(100, 250, 440, 80) << QColor("#ffffff");
    QTest::newRow("start-up kind") << ":/assets/Icons_Misc/StartUpScreen.png" << "Titrator" << 22
                                   << QRect(200, 332, 240, 36) << QColor("#ccd8d9");
}

void TestPictureWords::wordsInRoboto()
{
    QFETCH(QString, picture);
    QFETCH(QString, word);
    QFETCH(int, pixelSize);
    QFETCH(QRect, band);
    QFETCH(QColor, colour);
    const QImage image(picture);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    const QRect drawn = ink(image, band, colour);
    QVERIFY2(drawn.isValid(), "no ink of the word in its band");
    const QRectF roboto = robotoInk(word, pixelSize);
    // Within 4 % (and 2 px) of Roboto's own box.
    const qreal slack = qMax(2.0, roboto.width() * 0.04);
    QVERIFY2(qAbs(drawn.width() - roboto.width()) <= slack,
             qPrintable(QStringLiteral("%1: ink %2 px wide, Roboto %3 px").arg(word).arg(drawn.width()).arg(roboto.width())));
    QVERIFY2(qAbs(drawn.height() - roboto.height()) <= qMax(2.0, roboto.height() * 0.06),
             qPrintable(QStringLiteral("%1: ink %2 px high, Roboto %3 px").arg(word).arg(drawn.height()).arg(roboto.height())));
}

// The measure tells faces apart: the name drawn in DejaVu Sans is not taken for Roboto.
void TestPictureWords::otherFaceIsSeen()
{
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFile::exists(dejavu))
        QSKIP("DejaVu Sans is not installed");
    const int id = QFontDatabase::addApplicationFont(dejavu);
    QVERIFY(id >= 0);
    QImage image(440, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(54);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Vantrel"));
    painter.end();
    const QRect drawn = ink(image, image.rect(), Qt::white);
    const QRectF roboto = robotoInk(QStringLiteral("Vantrel"), 54);
    QVERIFY2(drawn.width() > roboto.width() * 1.06,
             qPrintable(QStringLiteral("DejaVu %1 px, Roboto %2 px").arg(drawn.width()).arg(roboto.width())));
}

void TestPictureWords::drawingsCarryNoWords_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("band");
    QFile file(QStringLiteral(VANTREL_QML_DIR "/Setup/InstructionLabels.js"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The page's table of labels, read as the page reads it.
    QString script = QString::fromUtf8(file.readAll());
    script.remove(QStringLiteral(".pragma library"));
    QJSEngine engine;
    engine.installExtensions(QJSEngine::TranslationExtension);
    const QJSValue result = engine.evaluate(script + QStringLiteral("\nlabels"));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    const QVariantMap table = result.toVariant().toMap();
    QVERIFY(table.size() >= 9);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        for (const QVariant &entry : it.value().toList()) {
            const QVariantMap label = entry.toMap();
            const QString text = label.value(QStringLiteral("text")).toString();
            const int x = label.value(QStringLiteral("x")).toInt(), y = label.value(QStringLiteral("y")).toInt();
            const int size = label.value(QStringLiteral("size")).toInt();
            // Where the English word would lie: from its baseline's start up a size, half a
            // size a letter.
            const QRect band(x, y - size, qRound(size * 0.5 * text.size()), size + size / 4);
            QTest::newRow(qPrintable(it.key() + QLatin1Char(' ') + text)) << it.key() << text << band;
        }
    }
}

void TestPictureWords::drawingsCarryNoWords()
{
    QFETCH(QString, picture);
    QFETCH(QString, label);
    QFETCH(QRect, band);
    const QImage image(QStringLiteral(":/assets/Images/") + picture);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    QVERIFY2(image.rect().contains(band.topLeft()), "the label lies on the drawing");
    int ink = 0;
    const QRect inside = band & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    }
    QVERIFY2(ink == 0, qPrintable(QStringLiteral("%1 dark pixels where \"%2\" is set").arg(ink).arg(label)));
}

QTEST_MAIN(TestPictureWords)
#include "tst_picturewords.moc"
