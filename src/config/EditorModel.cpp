/*
 * Holds the state of every editor control and routes each change to the rules registered for it.
 * Value setters (text, check, list index, position, lines) store the value and call changed, which
 * emits controlChanged and then runs the control's rules in registration order. Display setters go
 * through setState, which only emits. Radio buttons are grouped at construction, so ticking one
 * unticks its partners. User actions enter through userClick and userSelect, where named click
 * handlers take precedence over the built-in behaviour of check boxes, radio buttons and action
 * cells.
 */
#include "config/EditorModel.h"

#include "config/ControlTable.h"
#include "config/EditorRules.h"
#include "config/ValueLists.h"

#include <algorithm>

namespace kavdex {

namespace {
// Returned for any invalid id, so getters called with -1 yield a default control instead of
// failing.
const Control kNoControl;
}

EditorModel::EditorModel(QObject *parent) : QObject(parent), controls_(buildEditorControls())
{
    // The groups must exist before installEditorRules, whose rules run at once and may tick
    // controls through setChecked.
    for (int i = 0; i < count(); ++i) {
        const Control &c = controls_.at(i);
        // Radios with a negative group stay ungrouped and untick nothing.
        if (c.kind == ControlKind::Radio && c.group >= 0)
            groups_[c.group].push_back(i);
    }
    installEditorRules(*this);
}

const Control &EditorModel::control(int id) const
{
    return controls_.valid(id) ? controls_.at(id) : kNoControl;
}

QString EditorModel::itemText(int id) const
{
    const Control &c = control(id);
    return c.itemIndex >= 0 && c.itemIndex < c.items.size() ? c.items.at(c.itemIndex) : QString();
}

void EditorModel::changed(int id)
{
    Q_EMIT controlChanged(id);
    const auto it = rules_.constFind(id);
    if (it == rules_.cend())
        return;
    // Copied: a rule may add no rules, but keep the loop safe if it does.
    const std::vector<Rule> rules = *it;
    for (const Rule &rule : rules)
        rule(*this, id);
}

void EditorModel::setText(int id, const QString &text)
{
    // Equal text is a no-op: neither the signal nor the rules fire, which ends rule chains that
    // write back the same value.
    if (!controls_.valid(id) || controls_.at(id).text == text)
        return;
    mutableControl(id).text = text;
    changed(id);
}

void EditorModel::setChecked(int id, bool checked)
{
    if (!controls_.valid(id) || controls_.at(id).checked == checked)
        return;
    Control &c = mutableControl(id);
    c.checked = checked;
    // Only ticking a radio affects its partners; unticking it leaves the whole group unticked.
    // Each partner that loses its tick reports before the ticked button does, and by then the
    // ticked button already holds its new state.
    if (checked && c.kind == ControlKind::Radio && c.group >= 0) {
        for (const int other : groups_.value(c.group)) {
            if (other == id)
                continue;
            if (controls_.at(other).checked) {
                mutableControl(other).checked = false;
                changed(other);
            }
        }
    }
    changed(id);
}

void EditorModel::setItemIndex(int id, int index)
{
    if (!controls_.valid(id))
        return;
    Control &c = mutableControl(id);
    // Example: with three entries, index 3 or -5 becomes -1. Rules run only when the stored index
    // really changes.
    const int value = index >= 0 && index < c.items.size() ? index : -1;
    if (c.itemIndex == value)
        return;
    c.itemIndex = value;
    changed(id);
}

void EditorModel::setItemText(int id, const QString &text)
{
    // indexOf gives -1 for a missing text, which leaves no entry chosen.
    setItemIndex(id, static_cast<int>(control(id).items.indexOf(text)));
}

void EditorModel::setItems(int id, const QStringList &items)
{
    if (!controls_.valid(id))
        return;
    Control &c = mutableControl(id);
    c.items = items;
    // No rules run and the index is reset, so callers set an index afterwards; that later call
    // runs the rules if the index changes.
    c.itemIndex = -1;
    Q_EMIT controlChanged(id);
}

void EditorModel::setPosition(int id, int position)
{
    if (!controls_.valid(id))
        return;
    Control &c = mutableControl(id);
    // The upper bound never drops below the minimum. With range 5..2 every position becomes 5;
    // with 0..10, a position of 15 becomes 10.
    const int value = std::clamp(position, c.minimum, std::max(c.minimum, c.maximum));
    if (c.position == value)
        return;
    c.position = value;
    changed(id);
}

void EditorModel::setLines(int id, const QStringList &lines)
{
    if (!controls_.valid(id) || controls_.at(id).lines == lines)
        return;
    mutableControl(id).lines = lines;
    changed(id);
}

template <typename T>
void EditorModel::setState(int id, T Control::*member, const T &value)
{
    if (!controls_.valid(id) || controls_.at(id).*member == value)
        return;
    mutableControl(id).*member = value;
    Q_EMIT controlChanged(id);
}

void EditorModel::setEnabled(int id, bool enabled)
{
    setState(id, &Control::enabled, enabled);
}
void EditorModel::setVisible(int id, bool visible)
{
    setState(id, &Control::visible, visible);
}
void EditorModel::setCaption(int id, const QString &caption)
{
    setState(id, &Control::caption, caption);
}
void EditorModel::setColour(int id, ControlColour colour)
{
    setState(id, &Control::colour, colour);
}
void EditorModel::setWidth(int id, int width)
{
    setState(id, &Control::width, width);
}
void EditorModel::setImageIndex(int id, int imageIndex)
{
    setState(id, &Control::imageIndex, imageIndex);
}

void EditorModel::setMaxLength(int id, int maxLength)
{
    setState(id, &Control::maxLength, maxLength);
    // A positive length also sets the hint from lengthHint; zero or less clears the hint.
    if (controls_.valid(id))
        setState(id, &Control::hint, maxLength > 0 ? lengthHint(maxLength) : QString());
}

void EditorModel::userClick(const QString &objectName)
{
    const int id = byName(objectName);
    // Disabled controls ignore clicks; names with no control pass this check and may still reach a
    // handler.
    if (controls_.valid(id) && !controls_.at(id).enabled)
        return;
    const auto handler = clickHandlers_.constFind(objectName);
    // A registered handler replaces the built-in behaviour below.
    if (handler != clickHandlers_.cend()) {
        (*handler)(*this);
        return;
    }
    if (!controls_.valid(id))
        return;
    switch (controls_.at(id).kind) {
    case ControlKind::Check:
        setChecked(id, !checked(id));
        break;
    case ControlKind::Radio:
        choose(id);
        break;
    case ControlKind::ActionCell:
        cycleActionCell(*this, id);
        break;
    // Other kinds have no built-in click behaviour.
    default:
        break;
    }
}

void EditorModel::userSelect(int id, int index)
{
    setItemIndex(id, index);
    // The handler is found by the control's name, so picking an entry in an output mode list
    // rebuilds that output's parameter list here.
    const auto handler = clickHandlers_.constFind(control(id).name);
    if (handler != clickHandlers_.cend())
        (*handler)(*this);
}

void EditorModel::userHoverGprsObject(bool inside)
{
    setColour(id(QStringLiteral("fOBJECT")), inside ? ControlColour::Red : ControlColour::Default);
}

void EditorModel::log(const QString &line, LogStamp stamp) const
{
    // Lines are dropped while no sink has been set through setLog.
    if (log_)
        log_(line, stamp);
}

void EditorModel::addRule(int id, Rule rule)
{
    // Rules for unknown ids are dropped.
    if (controls_.valid(id))
        rules_[id].push_back(std::move(rule));
}

void EditorModel::addClickHandler(const QString &objectName, ClickHandler handler)
{
    // A second handler for the same name replaces the first.
    clickHandlers_.insert(objectName, std::move(handler));
}

}  // namespace kavdex
