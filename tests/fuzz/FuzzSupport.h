#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

// Every fuzz target links libFuzzer's main and implements these two.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace kavdex::fuzz {

// The Qt state a decoder may need, made once per process. Logging stays off: a target that
// prints on every input spends its time writing and buries libFuzzer's own report.
inline void setUpQt(int *argc, char ***argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    static QCoreApplication application(*argc, *argv);
}

inline QByteArrayView bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Reads an input from its front: the header bytes a target needs (a family, a write index)
// and then the rest as the decoder's bytes. Missing header bytes read as 0.
class InputReader {
public:
    explicit InputReader(QByteArrayView bytes) : bytes_(bytes) {}

    std::uint8_t byte()
    {
        if (bytes_.isEmpty())
            return 0;
        const auto value = static_cast<std::uint8_t>(bytes_.front());
        bytes_ = bytes_.sliced(1);
        return value;
    }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() << 8 | byte()); }
    // Up to count bytes.
    QByteArrayView take(qsizetype count)
    {
        const QByteArrayView part = bytes_.first(qMin(count, bytes_.size()));
        bytes_ = bytes_.sliced(part.size());
        return part;
    }
    [[nodiscard]] QByteArrayView rest() const { return bytes_; }
    [[nodiscard]] bool atEnd() const { return bytes_.isEmpty(); }

private:
    QByteArrayView bytes_;
};

}  // namespace kavdex::fuzz
