#include "datamanager.h"

namespace {
DataManager *g_instance = nullptr;
}

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
    registerInstance();
}

DataManager::~DataManager()
{
    if (g_instance == this)
        g_instance = nullptr;
}

DataManager *DataManager::instance()
{
    return g_instance;
}

void DataManager::registerInstance()
{
    g_instance = this;
}
