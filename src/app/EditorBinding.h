#pragma once

#include "app/EditorLayout.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QGridLayout;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace kavdex {

class EditorModel;

// Creates a widget for each control that the page layout places, shows the
// control's state in it and forwards what the user does to the model; the
// model's changes come back through controlChanged. Widgets carry the
// controls' objectNames.
class EditorBinding : public QObject {
    Q_OBJECT
public:
    explicit EditorBinding(EditorModel &model, QObject *parent = nullptr);

    // A click on a button the model does not handle by itself (toolbar-like
    // actions of the main window); returns true when the window took it.
    using ButtonHandler = std::function<bool(const QString &name)>;
    void setButtonHandler(ButtonHandler handler) { buttonHandler_ = std::move(handler); }

    // Replaces the contents of every page area with the controls `family`
    // shows; areas of pages the family does not show are emptied.
    void build(EditorFamily family, const QHash<QString, QScrollArea *> &areas);

    // The widget of a control or window field, by objectName; nullptr when
    // the current pages do not show it.
    [[nodiscard]] QWidget *widget(const QString &name) const { return named_.value(name); }

Q_SIGNALS:
    // A typed value was refused and the field shows its last accepted value again.
    void inputRefused(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPage(const PageLayout &page);
    QWidget *buildSection(const LayoutSection &section);
    void placeTable(QGridLayout *grid, const LayoutSection &section, QWidget *parent);
    void placeTransposed(QGridLayout *grid, const LayoutSection &section, QWidget *parent);
    void placeCells(QGridLayout *grid, std::span<const LayoutCell> cells, QWidget *parent);
    QWidget *createCell(const LayoutCell &cell, QWidget *parent);
    QWidget *createControl(int id, const char16_t *designCaption, QWidget *parent);
    QWidget *createWindowButton(const QString &name, const QString &caption, QWidget *parent, bool compact = false);
    void connectControl(int id, QWidget *widget);
    void checkTypedScheduleValue(int id, QLineEdit *edit);
    void buttonClicked(const QString &name);
    void refresh(int id);
    void refreshWidget(int id, QWidget *widget);
    void refreshAll();
    [[nodiscard]] QString shownCaption(int id, const QString &modelText) const;

    EditorModel &model_;
    QHash<int, QString> acceptedText_;  // schedule fields: the last value that passed the check
    ButtonHandler buttonHandler_;
    // A control may stand on several pages (the input names); its first widget answers to its name.
    QMultiHash<int, QWidget *> widgets_;
    QHash<int, QString> designCaptions_;
    QHash<QString, QWidget *> named_;
};

}  // namespace kavdex
