#pragma once

#include <QObject>

// The titrator core's view of the data manager. The core (controllers and algorithms) reaches
// the application's data manager only through this class, so that it builds and is tested
// without the application layer: the application's DataManagerBase derives from it and
// registers itself; a test registers a DataManager of its own.
//
// State that the core itself produces (flags, the latest potential and temperature, results)
// lives here; the current method's parameters are virtual getters that DataManagerBase answers
// from the method models.
class DataManager : public QObject
{
    Q_OBJECT
public:
    explicit DataManager(QObject *parent = nullptr);
    ~DataManager() override;

    // The registered data manager (the application's DataManagerBase); null before one exists.
    static DataManager *instance();

    // --- current method's parameters (read by the titration algorithms) ---

    // --- slave link, burette and probe state ---

    // --- titration run state and results ---

    // --- meter and calibration ---

protected:
    // Makes this object the registered instance (done by the constructor; a later object
    // replaces an earlier one, and the destructor unregisters).
    void registerInstance();
};
