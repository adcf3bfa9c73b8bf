#include "Random.h"

#include "VbRuntime.h"

#include <random>

namespace {

struct Generator {
    std::mt19937_64 engine;
    bool seeded = false;
};

Generator& generator() {
    static Generator g;
    return g;
}

} // namespace

double Rnd() {
    Generator& g = generator();
    if (!g.seeded) Randomize();
    // 53 random bits make every double below 1 reachable and 1 itself never.
    return double(g.engine() >> 11) * 0x1.0p-53;
}

void Randomize() {
    Randomize(quint32(qint64(Timer() * 1000.0)));
}

void Randomize(quint32 seed) {
    Generator& g = generator();
    g.engine.seed(seed);
    g.seeded = true;
}
