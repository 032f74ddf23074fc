#pragma once
// The gear sets the benchmarks time: tooth counts at DP 20, built straight or from the shipped gears.txt.
#include <cstdint>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/model/uGear.h"

struct TBenchSet {
    std::deque<TGear> Gears; // a deque, so that the set's pointers stay valid as gears are added
    TGearset Set;

    void Add(int32_t Teeth, int32_t Count) {
        Gears.emplace_back(Teeth, 0, 0);
        Gears.back().SetDP(20.0);
        Set.push_back({&Gears.back(), Count});
    }
};

// The "teeth|std|on hand" lines of the shipped gears.txt as (teeth, standard quantity), in file order; comments,
// blank lines and lines without a tooth count are passed over. A missing standard quantity reads as 0.
inline std::vector<std::pair<int32_t, int32_t>> ShippedGearLines() {
    std::vector<std::pair<int32_t, int32_t>> Lines;
    std::ifstream In(KR9_RESOURCES_DIR "/gears.txt");
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == ';')
            continue;
        for (char& c : Line)
            if (c == '|')
                c = ' ';
        std::istringstream Fields(Line);
        int32_t Teeth = 0;
        int32_t Std = 0;
        if (!(Fields >> Teeth))
            continue;
        if (!(Fields >> Std))
            Std = 0;
        Lines.emplace_back(Teeth, Std);
    }
    return Lines;
}

// Every gear of the shipped gears.txt, six copies each as an All set is built.
inline TBenchSet ShippedAllSet() {
    TBenchSet b;
    for (const auto& [Teeth, Std] : ShippedGearLines())
        b.Add(Teeth, 6);
    return b;
}

// The shipped gears.txt's standard set: the gears with a standard quantity, that many of each.
inline TBenchSet ShippedStandardSet() {
    TBenchSet b;
    for (const auto& [Teeth, Std] : ShippedGearLines())
        if (Std > 0)
            b.Add(Teeth, Std);
    return b;
}

// One of each tooth count from 20 to 80.
inline TBenchSet Range61Set() {
    TBenchSet b;
    for (int32_t t = 20; t <= 80; ++t)
        b.Add(t, 1);
    return b;
}
