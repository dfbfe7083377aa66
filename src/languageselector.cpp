/*
 * Swaps the application's translator to the catalog of a chosen language and turns values from the
 * back end into text in that language. The constructor reads the stored language and hands it to
 * updateLanguage, which resolves the name through catalogName and catalogs, replaces m_translator
 * and m_catalog together, then applies the fonts and signals the pages. shown translates at the
 * time of the call, so its result follows whichever translator is installed then.
 */
#include "languageselector.h"

#include "showntext.h"

#include "fontfallback.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QJSValue>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>

// Uses the default database connection, which has to be set up first. Without the table or a row
// the language stays empty, and updateLanguage then takes English without a warning.
LanguageSelector::LanguageSelector(QObject *parent)
    : QObject(parent)
{
    QString language;
    if (QSqlDatabase::database().tables().contains(QStringLiteral("setupTable"))) {
        QSqlQuery q;
        if (q.exec(QStringLiteral("SELECT language FROM setupTable ORDER BY id LIMIT 1")) && q.next())
            language = q.value(0).toString();
    }
    updateLanguage(language);
}

LanguageSelector::~LanguageSelector()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString LanguageSelector::catalogName(const QString &language)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("Français"), QStringLiteral("French")},
        {QStringLiteral("Español"), QStringLiteral("Spanish")},
        {QStringLiteral("中文"), QStringLiteral("Chinese")},
        {QStringLiteral("Português"), QStringLiteral("Portuguese")},
        {QStringLiteral("Italiano"), QStringLiteral("Italian")},
        {QStringLiteral("日本語"), QStringLiteral("Japanese")},
        {QStringLiteral("한국어"), QStringLiteral("Korean")},
        {QStringLiteral("русский"), QStringLiteral("Russian")},
    };
    // An unknown name comes back unchanged; updateLanguage rejects it by looking it up in
    // catalogs().
    return names.value(language, language);
}

const QStringList &LanguageSelector::catalogs()
{
    static const QStringList list{
        QStringLiteral("English"), QStringLiteral("Deutsch"),  QStringLiteral("French"),
        QStringLiteral("Italian"), QStringLiteral("Spanish"),  QStringLiteral("Portuguese"),
        QStringLiteral("Russian"), QStringLiteral("Chinese"),  QStringLiteral("Japanese"),
        QStringLiteral("Korean"),
    };
    return list;
}

QString LanguageSelector::currentCatalogLanguage() const
{
    return m_translator ? m_translator->language() : QString();
}

void LanguageSelector::updateLanguage(const QString &language)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // Cleared before loading, so that after a failed load the empty name agrees with the null
    // m_translator.
    m_catalog.clear();
    QString catalog = catalogName(language);
    if (!catalogs().contains(catalog)) {
        if (!language.isEmpty())
            qWarning().noquote() << "LanguageSelector: no catalog for the language" << language
                                 << "- the English texts show";
        // The English catalog, for its plural forms of the count sentences.
        catalog = QStringLiteral("English");
    }
    auto *translator = new QTranslator;
    if (translator->load(catalog, QStringLiteral(":/"))) {
        QCoreApplication::installTranslator(translator);
        // Kept only once loaded and installed, so a non-null m_translator is the installed one and
        // is owned here.
        m_translator = translator;
        m_catalog = catalog;
    } else {
        qWarning().noquote() << "LanguageSelector: the catalog" << catalog << "cannot be loaded";
        delete translator;
    }
    // Runs after a failed load too, with an empty name. The signal comes last because the pages
    // evaluate their texts again on it and must meet the new translator.
    FontFallback::apply(m_catalog);
    emit translatedTextChanged();
}

QString LanguageSelector::shown(const QVariant &value, const QString &separator) const
{
    // A value passed from QML may arrive wrapped in a QJSValue; unwrapped, a JavaScript array
    // becomes a variant list and takes the list path below.
    const QVariant text = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (text.type() != QVariant::List)
        return ShownText::fromVariant(text).translated();
    QStringList lines;
    for (const QVariant &line : text.toList())
        lines << ShownText::fromVariant(line).translated();
    return lines.join(separator);
}
