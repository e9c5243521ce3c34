#pragma once

#include "config/ConfigImage.h"
#include "link/TransferJob.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kavdex {

// The buffers a transfer command hands to its session.
struct CliBuffers {
    CliBuffers();
    CliBuffers(const CliBuffers &) = delete;
    CliBuffers &operator=(const CliBuffers &) = delete;

    // The first bytes of the image buffer.
    [[nodiscard]] QByteArrayView imageBytes(qsizetype size) const { return {image.data(), size}; }

    ConfigImage image;
    QByteArray phones;
    TransferJob job;
};

// Prints "kavdex-cli: message" to standard error; returns the usage-or-file exit status.
int cliFileError(const QString &message);
// Replaces the file with the bytes as a whole, or leaves it as it was and says why.
[[nodiscard]] bool writeWholeFile(const QString &path, QByteArrayView bytes);
// Reads a whole file; nothing and the reason printed when it cannot be read.
[[nodiscard]] std::optional<QByteArray> readWholeFile(const QString &path);

}  // namespace kavdex
