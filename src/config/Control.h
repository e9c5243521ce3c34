#pragma once

#include <QString>
#include <QStringList>

namespace kavdex {

enum class ControlKind {
    Edit,        // one-line text, maybe with a length limit
    Memo,        // lines of text
    Check,       // check box (or a hidden state box)
    Radio,       // radio button; ticking it unticks its group partners
    List,        // drop-down list: entries and an item index (-1 = none)
    ActionCell,  // clickable cell cycling through its list; text may be outside the list
    UpDown,      // up-down counter: a position between minimum and maximum
    Slider,      // slider: a position between minimum and maximum
    Label,       // caption text only
    Button,      // push or toggle button (checked = pressed)
    Panel,       // group box or panel: caption and visibility
};

enum class ControlColour {
    Default,
    White,
    Red,
    Blue,
    Purple,
    Teal,
    WindowFace,
};

// The state of one editor control, addressed by its objectName. Controls of
// the run-time arrays are named base + "_" + row (+ "_" + column), counted
// from 1, e.g. "AlarmAction_3_2".
struct Control {
    QString name;
    ControlKind kind = ControlKind::Edit;
    int maxLength = 0;   // 0: no limit
    QString text;        // edit text, label text, action cell text
    QString caption;     // caption of check boxes, radio buttons, buttons and panels; empty: the design's
    QString hint;        // "Długość pola: " + limit for limited edits
    QStringList lines;   // memo
    QStringList items;   // list entries, or the action cell's list
    int itemIndex = -1;  // list
    int position = 0;    // up-down counter, slider
    int minimum = 0;
    int maximum = 0;
    bool checked = false;  // check box, radio button, pressed button
    int group = -1;        // radio group; -1 for none
    int imageIndex = -1;   // button image
    int width = 0;         // list width where the rules set one; 0: design width
    bool enabled = true;
    bool visible = true;
    ControlColour colour = ControlColour::Default;
};

}  // namespace kavdex
