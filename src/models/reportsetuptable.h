#pragma once

// The table of stored reports, reportSetupTable. The logs delete the report rows of the
// entries that drop out of their ring, so the table is created (when missing) by them as well
// as by the report model.
class ReportSetupTable
{
public:
    static bool create();
};
