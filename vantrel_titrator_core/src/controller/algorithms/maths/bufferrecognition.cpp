/*
 * Finds the standard buffer that belongs to an electrode potential and works out its pH at the
 * given temperature. The public functions choose a table, and recognise() walks it, logs the
 * outcome and calls the matching row's polynomial. The neighbouring-exchange sort at the end is
 * independent of the tables.
 */
#include "bufferrecognition.h"

#include "decimalrounder.h"

#include <QDebug>

namespace {

// The pH polynomials, in double precision. Rows marked centred take w = T - 25.
double buffer(const double (&c)[4], double w)
{
    return evaluatePolynomial(c, 3, w);
}

float usa1246(float t) { return float(buffer({12.46, -0.0345, 0.000225, -6.8e-07}, double(t) - 25.0)); }
// Uncentred rows take the temperature itself, so their first coefficient is not the nominal pH: at
// 25 °C this gives 10.32 - 0.3698 + 0.0628, about 10.01.
float usa1001(float t) { return float(buffer({10.32, -0.014791, 0.00010054, 0.0}, double(t))); }
float usa700(float t) { return float(buffer({7.1114, -0.0061992, 6.4773e-05, 0.0}, double(t))); }
float usa401(float t) { return float(buffer({4.0, -0.0003686, 3.0093e-05, 0.0}, double(t))); }
float usa168(float t) { return float(buffer({1.6673, 7.3369e-05, 1.4531e-05, 0.0}, double(t))); }
float din918(float t) { return float(buffer({9.184, -0.00858, 7.97e-05, -4.123e-07}, double(t) - 25.0)); }
float din686(float t) { return float(buffer({6.8649, -0.00279, 7e-05, -3.75e-07}, double(t) - 25.0)); }

float recognise(const BufferTableEntry *table, int count, float mV, float temperature,
                const char *found, const char *notFound)
{
    for (int i = 0; i < count; ++i) {
        // Both comparisons are strict, so a potential exactly on a limit, or a NaN, matches no row
        // and ends in the 0 result.
        if (table[i].lowerMv < mV && mV < table[i].upperMv) {
            qDebug() << found << table[i].nominalPh;
            return table[i].phAt(temperature);
        }
    }
    qDebug() << notFound;
    return 0.0f;
}

} // namespace

// Each window is 120 mV wide and none overlap, so the row order does not affect the result.
// Between them are gaps: 90 mV lies above 60.0 and below 116.9 and is not recognised.
const BufferTableEntry usaBufferTable[kUsaBufferCount] = {
    {-382.4f, -262.4f, 12.46f, usa1246},
    {-238.1f, -118.1f, 10.01f, usa1001},
    {-60.0f, 60.0f, 7.00f, usa700},
    {116.9f, 236.9f, 4.01f, usa401},
    {254.8f, 374.8f, 1.68f, usa168},
};

const BufferTableEntry dinBufferTable[kDinBufferCount] = {
    {-189.3f, -69.3f, 9.18f, din918},
    {-52.0f, 68.0f, 6.86f, din686},
    {116.9f, 236.9f, 4.01f, usa401},
    {254.8f, 374.8f, 1.68f, usa168},
};

float usaAutoBufferRecognition(float mV, float temperature)
{
    return recognise(usaBufferTable, kUsaBufferCount, mV, temperature,
                     "Error: USA Auto Buffer recongnized: ", "Error: USA Auto Buffer not recognized.");
}

float dinAutoBufferRecognition(float mV, float temperature)
{
    return recognise(dinBufferTable, kDinBufferCount, mV, temperature,
                     "Error: DIN Auto Buffer recongnized: ", "Error: DIN Auto Buffer not recognized.");
}

float autoBufferRecognition(int standardType, float mV, float temperature)
{
    switch (standardType) {
    case 0:
        return usaAutoBufferRecognition(mV, temperature);
    case 1:
        return dinAutoBufferRecognition(mV, temperature);
    default:
        qDebug() << "Error: Auto Buffer Recognition, undefined standard type";
        return 0.0f;
    }
}

void sortKeyPointerPairs(KeyPointerPair *pairs, int n)
{
    if (!pairs)
        return;
    // n - 1 passes are enough to carry the smallest key from the last place to the first; with n
    // below 2 neither loop touches the array.
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int i = 0; i + 1 < n; ++i) {
            // The strict comparison leaves equal keys in place, which is what keeps the sort
            // stable.
            if (pairs[i + 1].key < pairs[i].key) {
                const KeyPointerPair t = pairs[i];
                pairs[i] = pairs[i + 1];
                pairs[i + 1] = t;
            }
        }
    }
}
