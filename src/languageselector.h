#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QTranslator;

// The user-interface language switch ("ls" for the pages). Each language has a message catalog
// compiled in at the resource root (":/French.qm", ...). Page texts append translatedText,
// which is always empty, so that they are evaluated again when the language changes.
class LanguageSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)
public:
    // Reads the stored language of setupTable and switches to it.
    explicit LanguageSelector(QObject *parent = nullptr);
    ~LanguageSelector() override;

    QString translatedText() const { return QString(); }

    // A text the back end handed for showing (a ShownText's variant form), in the language of
    // now: its template through the catalog, its arguments filled in (those that are texts of
    // their own translated too). A list gives its texts one a line, joined by `separator`; a
    // plain text is shown as it is. A page writes ls.shown(value) + ls.translatedText.
    Q_INVOKABLE QString shown(const QVariant &value, const QString &separator = QStringLiteral("\n")) const;

    // The catalog of a language as the pages name it ("Français" -> "French"; "English",
    // "Deutsch" and any other name unchanged).
    static QString catalogName(const QString &language);
    // The ten catalogs compiled in.
    static const QStringList &catalogs();

    // The catalog installed now: the language's, else English; empty when none could be loaded
    // (source texts show).
    QString currentCatalog() const { return m_catalog; }
    // The target language the installed catalog declares ("fr", ...); empty when none.
    QString currentCatalogLanguage() const;

public slots:
    void updateLanguage(const QString &language);

signals:
    void translatedTextChanged();

private:
    QTranslator *m_translator = nullptr;
    QString m_catalog;
};
