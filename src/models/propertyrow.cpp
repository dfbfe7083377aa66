/*
 * Maps the Qt properties of a model object to the columns of a table, guided by a Columns list
 * that gives each column its name, SQL type and, where it has one, its property. insert and update
 * write through bind and storedValue; read goes the other way, from a record that may come from a
 * query or from recordFromJson. checkJson tests JSON values against the same column list without
 * touching a model. Table and column names are placed in the SQL as text, so they must come from
 * the program. Transaction undoes grouped statements unless its commit is reached.
 */
#include <QSqlField>
#include <QJsonValue>
#include "propertyrow.h"

#include "dbtext.h"

#include <QDebug>
#include <QJsonValue>
#include <QMetaProperty>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace PropertyRow {

// Gives the property's type id. An unknown name is logged and yields UnknownType, which sends
// storedValue to its text branch.
static int typeOf(const QObject *model, const char *property, QMetaProperty *meta = nullptr)
{
    const QMetaObject *mo = model->metaObject();
    const int index = mo->indexOfProperty(property);
    if (index < 0) {
        qWarning() << "PropertyRow:" << mo->className() << "has no property" << property;
        return QMetaType::UnknownType;
    }
    if (meta)
        *meta = mo->property(index);
    return mo->property(index).userType();
}

// A placeholder cannot stand for a table name, so the suffix becomes part of the SQL itself; this
// fixed list bounds what can get there.
bool isValidSuffix(const QString &suffix)
{
    return suffix.isEmpty() || suffix == QLatin1String("_import") || suffix == QLatin1String("_temp");
}

// With base "runs", the suffix "_temp" gives "runs_temp". A refused suffix gives an empty name,
// which createTable, addMissingColumns, insert and update answer with false before running SQL.
QString tableName(const char *base, const QString &suffix)
{
    if (!isValidSuffix(suffix)) {
        qWarning() << "PropertyRow: refused table suffix" << suffix;
        return QString();
    }
    return QLatin1String(base) + suffix;
}

void logError(const char *where, const QSqlQuery &query)
{
    qWarning().noquote() << where << ":" << query.lastQuery() << "failed:"
                         << query.lastError().text();
}

// The comparison is case-sensitive, so the name must be spelt as it was when the table was
// created. False can also mean that the query itself failed.
bool tableExists(const QString &table)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :name"));
    q.bindValue(QStringLiteral(":name"), table);
    if (!q.exec()) {
        logError("PropertyRow::tableExists", q);
        return false;
    }
    return q.next();
}

bool createTable(const QString &table, const QString &keyDeclaration, const Columns &columns)
{
    if (table.isEmpty())
        return false;
    QStringList parts{keyDeclaration};
    // Columns without a property are created too, although insert and update leave them out. The
    // key "id integer primary key" and a column a of type float give "(id integer primary key, a
    // float)".
    for (const Column &c : columns)
        parts << QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.sqlType);
    QSqlQuery q;
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, parts.join(QStringLiteral(", "))))) {
        logError("PropertyRow::createTable", q);
        return false;
    }
    return true;
}

bool addMissingColumns(const QString &table, const Columns &columns)
{
    if (table.isEmpty())
        return false;
    // A missing table counts as success: there is nothing to extend, and createTable makes it with
    // the full list.
    if (!tableExists(table))
        return true;
    QSqlQuery info;
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        logError("PropertyRow::addMissingColumns", info);
        return false;
    }
    QStringList present;
    // Field 1 of table_info is the column name. SQLite ignores case in column names, so both sides
    // are lowered; otherwise a column differing only in case would be added again and refused.
    while (info.next())
        present << info.value(1).toString().toLower();
    bool ok = true;
    for (const Column &c : columns) {
        if (present.contains(QString::fromLatin1(c.name).toLower()))
            continue;
        QSqlQuery alter;
        // Rows already in the table get NULL in the new column unless its SQL type carries a
        // default. A failure does not stop the loop: the remaining columns are still tried, and
        // the result is false.
        if (!alter.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                            .arg(table, QLatin1String(c.name), QLatin1String(c.sqlType)))) {
            logError("PropertyRow::addMissingColumns", alter);
            ok = false;
        } else {
            qDebug().noquote() << "Added column" << c.name << "to" << table;
        }
    }
    return ok;
}

// Produces the form the table keeps, chosen by the declared type of the property rather than by
// the SQL type of the column. Types without a case of their own are stored as text.
QVariant storedValue(const QObject *model, const char *property)
{
    const QVariant v = model->property(property);
    switch (typeOf(model, property)) {
    case QMetaType::Float:
    case QMetaType::Double:
        return DbText::number(v.toDouble());
    case QMetaType::Bool:
        return DbText::flag(v.toBool());
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // An invalid time is bound as a null value, so the column holds NULL.
        return d.isValid() ? QVariant(DbText::dateTime(d)) : QVariant(QVariant::String);
    }
    default:
        // A null QString would be bound as NULL, which read skips for texts; replacing it lets a
        // cleared text overwrite the property's earlier value on loading.
        return v.toString().isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(v.toString());
    }
}

// Updates only the properties whose column is present in the record, so a partial record leaves
// the others as they were. For numbers and booleans the property's present value is handed to
// DbText along with the raw one.
void read(QObject *model, const QSqlRecord &record, const Columns &columns)
{
    const QMetaObject *mo = model->metaObject();
    // A record whose fields come in the columns' order (a table's own, a row made by
    // recordFromJson with the columns) is read without a search for each column.
    int next = 0;
    for (const Column &c : columns) {
        if (!c.property)
            continue;
        const QLatin1String name(c.name);
        // Tries the expected position first and searches by name only on a mismatch. With fields
        // id, a, b and columns a, b, column a is not at 0 and is found at 1; next becomes 2, where
        // b matches at once.
        const int field = next < record.count() && record.fieldName(next) == name ? next : record.indexOf(name);
        if (field < 0)
            continue;
        next = field + 1;
        const QVariant raw = record.value(field);
        // The property looked up once, read and written through its meta-property.
        const int index = mo->indexOfProperty(c.property);
        const QMetaProperty meta = index >= 0 ? mo->property(index) : QMetaProperty();
        if (index < 0)
            qWarning() << "PropertyRow:" << mo->className() << "has no property" << c.property;
        QVariant value;
        switch (index >= 0 ? meta.userType() : int(QMetaType::UnknownType)) {
        case QMetaType::Float:
            value = float(DbText::toDouble(raw, meta.read(model).toDouble(), c.name));
            break;
        case QMetaType::Double:
            value = DbText::toDouble(raw, meta.read(model).toDouble(), c.name);
            break;
        case QMetaType::Bool:
            value = DbText::toBool(raw, meta.read(model).toBool(), c.name);
            break;
        case QMetaType::Int:
            value = DbText::toInt(raw, meta.read(model).toInt(), c.name);
            break;
        case QMetaType::QDateTime:
            value = DbText::toDateTime(raw, c.name);
            break;
        default:
            // A NULL text leaves the property unchanged. The continue belongs to the column loop,
            // so it also skips the write below the switch.
            if (raw.isNull())
                continue;
            value = raw.toString();
        }
        // A name the class does not declare has no meta-property to write through; setProperty
        // then keeps the text as a dynamic property of the object.
        if (index >= 0)
            meta.write(model, value);
        else
            model->setProperty(c.property, value);
    }
}

// The placeholder is a colon and the column name, so the query text must use the same spelling as
// the column list.
void bind(QSqlQuery &query, const QObject *model, const Columns &columns)
{
    for (const Column &c : columns) {
        if (c.property)
            query.bindValue(QLatin1Char(':') + QLatin1String(c.name), storedValue(model, c.property));
    }
}

// Writes the columns that have a property, then the entries of extra, whose keys are used directly
// as column names. A column a and an extra entry runId give "(a, runId) VALUES (:a, :runId)". An
// extra key should not repeat a column of the list, as both would share one placeholder.
bool insert(const QString &table, const QObject *model, const Columns &columns, QVariant *newId,
            const QVariantMap &extra)
{
    if (table.isEmpty())
        return false;
    QStringList names, holders;
    for (const Column &c : columns) {
        if (!c.property)
            continue;
        names << QLatin1String(c.name);
        holders << QLatin1Char(':') + QLatin1String(c.name);
    }
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
        names << it.key();
        holders << QLatin1Char(':') + it.key();
    }
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), holders.join(QStringLiteral(", "))));
    bind(q, model, columns);
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) {
        logError("PropertyRow::insert", q);
        return false;
    }
    // Set only after a successful insert; on failure the caller's variable keeps its old value.
    if (newId)
        *newId = q.lastInsertId();
    return true;
}

// Overwrites each column that has a property, in the rows whose keyColumn equals key. No matching
// row is still a success, so a caller that has to know must pass rows and look for 0.
bool update(const QString &table, const char *keyColumn, const QVariant &key,
            const QObject *model, const Columns &columns, int *rows)
{
    if (table.isEmpty())
        return false;
    QStringList sets;
    for (const Column &c : columns)
        if (c.property)
            sets << QLatin1String(c.name) + QStringLiteral(" = :") + QLatin1String(c.name);
    QSqlQuery q;
    // The key has a placeholder of its own, so the key column may also appear among the columns
    // being set without the two values colliding.
    q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :rowKey")
                  .arg(table, sets.join(QStringLiteral(", ")), QLatin1String(keyColumn)));
    bind(q, model, columns);
    q.bindValue(QStringLiteral(":rowKey"), key);
    if (!q.exec()) {
        logError("PropertyRow::update", q);
        return false;
    }
    if (rows)
        *rows = q.numRowsAffected();
    return true;
}

// Walks the declared properties, inherited ones included, and uses the property names as keys, not
// the column names that recordFromJson looks for. Dynamic properties are not part of the
// meta-object and are left out.
QJsonObject toJson(const QObject *model)
{
    QJsonObject o;
    const QMetaObject *mo = model->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QString name = QLatin1String(p.name());
        const int type = p.userType();
        // objectName comes from QObject itself and is not data of the model.
        if (name == QLatin1String("objectName")
            || !(type == QMetaType::Float || type == QMetaType::Double || type == QMetaType::Int
                 || type == QMetaType::Bool || type == QMetaType::QDateTime || type == QMetaType::QString))
            continue; // object and list properties are serialised by their owners
        const QVariant v = p.read(model);
        switch (type) {
        case QMetaType::Float:
        case QMetaType::Double:
            // the six significant digits the table keeps, not the binary float's tail
            o.insert(name, DbText::number(v.toDouble()).toDouble());
            break;
        case QMetaType::Int:
            o.insert(name, v.toInt());
            break;
        case QMetaType::Bool:
            o.insert(name, v.toBool());
            break;
        case QMetaType::QDateTime:
            // An invalid time is written as an empty text, so the key is still present.
            o.insert(name, v.toDateTime().isValid() ? DbText::dateTime(v.toDateTime()) : QString());
            break;
        case QMetaType::QString:
            o.insert(name, v.toString());
            break;
        default:
            break;
        }
    }
    return o;
}

// transaction() fails when the connection already has one open, and m_active is then false: this
// object leaves the outer transaction alone, and its commit reports success without committing.
Transaction::Transaction()
    : m_active(QSqlDatabase::database().transaction())
{
}

// Covers each way out of the scope without a commit, such as the early return in execAll.
Transaction::~Transaction()
{
    if (m_active)
        QSqlDatabase::database().rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return true;
    // Cleared first so that the destructor does not roll back again. SQLite can leave the
    // transaction open after a failed COMMIT, for instance when the database is busy, hence the
    // rollback here.
    m_active = false;
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.commit()) {
        qWarning() << "PropertyRow: commit failed" << db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Runs the statements in order as one unit: the first failure returns false, and the destructor
// undoes the earlier ones if the transaction was begun here. Within an outer transaction, undoing
// them is up to its owner.
bool execAll(const char *where, const QVector<Statement> &statements)
{
    Transaction transaction;
    for (const Statement &s : statements) {
        // A statement for a missing table is skipped, not failed. The test is made just before
        // each statement, so it sees tables created or dropped by the earlier ones.
        if (!tableExists(QLatin1String(s.table)))
            continue;
        QSqlQuery q;
        q.prepare(QLatin1String(s.sql));
        // The keys are passed on as they stand, so they must include the colon, unlike the keys of
        // extra in insert.
        for (auto it = s.values.constBegin(); it != s.values.constEnd(); ++it)
            q.bindValue(it.key(), it.value());
        if (!q.exec()) {
            logError(where, q);
            return false;
        }
    }
    return transaction.commit();
}

} // namespace PropertyRow

namespace PropertyRow {

// Numbers come out as double, whole ones too. Null, arrays and objects of another shape give an
// invalid QVariant, which appendField turns into a null field.
QVariant fromJson(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Object: {
        const QJsonObject o = value.toObject();
        // Bytes are carried as an object with this single member: {"$base64": "AQI="} gives the
        // two bytes 1 and 2. The size test keeps an object with further members from being taken
        // for bytes.
        if (o.size() == 1 && o.value(QStringLiteral("$base64")).isString())
            return QByteArray::fromBase64(o.value(QStringLiteral("$base64")).toString().toLatin1());
        return QVariant();
    }
    default:
        return QVariant();
    }
}

static void appendField(QSqlRecord &record, const QString &name, const QJsonValue &value)
{
    const QVariant v = fromJson(value);
    // An invalid value has no type to give the field, so it is declared as a string. The field is
    // still appended, so read finds a null value rather than a missing column.
    QSqlField field(name, v.isValid() ? v.type() : QVariant::String);
    field.setValue(v);
    record.append(field);
}

// Takes over each member, in the key order of the JSON object, which need not be that of the
// columns; read then falls back on its search by name.
QSqlRecord recordFromJson(const QJsonObject &row)
{
    QSqlRecord record;
    for (auto it = row.begin(); it != row.end(); ++it)
        appendField(record, it.key(), it.value());
    return record;
}

// Keeps only id and the members named in columns, in that order, so read can go from field to
// field without searching. Absent members get no field, and read leaves their properties
// unchanged.
QSqlRecord recordFromJson(const QJsonObject &row, const Columns &columns)
{
    QSqlRecord record;
    const auto id = row.constFind(QStringLiteral("id"));
    if (id != row.constEnd())
        appendField(record, id.key(), id.value());
    for (const Column &c : columns) {
        const QString name = QLatin1String(c.name);
        const auto member = row.constFind(name);
        if (member != row.constEnd())
            appendField(record, name, member.value());
    }
    return record;
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Tabs and line breaks are control characters as well, so checkValue refuses a text of
        // several lines. The two separator categories add U+2028 and U+2029, which break lines
        // without being control characters.
        if (category == QChar::Other_Control || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

bool hasLoneSurrogate(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is stepped over as a whole, so its low half is not looked at alone. D83D
        // DE00 passes; in the reverse order DE00 is reported at index 0.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

// These ranges hold the embedding, override and isolate controls, which can make a text appear in
// another order than it is stored. checkValue does not call this, so a caller that wants the test
// must make it separately.
bool hasBidiControl(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

namespace {

enum class Kind { Text, Float, Integer, DateTime };

// Compares prefixes without regard to case, so "int" covers "integer" too, and an unrecognised
// type counts as text without a limit. For "varchar(20)" the number is read from the ninth
// character up to the bracket, giving 20; a length of -1 means no limit.
Kind kindOf(const char *sqlType, int *length)
{
    *length = -1;
    if (qstrnicmp(sqlType, "varchar(", 8) == 0) {
        *length = int(std::strtol(sqlType + 8, nullptr, 10));
        return Kind::Text;
    }
    if (qstrnicmp(sqlType, "float", 5) == 0 || qstrnicmp(sqlType, "real", 4) == 0 || qstrnicmp(sqlType, "double", 6) == 0)
        return Kind::Float;
    if (qstrnicmp(sqlType, "int", 3) == 0)
        return Kind::Integer;
    if (qstrnicmp(sqlType, "datetime", 8) == 0)
        return Kind::DateTime;
    return Kind::Text;
}

// The longest date-time text a row may carry ("2026-12-21T10:41:58.123+01:00" and the like).
constexpr int DateTimeLength = 40;

// Returns an empty text when the value fits and the reason when it does not. Null fits every kind
// of column.
ShownText checkValue(const QJsonValue &value, Kind kind, int length)
{
    if (value.isNull() || value.isUndefined())
        return ShownText();
    if (value.isArray() || value.isObject())
        return SHOWN_TEXT("PropertyRow", "not a single value");
    // The character tests come before the kind is considered, so they also hold for numbers and
    // dates sent as text.
    if (value.isString()) {
        const QString text = value.toString();
        if (hasControlCharacter(text))
            return SHOWN_TEXT("PropertyRow", "control character");
        if (hasLoneSurrogate(text))
            return SHOWN_TEXT("PropertyRow", "lone UTF-16 surrogate");
        // The size counts UTF-16 units, so a character outside the basic plane uses up two of the
        // permitted length.
        if (kind == Kind::Text)
            return length >= 0 && text.size() > length ? SHOWN_COUNT("PropertyRow", "longer than %n characters").count(length) : ShownText();
        // Only the length is tested; whether the text is a real date is not decided here.
        if (kind == Kind::DateTime)
            return text.size() > DateTimeLength ? SHOWN_TEXT("PropertyRow", "not a date and time") : ShownText();
        // A blank text in a number column passes, as null does.
        if (text.trimmed().isEmpty())
            return ShownText();
    }
    // Strings for these kinds have already returned, so what arrives here is a boolean or a
    // number, and both are accepted.
    if (kind == Kind::Text || kind == Kind::DateTime)
        return value.isBool() || value.isDouble() ? ShownText() : SHOWN_TEXT("PropertyRow", "not a text");
    // A boolean fits an integer column but not a float one.
    if (value.isBool())
        return kind == Kind::Integer ? ShownText() : SHOWN_TEXT("PropertyRow", "not a number");
    bool ok = true;
    const double number = value.isDouble() ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return SHOWN_TEXT("PropertyRow", "not a number");
    // 1e39 is finite as a double but beyond the float limit of about 3.4e38, so a float property
    // could not hold it.
    if (kind == Kind::Float)
        return std::fabs(number) > double(std::numeric_limits<float>::max()) ? SHOWN_TEXT("PropertyRow", "out of range") : ShownText();
    if (number != std::floor(number))
        return SHOWN_TEXT("PropertyRow", "not a whole number");
    // Both limits are exact as doubles, so the edge is sharp: 2147483647 passes and 2147483648
    // does not.
    if (number < double(std::numeric_limits<int>::min()) || number > double(std::numeric_limits<int>::max()))
        return SHOWN_TEXT("PropertyRow", "out of range");
    return ShownText();
}

} // namespace

// Stops at the first column whose value does not fit and names it in why, which may be null and is
// left alone on success. Members that match no column are ignored, and a column without a member
// is no error.
bool checkJson(const QJsonObject &row, const Columns &columns, const QHash<QString, int> &lengths, ShownText *why)
{
    for (const Column &c : columns) {
        const QString name = QLatin1String(c.name);
        const auto member = row.constFind(name);
        if (member == row.constEnd())
            continue;
        int length = -1;
        const Kind kind = kindOf(c.sqlType, &length);
        const auto tighter = lengths.constFind(name);
        // The smaller limit wins: for varchar(50), an entry of 20 gives 20 and an entry of 80
        // leaves 50. A type without a limit takes the entry as it is.
        if (tighter != lengths.constEnd() && (length < 0 || tighter.value() < length))
            length = tighter.value();
        const ShownText broken = checkValue(member.value(), kind, length);
        if (!broken.isEmpty()) {
            if (why)
                *why = SHOWN_TEXT("PropertyRow", "%1: %2").arg(name).arg(broken);
            return false;
        }
    }
    return true;
}

} // namespace PropertyRow
