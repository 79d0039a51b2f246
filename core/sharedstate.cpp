#include "sharedstate.h"

namespace tamra {

SharedState& shared() {
    static SharedState state;
    return state;
}

void resetShared() {
    shared() = SharedState{};
}

} // namespace tamra
