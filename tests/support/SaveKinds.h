#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kavdex::savetest {

// One kind of file the program saves, driven through the program's own writer and reader, for
// the test that kills a process in the middle of a save. Each save writes a "generation": content
// that the reader tells apart from every other generation.
class SaveKind {
public:
    virtual ~SaveKind() = default;

    // The saved file's name inside its directory.
    [[nodiscard]] virtual QString fileName() const = 0;
    // Makes the file that the later saves replace (or update); it holds generation 0.
    [[nodiscard]] virtual QString prepare(const QString &directory) { return save(directory, 0); }
    // Saves generation `generation` into the directory; the writer's error text, empty on success.
    [[nodiscard]] virtual QString save(const QString &directory, int generation) = 0;
    // The generation that the program's reader finds in the file; nullopt when it finds none.
    [[nodiscard]] virtual std::optional<int> generationOf(const QString &path) const = 0;
};

[[nodiscard]] QStringList saveKindNames();
// nullptr for an unknown name.
[[nodiscard]] std::unique_ptr<SaveKind> makeSaveKind(const QString &name);

}  // namespace kavdex::savetest
