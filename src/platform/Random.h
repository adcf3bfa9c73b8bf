#pragma once
// The program's one random generator. The start of the program seeds it from
// the time of day; everything that draws takes its fractions from here, so a
// test that seeds it with a number of its own sees the same draws every run.
#include <QtGlobal>

// A fraction 0 <= r < 1. Seeds from the time of day first when nothing has
// seeded the generator yet.
double Rnd();
// Seeds from the time of day (the program clock's seconds since midnight).
void Randomize();
// Seeds with a fixed number: the same draws follow every time.
void Randomize(quint32 seed);
