#pragma once
#include <array>
#include <string>
#include <vector>

// One short activity of the positivity streak: its text (a phrase key, and
// the key of its done mark), the coins it pays and its countdown in seconds
// (at most 99, so the timer reads "00:SS").
struct JoyAgendaDetail {
    std::string agendaDetail;
    int insentiveIocns = 0;
    int timeToAchiveAgenda = 0;
};

// The twelve activities the map sets, in day order: 0-3 the first day,
// 4-7 the second, 8-11 the third.
std::vector<JoyAgendaDetail> DefaultJoyAgenda();
// The gems of the three gifts, one per completed day.
std::array<int, 3> DefaultJoyGiftGems();
