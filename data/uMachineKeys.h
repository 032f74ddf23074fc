#pragma once
// The keys of a machine definition file as one table: the field each fills and its kind, where it goes in a written
// file, and its row in the machines editor. Reading a file, writing one, the editor's boxes and
// `kr9gear-cli machine` all work from it. The editor's captions and units are marked for the translator (context
// "MachineKeys"); the keys and the comment lines of a file never change with the language.
#include <QCoreApplication>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "calc/model/uWorkingParams.h"

enum class TMachineKeyKind { Float, Integer, Text };

struct TMachineKey {
    const char* Name; // the key in the file, and the editor's box "edt" + Name
    TMachineKeyKind Kind;
    // The field the key fills: the one pointer of its kind.
    double TWorkingParams::*Float = nullptr;
    int32_t TWorkingParams::*Integer = nullptr;
    std::string TWorkingParams::*Text = nullptr;

    // Writing: the keys go out in WriteOrder, from 1 (0: never written). A key that opens a group has an empty line
    // before it, then its Comment line when it has one.
    int WriteOrder = 0;
    bool OpensGroup = false;
    const char* Comment = nullptr;

    // The editor: the caption of the key's row and the unit after its box (none: no unit). A key that ends a range
    // has its box in the row of the key before it: "<caption> [min] to [max] <unit>". Any other key without a caption
    // has no box.
    const char* Caption = nullptr;
    const char* UnitLabel = nullptr;
    bool EndsRange = false;
    // The word between the two boxes of a range's row ("to" when none).
    const char* Joiner = nullptr;
    // Written only when the machine uses it (MachineKeyInUse), so that a file without it is written without it.
    bool Optional = false;
};

// In the order a file is read, which is the order its conversion messages come in.
inline constexpr std::array<TMachineKey, 20> MachineKeys = {{
    {.Name = "ARMA_MIN",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::ARMA_MIN,
     .WriteOrder = 2,
     .OpensGroup = true,
     .Comment = "// Range of horizontal part of quadrant in mm",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Horizontal arm length"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm")},
    {.Name = "ARMA_MAX",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::ARMA_MAX,
     .WriteOrder = 3,
     .EndsRange = true},
    {.Name = "ARMB_MIN",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::ARMB_MIN,
     .WriteOrder = 4,
     .OpensGroup = true,
     .Comment = "// Range of raised part of quadrant in mm",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Slanted arm length"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm")},
    {.Name = "ARMB_MAX",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::ARMB_MAX,
     .WriteOrder = 5,
     .EndsRange = true},
    {.Name = "CLEARANCE",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::CLEARANCE,
     .WriteOrder = 6,
     .OpensGroup = true,
     .Comment = "// Minimum clearance between idler gear and shafts in mm",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Clearance between idler PCD and shaft centers"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm")},
    {.Name = "CLEARANCE_G",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::CLEARANCE_G,
     .WriteOrder = 7,
     .OpensGroup = true,
     .Comment = "// Minimum clearance between PCD of different gears in mm",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Clearance between PCB of adjacent gears"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm")},
    // Read and checked, but always worked out from the offsets afterwards: never written, never edited.
    {.Name = "DRIVER_TO_LEADSCREW", .Kind = TMachineKeyKind::Float, .Float = &TWorkingParams::DRIVER_TO_LEADSCREW},
    {.Name = "MAX_CALCS",
     .Kind = TMachineKeyKind::Integer,
     .Integer = &TWorkingParams::MAX_CALCS,
     .WriteOrder = 8,
     .OpensGroup = true,
     .Comment = "// Maximum number of calculations and solutions allowed",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Maximum number of calculations allowed")},
    {.Name = "MAX_DRIVER",
     .Kind = TMachineKeyKind::Integer,
     .Integer = &TWorkingParams::MAX_DRIVER,
     .WriteOrder = 10,
     .OpensGroup = true,
     .Comment = "// Maximum teeth allowed on 1st driver wheel",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Maximum teeth on initial driver wheel")},
    {.Name = "MAX_SOLUTIONS",
     .Kind = TMachineKeyKind::Integer,
     .Integer = &TWorkingParams::MAX_SOLUTIONS,
     .WriteOrder = 9,
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Maximum number of solutions allowed")},
    // The editor gives the name a wide box of its own, at the top.
    {.Name = "NAME",
     .Kind = TMachineKeyKind::Text,
     .Text = &TWorkingParams::NAME,
     .WriteOrder = 1,
     .OpensGroup = true,
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Name of the machine")},
    {.Name = "ROTATE_MIN",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::ROTATE_MIN,
     .WriteOrder = 11,
     .OpensGroup = true,
     .Comment = "// Allowable rotation on quadrant in degrees",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Minimum rotation of quadrant"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "degrees")},
    {.Name = "ROTATE_MAX",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::ROTATE_MAX,
     .WriteOrder = 12,
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Maximum rotation of quadrant"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "degrees")},
    {.Name = "STD_FEED",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::STD_FEED,
     .WriteOrder = 13,
     .OpensGroup = true,
     .Comment = "// Leadscrew feed in mm per turn",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Leadscrew feed rate"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm/rev")},
    {.Name = "XOFFSET",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::XOFFSET,
     .WriteOrder = 14,
     .OpensGroup = true,
     .Comment = "// Driver axis offset from leadscrew in X/Y plane",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "X offset of initial driver from leadscrew"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm")},
    {.Name = "YOFFSET",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::YOFFSET,
     .WriteOrder = 15,
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Y offset of initial driver from leadscrew"),
     .UnitLabel = QT_TRANSLATE_NOOP("MachineKeys", "mm")},
    {.Name = "DP",
     .Kind = TMachineKeyKind::Float,
     .Float = &TWorkingParams::DP,
     .WriteOrder = 16,
     .OpensGroup = true,
     .Comment = "// DP of gears",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "DP of gears")},
    {.Name = "DIAL_TEETH",
     .Kind = TMachineKeyKind::Integer,
     .Integer = &TWorkingParams::DIAL_TEETH,
     .WriteOrder = 17,
     .OpensGroup = true,
     .Comment = "// Thread dial: teeth of its gear (and of a second gear to swap in), marks around it",
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Teeth of thread dial gears"),
     .Optional = true},
    {.Name = "DIAL_TEETH2",
     .Kind = TMachineKeyKind::Integer,
     .Integer = &TWorkingParams::DIAL_TEETH2,
     .WriteOrder = 18,
     .EndsRange = true,
     //: Between the two boxes of the thread dial's gears: the one gear or the other.
     .Joiner = QT_TRANSLATE_NOOP("MachineKeys", "or"),
     .Optional = true},
    {.Name = "DIAL_MARKS",
     .Kind = TMachineKeyKind::Integer,
     .Integer = &TWorkingParams::DIAL_MARKS,
     .WriteOrder = 19,
     .Caption = QT_TRANSLATE_NOOP("MachineKeys", "Marks around the thread dial"),
     .Optional = true},
}};

// The caption of the key's row in the editor, and the unit after its box (translated; empty when it has none).
QString MachineKeyCaption(const TMachineKey& key);
QString MachineKeyUnitLabel(const TMachineKey& key);

// The word between the boxes of a range's row (translated): the key's Joiner, empty when it has none.
QString MachineKeyJoiner(const TMachineKey& key);

// The keys a file for the machine holds, in their order there: the optional ones only when MachineKeyInUse.
std::vector<const TMachineKey*> MachineKeysInWriteOrder(const TWorkingParams& params);
// A key that is not optional always; the thread dial's keys when the machine has a dial gear or other marks than 8.
bool MachineKeyInUse(const TWorkingParams& params, const TMachineKey& key);

// The key's value as a file holds it: a float in the shortest general form with up to 15 significant digits and
// the locale's decimal separator, an integer in plain decimal, a text as it is.
QString MachineKeyValueText(const TWorkingParams& params, const TMachineKey& key);
