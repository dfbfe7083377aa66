#include "databaseconnection.h"
#include "languageselector.h"
#include "sandboxfixture.h"
#include "showntext.h"

#include <QCoreApplication>
#include <QDir>
#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QList<ShownText>)

class TestLanguageSelector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyCatalogIsCompiledIn();
    void switching_data();
    void switching();
    void unknownLanguageShowsEnglish();
    void startsInTheStoredLanguage();
    void shownTexts_data();
    void shownTexts();

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TestLanguageSelector::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(DatabaseConnection::open());
}

void TestLanguageSelector::cleanup()
{
    DatabaseConnection::close();
    m_sandbox.reset();
}

// The catalogs the selector knows are those the build compiles in, each once: a catalog
// compiled in but not listed would never be loaded, one listed but not compiled in shows English.
void TestLanguageSelector::everyCatalogIsCompiledIn()
{
    QStringList compiledIn = QDir(QStringLiteral(":/")).entryList({QStringLiteral("*.qm")}, QDir::Files);
    QVERIFY(!compiledIn.isEmpty());
    for (QString &name : compiledIn)
        name.chop(3);
    QStringList listed = LanguageSelector::catalogs();
    listed.removeDuplicates();
    QCOMPARE(listed.size(), LanguageSelector::catalogs().size());
    listed.sort();
    compiledIn.sort();
    QCOMPARE(listed, compiledIn);
}

void TestLanguageSelector::switching_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "English" << "English" << "en";
    QTest::newRow("Deutsch") << "Deutsch" << "Deutsch" << "de";
    QTest::newRow("Français") << "Français" << "French" << "fr";
    QTest::newRow("Italiano") << "Italiano" << "Italian" << "it";
    QTest::newRow("Español") << "Español" << "Spanish" << "es";
    QTest::newRow("Português") << "Português" << "Portuguese" << "pt";
    QTest::newRow("русский") << "русский" << "Russian" << "ru";
    QTest::newRow("中文") << "中文" << "Chinese" << "zh_CN";
    QTest::newRow("日本語") << "日本語" << "Japanese" << "ja";
    QTest::newRow("한국어") << "한국어" << "Korean" << "ko";
}

void TestLanguageSelector::switching()
{
    QFETCH(QString, language);
    QFETCH(QString, catalog);
    QFETCH(QString, code);
    LanguageSelector ls;
    QSignalSpy changed(&ls, &LanguageSelector::translatedTextChanged);
    ls.updateLanguage(language);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(LanguageSelector::catalogName(language), catalog);
    QCOMPARE(ls.currentCatalog(), catalog);
    QCOMPARE(ls.currentCatalogLanguage(), code);
    QCOMPARE(ls.translatedText(), QString());
}

void TestLanguageSelector::unknownLanguageShowsEnglish()
{
    LanguageSelector ls;
    ls.updateLanguage("Deutsch");
    QSignalSpy changed(&ls, &LanguageSelector::translatedTextChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no catalog for the language Klingon"));
    ls.updateLanguage("Klingon");
    QCOMPARE(changed.count(), 1);
    // The English catalog, so that count sentences take their English plural forms.
    QCOMPARE(ls.currentCatalog(), QString("English"));
    QCOMPARE(ls.shown(SHOWN_COUNT("MethodBackup", "%n files not read (%1 at most)").count(1).arg(150).toVariant()),
             QString("1 file not read (150 at most)"));
    // A name that would leave the resource root is not a catalog either.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no catalog"));
    ls.updateLanguage("../../etc/passwd");
    QCOMPARE(ls.currentCatalog(), QString("English"));
    // No language chosen yet (a new instrument): English as well, without a warning.
    ls.updateLanguage(QString());
    QCOMPARE(ls.currentCatalog(), QString("English"));
}

void TestLanguageSelector::startsInTheStoredLanguage()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE setupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, language varchar(30))"));
    QVERIFY(q.exec("INSERT INTO setupTable (language) VALUES ('日本語')"));
    LanguageSelector ls;
    QCOMPARE(ls.currentCatalog(), QString("Japanese"));
}

// A file's refusal as the stick reading composes it: file, method, column, rule.
static ShownText longName(const QString &file)
{
    return SHOWN_TEXT("MethodBackup", "%1: %2")
        .arg(file)
        .arg(SHOWN_TEXT("MethodModel", "method %1: %2")
                 .arg(7)
                 .arg(SHOWN_TEXT("PropertyRow", "%1: %2").arg(QStringLiteral("methodName"))
                          .arg(SHOWN_COUNT("PropertyRow", "longer than %n characters").count(20))));
}

void TestLanguageSelector::shownTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<ShownText>>("texts");
    QTest::addColumn<QString>("shown");
    const QList<ShownText> stick{longName("Long.json"),
                                 SHOWN_COUNT("MethodBackup", "%n files not read (%1 at most)").count(850).arg(150)};
    QTest::newRow("English") << "English" << stick
                             << "Long.json: method 7: methodName: longer than 20 characters; 850 files not read (150 at most)";
    QTest::newRow("Deutsch") << "Deutsch" << stick
                             << "Long.json: Methode 7: methodName: länger als 20 Zeichen; 850 Dateien nicht gelesen (höchstens 150)";
    QTest::newRow("Japanese") << "日本語" << stick
                              << "Long.json: メソッド 7: methodName: 20 文字超; 850 ファイル未読込（最大 150）";
    // What a file name brings is shown as it is, even a place of the template.
    QTest::newRow("a name holding %2") << "Deutsch" << QList<ShownText>{longName("a%2%1.json")}
                                       << "a%2%1.json: Methode 7: methodName: länger als 20 Zeichen";
    QTest::newRow("a place next to a percent sign") << "Deutsch"
                                                    << QList<ShownText>{SHOWN_TEXT("DataManagerBase", "%1% Avg Slope").arg("98.5")}
                                                    << "98.5% mittl. Steilheit";
    // Count sentences take the plural form of their number in the language shown.
    const auto entries = [](int n) {
        return QList<ShownText>{SHOWN_COUNT("MethodBackup", "%n entries not read: links or unreadable names").count(n)};
    };
    QTest::newRow("one entry") << "English" << entries(1) << "1 entry not read: links or unreadable names";
    QTest::newRow("one entry, Deutsch") << "Deutsch" << entries(1) << "1 Eintrag nicht gelesen: Verknüpfungen oder unlesbare Namen";
    QTest::newRow("two entries, Deutsch") << "Deutsch" << entries(2) << "2 Einträge nicht gelesen: Verknüpfungen oder unlesbare Namen";
    QTest::newRow("1, русский") << "русский" << entries(1) << "1 запись не прочитана: ссылки или нечитаемые имена";
    QTest::newRow("3, русский") << "русский" << entries(3) << "3 записи не прочитаны: ссылки или нечитаемые имена";
    QTest::newRow("5, русский") << "русский" << entries(5) << "5 записей не прочитано: ссылки или нечитаемые имена";
    QTest::newRow("21, русский") << "русский" << entries(21) << "21 запись не прочитана: ссылки или нечитаемые имена";
    QTest::newRow("1, 日本語") << "日本語" << entries(1) << "1 件のエントリを読み込みませんでした：リンクまたは読み取れない名前";
}

// As a page calls it: the back end's variant form through the script engine into ls.shown.
void TestLanguageSelector::shownTexts()
{
    QFETCH(QString, language);
    QFETCH(QList<ShownText>, texts);
    QFETCH(QString, shown);
    LanguageSelector ls;
    ls.updateLanguage(language);
    QJSEngine engine;
    QQmlEngine::setObjectOwnership(&ls, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("ls", engine.newQObject(&ls));
    engine.globalObject().setProperty("texts", engine.toScriptValue(ShownText::toVariantList(texts)));
    engine.globalObject().setProperty("first", engine.toScriptValue(texts.first().toVariant()));
    const QJSValue list = engine.evaluate("ls.shown(texts, '; ')");
    QVERIFY2(!list.isError(), qPrintable(list.toString()));
    QCOMPARE(list.toString(), shown);
    QCOMPARE(engine.evaluate("ls.shown(first)").toString(), shown.section("; ", 0, 0));
    // English stays what logs and tests read, whatever the language.
    QCOMPARE(ShownText::fromVariant(texts.first().toVariant()), texts.first());
    // (a count of one excepted: logs read the template's plural form)
    if (language == "English" && QByteArray(QTest::currentDataTag()) != "one entry")
        QCOMPARE(ShownText::english(texts, "; "), shown);
    QCOMPARE(engine.evaluate("ls.shown('a name')").toString(), QString("a name"));
}

QTEST_GUILESS_MAIN(TestLanguageSelector)
#include "tst_languageselector.moc"
