#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

#include "showntext.h"

class QObject;
class QSqlQuery;

// Maps the properties of a table model onto the columns of its table: creating the table,
// adding columns an older schema lacks, reading a row into the properties and writing the
// properties back, all in the stored text forms of DbText. Every value goes into SQL through
// a bound parameter; table names come from the models' fixed names plus a checked suffix.
namespace PropertyRow {

struct Column
{
    const char *name;     // the column
    const char *property; // the model property it holds; null: written by the model itself
    const char *sqlType;  // its declared SQL type
};
using Columns = QVector<Column>;

// The staging suffixes a method table may carry: "" (the stored methods), "_import", "_temp".
bool isValidSuffix(const QString &suffix);
// base + suffix; an empty text (with a warning) for a suffix that is not one of the above.
QString tableName(const char *base, const QString &suffix);

bool tableExists(const QString &table);
// CREATE TABLE IF NOT EXISTS with `keyDeclaration` first ("id integer PRIMARY KEY ...").
bool createTable(const QString &table, const QString &keyDeclaration, const Columns &columns);
// Adds each column that the existing table lacks; true when the table is missing or complete.
bool addMissingColumns(const QString &table, const Columns &columns);

// The value a property is stored as: numbers as DbText::number, flags 1/0, ISO date-times.
QVariant storedValue(const QObject *model, const char *property);
// Sets every property whose column the record holds; a column missing or unreadable in the
// record leaves the property as it is.
void read(QObject *model, const QSqlRecord &record, const Columns &columns);
void bind(QSqlQuery &query, const QObject *model, const Columns &columns);

// INSERT of every column (and of `extra`: fixed column names with their values); the new
// row's id in *newId.
bool insert(const QString &table, const QObject *model, const Columns &columns, QVariant *newId,
            const QVariantMap &extra = QVariantMap());
// UPDATE of every column in the rows where keyColumn = key; *rows tells how many matched.
bool update(const QString &table, const char *keyColumn, const QVariant &key,
            const QObject *model, const Columns &columns, int *rows);

// One member per property (objectName and object-valued properties left out): texts as
// strings, numbers as numbers, flags as booleans, date-times as ISO texts.
QJsonObject toJson(const QObject *model);

// A value of a JSON table document as the value a column holds: numbers, texts and flags as
// they are, {"$base64": "..."} as bytes, null (and anything else) as NULL.
QVariant fromJson(const QJsonValue &value);
// A row object of a table document as a record (one field per member).
QSqlRecord recordFromJson(const QJsonObject &row);
// The same with the fields "id" and `columns` alone, in that order (what read() goes through
// fastest); other members are left out.
QSqlRecord recordFromJson(const QJsonObject &row, const Columns &columns);

// Whether a text holds a control character (C0, DEL, C1, line or paragraph separator).
bool hasControlCharacter(const QString &text);
// Whether a text holds half of a UTF-16 surrogate pair alone. The JSON parser keeps a "\ud800"
// escape as such a half, which no stored text may hold (it would merge with what follows).
bool hasLoneSurrogate(const QString &text);
// Whether a text holds a bidirectional embedding, override or isolate (U+202A to U+202E,
// U+2066 to U+2069), which shows a name in another order than it is stored.
bool hasBidiControl(const QString &text);
// Whether the members of a row object from a file keep the rules of their columns: a text of
// a varchar(N) column at most N characters (fewer where `lengths` names the column: the page
// that edits it takes no more), no control character and no lone surrogate in any text, a
// number of a float or integer column finite and within its type (as a number or a number's
// text; null and "" keep the default), a date-time a short text. Members that are no column
// are not stored and not looked at. On a break, *why (when given) names the member and the
// rule.
bool checkJson(const QJsonObject &row, const Columns &columns, const QHash<QString, int> &lengths, ShownText *why);

// Logs a failed statement with its error text.
void logError(const char *where, const QSqlQuery &query);

// A statement on one table with its bound values (placeholder name -> value).
struct Statement
{
    const char *table;
    const char *sql;
    QVariantMap values;
};
// Runs the statements in order in one transaction, skipping those whose table is missing;
// the first failure undoes them all.
bool execAll(const char *where, const QVector<Statement> &statements);

// A transaction on the default connection that rolls back unless committed. Inside an
// enclosing transaction it does nothing and leaves the outcome to the outer one.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    bool commit();

private:
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool m_active;
};

} // namespace PropertyRow
