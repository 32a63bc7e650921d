#include "simulation/MatchSimulator.h"

void MatchSimulator::awake() { instance = this; }
