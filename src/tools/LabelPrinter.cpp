/*
 * Picks a label printer from a list of printer names, lists the places where the test label file
 * may be, and sends the first file found to a printer as a raw CUPS job. The window calls
 * chooseLabelPrinter each time it is shown. On a print, it calls printLabelFile off its own thread
 * with the candidates from labelFileCandidates, because the spooler call blocks.
 */
#include "tools/LabelPrinter.h"

#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cups/cups.h>
#endif

namespace kavdex {

namespace {

// Matches the two printer marks as substrings after upper-casing, so the case of the name does not
// matter.
bool isLabelPrinter(const QString &name)
{
    const QString upper = name.toUpper();
    return upper.contains(QLatin1String("ELTRON")) || upper.contains(QLatin1String("ZEBRA"));
}

}  // namespace

qsizetype chooseLabelPrinter(const QStringList &printers, qsizetype selected)
{
    if (printers.isEmpty())
        return -1;
    if (selected >= 0 && selected < printers.size() && isLabelPrinter(printers.at(selected)))
        return selected;
    for (qsizetype i = 0; i < printers.size(); ++i) {
        if (isLabelPrinter(printers.at(i)))
            return i;
    }
    // No label printer is listed, so a valid selection is kept and an invalid one falls back to
    // the first row; e.g. names {A, B} with selected -1 give 0.
    return selected >= 0 && selected < printers.size() ? selected : 0;
}

QStringList labelFileCandidates(const QString &programDir, const QString &userConfigDir)
{
#ifdef Q_OS_WIN
    Q_UNUSED(programDir);
    Q_UNUSED(userConfigDir);
    return {QStringLiteral("c:\\test.txt")};
#else
    QStringList candidates;
    // The user's directory comes first, so a file there wins over one beside the program; an empty
    // directory adds no candidate.
    for (const QString &dir : {userConfigDir, programDir}) {
        if (!dir.isEmpty())
            candidates.append(QDir(dir).filePath(QLatin1String(kLabelFileName)));
    }
    return candidates;
#endif
}

LabelPrintResult printLabelFile(const QString &printer, const QStringList &candidates)
{
    QString file;
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    }
    // Every candidate is named in the failure, in native separators, so the user sees each place
    // that was searched. A missing file is reported before a missing printer.
    if (file.isEmpty()) {
        QStringList names;
        for (const QString &candidate : candidates)
            names.append(QDir::toNativeSeparators(candidate));
        return {false, QStringLiteral("nieudane: brak pliku etykiety ") + names.join(QStringLiteral(" ani "))};
    }
    if (printer.isEmpty())
        return {false, QStringLiteral("nieudane: nie wybrano drukarki")};
#ifdef Q_OS_WIN
    return {false, QStringLiteral("nieudane: wydruk surowy nie jest dostępny w tej wersji")};
#else
    cups_option_t *options = nullptr;
    // The file goes to the printer as it is, without any filter of the spooler.
    const int count = cupsAddOption("raw", "true", 0, &options);
    const int job = cupsPrintFile(printer.toLocal8Bit().constData(), QFile::encodeName(file).constData(),
                                  "Kavdex label", count, options);
    cupsFreeOptions(count, options);
    // CUPS returns job id 0 when the job was not accepted, and its last error text gives the
    // reason.
    if (job == 0) {
        return {false, QStringLiteral("nieudane: ") + printer + QStringLiteral(": ")
                           + QString::fromLocal8Bit(cupsLastErrorString())};
    }
    return {true, QStringLiteral("zlecone: ") + printer + QStringLiteral(", zadanie ") + QString::number(job)};
#endif
}

}  // namespace kavdex
