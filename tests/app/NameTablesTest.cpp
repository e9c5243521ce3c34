/*
 * Checks that the names in the program's static tables resolve to something in a MainWindow. The
 * tables are the editor layout of each family and the caption table. A further test checks that
 * loading defaults, building and showing the image, and running every control's rules report no
 * unknown control name. Each test builds one window per family, from 1 to 4, over a temporary
 * settings directory and looks the names up by objectName.
 */
#include "app/EditorLayout.h"
#include "app/MainWindow.h"
#include "config/EditorModel.h"
#include "tools/CaptionTable.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kavdex;

// The program's tables name controls by objectName; a misspelt name would leave a field
// unset or a caption unapplied without any error. These tests resolve every name.

namespace {

// Gathers what the editor model reports about unknown control names while it lives.
class UnknownNameWatch {
public:
    // The handler is installed for the watch's lifetime and the previous one is restored on
    // destruction. Copying is deleted so that the restore happens only once. Messages that are not
    // about unknown names are dropped rather than passed to the previous handler.
    UnknownNameWatch() { previous_ = qInstallMessageHandler(&UnknownNameWatch::handle); }
    ~UnknownNameWatch() { qInstallMessageHandler(previous_); }
    UnknownNameWatch(const UnknownNameWatch &) = delete;
    UnknownNameWatch &operator=(const UnknownNameWatch &) = delete;

    // This is a function-local static because the handler is a plain function pointer with no
    // object to reach. The list outlives every watch, so a test must clear it before use.
    static QStringList &names()
    {
        static QStringList reported;
        return reported;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message.startsWith(QLatin1String("Unknown editor control name")))
            names().append(message);
    }

    QtMessageHandler previous_ = nullptr;
};

class NameTablesTest : public ::testing::Test {
protected:
    NameTablesTest() { options_.settings = SettingsFile(dir_.path(), dir_.filePath(QStringLiteral("user"))); }

    // A new window is built for each family, so the applyFamily call of one family leaves no state
    // behind for the next.
    std::unique_ptr<MainWindow> windowOfFamily(int family)
    {
        auto window = std::make_unique<MainWindow>(options_);
        window->applyFamily(family);
        return window;
    }

    // A name counts as known if any of three lookups finds it: a child widget of the window, a
    // widget of the editor, or a non-negative index in the model.
    static bool isWidgetOrControl(MainWindow &window, const char *name)
    {
        const QString objectName = QLatin1String(name);
        return window.findChild<QWidget *>(objectName) != nullptr || window.editorWidget(objectName) != nullptr
               || window.model().byName(objectName) >= 0;
    }

    QTemporaryDir dir_;
    StartOptions options_;
};

}  // namespace

TEST_F(NameTablesTest, EveryNameOfTheEditorLayoutResolvesInItsFamily)
{
    for (int family = 1; family <= 4; ++family) {
        auto window = windowOfFamily(family);
        // The loop integer is cast to EditorFamily for the layout lookup, while applyFamily takes
        // the same integer.
        for (const PageLayout &page : editorLayout(static_cast<EditorFamily>(family))) {
            EXPECT_TRUE(isWidgetOrControl(*window, page.page)) << family << " page " << page.page;
            for (const LayoutSection &section : page.sections) {
                EXPECT_TRUE(isWidgetOrControl(*window, section.name)) << family << " section " << section.name;
                for (const LayoutCell &cell : section.cells) {
                    // Null cell names and null column parts mark slots that have no control, so
                    // they are skipped.
                    if (cell.name != nullptr) {
                        EXPECT_TRUE(isWidgetOrControl(*window, cell.name)) << family << " cell " << cell.name;
                    }
                }
                for (const LayoutColumn &column : section.columns) {
                    if (column.base != nullptr) {
                        // A column base names an array of the model, and the first member of the
                        // returned pair must be non-negative.
                        EXPECT_GE(window->model().array(QLatin1String(column.base)).first, 0)
                            << family << " column " << column.base;
                    }
                    for (const char *name : {column.headerName, column.button}) {
                        if (name != nullptr) {
                            EXPECT_TRUE(isWidgetOrControl(*window, name)) << family << " column " << name;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(NameTablesTest, EveryControlOfTheCaptionTableIsInTheMainWindowOfSomeFamily)
{
    QSet<QString> missing;
    for (const CaptionRow &row : captionRows()) {
        for (const char *name : row.controls)
            missing.insert(QLatin1String(name));
    }
    // The loop stops early once every name has been found, so later families are not built. erase
    // returns the next iterator, so only names that stay are stepped over with std::next.
    for (int family = 1; family <= 4 && !missing.isEmpty(); ++family) {
        auto window = windowOfFamily(family);
        for (auto it = missing.begin(); it != missing.end();)
            it = isWidgetOrControl(*window, it->toLatin1().constData()) ? missing.erase(it) : std::next(it);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.values().join(u' ').toStdString();
}

TEST_F(NameTablesTest, DefaultsRulesAndImagesLookUpOnlyKnownControls)
{
    // The watch is created before the windows so that messages from their constructors are caught
    // too. The clear drops reports left by earlier tests in the same process.
    const UnknownNameWatch watch;
    UnknownNameWatch::names().clear();
    for (int family = 1; family <= 4; ++family) {
        auto window = windowOfFamily(family);
        // Loading defaults, then building and showing the image, all look controls up by name, as
        // do the rules run below.
        window->newConfigClicked();
        window->document().buildImage();
        window->document().showImage();
        // Every rule runs once: each control is changed and changed back.
        EditorModel &model = window->model();
        for (int id = 0; id < model.count(); ++id) {
            const QString text = model.text(id);
            const bool checked = model.checked(id);
            model.userEdit(id, text + QLatin1Char('1'));
            model.userEdit(id, text);
            model.setChecked(id, !checked);
            model.setChecked(id, checked);
        }
    }
    // Any report fails the test and prints every message, one per line.
    EXPECT_TRUE(UnknownNameWatch::names().isEmpty()) << UnknownNameWatch::names().join(u'\n').toStdString();
}
