#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class MethodModel;
class ShownText;
class QObject;

// The method file's document apart from the method table: a table document ("methodSetupTable"
// and the three setup tables, each row by its identifier) read into methods, and a method with
// its setups written as one object. MethodModel::readDocument and MethodModel::toJson forward
// here; nothing of this touches the database.
class MethodDocument
{
public:
    // See MethodModel::readDocument.
    static QList<MethodModel *> read(const QJsonObject &document, QObject *parent, ShownText *refusal = nullptr);
    // See MethodModel::toJson.
    static QJsonObject write(const MethodModel &method);
};
