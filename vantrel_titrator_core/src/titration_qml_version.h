#pragma once

// Version text of the titrator core, copied into the data manager for the pages.
#define TITRATION_QML_VERSION "3.4.0"
