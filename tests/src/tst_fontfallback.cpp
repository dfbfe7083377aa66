// Chinese, Japanese and Korean in the pages' Roboto families: after a language switch every
// character is laid out (as a QML Text lays it out) with a real glyph of a Noto Sans CJK face,
// never Roboto's empty box, and the Han forms come from the language's own variant first.

#include "databaseconnection.h"
#include "fontfallback.h"
#include "languageselector.h"
#include "sandboxfixture.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <memory>

class TestFontFallback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void glyphsNotBoxes_data();
    void glyphsNotBoxes();

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestFontFallback::initTestCase()
{
    for (const char *face : {"light", "regular", "medium", "bold"})
        QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(":/assets/Fonts/roboto.%1.ttf").arg(face)) >= 0);
}

void TestFontFallback::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(DatabaseConnection::open());
}

void TestFontFallback::cleanup()
{
    DatabaseConnection::close();
    m_sandbox.reset();
}

void TestFontFallback::glyphsNotBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");   // the face the page font falls back to
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Chinese") << "中文" << "Noto Sans CJK SC" << "中文数据滴定直" << false;
    QTest::newRow("Chinese bold") << "中文" << "Noto Sans CJK SC" << "滴定管" << true;
    QTest::newRow("Japanese") << "日本語" << "Noto Sans CJK JP" << "日本語のテスト直" << false;
    QTest::newRow("Korean") << "한국어" << "Noto Sans CJK KR" << "한국어 적정" << false;
    QTest::newRow("language names on a German page") << "Deutsch" << "Noto Sans CJK SC" << "中文日本語한국어" << false;
    QTest::newRow("back to English") << "English" << "Noto Sans CJK SC" << "直" << false;
}

void TestFontFallback::glyphsNotBoxes()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    LanguageSelector ls;
    ls.updateLanguage(QStringLiteral("日本語"));   // a switch away and back must not stick
    ls.updateLanguage(language);
    for (const QString &roboto : FontFallback::robotoFamilies()) {
        QFont font(roboto);
        font.setPixelSize(21);
        font.setBold(bold);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QString used = run.rawFont().familyName();
            for (quint32 index : run.glyphIndexes()) {
                QVERIFY2(index != 0, qPrintable(roboto + ": a box in " + used));
                ++glyphs;
            }
            if (!used.startsWith(QLatin1String("Roboto")))
                QCOMPARE(used.toLower(), family.toLower());
        }
        QCOMPARE(glyphs, text.size());
    }
}

QTEST_MAIN(TestFontFallback)
#include "tst_fontfallback.moc"
