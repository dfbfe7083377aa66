#pragma once

#include "datamanager.h"

#include <QStringList>

// The core's data manager as the application would answer it, with settable instrument
// settings and a record of the identity write-backs.
class TestDataManager : public DataManager
{
public:
    int buretteSizeMl = 10;
    int brightness = 5;
    float offset = 0.0f;
    float manual = 25.0f;
    QStringList savedIdentities;
    QStringList serialWrites;

    int buretteSize() const override { return buretteSizeMl; }
    int tempDisplayBrightness() const override { return brightness; }
    float temperatureOffset() const override { return offset; }
    float manualTemperature() const override { return manual; }
    void setMfgSerialNum(const QString &serial) override
    {
        serialWrites << serial;
        DataManager::setMfgSerialNum(serial);
    }
    void saveSlaveIdentity(const QString &version, const QString &serial) override
    {
        savedIdentities << version + QLatin1Char('|') + serial;
    }
};
