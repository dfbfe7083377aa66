#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

// A text the back end hands a page for showing, kept as its English template and its
// arguments so that the page shows it in the language of the moment. The template is written
// with SHOWN_TEXT(context, template), which marks it for the catalogs (scripts/update-catalogs.sh
// reads SHOWN_TEXT as QT_TRANSLATE_NOOP), with %1-style places for the arguments:
//
//     SHOWN_TEXT("MethodBackup", "%1 files not read (%2 at most)").arg(notRead).arg(limit)
//
// An argument is a plain text, shown as it is (a file name, a number), or a ShownText of its
// own, translated too. A count of things in a sentence takes the catalogs' plural forms: the
// template is written with SHOWN_COUNT and a %n place, and count() gives the number:
//
//     SHOWN_COUNT("MethodBackup", "%n files not read (%1 at most)").count(notRead).arg(limit)
//
// english() is the text as logs and tests read it (the template as written, its plural form);
// a page shows ls.shown(value) of its variant form (toVariant, toVariantList).
class ShownText
{
public:
    ShownText() = default;
    ShownText(const char *context, const char *source);

    ShownText &arg(const QString &plain);
    ShownText &arg(qint64 number);
    ShownText &arg(const ShownText &text);
    // The number of a SHOWN_COUNT template's %n, which chooses the catalog's plural form.
    ShownText &count(qint64 n);

    bool isEmpty() const { return m_source.isEmpty(); }
    QString english() const { return filled(false); }
    // Through the catalog installed now.
    QString translated() const { return filled(true); }

    // For a page: {"context", "source", "args"}, a plain argument as its text.
    QVariant toVariant() const;
    // The reverse; a plain text stays plain (shown as it is).
    static ShownText fromVariant(const QVariant &value);

    // Lists of texts: each in variant form; each in English, joined by `separator`.
    static QVariantList toVariantList(const QList<ShownText> &texts);
    static QString english(const QList<ShownText> &texts, const QString &separator);

    bool operator==(const ShownText &other) const
    {
        return m_plain == other.m_plain && m_context == other.m_context && m_source == other.m_source
               && m_count == other.m_count && m_args == other.m_args;
    }

private:
    QString filled(bool translate) const;

    bool m_plain = false;
    QString m_context;
    QString m_source;
    qint64 m_count = -1;
    QVector<ShownText> m_args;
};

// A marked template: SHOWN_TEXT("MethodBackup", "not a method file"). Both must be literals.
#define SHOWN_TEXT(context, source) ShownText(context, source)
// A marked template of a count sentence, with plural forms in the catalogs (see count()).
#define SHOWN_COUNT(context, source) ShownText(context, source)
