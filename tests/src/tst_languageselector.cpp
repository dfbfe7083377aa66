#include "databaseconnection.h"
#include "languageselector.h"
#include "sandboxfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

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

void TestLanguageSelector::everyCatalogIsCompiledIn()
{
    QCOMPARE(LanguageSelector::catalogs().size(), 10);
    for (const QString &c : LanguageSelector::catalogs())
        QVERIFY2(QFile::exists(":/" + c + ".qm"), qPrintable(c));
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
    QCOMPARE(ls.currentCatalog(), QString());
    // A name that would leave the resource root is not a catalog either.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no catalog"));
    ls.updateLanguage("../../etc/passwd");
    QCOMPARE(ls.currentCatalog(), QString());
}

void TestLanguageSelector::startsInTheStoredLanguage()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE setupTable (id INTEGER PRIMARY KEY AUTOINCREMENT, language varchar(30))"));
    QVERIFY(q.exec("INSERT INTO setupTable (language) VALUES ('日本語')"));
    LanguageSelector ls;
    QCOMPARE(ls.currentCatalog(), QString("Japanese"));
}

QTEST_GUILESS_MAIN(TestLanguageSelector)
#include "tst_languageselector.moc"
