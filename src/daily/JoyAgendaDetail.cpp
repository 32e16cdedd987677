/*
 * Supplies the fixed content of the positivity streak, its activities and its gift gems, as a new
 * copy on each call, so a caller can change its own copy and leave these defaults intact.
 */
#include "daily/JoyAgendaDetail.h"

std::vector<JoyAgendaDetail> DefaultJoyAgenda() {
    return {
        {"Take five slow deep breaths", 20, 5},
        {"Stretch your arms up high", 20, 10},
        {"Drink a glass of water", 25, 15},
        {"Smile at yourself in a mirror", 20, 5},
        {"Roll your shoulders slowly", 30, 10},
        {"Look out of a window for a while", 30, 20},
        {"Think of three things you like", 35, 15},
        {"Relax your jaw and your face", 30, 10},
        {"Stand up and walk around a little", 40, 30},
        {"Hum your favourite tune", 40, 15},
        {"Think of someone who makes you laugh", 45, 20},
        {"Close your eyes and rest them", 50, 30},
    };
}

// The index is the completed day counted from 0, so the third day pays 20 gems.
std::array<int, 3> DefaultJoyGiftGems() { return {5, 10, 20}; }
