#include "env/IdleTime.h"

IdleState& idleState() {
    static IdleState state;
    return state;
}
