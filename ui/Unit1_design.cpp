// The main window's design data: its controls and its menu, as tables, and the
// two small functions that build them.
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

#include "Unit1.h"
#include "accessible_texts.h"
#include "handler_failures.h"
#include "brixo/config.h"
#include "controls.h"
#include "menu_captions.h"
#include "utf8_text.h"

namespace {

using Handler = void (TForm1::*)();
// The kind of a control is the type of the member that holds it.
using ControlMember = std::variant<TGroupBox* TForm1::*, TLabel* TForm1::*, TEdit* TForm1::*, TButton* TForm1::*>;

// Only Yellow and Green make Paint do anything; with Own, Parent or Face the control keeps the
// palette it was created with.
enum class Colour { Own, Parent, Face, Yellow, Green };
// Marks a row that AppendTabStops leaves out of the tab chain. Real orders start at 0, so -1
// cannot clash with one.
constexpr int kNoTab = -1;

// One control of the window. The parent must be "Form1" or the name of an earlier row, because
// LoadDesign looks it up among the controls built so far; a later or misspelt name gives a null
// parent, and the control would not land in the window.
struct ControlRow {
    const char* name;
    ControlMember member;
    const char* parent;
    int left, top, width, height;
    std::string_view caption;
    Colour colour;
    // Compared only among rows with the same parent, so GroupBox1 and Edit1 can both have 0.
    int tabOrder;
    // Connected only when the row makes a TButton; null leaves the button without a handler.
    Handler click;
};

// Labels are placed at Left/Top and measure themselves; Width and Height are
// the sizes they measure in the design font.
const ControlRow kControls[] = {
    {"GroupBox1", &TForm1::GroupBox1, "Form1", 0, 0, 425, 137, "Vueltas", Colour::Face, 0, nullptr},
    {"Label2", &TForm1::Label2, "GroupBox1", 8, 16, 95, 13, "Vueltas de manivela", Colour::Parent, kNoTab, nullptr},
    {"Label3", &TForm1::Label3, "GroupBox1", 8, 40, 78, 13, "Ratio del carrete", Colour::Parent, kNoTab, nullptr},
    {"Label5", &TForm1::Label5, "GroupBox1", 8, 64, 92, 13, "Diametro de tambor", Colour::Parent, kNoTab, nullptr},
    {"Label15", &TForm1::Label15, "GroupBox1", 336, 104, 31, 13, "metros", Colour::Parent, kNoTab, nullptr},
    {"Label6", &TForm1::Label6, "GroupBox1", 8, 80, 3, 13, "", Colour::Parent, kNoTab, nullptr},
    {"Edit1", &TForm1::Edit1, "GroupBox1", 248, 16, 57, 21, "0", Colour::Yellow, 0, nullptr},
    {"Edit2", &TForm1::Edit2, "GroupBox1", 248, 40, 57, 21, "0", Colour::Yellow, 1, nullptr},
    {"Edit3", &TForm1::Edit3, "GroupBox1", 248, 64, 57, 21, "0", Colour::Yellow, 2, nullptr},
    {"Edit4", &TForm1::Edit4, "GroupBox1", 216, 96, 121, 21, "0", Colour::Green, 3, nullptr},
    {"Button2", &TForm1::Button2, "GroupBox1", 8, 96, 75, 25, "Resultado", Colour::Own, 4, &TForm1::Button2Click},
    {"Button1", &TForm1::Button1, "Form1", 0, 144, 857, 25, brixo::PublisherSiteAddress, Colour::Own, 1, &TForm1::Button1Click},
    {"GroupBox3", &TForm1::GroupBox3, "Form1", 432, 0, 425, 137, "Ejemplo", Colour::Face, 2, nullptr},
    {"Label7", &TForm1::Label7, "GroupBox3", 8, 16, 95, 13, "Vueltas de manivela", Colour::Parent, kNoTab, nullptr},
    {"Label8", &TForm1::Label8, "GroupBox3", 8, 40, 78, 13, "Ratio del carrete", Colour::Parent, kNoTab, nullptr},
    {"Label9", &TForm1::Label9, "GroupBox3", 376, 16, 3, 13, "", Colour::Parent, kNoTab, nullptr},
    {"Label10", &TForm1::Label10, "GroupBox3", 8, 64, 92, 13, "Diametro de tambor", Colour::Parent, kNoTab, nullptr},
    {"Label1", &TForm1::Label1, "GroupBox3", 248, 16, 18, 13, "155", Colour::Yellow, kNoTab, nullptr},
    {"Label12", &TForm1::Label12, "GroupBox3", 248, 40, 15, 13, "3,8", Colour::Yellow, kNoTab, nullptr},
    {"Label13", &TForm1::Label13, "GroupBox3", 248, 64, 6, 13, "7", Colour::Yellow, kNoTab, nullptr},
    {"Label14", &TForm1::Label14, "GroupBox3", 232, 104, 18, 13, "132", Colour::Green, kNoTab, nullptr},
    {"Label4", &TForm1::Label4, "GroupBox3", 272, 104, 31, 13, "metros", Colour::Parent, kNoTab, nullptr},
    {"Label11", &TForm1::Label11, "GroupBox3", 8, 80, 3, 13, "", Colour::Parent, kNoTab, nullptr},
    {"Button3", &TForm1::Button3, "Form1", 440, 96, 75, 25, "Resultado", Colour::Own, 3, nullptr},
};

// Fields that assistive technology announces by another control's caption.
struct LentCaption {
    const char* control;
    const char* field;
    AccessibleText text;
};

// Both names must occur in kControls. A field may take several rows with different texts: Edit4 is
// named by Button2 ("Resultado") and described by Label15 ("metros").
const LentCaption kLentCaptions[] = {
    {"Label2", "Edit1", AccessibleText::Name},
    {"Label3", "Edit2", AccessibleText::Name},
    {"Label5", "Edit3", AccessibleText::Name},
    {"Button2", "Edit4", AccessibleText::Name},
    {"Label15", "Edit4", AccessibleText::Description},
};

// A Submenu row takes its action from a new QMenu; the other two kinds make a plain QAction, which
// Separator turns into a dividing line.
enum class MenuKind { Command, Submenu, Separator };

struct MenuRow {
    const char* name;
    QAction* TForm1::* member;
    // The menu bar or an earlier Submenu row. LoadMenu registers no other names, so anything else
    // looks up a null level, which it then dereferences.
    const char* place;
    std::string_view caption;
    MenuKind kind;
    Handler command;
};

// Row order is display order within each level, since every item is appended; a submenu's row must
// come before the rows placed in it.
const MenuRow kMenu[] = {
    {"Nuevo1", &TForm1::Nuevo1, "MainMenu1", "Nuevo", MenuKind::Command, &TForm1::Nuevo1Click},
    {"Lenguaje1", &TForm1::Lenguaje1, "MainMenu1", "Lenguaje/Language/Lingua/Sprache/Langue", MenuKind::Submenu, nullptr},
    {"Espaol1", &TForm1::Espaol1, "Lenguaje1", "Español", MenuKind::Command, &TForm1::Espaol1Click},
    {"English1", &TForm1::English1, "Lenguaje1", "English", MenuKind::Command, &TForm1::English1Click},
    {"Italiano1", &TForm1::Italiano1, "Lenguaje1", "Italiano", MenuKind::Command, &TForm1::Italiano1Click},
    {"Portugus1", &TForm1::Portugus1, "Lenguaje1", "Português", MenuKind::Command, &TForm1::Portugus1Click},
    {"Franais1", &TForm1::Franais1, "Lenguaje1", "Français", MenuKind::Command, &TForm1::Franais1Click},
    {"Deutsch1", &TForm1::Deutsch1, "Lenguaje1", "Deutsch", MenuKind::Command, &TForm1::Deutsch1Click},
    {"Valencia1", &TForm1::Valencia1, "Lenguaje1", "Valenciá", MenuKind::Command, &TForm1::Valencia1Click},
    {"Ayuda1", &TForm1::Ayuda1, "MainMenu1", "Ayuda", MenuKind::Submenu, nullptr},
    {"SobreBrixo1", &TForm1::SobreBrixo1, "Ayuda1", "Sobre Brixo", MenuKind::Command, &TForm1::SobreBrixo1Click},
    {"N1", &TForm1::N1, "Ayuda1", "-", MenuKind::Separator, nullptr},
    {"Acercade1", &TForm1::Acercade1, "Ayuda1", "Acerca de...", MenuKind::Command, &TForm1::Acercade1Click},
    {"Salir1", &TForm1::Salir1, "MainMenu1", "Salir", MenuKind::Command, &TForm1::Salir1Click},
};

// The handler's failures go to the error report, never into Qt.
auto Bound(TForm1* form, Handler handler)
{
    // Form and handler are captured by value because the connection keeps this closure long after
    // Bound has returned.
    return [form, handler] { brixo::RunReportingFailures([&] { (form->*handler)(); }); };
}

void Paint(QWidget* control, Colour colour)
{
    if (colour != Colour::Yellow && colour != Colour::Green)
        return;
    const QColor fill = colour == Colour::Yellow ? QColor(255, 255, 0) : QColor(0, 128, 0);
    // An edit field takes its fill through its own SetColour; other controls get it through the
    // palette.
    if (auto* field = qobject_cast<TEdit*>(control)) {
        field->SetColour(fill);
        return;
    }
    QPalette colours = control->palette();
    colours.setColor(QPalette::Window, fill);
    // The text is set along with the fill, so it stays black on yellow or green whatever the
    // inherited palette says.
    colours.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(colours);
}

// Siblings in tab order; a group box passes the focus through its children.
void AppendTabStops(std::string_view parent, const QHash<QString, QWidget*>& controls, QList<QWidget*>& chain)
{
    std::vector<const ControlRow*> siblings;
    for (const ControlRow& row : kControls) {
        // The parent argument is a string_view, so this compares the text of the names, not their
        // addresses.
        if (row.parent == parent && row.tabOrder != kNoTab)
            siblings.push_back(&row);
    }
    // This sort does not keep equal elements in table order, so siblings need distinct tab orders
    // for a predictable chain.
    std::ranges::sort(siblings, {}, &ControlRow::tabOrder);
    for (const ControlRow* row : siblings) {
        QWidget* control = controls.value(QString::fromLatin1(row->name));
        // A group box adds its children in its own place and is no stop itself. From "Form1" the
        // chain becomes Edit1, Edit2, Edit3, Edit4, Button2, Button1, Button3; GroupBox3 adds
        // nothing, as its children are all labels without a tab order.
        if (qobject_cast<QGroupBox*>(control))
            AppendTabStops(row->name, controls, chain);
        else
            chain.append(control);
    }
}

}  // namespace

// Works in three passes: create every control, then lend captions, then set the tab order. The
// last two look controls up by name and so need the first one finished.
void TForm1::LoadDesign()
{
    // Rows whose parent is "Form1" are placed in the client area, not directly on the window
    // object.
    QHash<QString, QWidget*> controls{{QStringLiteral("Form1"), Client()}};
    // Table order is also stacking order among siblings. Button3 is a child of the form at 440,96,
    // inside the area GroupBox3 covers from 432,0; it is created later and so lies on top.
    for (const ControlRow& row : kControls) {
        QWidget* parent = controls.value(QString::fromLatin1(row.parent));
        // The type held in the variant fixes Kind, so one expression creates the right class,
        // stores it in the matching member and returns it as a plain QWidget.
        QWidget* control = std::visit(
            [&]<class Kind>(Kind* TForm1::* member) -> QWidget* { return this->*member = new Kind(parent); },
            row.member);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setGeometry(row.left, row.top, row.width, row.height);
        if (auto* field = qobject_cast<TEdit*>(control))
            field->setText(FromUtf8(row.caption));
        else
            SetControlCaption(control, FromUtf8(row.caption));
        Paint(control, row.colour);
        if (auto* button = qobject_cast<TButton*>(control); button && row.click)
            connect(button, &QAbstractButton::clicked, this, Bound(this, row.click));
        // From here on, later rows can name this control as their parent.
        controls.insert(control->objectName(), control);
    }
    for (const LentCaption& row : kLentCaptions)
        LendCaption(controls.value(QString::fromLatin1(row.control)), controls.value(QString::fromLatin1(row.field)),
                    row.text);

    QList<QWidget*> chain;
    AppendTabStops("Form1", controls, chain);
    // Each call places one control after its predecessor, so the pairs must run from front to
    // back. A chain of one or none makes no call.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Builds the bar from kMenu in a single pass, filling the QAction members as it goes; the finished
// bar is handed to the form at the end.
void TForm1::LoadMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Maps a row's name to the widget that holds its items: the bar at first, then each submenu as
    // its row is reached.
    QHash<QString, QWidget*> levels{{MainMenu1->objectName(), MainMenu1}};
    for (const MenuRow& row : kMenu) {
        QWidget* level = levels.value(QString::fromLatin1(row.place));
        QAction* item = nullptr;
        if (row.kind == MenuKind::Submenu) {
            auto* submenu = new QMenu(level);
            // The suffix keeps the two objects apart: the action is called "Ayuda1", its menu
            // "Ayuda1Menu".
            submenu->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("Menu"));
            levels.insert(QString::fromLatin1(row.name), submenu);
            // This action belongs to the QMenu; adding it to the level above is what makes the
            // submenu open from there.
            item = submenu->menuAction();
        } else {
            item = new QAction(this);
            item->setSeparator(row.kind == MenuKind::Separator);
        }
        item->setObjectName(QString::fromLatin1(row.name));
        this->*row.member = item;
        level->addAction(item);
        SetMenuCaption(item, FromUtf8(row.caption));
        if (row.command)
            connect(item, &QAction::triggered, this, Bound(this, row.command));
    }
    SetMenuBar(MainMenu1);
}
