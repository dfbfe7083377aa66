/*
 * Keeps a template with its context, arguments and optional count, and turns it into a string or
 * into a variant and back. Both english() and translated() go through filled(), which calls itself
 * for each argument it puts in, so nested texts come out in the same language as the outer one.
 * toVariant() and fromVariant() walk the same tree. A plain text is a leaf whose source is the
 * final text.
 */
#include "showntext.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <climits>

ShownText::ShownText(const char *context, const char *source)
    : m_context(QString::fromUtf8(context))
    , m_source(QString::fromUtf8(source))
{
}

// Places are numbered by the order of the calls: the first arg() fills %1, the second %2,
// whichever overload is used.
ShownText &ShownText::arg(const QString &plain)
{
    ShownText a;
    a.m_plain = true;
    a.m_source = plain;
    m_args.append(a);
    return *this;
}

ShownText &ShownText::arg(qint64 number)
{
    return arg(QString::number(number));
}

ShownText &ShownText::arg(const ShownText &text)
{
    m_args.append(text);
    return *this;
}

ShownText &ShownText::count(qint64 n)
{
    m_count = n;
    return *this;
}

// The arguments go in in one pass: a "%1" an argument brings (a file may be called so) stays
// as it is, and a translation may put the places in another order.
QString ShownText::filled(bool translate) const
{
    if (m_plain)
        return m_source;
    // translate() takes an int, so a count outside 0 to INT_MAX becomes -1, which leaves %n in the
    // text as it stands.
    const int n = m_count >= 0 && m_count <= INT_MAX ? int(m_count) : -1;
    QString pattern = m_source;
    if (translate && !m_source.isEmpty())
        pattern = QCoreApplication::translate(m_context.toUtf8().constData(), m_source.toUtf8().constData(), nullptr, n);
    else if (n >= 0)
        pattern.replace(QLatin1String("%n"), QString::number(n));
    QString out;
    out.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            int j = i + 1;
            int n = 0;
            // Takes the digits together, so "%12" is place 12 and not place 1 followed by a 2.
            // Stopping once n reaches 100 keeps a long run of digits from overflowing.
            while (j < pattern.size() && pattern.at(j).isDigit() && n < 100)
                n = n * 10 + pattern.at(j++).digitValue();
            // A number with no argument, such as %0, or %3 when there are two, is copied as
            // written. After a match i rests on the last digit, because the loop's ++i steps past
            // it.
            if (n >= 1 && n <= m_args.size()) {
                out += m_args.at(n - 1).filled(translate);
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QVariant ShownText::toVariant() const
{
    if (m_plain)
        return m_source;
    QVariantList args;
    for (const ShownText &a : m_args)
        args.append(a.toVariant());
    QVariantMap map{{QStringLiteral("context"), m_context}, {QStringLiteral("source"), m_source},
                    {QStringLiteral("args"), args}};
    // Left out when there is no count; fromVariant() turns a missing key back into -1.
    if (m_count >= 0)
        map.insert(QStringLiteral("count"), m_count);
    return map;
}

ShownText ShownText::fromVariant(const QVariant &value)
{
    ShownText t;
    // Any value that is not a map becomes a plain text, the counterpart of the bare string
    // toVariant() gives for one.
    if (value.type() != QVariant::Map) {
        t.m_plain = true;
        t.m_source = value.toString();
        return t;
    }
    const QVariantMap map = value.toMap();
    t.m_context = map.value(QStringLiteral("context")).toString();
    t.m_source = map.value(QStringLiteral("source")).toString();
    bool counted = false;
    const qint64 n = map.value(QStringLiteral("count")).toLongLong(&counted);
    t.m_count = counted && n >= 0 ? n : -1;
    for (const QVariant &a : map.value(QStringLiteral("args")).toList())
        t.m_args.append(fromVariant(a));
    return t;
}

QVariantList ShownText::toVariantList(const QList<ShownText> &texts)
{
    QVariantList list;
    for (const ShownText &t : texts)
        list.append(t.toVariant());
    return list;
}

QString ShownText::english(const QList<ShownText> &texts, const QString &separator)
{
    QStringList lines;
    for (const ShownText &t : texts)
        lines << t.english();
    return lines.join(separator);
}
