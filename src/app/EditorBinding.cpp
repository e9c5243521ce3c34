/*
 * Builds the Qt widgets of the editor pages from an editor family's layout tables and keeps them
 * in step with EditorModel in both directions. build replaces each scroll area's page and places
 * every section as a table, a transposed table or free cells. It records each control widget under
 * its model id in widgets_ and each named widget in named_. User input goes to the model through
 * userEdit, userSelect, setPosition, setLines or userClick. The model's controlChanged signal
 * leads to refresh, which rewrites each widget from its Control with signals blocked so the write
 * is not taken for user input.
 */
#include "app/EditorBinding.h"

#include "app/EditorWidgets.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/Schedules.h"
#include "config/ValueLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace kavdex {

namespace {

// A masked field shows its blanks as '_'; the model holds them as spaces, as files do.
QString shownText(const QLineEdit &edit)
{
    // With a mask, unfilled positions stay in the display, so a masked "12:__" reaches the model
    // as "12:  ".
    if (edit.inputMask().isEmpty())
        return edit.text();
    return edit.displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

// Columns whose controls hide and show row by row (an output's parameter list, a schedule
// row's days or date): hidden, they keep their place so the columns beside them stay put.
bool keepsPlaceWhenHidden(const QString &base)
{
    // Whole base names are matched, so a name that only starts with one of these does not count.
    static const QStringList bases{QStringLiteral("OutputParam"), QStringLiteral("OutputParamLabel"),
                                   QStringLiteral("SchDay"),      QStringLiteral("SchDate"),
                                   QStringLiteral("SchDated"),    QStringLiteral("SchWeekly")};
    return bases.contains(base);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The fields whose typed text is checked when editing ends and whose last accepted value is
// remembered in acceptedText_.
bool isScheduleField(const QString &name)
{
    return name.startsWith(QLatin1String("SchDate_")) || name.startsWith(QLatin1String("SchTime1_"))
           || name.startsWith(QLatin1String("SchTime2_"));
}

QString text16(const char16_t *text)
{
    // Layout tables may leave a text null; that gives an empty QString.
    return text ? QString::fromUtf16(text) : QString();
}

// The alarm and return SMS text fields take the family-3 key filter.
bool isSmsTextField(const QString &name)
{
    return name.startsWith(QLatin1String("AlarmText_")) || name.startsWith(QLatin1String("ReturnText_"));
}

void setTextColour(QWidget &widget, ControlColour colour)
{
    QPalette palette = widget.palette();
    // Colours derive from the application palette for this widget, not its current one, so
    // repeated refreshes do not compound a mapping.
    const QPalette standard = QApplication::palette(&widget);
    palette.setColor(QPalette::WindowText, controlColour(colour, standard.color(QPalette::WindowText)));
    palette.setColor(QPalette::Text, controlColour(colour, standard.color(QPalette::Text)));
    palette.setColor(QPalette::ButtonText, controlColour(colour, standard.color(QPalette::ButtonText)));
    // WindowFace also paints the field background in the window colour; every other colour keeps
    // the standard base.
    palette.setColor(QPalette::Base, colour == ControlColour::WindowFace ? standard.color(QPalette::Window)
                                                                         : standard.color(QPalette::Base));
    widget.setPalette(palette);
}

// A header over several columns whose names stand two or more blanks apart names them in
// turn: each column is made as wide as its name and the blanks after it, so that every name
// stands over its own column.
void alignHeaderWords(QGridLayout *grid, const QLabel &header, int firstColumn, int span)
{
    // Each match runs up to two or more blanks or the end: "No  Phone number" gives "No  " and
    // "Phone number", since a single blank does not end a word.
    static const QRegularExpression word(QStringLiteral("\\S.*?(\\s{2,}|$)"));
    // A header without a double blank is one name and leaves the column widths alone.
    if (!header.text().contains(QLatin1String("  ")))
        return;
    const QFontMetrics metrics(header.font());
    int column = firstColumn;
    for (auto it = word.globalMatch(header.text()); it.hasNext() && column < firstColumn + span; ++column) {
        // The grid spacing is taken off because it already separates the columns. Words beyond the
        // spanned columns are ignored.
        const int wide = metrics.horizontalAdvance(it.next().captured()) - grid->horizontalSpacing();
        grid->setColumnMinimumWidth(column, std::max(wide, 0));
    }
}

}  // namespace

EditorBinding::EditorBinding(EditorModel &model, QObject *parent) : QObject(parent), model_(model)
{
    // Every model change to a control comes back as a refresh of that id.
    connect(&model_, &EditorModel::controlChanged, this, &EditorBinding::refresh);
}

void EditorBinding::build(EditorFamily family, const QHash<QString, QScrollArea *> &areas)
{
    // The maps drop every old widget pointer, and each area's old page is taken out and deleted
    // before the new pages are built.
    widgets_.clear();
    designCaptions_.clear();
    named_.clear();
    for (QScrollArea *area : areas)
        delete area->takeWidget();
    for (const PageLayout &page : editorLayout(family)) {
        QScrollArea *area = areas.value(QLatin1String(page.page));
        // A page with no matching scroll area is skipped.
        if (!area)
            continue;
        area->setWidget(buildPage(page));
        area->setWidgetResizable(true);
    }
    // Every widget gets its first state from the model once all pages exist.
    refreshAll();
}

QWidget *EditorBinding::buildPage(const PageLayout &page)
{
    auto *container = new QWidget;
    container->setObjectName(QLatin1String(page.page) + QLatin1String("Contents"));
    auto *columns = new QHBoxLayout(container);
    QVBoxLayout *stacks[2] = {nullptr, nullptr};
    for (const LayoutSection &section : page.sections) {
        // Any positive pageColumn goes to the right stack, zero or less to the left. A stack is
        // made on first use, so a page with only right sections has a single stack.
        const int column = section.pageColumn > 0 ? 1 : 0;
        if (!stacks[column]) {
            stacks[column] = new QVBoxLayout;
            columns->addLayout(stacks[column]);
        }
        stacks[column]->addWidget(buildSection(section));
    }
    for (QVBoxLayout *stack : stacks) {
        if (stack)
            stack->addStretch(1);
    }
    // The trailing stretch keeps both stacks at their natural width against the left edge.
    columns->addStretch(1);
    return container;
}

QWidget *EditorBinding::buildSection(const LayoutSection &section)
{
    const QString name = QLatin1String(section.name);
    // A titled section is a group box; an untitled one is a bare widget without margins.
    QWidget *box = section.title ? static_cast<QWidget *>(new QGroupBox(text16(section.title))) : new QWidget;
    box->setObjectName(name);
    auto *stack = new QVBoxLayout(box);
    if (!section.title)
        stack->setContentsMargins(0, 0, 0, 0);
    if (!section.columns.empty()) {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        if (section.kind == SectionKind::Transposed)
            placeTransposed(grid, section, box);
        else
            placeTable(grid, section, box);
        stack->addLayout(grid);
    }
    if (!section.cells.empty()) {
        auto *grid = new QGridLayout;
        placeCells(grid, section.cells, box);
        stack->addLayout(grid);
    }
    // A section whose name is also a model control is refreshed with it, so its title can follow
    // the model's caption.
    if (const int id = model_.byName(name); id >= 0) {
        widgets_.insert(id, box);
        designCaptions_.insert(id, text16(section.title));
    }
    named_.insert(name, box);
    return box;
}

void EditorBinding::placeTable(QGridLayout *grid, const LayoutSection &section, QWidget *parent)
{
    int column = 0;
    for (const LayoutColumn &info : section.columns) {
        if (info.header) {
            auto *header = new QLabel(text16(info.header), parent);
            if (info.headerName) {
                header->setObjectName(QLatin1String(info.headerName));
                named_.insert(header->objectName(), header);
            }
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
            // Row 0 holds the headers. The control of model row r sits in grid row r - firstRow +
            // 1, and the button goes one row below the last control: with rows 1..8, controls fill
            // grid rows 1..8 and the button row 9.
            grid->addWidget(header, 0, column, 1, info.headerSpan);
            if (info.headerSpan > 1)
                alignHeaderWords(grid, *header, column, info.headerSpan);
        }
        const QString base = QLatin1String(info.base);
        for (int row = section.firstRow; row <= section.lastRow; ++row) {
            const int id = model_.id(base, row, info.col);
            // A row without a control leaves its grid cell empty.
            if (id < 0)
                continue;
            QWidget *control = createControl(id, nullptr, parent);
            if (keepsPlaceWhenHidden(base))
                keepPlaceWhenHidden(control);
            // chars is the least width in average characters, and the control may grow to half as
            // wide again.
            if (info.chars > 0) {
                const int wide = control->fontMetrics().averageCharWidth() * info.chars;
                control->setMinimumWidth(wide);
                control->setMaximumWidth(wide * 3 / 2);
            }
            grid->addWidget(control, row - section.firstRow + 1, column);
        }
        if (info.button) {
            grid->addWidget(createWindowButton(QLatin1String(info.button), text16(info.buttonCaption), parent, true),
                            section.lastRow - section.firstRow + 2, column);
        }
        ++column;
    }
    // The column after the last one stretches, so the table columns keep their natural width.
    grid->setColumnStretch(column, 1);
}

void EditorBinding::placeTransposed(QGridLayout *grid, const LayoutSection &section, QWidget *parent)
{
    int gridRow = 0;
    for (const LayoutColumn &info : section.columns) {
        // Each layout column becomes a grid row: its label in grid column 0, then one control per
        // model row across.
        grid->addWidget(new QLabel(text16(info.header), parent), gridRow, 0);
        for (int row = section.firstRow; row <= section.lastRow; ++row) {
            const int id = model_.id(QLatin1String(info.base), row, info.col);
            if (id < 0)
                continue;
            QWidget *control = createControl(id, nullptr, parent);
            if (keepsPlaceWhenHidden(QLatin1String(info.base)))
                keepPlaceWhenHidden(control);
            grid->addWidget(control, gridRow, row - section.firstRow + 1);
        }
        ++gridRow;
    }
    // The stretch goes after the last control: rows 1..4 put controls in columns 1..4 and the
    // stretch in 5.
    grid->setColumnStretch(section.lastRow - section.firstRow + 2, 1);
}

void EditorBinding::placeCells(QGridLayout *grid, std::span<const LayoutCell> cells, QWidget *parent)
{
    struct Placed {
        QWidget *widget;
        int row;
        int column;
        int span;
    };
    std::vector<Placed> placed;
    // Cells flow left to right, and NewRow starts the next row at column 0. Placing waits until
    // the widest row is known.
    int row = 0;
    int column = 0;
    int widest = 0;
    for (const LayoutCell &cell : cells) {
        if (cell.type == CellType::NewRow) {
            ++row;
            column = 0;
            continue;
        }
        if (QWidget *widget = createCell(cell, parent))
            placed.push_back({widget, row, column, cell.span});
        // A cell that yields no widget still takes its columns.
        column += cell.span;
        widest = std::max(widest, column);
    }
    for (const Placed &cell : placed) {
        // A long cell that ends the widest row takes its extra room from the stretching column
        // after it, not from the narrow columns it spans: a label stays beside its field. It
        // keeps its own width there.
        if (cell.span > 1 && cell.column + cell.span == widest)
            grid->addWidget(cell.widget, cell.row, cell.column, 1, cell.span + 1, Qt::AlignLeft);
        else
            grid->addWidget(cell.widget, cell.row, cell.column, 1, cell.span);
    }
    grid->setColumnStretch(widest, 1);
}

QWidget *EditorBinding::createCell(const LayoutCell &cell, QWidget *parent)
{
    const QString name = cell.name ? QLatin1String(cell.name) : QString();
    switch (cell.type) {
    case CellType::Caption: {
        auto *label = new QLabel(text16(cell.caption), parent);
        if (!name.isEmpty()) {
            label->setObjectName(name);
            named_.insert(name, label);
        }
        return label;
    }
    case CellType::Control: {
        const int id = model_.byName(name);
        // A control cell whose name the model does not know yields no widget.
        return id >= 0 ? createControl(id, cell.caption, parent) : nullptr;
    }
    case CellType::Button:
        return createWindowButton(name, text16(cell.caption), parent);
    case CellType::Edit: {
        // An Edit cell is a plain line edit that is not bound to the model; it can be reached only
        // through named_.
        auto *edit = new QLineEdit(text16(cell.caption), parent);
        edit->setObjectName(name);
        named_.insert(name, edit);
        return edit;
    }
    case CellType::Logo: {
        auto *logo = new ClickLabel(parent);
        logo->setObjectName(name);
        logo->setText(text16(cell.caption));
        logo->setAlignment(Qt::AlignCenter);
        logo->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; font-weight: bold;"
                                           " padding: 2px 10px; }"));
        logo->setCursor(Qt::PointingHandCursor);
        // The logo acts on a double click and is routed like a window button.
        connect(logo, &ClickLabel::doubleClicked, this, [this, name] { buttonClicked(name); });
        named_.insert(name, logo);
        return logo;
    }
    case CellType::NewRow:
        break;
    }
    return nullptr;
}

QWidget *EditorBinding::createWindowButton(const QString &name, const QString &caption, QWidget *parent, bool compact)
{
    QAbstractButton *button = nullptr;
    if (compact) {
        // A column button is no wider than its column needs.
        auto *tool = new QToolButton(parent);
        tool->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button = tool;
    } else {
        auto *push = new QPushButton(parent);
        push->setAutoDefault(false);
        button = push;
    }
    button->setText(caption);
    button->setObjectName(name);
    button->setToolTip(manyRowButtonHint(name));
    connect(button, &QAbstractButton::clicked, this, [this, name] { buttonClicked(name); });
    named_.insert(name, button);
    return button;
}

void EditorBinding::buttonClicked(const QString &name)
{
    // A handler that returns true takes the click. Otherwise, or with no handler set, the model
    // gets it.
    if (buttonHandler_ && buttonHandler_(name))
        return;
    model_.userClick(name);
}

QWidget *EditorBinding::createControl(int id, const char16_t *designCaption, QWidget *parent)
{
    const Control &c = model_.control(id);
    QWidget *widget = nullptr;
    switch (c.kind) {
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(parent);
        // Wide enough for its limit (or its mask), but a long field does not stretch a table.
        const qsizetype masked = inputMaskOf(c.name).section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('\\')).size();
        // Without a mask or a limit the field sizes for 12 characters. The count is clamped to
        // 4..32 and two are added: maxLength 40 gives 34 average characters, at most 51.
        const int limit = masked > 0 ? static_cast<int>(masked) : c.maxLength > 0 ? c.maxLength : 12;
        const int chars = std::clamp(limit, 4, 32);
        const int wide = edit->fontMetrics().averageCharWidth() * (chars + 2);
        edit->setMinimumWidth(wide);
        edit->setMaximumWidth(wide * 3 / 2);
        widget = edit;
        break;
    }
    case ControlKind::Memo:
        widget = new QPlainTextEdit(parent);
        break;
    case ControlKind::Check:
        widget = new QCheckBox(parent);
        break;
    case ControlKind::Radio: {
        auto *radio = new QRadioButton(parent);
        // The model keeps each group's single choice; buttons of several groups share a parent.
        radio->setAutoExclusive(false);
        widget = radio;
        break;
    }
    case ControlKind::List:
        widget = new QComboBox(parent);
        static_cast<QComboBox *>(widget)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // A narrow window scrolls the page rather than cutting the chosen entry.
        widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        break;
    case ControlKind::ActionCell: {
        auto *cell = new ClickLabel(parent);
        cell->setAlignment(Qt::AlignCenter);
        // At least as wide as the sample text "CLIPW" plus 10 pixels.
        cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("CLIPW")) + 10);
        widget = cell;
        break;
    }
    case ControlKind::UpDown:
        widget = new QSpinBox(parent);
        break;
    case ControlKind::Slider: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setMinimumWidth(slider->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
        widget = slider;
        break;
    }
    case ControlKind::Label:
        // This label must be a ClickLabel because connectControl gives it hover and double-click
        // handling.
        widget = c.name == QLatin1String("fGPRS_OBJECT") ? new ClickLabel(parent) : new QLabel(parent);
        if (c.name.startsWith(QLatin1String("SchNumber_"))) {
            QFont bold = widget->font();
            bold.setBold(true);
            widget->setFont(bold);
        }
        break;
    case ControlKind::Button: {
        auto *button = new QToolButton(parent);
        // Only centralkaButton is checkable; refreshWidget sets its checked state from the model.
        button->setCheckable(c.name == QLatin1String("centralkaButton"));
        widget = button;
        break;
    }
    case ControlKind::Panel: {
        auto *panel = new QLabel(parent);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setAutoFillBackground(true);
        widget = panel;
        break;
    }
    }
    widget->setObjectName(c.name);
    widgets_.insert(id, widget);
    // named_ keeps the first widget under a name, while widgets_ keeps every widget under its id.
    if (!named_.contains(c.name))
        named_.insert(c.name, widget);
    // An empty design caption is stored too, so shownCaption then falls back to an empty text.
    designCaptions_.insert(id, text16(designCaption));
    connectControl(id, widget);
    return widget;
}

void EditorBinding::checkTypedScheduleValue(int id, QLineEdit *edit)
{
    const QString text = model_.text(id);
    const bool isDate = model_.control(id).name.startsWith(QLatin1String("SchDate_"));
    // A valid text becomes the remembered value. An invalid one is replaced by the last accepted
    // text, or by the empty pattern when none was recorded; the widget is then redrawn and
    // inputRefused carries the message.
    if (isDate ? isAcceptedScheduleDate(text) : isAcceptedScheduleTime(text)) {
        acceptedText_.insert(id, text);
        return;
    }
    const QString empty = QString::fromLatin1(isDate ? kEmptyScheduleDate : kEmptyScheduleTime);
    model_.userEdit(id, acceptedText_.value(id, empty));
    refreshWidget(id, edit);
    // Blank text is shown as it stands; other text is quoted.
    const QString shown = text.trimmed().isEmpty() ? text : QStringLiteral("\"") + text + QLatin1Char('"');
    Q_EMIT inputRefused(isDate ? QStringLiteral("Nieprawidłowa data ") + shown
                                     + QStringLiteral(": wpisz datę RRRR-MM-DD albo zostaw pole puste")
                               : QStringLiteral("Nieprawidłowa godzina ") + shown
                                     + QStringLiteral(": wpisz czas od 00:00 do 24:00 albo zostaw pole puste"));
}

void EditorBinding::connectControl(int id, QWidget *widget)
{
    const QString name = model_.control(id).name;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString mask = inputMaskOf(name);
        // The mask is set before any text is shown, so refreshWidget compares against the masked
        // display.
        if (!mask.isEmpty())
            edit->setInputMask(mask);
        // textEdited fires only on user editing, not on setText, so a refresh does not loop back;
        // refresh then shows what the model made of the edit.
        connect(edit, &QLineEdit::textEdited, this, [this, id, edit] {
            model_.userEdit(id, shownText(*edit));
            refresh(id);
        });
        if (isScheduleField(name))
            connect(edit, &QLineEdit::editingFinished, this, [this, id, edit] { checkTypedScheduleValue(id, edit); });
        if (isSmsTextField(name))
            edit->installEventFilter(this);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, id, memo] {
            const QString text = memo->toPlainText();
            // An empty memo gives no lines rather than one empty line.
            model_.setLines(id, text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
        });
    } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
        // activated fires only for user choices, so setCurrentIndex during a refresh does not
        // reach the model.
        connect(box, &QComboBox::activated, this, [this, id](int index) {
            model_.userSelect(id, index);
            refresh(id);
        });
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // valueChanged also fires on setValue, but refreshWidget blocks signals while it writes.
        connect(spin, &QSpinBox::valueChanged, this, [this, id](int value) { model_.setPosition(id, value); });
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        connect(slider, &QSlider::valueChanged, this, [this, id](int value) { model_.setPosition(id, value); });
    } else if (auto *click = qobject_cast<ClickLabel *>(widget)) {
        if (name == QLatin1String("fGPRS_OBJECT")) {
            connect(click, &ClickLabel::hovered, this, [this](bool inside) { model_.userHoverGprsObject(inside); });
            connect(click, &ClickLabel::doubleClicked, this, [this, name] { model_.userClick(name); });
        } else {
            connect(click, &ClickLabel::clicked, this, [this, name] { model_.userClick(name); });
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id, name] {
            // A Button-kind control goes through the handler like window buttons; check boxes and
            // radios go straight to the model, and refresh then sets their checked state to the
            // model's.
            if (model_.control(id).kind == ControlKind::Button)
                buttonClicked(name);
            else
                model_.userClick(name);
            refresh(id);
        });
    }
}

bool EditorBinding::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are filtered; other events pass on.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys that do not carry a single printable character pass unchanged.
    if (!edit || key->text().size() != 1 || !key->text().at(0).isPrint())
        return QObject::eventFilter(watched, event);
    const QChar typed = key->text().at(0);
    const std::optional<QChar> accepted = filterSmsTextKey(model_.family(), typed);
    // Returning true swallows the key.
    if (!accepted)
        return true;
    if (*accepted == typed)
        return QObject::eventFilter(watched, event);
    // A substituted character is inserted by hand and the model is told directly.
    edit->insert(QString(*accepted));
    model_.userEdit(model_.byName(edit->objectName()), edit->text());
    return true;
}

QString EditorBinding::shownCaption(int id, const QString &modelText) const
{
    // An empty model caption falls back to the caption from the layout tables.
    return modelText.isEmpty() ? designCaptions_.value(id) : modelText;
}

void EditorBinding::refreshAll()
{
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        refreshWidget(it.key(), it.value());
}

void EditorBinding::refresh(int id)
{
    // Walks every widget stored under the id, not only the first.
    for (auto it = widgets_.constFind(id); it != widgets_.cend() && it.key() == id; ++it)
        refreshWidget(id, it.value());
}

void EditorBinding::refreshWidget(int id, QWidget *widget)
{
    const Control &c = model_.control(id);
    // Blocking signals keeps setText, setValue and similar calls from reaching the model as user
    // input.
    const QSignalBlocker blocker(widget);
    widget->setEnabled(c.enabled);
    widget->setHidden(!c.visible);
    // ActionCell and Panel colours come from style sheets further down instead.
    if (c.kind != ControlKind::ActionCell && c.kind != ControlKind::Panel)
        setTextColour(*widget, c.colour);

    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // A limit of 0 or less means none, and 32767 is used in its place.
        edit->setMaxLength(c.maxLength > 0 ? c.maxLength : 32767);
        edit->setToolTip(c.maxLength > 0 ? lengthHint(c.maxLength) : QString());
        // The text is set only when it differs, so the cursor of a field being typed in does not
        // jump.
        if (shownText(*edit) != c.text) {
            if (isScheduleField(c.name))
                acceptedText_.insert(id, c.text);
            edit->setText(c.text);
            // A text set from outside shows from its start.
            edit->setCursorPosition(0);
        }
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        const QString text = c.lines.join(QLatin1Char('\n'));
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown.append(box->itemText(i));
        // The items are rebuilt only when the list has changed.
        if (shown != c.items) {
            box->clear();
            box->addItems(c.items);
        }
        box->setCurrentIndex(c.itemIndex);
        // The design width is the least; the entries themselves are never cut.
        if (c.width > 0)
            box->setMinimumWidth(
                std::max(box->fontMetrics().averageCharWidth() * c.width / 6, box->sizeHint().width()));
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // The range comes before the value, so a new value is not clamped to the old range.
        spin->setRange(c.minimum, c.maximum);
        spin->setValue(c.position);
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        slider->setRange(c.minimum, c.maximum);
        slider->setValue(c.position);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setTitle(shownCaption(id, c.caption));
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(shownCaption(id, c.caption));
        if (button->isCheckable())
            button->setChecked(c.checked);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (c.kind == ControlKind::ActionCell) {
            label->setText(c.text);
            styleActionCell(*label, c.colour, c.enabled);
        } else if (c.kind == ControlKind::Panel) {
            label->setText(c.caption);
            label->setStyleSheet(c.colour == ControlColour::Red ? QStringLiteral("QLabel { background: red; }")
                                                                : QString());
        } else {
            // A plain label shows the model text, or the design caption while that text is empty.
            label->setText(shownCaption(id, c.text));
        }
    }
}

}  // namespace kavdex
