#pragma once

#include <QString>
#include <QStringList>

namespace kavdex {

// The label printers that the service page prints its test label on.
inline constexpr const char *kLabelFileName = "test.txt";

// The printer to select: the selected one when its name holds ELTRON or ZEBRA (in any case),
// else the first such printer of the list, else the selected one still. -1 for an empty list.
[[nodiscard]] qsizetype chooseLabelPrinter(const QStringList &printers, qsizetype selected);

// Where the label file is looked for, first match wins: on Windows the established c:\test.txt;
// elsewhere test.txt in the user's configuration directory, then beside the program.
[[nodiscard]] QStringList labelFileCandidates(const QString &programDir, const QString &userConfigDir);

struct LabelPrintResult {
    bool ok = false;
    QString outcome;  // follows "Drukowanie " in the status label and the box
};

// Sends the first existing candidate file unchanged, as a raw job, to the printer. Blocks
// while the spooler takes the job: call it off the window's thread.
[[nodiscard]] LabelPrintResult printLabelFile(const QString &printer, const QStringList &candidates);

}  // namespace kavdex
