#pragma once

#include "config/ConfigLog.h"
#include "config/ControlSet.h"
#include "config/EditorFamily.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace kavdex {

// Every value the editor pages show, with the enabled, visible and caption
// states that the editor's rules set. The windows only mirror it: they show
// each control's state (controlChanged) and forward what the user does
// (userEdit, userClick, userSelect).
class EditorModel : public QObject {
    Q_OBJECT

public:
    explicit EditorModel(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return controls_.size(); }
    [[nodiscard]] const Control &control(int id) const;
    // Id of a control by objectName, or by array base name and row/column
    // counted from 1 ("AlarmAction", 3, 2); -1 when there is none.
    [[nodiscard]] int byName(const QString &objectName) const { return controls_.byName(objectName); }
    [[nodiscard]] int id(const QString &base, int row = 0, int col = 0) const { return controls_.id(base, row, col); }
    // Resolves an array once for many ids: array("SchDay")(row, col).
    [[nodiscard]] ControlSet::ArrayRef array(const QString &base) const { return controls_.array(base); }

    [[nodiscard]] QString text(int id) const { return control(id).text; }
    [[nodiscard]] bool checked(int id) const { return control(id).checked; }
    [[nodiscard]] int itemIndex(int id) const { return control(id).itemIndex; }
    [[nodiscard]] int position(int id) const { return control(id).position; }
    // The chosen entry's text, empty when none is chosen.
    [[nodiscard]] QString itemText(int id) const;

    // Programmatic changes; each runs the rules that depend on the control
    // (as the design's change handlers do) and reports controlChanged.
    void setText(int id, const QString &text);
    void setChecked(int id, bool checked);
    // Ticks a radio button and unticks its group partners.
    void choose(int id) { setChecked(id, true); }
    // An index outside the list leaves no entry chosen (-1).
    void setItemIndex(int id, int index);
    // Sets the entry whose text matches; none chosen when there is no such entry.
    void setItemText(int id, const QString &text);
    void setItems(int id, const QStringList &items);
    // Clamped to the counter's range.
    void setPosition(int id, int position);
    void setLines(int id, const QStringList &lines);
    void setEnabled(int id, bool enabled);
    void setVisible(int id, bool visible);
    void setCaption(int id, const QString &caption);
    void setColour(int id, ControlColour colour);
    // Also sets the length hint.
    void setMaxLength(int id, int maxLength);
    void setWidth(int id, int width);
    void setImageIndex(int id, int imageIndex);

    // What the user does in the windows.
    void userEdit(int id, const QString &text) { setText(id, text); }
    // A click on a check box, radio button, action cell or button (also the
    // many-row buttons and the schedule row buttons, by objectName).
    void userClick(const QString &objectName);
    // The user picks a list entry; the list's change handler runs.
    void userSelect(int id, int index);
    // Pointing at the GPRS page's object label colours fOBJECT red.
    void userHoverGprsObject(bool inside);

    [[nodiscard]] EditorFamily family() const { return family_; }
    void setFamilyValue(EditorFamily family) { family_ = family; }

    [[nodiscard]] const QString &configName() const { return configName_; }
    void setConfigName(const QString &name) { configName_ = name; }

    void setLog(ConfigLog log) { log_ = std::move(log); }
    void log(const QString &line, LogStamp stamp = LogStamp::Timed) const;

    using Rule = std::function<void(EditorModel &model, int id)>;
    // Runs `rule` after every change of the control `id`.
    void addRule(int id, Rule rule);
    using ClickHandler = std::function<void(EditorModel &model)>;
    void addClickHandler(const QString &objectName, ClickHandler handler);

Q_SIGNALS:
    void controlChanged(int id);
    // Asks the window to bring a page to the front (and focus a control, if given).
    void pageRequested(const QString &page, const QString &focusControl);
    void focusRequested(const QString &control);

private:
    Control &mutableControl(int id) { return controls_.at(id); }
    // Display states: reported, but no rule depends on them.
    template <typename T>
    void setState(int id, T Control::*member, const T &value);
    void changed(int id);

    ControlSet controls_;
    QHash<int, std::vector<int>> groups_;  // radio group -> its buttons
    QHash<int, std::vector<Rule>> rules_;
    QHash<QString, ClickHandler> clickHandlers_;
    EditorFamily family_ = EditorFamily::None;
    QString configName_;
    ConfigLog log_;
};

}  // namespace kavdex
