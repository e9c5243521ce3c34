/*
 * Shared test base for transfers. It gives the fixture's session a job whose image and phone-book
 * spans point at two zero-filled buffers owned here. It adds helpers to seed or read the virtual
 * module's external memory and to pull error texts out of the log. Transfer switches set by a test
 * reach the module only through run().
 */
#pragma once

#include "SessionFixture.h"
#include "link/Ptl1Frame.h"
#include "link/TransferJob.h"
#include "sim/ModuleMemories.h"

#include <QRegularExpression>

#include <random>

namespace kavdex {

// A session with the buffers of a transfer, against the in-process virtual module.
class TransferFixture : public SessionFixture {
protected:
    TransferFixture()
    {
        job.image = std::span<char>(image.data(), image.size());
        job.phoneBase = std::span<char>(phones.data(), phones.size());
        session.setJob(&job);
    }

    // A module whose loader and firmware speak the byte stream.
    void useByteStream()
    {
        settings.identity.dialect = LoaderDialect::SemicolonList;
        settings.identity.firmwareProtocol = 'Z';
    }

    int run(LinkAction action)
    {
        // Pushed on every run, so switches changed after construction take effect.
        module_->setTransferSwitches(switches);
        return SessionFixture::run(action);
    }

    [[nodiscard]] static QByteArray randomBytes(qsizetype size, unsigned seed = 7)
    {
        // The same seed always yields the same bytes, so a failing transfer can be repeated.
        std::mt19937 generator(seed);
        QByteArray bytes(size, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(generator() & 0xFF);
        return bytes;
    }

    void setModuleMemory(qsizetype offset, const QByteArray &bytes)
    {
        // Copies the module's memories, patches the copy and writes it back whole.
        ModuleMemories memories = module_->memories();
        memories.external.replace(offset, bytes.size(), bytes);
        module_->setMemories(memories);
    }
    [[nodiscard]] QByteArray moduleMemory(qsizetype offset, qsizetype size) const
    {
        return module_->memories().external.mid(offset, size);
    }

    [[nodiscard]] QStringList errors() const
    {
        QStringList messages;
        // Captures only the text between "#BŁĄD# " and the three blanks before "[ parse:". Error
        // lines of another shape are not returned.
        static const QRegularExpression pattern(QStringLiteral("^#BŁĄD# (.*)   \\[ parse:"));
        for (const QString &line : lines()) {
            if (const auto match = pattern.match(line); match.hasMatch())
                messages << match.captured(1);
        }
        return messages;
    }

    QByteArray image = QByteArray(524288, '\0');
    QByteArray phones = QByteArray(64000, '\0');
    TransferJob job;
    TransferSwitches switches;
};

}  // namespace kavdex
