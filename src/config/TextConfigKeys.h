#pragma once

#include <span>

namespace kavdex {

// The keys of the text configuration file (.orv), in the order the writer
// writes them and the reader reads them, with the control each one mirrors
// and the value a missing key reads as.

inline constexpr const char *kHeaderSection = "HEADER";
inline constexpr const char *kConfigSection = "CONFIG";
inline constexpr const char *kOtherSection = "OTHER";

// How a key's value is held by its control.
enum class TextValue {
    String,        // the edit's text, unchanged
    Index,         // list item index; a value outside the list leaves none chosen
    BellIndex,     // as Index, but "none chosen" becomes the first entry (before writing, after reading)
    Bool,          // check box: "1" / "0"; read as an integer, non-zero is true
    Radio,         // radio button: true chooses it, false changes nothing
    RadioPair,     // 1 when `control` is chosen; reading 1 chooses it, anything else `partner`
    Position,      // up-down counter or slider position
    Float,         // edit text as a number, '.' decimal, as few digits as needed
    Action,        // action cell text; the cell takes the colour of its ActionCode
    OutputMode,    // output mode list, held as its image byte (255 for the first entry)
    ScheduleMode,  // the row's mode box (true: weekly); reading switches the row
};

// The numbered controls a key runs over; keys with an index run in ascending order.
enum class KeyIndex {
    None,
    Inputs,          // i = 1..15
    Slots,           // k = 1..4 (inner)
    AddPhones,       // n = 1..56
    PrivPhones,      // m = 1..3
    SecurityPhones,  // 1..4
    Nfc,             // 1..4
    Outputs,         // j = 1..8
    Schedules,       // r = 1..27
    Days,            // d = 1..7 (inner)
};

[[nodiscard]] int keyIndexCount(KeyIndex index);

struct TextKey {
    const char *key;  // %1: outer index, %2: inner index
    TextValue value = TextValue::String;
    // objectName, or base name of a control array addressed by the indexes, or
    // a name with %1 for numbered fixed controls ("fSecurityPhone%1")
    const char *control = nullptr;
    KeyIndex inner = KeyIndex::None;
    int defaultNumber = 0;
    const char *defaultText = "";   // UTF-8
    bool telmoOnly = false;         // written and read only in family 4
    const char *partner = nullptr;  // RadioPair: the button chosen by any other value
};

// What the reader does once a block is read.
enum class AfterBlock {
    Nothing,
    ForceInputModes,      // inputs 1..3 to NO, input 4 to NC
    RunOutputModeChange,  // each output's mode-change rule, before its parameters are read
};

// Keys that run together over one outer index (outer-major, keys inner).
struct TextKeyBlock {
    KeyIndex outer;
    std::span<const TextKey> keys;
    AfterBlock after = AfterBlock::Nothing;
};

// Section CONFIG without the schedules.
[[nodiscard]] std::span<const TextKeyBlock> configKeyBlocks();
// Section CONFIG, the schedule keys written after section OTHER.
[[nodiscard]] std::span<const TextKeyBlock> scheduleKeyBlocks();

// Section HEADER.
struct HeaderKeys {
    static constexpr const char *kDate = "DATE";
    static constexpr const char *kTime = "TIME";
    static constexpr const char *kApp = "APP";
    static constexpr const char *kOriginalFileName = "ORIGINAL_FILE_NAME";
    static constexpr const char *kMissingDate = "Brak";  // DATE and TIME
};

// Section OTHER: the description memo.
struct DescriptionKeys {
    static constexpr const char *kControl = "Opis";
    static constexpr const char *kCount = "DESCRIPTION_LINES";
    static constexpr const char *kLine = "DESCRIPTION_%1";  // from 0
};

}  // namespace kavdex
