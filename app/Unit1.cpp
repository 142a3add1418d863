/*
 * Builds the main window in a fixed order and routes its widgets' signals into the handler
 * methods. The constructor fills the form, sets up the visible components, creates two helpers
 * that work on those widgets, then prepares dialogs and highlighters; only afterwards does it
 * connect signals and run FormCreate. Most connections come from tables pairing a component with a
 * member function, and one template turns each pair into a guarded call with the component as
 * Sender. A further button or menu entry needs a row in its table and a handler in the class.
 */
#include "Unit1.h"

#include "EditorSettings.h"
#include "ErrorGuard.h"
#include "Resources.h"
#include "ThemeHighlighters.h"
#include "ui_Unit1.h"

TForm1 *Form1 = nullptr;

namespace {

// The first pane gets `size`, the second the rest, also when the window grows.
void SetFirstPane(QSplitter *splitter, int size)
{
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // A size of 0 would collapse the second pane, so it starts at 1 and takes the remaining space
    // through its stretch factor.
    splitter->setSizes({size, 1});
}

FontDialogSettings StoredFontDialog()
{
    QFont font(QStringLiteral("Ombrix Draft Fixed"));
    // A size in pixels does not vary with the screen's resolution as one in points does.
    font.setPixelSize(15);
    font.setItalic(true);
    font.setFixedPitch(true);
    return {QStringLiteral("Select Font Properties (Font selection is ignored)"), font, true, true};
}

} // namespace

TForm1::TForm1(const QStringList &parameters, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), parameters(parameters)
{
    // Set before any other step, so that code running during construction can already find the
    // window through Form1.
    Form1 = this;
    // Has to come before setUpComponents, whose StoredText calls read from ":/texts/".
    RegisterResources();
    ui->setupUi(this);
    setUpComponents();
    // Module and Analyser take references to widgets, which exist only once setupUi has run; that
    // is why both are optionals filled here and not in the initialiser list.
    Module.emplace(*this, *ui->StatusBar1);
    Analyser.emplace(*ui->SynEdit1, *ui->modules, *ui->classes);
    setUpNonVisualComponents();
    // Connected only now, so that the radio buttons the form selects run no handler.
    bindEvents();
    // Runs with the handlers connected, so a change it makes to a widget can set off that widget's
    // handler.
    Guarded([this] { FormCreate(this); });
}

// Defined here and not in the header because destroying `ui` needs the complete type from
// ui_Unit1.h.
TForm1::~TForm1()
{
    // A window created later has taken over the pointer, and destroying an older one must not
    // clear it.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::setUpComponents()
{
    move(136, 118);
    ApplyMainEditorSettings(*ui->SynEdit1);
    ApplyDebugEditorSettings(*ui->SynEdit2);
    ApplyOutputEditorSettings(*ui->SynMemo1);

    ui->SynEdit1->SetPopupMenu(ui->PopupMenu1);

    ui->StatusBar1->SetPanels({50, 50, 50});

    // One width for each column, in order. The grid's own column count bounds the loop, so a
    // column added to the form needs a width added here.
    const int columnWidths[] = {60, 93, 93, 93, 96};
    for (int col = 0; col < ui->StringGrid1->ColCount(); ++col)
        ui->StringGrid1->SetColWidth(col, columnWidths[col]);

    const std::pair<QSplitter *, int> firstPanes[] = {
        {ui->PairSplitter1, 232}, {ui->PairSplitter2, 237}, {ui->PairSplitter6, 429},
        {ui->PairSplitter8, 439}, {ui->PairSplitter10, 573}, {ui->PairSplitter3, 560},
        {ui->PairSplitter4, 576}, {ui->PairSplitter5, 480}};
    for (const auto &[splitter, size] : firstPanes)
        SetFirstPane(splitter, size);

    // The same stored text fills `license` and Memo7, so an edit to license.txt shows in both.
    ui->license->setPlainText(StoredText(QStringLiteral("license.txt")));
    ui->Memo5->setPlainText(StoredText(QStringLiteral("about.txt")));
    ui->Memo6->setPlainText(StoredText(QStringLiteral("whatsnew.txt")));
    ui->Memo7->setPlainText(StoredText(QStringLiteral("license.txt")));
    ui->Memo8->setPlainText(StoredText(QStringLiteral("tips.txt")));

    ui->PageControl1->setFocus();
}

void TForm1::setUpNonVisualComponents()
{
    const QString gridFiles = QStringLiteral("Grid Save Files|*.grd");
    OpenDialog2.filter = gridFiles;
    SaveDialog2.filter = gridFiles;
    SaveDialog2.initialDir = QStringLiteral("C:\\");
    FontDialog1 = StoredFontDialog();
    PopupNotifier1 = {QStringLiteral("Caption"), QStringLiteral("Text"), QColor(0xFF, 0xFF, 0xDC), false};
    Process1.setObjectName(QStringLiteral("Process1"));

    SetUpThemeHighlighter(SynPythonSyn1, 1);
    SetUpThemeHighlighter(SynPythonSyn2, 2);
    SetUpThemeHighlighter(SynPythonSyn3, 3);
    // Theme 1's instance colours the main and debug editors from the start;
    // the output editor has none until a theme is chosen.
    ui->SynEdit1->SetHighlighter(&SynPythonSyn1);
    // Both editors point to one instance: a colour changed in SynPythonSyn1 affects the two
    // together.
    ui->SynEdit2->SetHighlighter(&SynPythonSyn1);
}

template <class Component, class Signal>
void TForm1::bind(Component *component, Signal signal, Handler handler)
{
    // The signal's own arguments, such as the checked flag of a click, are dropped, and the
    // handler learns only which component sent it. Component and handler are captured by value
    // because the loop variables of the tables are gone when the signal arrives. With `this` as
    // context, Qt ends the connection when the window is destroyed.
    connect(component, signal, this, [this, component, handler] {
        Guarded([&] { (this->*handler)(component); });
    });
}

void TForm1::bindEvents()
{
    // The common base class lets buttons of different classes share one table and one signal.
    const std::pair<QAbstractButton *, Handler> clicks[] = {
        {ui->BitBtn14, &TForm1::BitBtn14Click}, {ui->BitBtn15, &TForm1::BitBtn15Click},
        {ui->BitBtn16, &TForm1::BitBtn16Click}, {ui->BitBtn2, &TForm1::BitBtn2Click},
        {ui->BitBtn3, &TForm1::BitBtn3Click}, {ui->BitBtn1, &TForm1::BitBtn1Click},
        {ui->BitBtn4, &TForm1::BitBtn4Click}, {ui->BitBtn17, &TForm1::BitBtn17Click},
        {ui->BitBtn25, &TForm1::BitBtn25Click}, {ui->BitBtn26, &TForm1::BitBtn26Click},
        {ui->BitBtn7, &TForm1::BitBtn7Click}, {ui->BitBtn5, &TForm1::BitBtn5Click},
        {ui->BitBtn6, &TForm1::BitBtn6Click}, {ui->BitBtn11, &TForm1::BitBtn11Click},
        {ui->BitBtn12, &TForm1::BitBtn12Click}, {ui->BitBtn13, &TForm1::BitBtn13Click},
        {ui->BitBtn18, &TForm1::BitBtn18Click}, {ui->BitBtn20, &TForm1::BitBtn20Click},
        {ui->next, &TForm1::nextClick}, {ui->previous, &TForm1::previousClick},
        {ui->BitBtn23, &TForm1::BitBtn23Click}, {ui->Arrow1, &TForm1::Arrow1Click},
        {ui->Arrow2, &TForm1::Arrow2Click}, {ui->Arrow3, &TForm1::Arrow3Click},
        {ui->Arrow4, &TForm1::Arrow4Click}, {ui->SpeedButton1, &TForm1::SpeedButton1Click},
        {ui->BitBtn19, &TForm1::BitBtn19Click}, {ui->BitBtn22, &TForm1::BitBtn22Click},
        {ui->BitBtn24, &TForm1::BitBtn24Click}, {ui->BitBtn10, &TForm1::BitBtn10Click},
        {ui->BitBtn8, &TForm1::BitBtn8Click}, {ui->BitBtn9, &TForm1::BitBtn9Click},
        {ui->BitBtn21, &TForm1::BitBtn21Click}};
    for (const auto &[button, handler] : clicks)
        bind(button, &QAbstractButton::clicked, handler);

    const std::pair<QAction *, Handler> menuClicks[] = {
        {ui->MenuItem15, &TForm1::MenuItem15Click}, {ui->MenuItem16, &TForm1::MenuItem16Click},
        {ui->MenuItem17, &TForm1::MenuItem17Click}, {ui->MenuItem2, &TForm1::MenuItem2Click},
        {ui->MenuItem3, &TForm1::MenuItem3Click}, {ui->MenuItem4, &TForm1::MenuItem4Click},
        {ui->MenuItem8, &TForm1::MenuItem8Click}, {ui->MenuItem5, &TForm1::MenuItem5Click},
        {ui->MenuItem24, &TForm1::MenuItem24Click}, {ui->MenuItem29, &TForm1::MenuItem29Click},
        {ui->MenuItem25, &TForm1::MenuItem25Click}, {ui->MenuItem26, &TForm1::MenuItem26Click},
        {ui->MenuItem27, &TForm1::MenuItem27Click}, {ui->MenuItem28, &TForm1::MenuItem28Click},
        {ui->MenuItem6, &TForm1::MenuItem6Click}, {ui->MenuItem7, &TForm1::MenuItem7Click},
        {ui->MenuItem12, &TForm1::MenuItem12Click}, {ui->MenuItem11, &TForm1::MenuItem11Click},
        {ui->MenuItem13, &TForm1::MenuItem13Click}, {ui->MenuItem35, &TForm1::MenuItem35Click},
        {ui->MenuItem19, &TForm1::MenuItem19Click}, {ui->MenuItem10, &TForm1::MenuItem10Click}};
    for (const auto &[action, handler] : menuClicks)
        bind(action, &QAction::triggered, handler);

    // toggled is emitted on deselection as well as selection. Moving the choice from one button to
    // another in the same group therefore runs the handlers of both, and a handler has to check
    // whether its button is the selected one.
    const std::pair<QRadioButton *, Handler> changes[] = {
        {ui->RadioButton1, &TForm1::RadioButton1Change}, {ui->RadioButton2, &TForm1::RadioButton2Change},
        {ui->RadioButton3, &TForm1::RadioButton3Change}, {ui->RadioButton4, &TForm1::RadioButton4Change},
        {ui->RadioButton5, &TForm1::RadioButton5Change}};
    for (const auto &[radio, handler] : changes)
        bind(radio, &QAbstractButton::toggled, handler);

    const std::pair<TListBox *, Handler> doubleClicks[] = {
        {ui->classes, &TForm1::classesDblClick}, {ui->modules, &TForm1::modulesDblClick},
        {ui->history, &TForm1::historyDblClick}, {ui->ListBox1, &TForm1::ListBox1DblClick},
        {ui->ListBox2, &TForm1::ListBox2DblClick}};
    for (const auto &[list, handler] : doubleClicks)
        bind(list, &TListBox::DblClick, handler);

    // Each of these signals has a single component, so no table is used; SynEdit1 is bound twice,
    // for edits and for status changes.
    bind(ui->Load_Project, &TTabSheet::Shown, &TForm1::Load_ProjectShow);
    bind(ui->SynEdit1, &TSynEdit::OnChange, &TForm1::SynEdit1Change);
    bind(ui->SynEdit1, &TSynEdit::OnStatusChange, &TForm1::SynEdit1StatusChange);
}
