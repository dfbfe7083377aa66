#pragma once

// Standard pH buffers: their potential windows at the isopotential point and their pH as a
// function of temperature. The pH calculator recognises calibration buffers from these tables;
// the recognition functions below are the stand-alone form of the same lookup.

// One buffer: a potential E (mV) matches it when lower < E < upper (both strict).
struct BufferTableEntry
{
    float lowerMv;
    float upperMv;
    float nominalPh;
    float (*phAt)(float temperature); // the buffer's pH at a temperature (°C)
};

constexpr int kUsaBufferCount = 5;
constexpr int kDinBufferCount = 4;

// USA set: 12.46, 10.01, 7.00, 4.01, 1.68. DIN set: 9.18, 6.86, 4.01, 1.68.
extern const BufferTableEntry usaBufferTable[kUsaBufferCount];
extern const BufferTableEntry dinBufferTable[kDinBufferCount];

// Recognition by standard type (0 USA, 1 DIN): the pH at `temperature` of the first buffer
// whose window holds `mV`, or 0 when none does or the type is unknown.
float autoBufferRecognition(int standardType, float mV, float temperature);
float usaAutoBufferRecognition(float mV, float temperature);
float dinAutoBufferRecognition(float mV, float temperature);

// An ordering key with the record it stands for.
struct KeyPointerPair
{
    float key;
    void *pointer;
};

// Sorts n pairs ascending by key (exchange sort over neighbouring pairs; stable).
void sortKeyPointerPairs(KeyPointerPair *pairs, int n);
