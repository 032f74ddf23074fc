/*
 * Lookups over SetupTable, whose rows come in setup-number order: whether any setup is chosen, a
 * number's row, what a tooth field holds, and setup numbers as text.
 */
#include "calc/run/uSetups.h"

bool AnySetup(const TSetupSelection& Chosen) {
    for (const bool On : Chosen)
        if (On)
            return true;
    return false;
}

int SetupIndex(int32_t Number) {
    for (size_t i = 0; i < SetupTable.size(); ++i)
        if (SetupTable[i].Number == Number)
            return static_cast<int>(i);
    return -1;
}

TGearPlace SetupPlace(int32_t Number, size_t Slot) {
    const int Row = SetupIndex(Number);
    // A number with no row falls back to gpGear, so its field is treated as a plain gear.
    return Row < 0 ? gpGear : SetupTable[static_cast<size_t>(Row)].Places[Slot];
}

std::string ChosenSetupsText(const TSetupSelection& Chosen) {
    std::string Text;
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        if (!Chosen[i])
            continue;
        if (!Text.empty())
            Text += ", ";
        Text += std::to_string(SetupTable[i].Number);
    }
    return Text;
}

std::string SetupNumberList(const std::string& LastSeparator) {
    std::string Text;
    for (size_t i = 0; i < SetupTable.size(); ++i) {
        // With three rows and LastSeparator " and ", i = 1 adds ", " and i = 2 (the last) adds "
        // and ", giving "1, 2 and 3"; a single row gets no separator.
        if (i > 0)
            Text += i + 1 == SetupTable.size() ? LastSeparator : std::string(", ");
        Text += std::to_string(SetupTable[i].Number);
    }
    return Text;
}
