/*
 * Builds the settings dialog, fills it from the stored settings and writes them back on OK. The
 * constructor creates and connects the controls before Form_Load gives them their values, so
 * loading already raises some of the change handlers. Two things undo that effect: loading_ keeps
 * folder changes from counting as the user's choice, and OK is switched off again as the last step
 * of the load. From then on the change handlers light OK through enableOK. OKCommand_Click is the
 * one place that calls WriteSetting, and its keys and values must match those that Form_Load
 * reads.
 */
#include "core/forms/ConfigForm.h"

#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Dialogs.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Takes UTF-8 bytes at run time, so it also serves texts held in char arrays such as pics, areas
// and discs, where QStringLiteral would need a literal.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Colours a note with the palette's highlight colour and lets it wrap. Without the wrap a long
// note would stretch the whole dialog, whose size follows its layout.
void highlight(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    l->setPalette(p);
    l->setWordWrap(true);
}

// A check value of the settings file: "0" or "1"; anything else leaves the
// box as designed.
void setCheck(QCheckBox* box, const QString& value, bool designed)
{
    if (value == QLatin1String("1"))
        box->setChecked(true);
    else if (value == QLatin1String("0"))
        box->setChecked(false);
    else
        box->setChecked(designed);
}
// The narrow "..." button beside a path box, named name; Enter never
// presses it.
QPushButton* browseButton(QWidget* parent, const QString& name)
{
    auto* b = WindowKit::Named(new QPushButton(QStringLiteral("..."), parent), name);
    b->setAutoDefault(false);
    b->setFixedWidth(32);
    return b;
}

// The counterpart of setCheck: it gives exactly the two strings that setCheck recognises.
QString checkValue(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// Pairs of shown text and pattern, divided by bars; the first pair is for programs, the second for
// all files.
const QString ExeFilter = QStringLiteral("実行ﾌｧｲﾙ(*.EXE)|*.EXE|すべてのﾌｧｲﾙ (*.*)|*.*");

}  // namespace

ConfigForm::ConfigForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(S("環境設定"));
    // With the customised frame and a title hint alone there is no close button in the title bar;
    // the dialog is left by its own buttons or by Esc, which QDialog treats as reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CommDlg.OwnerhWnd = this;
    buildControls();
    Form_Load();
}

// Creates the five pages, the two boxes and the buttons below them, and connects most signals at
// the end, so that defaults set on the way raise no handler. The checked states chosen here matter
// later: Form_Load leaves some of them standing when a stored value is not recognised.
void ConfigForm::buildControls()
{
    auto* top = new QVBoxLayout(this);
    // The layout holds the dialog at its preferred size, so the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
    SSTab1 = WindowKit::Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    top->addWidget(SSTab1);

    // Tab 0: the card.
    {
        // Created without a parent; addTab hands the page to the tab widget, which then owns it.
        // The same holds for the pages below.
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        Label3 = WindowKit::Named(new QLabel(S("PCｶｰﾄﾞのﾊﾟｽ(&P)："), page), QStringLiteral("Label3"));
        Drive = WindowKit::Named(new DriveListBox(page), QStringLiteral("Drive"));
        // The buddy makes the mnemonic in the label text (Alt+P) move the focus to the drive box.
        Label3->setBuddy(Drive);
        DirList = WindowKit::Named(new DirListBox(page), QStringLiteral("DirList"));
        File = WindowKit::Named(new FileListBox(page), QStringLiteral("File"));
        // The file list merely shows what the folder holds: it takes no keyboard focus and wears
        // the button colour, and nothing in this form reads a selection from it.
        File->setFocusPolicy(Qt::NoFocus);
        QPalette fp = File->palette();
        fp.setColor(QPalette::Base, fp.color(QPalette::Button));
        File->setPalette(fp);
        PathLabel = WindowKit::Named(new QLabel(page), QStringLiteral("PathLabel"));
        PathLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        PathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Label4 = WindowKit::Named(new QLabel(S("PCｶｰﾄﾞに直接ｱｸｾｽする場合には、ﾙｰﾄﾌｫﾙﾀﾞｰ を指定して下さい。　仮想ﾄﾞﾗｲﾌﾞ の場合には ｵｰﾌﾟﾆﾝｸﾞGIFｲﾒｰｼﾞ を格納するﾌｫﾙﾀﾞｰを指定して下さい。"), page),
                       QStringLiteral("Label4"));
        highlight(Label4);
        Label5 = WindowKit::Named(new QLabel(S("Vol.："), page), QStringLiteral("Label5"));
        DefVol = WindowKit::Named(new QComboBox(page), QStringLiteral("DefVol"));
        DefVol->addItem(S("DVD Navigation MAP Vol.1 (D909/D707/D700)"));
        DefVol->addItem(S("DVD Navigation MAP Vol.2 (D919/D717/D710 CNDV-200)"));
        // Adding the first item to an empty combo box selects it, so the selection is taken back
        // here. It stays empty until Form_Load finds a valid stored index.
        DefVol->setCurrentIndex(-1);
        Label5->setBuddy(DefVol);
        g->addWidget(Label3, 0, 0, 1, 2);
        g->addWidget(Drive, 1, 0);
        g->addWidget(DirList, 2, 0);
        g->addWidget(File, 1, 1, 2, 1);
        g->addWidget(PathLabel, 3, 0, 1, 2);
        g->addWidget(Label4, 4, 0, 1, 2);
        auto* vol = new QHBoxLayout;
        vol->addWidget(Label5);
        vol->addWidget(DefVol, 1);
        g->addLayout(vol, 5, 0, 1, 2);
        SSTab1->addTab(page, S("PCｶｰﾄﾞ"));
    }

    // Lays out one program path: the label in the given row, the box and its browse button in the
    // row below, so a caller must advance by two rows. The number n picks both PathText and
    // FileSel and is tied to a setting: 0 MapFanPath, 1 ProAtrasPath, 2 BinEditPath, 3
    // GifEditPath, 4 KisekiPath. It is not the screen order, as the next page places 4, 2, 3.
    auto pathRow = [this](QWidget* parent, QGridLayout* g, int row, int n, QLabel* label, const QString& tip) {
        PathText[n] = WindowKit::Named(new QLineEdit(parent), "PathText", n);
        PathText[n]->setMinimumWidth(320);
        if (!tip.isEmpty())
            PathText[n]->setToolTip(tip);
        // Sends the box's events through eventFilter, which selects its text on focus and turns
        // Enter into a move to the next control.
        PathText[n]->installEventFilter(this);
        FileSel[n] = browseButton(parent, WindowKit::Indexed("FileSel", n));
        label->setBuddy(PathText[n]);
        g->addWidget(label, row, 0, 1, 2);
        g->addWidget(PathText[n], row + 1, 0);
        g->addWidget(FileSel[n], row + 1, 1);
        connect(FileSel[n], &QPushButton::clicked, this, [this, n] { FileSel_Click(n); });
        connect(PathText[n], &QLineEdit::textChanged, this, &ConfigForm::enableOK);
    };

    // Tab 1: outside tools and the opening screens.
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        Label2[3] = WindowKit::Named(new QLabel(S("軌跡変換 by Ardley氏の実行ﾌｧｲﾙ(&K)："), page), "Label2", 3);
        pathRow(page, g, 0, 4, Label2[3], QString());
        Label2[1] = WindowKit::Named(new QLabel(S("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの実行ﾌｧｲﾙ(&B)："), page), "Label2", 1);
        pathRow(page, g, 2, 2, Label2[1], S("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
        Label2[2] = WindowKit::Named(new QLabel(S("ｵｰﾌﾟﾆﾝｸﾞ画面編集(GIF編集)ﾂｰﾙの実行ﾌｧｲﾙ(&G)："), page), "Label2", 2);
        pathRow(page, g, 4, 3, Label2[2], S("GIFﾌｧｲﾙ編集ﾂｰﾙの実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
        Label10 = WindowKit::Named(new QLabel(S("ｵｰﾌﾟﾆﾝｸﾞ画面は、ﾜｲﾄﾞ画面で448(横)ﾄﾞｯﾄ×240(縦)ﾄﾞｯﾄ×256色、標準画面で320ﾄﾞｯﾄ(横)×240ﾄﾞｯﾄ(縦)×256色です。)のGIFﾌｫｰﾏｯﾄ形式で下記ﾌｧｲﾙ名で保存することにより、ｶｽﾀﾏｲｽﾞ可能です。ｵｰﾌﾟﾆﾝｸﾞ画面のﾌｧｲﾙはPCｶｰﾄﾞのﾙｰﾄﾃﾞｨﾚｸﾄﾘｨ(一番上の階層)に配置する必要があります。"), page),
                        QStringLiteral("Label10"));
        highlight(Label10);
        g->addWidget(Label10, 6, 0, 1, 2);
        const char* pics[4] = {"MYOPMORN.GIF ・・・・ 朝方に起動した時に表示。", "MYOPDAY.GIF  ・・・・ 昼間に起動した時に表示。",
                               "MYOPMIDN.GIF ・・・・ 深夜に起動した時に表示。", "MYOPNIGH.GIF ・・・・ 夜間に起動した時に表示。"};
        // Shown in the order morning, day, night, late night.
        const int shownOrder[4] = {0, 1, 3, 2};
        for (int i = 0; i < 4; ++i)
            Label11[i] = WindowKit::Named(new QLabel(S(pics[i]), page), "Label11", i);
        // Label11 keeps the numbering of pics, and only the grid row follows shownOrder: r = 2
        // puts Label11[3], the night picture, in row 9.
        for (int r = 0; r < 4; ++r)
            g->addWidget(Label11[shownOrder[r]], 7 + r, 0, 1, 2);
        Frame1 = WindowKit::Named(new QGroupBox(S("ﾓﾆﾀﾀｲﾌﾟ"), page), QStringLiteral("Frame1"));
        auto* fl = new QHBoxLayout(Frame1);
        Monitor[0] = WindowKit::Named(new QRadioButton(S("ﾜｲﾄﾞ(W) 448×240ﾄﾞｯﾄ対応"), Frame1), "Monitor", 0);
        Monitor[1] = WindowKit::Named(new QRadioButton(S("標準(&N) 320×240ﾄﾞｯﾄ対応"), Frame1), "Monitor", 1);
        fl->addWidget(Monitor[0]);
        fl->addWidget(Monitor[1]);
        Monitor[0]->setChecked(true);
        g->addWidget(Frame1, 11, 0, 1, 2);
        SSTab1->addTab(page, S("外部ﾂｰﾙ"));
    }

    // Tab 2: map programs.
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        Frame5 = WindowKit::Named(new QGroupBox(S("MapFan"), page), QStringLiteral("Frame5"));
        auto* g5 = new QGridLayout(Frame5);
        Label1 = WindowKit::Named(new QLabel(S("MapFanの実行ﾌｧｲﾙ(&M)："), Frame5), QStringLiteral("Label1"));
        pathRow(Frame5, g5, 0, 0, Label1, S("MapFanの実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
        Frame2 = WindowKit::Named(new QGroupBox(S("Version"), Frame5), QStringLiteral("Frame2"));
        auto* l2 = new QHBoxLayout(Frame2);
        MapFanType[0] = WindowKit::Named(new QRadioButton(S("MapFanⅡ"), Frame2), "MapFanType", 0);
        MapFanType[1] = WindowKit::Named(new QRadioButton(S("MapFanⅢ"), Frame2), "MapFanType", 1);
        l2->addWidget(MapFanType[0]);
        l2->addWidget(MapFanType[1]);
        MapFanType[0]->setChecked(true);
        g5->addWidget(Frame2, 2, 0, 1, 2);
        v->addWidget(Frame5);

        Frame3[0] = WindowKit::Named(new QGroupBox(S("ProAtras"), page), "Frame3", 0);
        auto* g3 = new QGridLayout(Frame3[0]);
        Label2[0] = WindowKit::Named(new QLabel(S("ProAtrasの実行ﾌｧｲﾙ(&A)："), Frame3[0]), "Label2", 0);
        pathRow(Frame3[0], g3, 0, 1, Label2[0], S("ProAtras97の実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
        // Qt makes radio buttons exclusive among those with the same parent. Version and area
        // therefore need a box each; in a common one, choosing an area would clear the version.
        Frame6 = WindowKit::Named(new QGroupBox(S("Version"), Frame3[0]), QStringLiteral("Frame6"));
        auto* l6 = new QHBoxLayout(Frame6);
        AtrasVer[0] = WindowKit::Named(new QRadioButton(S("ProAtras97"), Frame6), "AtrasVer", 0);
        AtrasVer[1] = WindowKit::Named(new QRadioButton(S("ProAtras98"), Frame6), "AtrasVer", 1);
        l6->addWidget(AtrasVer[0]);
        l6->addWidget(AtrasVer[1]);
        AtrasVer[0]->setChecked(true);
        Frame3[1] = WindowKit::Named(new QGroupBox(S("ProAtrasの種類"), Frame3[0]), "Frame3", 1);
        auto* l31 = new QHBoxLayout(Frame3[1]);
        const char* areas[4] = {"首都圏", "東海", "近畿", "日本広域"};
        for (int i = 0; i < 4; ++i) {
            AtrasType[i] = WindowKit::Named(new QRadioButton(S(areas[i]), Frame3[1]), "AtrasType", i);
            l31->addWidget(AtrasType[i]);
        }
        // Stays selected when the stored AtrasType is none of "0" to "3".
        AtrasType[0]->setChecked(true);
        auto* row = new QHBoxLayout;
        row->addWidget(Frame6);
        row->addWidget(Frame3[1]);
        g3->addLayout(row, 2, 0, 1, 2);
        v->addWidget(Frame3[0]);

        Frame4 = WindowKit::Named(new QGroupBox(S("地図表示のﾃﾞﾌｫﾙﾄ"), page), QStringLiteral("Frame4"));
        auto* l4 = new QHBoxLayout(Frame4);
        MapView[0] = WindowKit::Named(new QRadioButton(S("MapFan"), Frame4), "MapView", 0);
        MapView[1] = WindowKit::Named(new QRadioButton(S("ProAtras"), Frame4), "MapView", 1);
        l4->addWidget(MapView[0]);
        l4->addWidget(MapView[1]);
        MapView[0]->setChecked(true);
        v->addWidget(Frame4);
        MapAutoView = WindowKit::Named(new QCheckBox(S("起動時に地図を表示します。"), page), QStringLiteral("MapAutoView"));
        DiskCheck = WindowKit::Named(new QCheckBox(S("地図ﾃﾞｨｽｸの確認は行わない。"), page), QStringLiteral("DiskCheck"));
        v->addWidget(MapAutoView);
        v->addWidget(DiskCheck);
        v->addStretch(1);
        SSTab1->addTab(page, S("地図ｿﾌﾄ"));
    }

    // Tab 3: overlay discs.
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        // Builds one overlay row: label, path box and browse button in columns 0 to 2. The label
        // may be null, where the title of the group box is enough. The number n also selects the
        // entry in the discs table of DriveSel_Click and the setting OverDrive0 to OverDrive3, so
        // the three must keep the same order.
        auto discRow = [this](QWidget* parent, QGridLayout* g, int row, int n, QLabel* label) {
            OverDrive[n] = WindowKit::Named(new QLineEdit(parent), "OverDrive", n);
            DriveSel[n] = browseButton(parent, WindowKit::Indexed("DriveSel", n));
            if (label) {
                label->setBuddy(OverDrive[n]);
                g->addWidget(label, row, 0);
            }
            g->addWidget(OverDrive[n], row, 1);
            g->addWidget(DriveSel[n], row, 2);
            connect(DriveSel[n], &QPushButton::clicked, this, [this, n] { DriveSel_Click(n); });
            connect(OverDrive[n], &QLineEdit::textChanged, this, &ConfigForm::enableOK);
        };
        Frame7[0] = WindowKit::Named(new QGroupBox(S("変身具's BOX(&H)："), page), "Frame7", 0);
        auto* g0 = new QGridLayout(Frame7[0]);
        discRow(Frame7[0], g0, 0, 0, nullptr);
        Frame7[1] = WindowKit::Named(new QGroupBox(S("Holiday Drive Partner(&D)："), page), "Frame7", 1);
        auto* g1 = new QGridLayout(Frame7[1]);
        Label7[1] = WindowKit::Named(new QLabel(S("(東)："), Frame7[1]), "Label7", 1);
        Label7[2] = WindowKit::Named(new QLabel(S("(西)："), Frame7[1]), "Label7", 2);
        discRow(Frame7[1], g1, 0, 1, Label7[1]);
        discRow(Frame7[1], g1, 1, 2, Label7[2]);
        Frame7[2] = WindowKit::Named(new QGroupBox(S("OptionオービスROM(&R)："), page), "Frame7", 2);
        auto* g2 = new QGridLayout(Frame7[2]);
        discRow(Frame7[2], g2, 0, 3, nullptr);
        Label8 = WindowKit::Named(new QLabel(S("[...]ﾎﾞﾀﾝでﾊﾟｽを指定する場合には、各ｵｰﾊﾞﾚｲﾃﾞｨｽｸの基本ﾌｧｲﾙを選択することにより、ﾊﾟｽの指定が行えます。各ｵｰﾊﾞﾚｲﾃﾞｨｽｸの基本ﾌｧｲﾙは[...]ﾎﾞﾀﾝを押すことにより、自動的に設定されますので、そのﾌｧｲﾙが存在する場所を指定してください。ﾊｰﾄﾞﾃﾞｨｽｸにCD-ROMｲﾒｰｼﾞをｺﾋﾟｰして利用する場合には、SUBSTｺﾏﾝﾄﾞにより、ﾄﾞﾗｲﾌﾞ文字を割り当てる必要があります。"), page),
                       QStringLiteral("Label8"));
        highlight(Label8);
        Label6 = WindowKit::Named(new QLabel(page), QStringLiteral("Label6"));
        v->addWidget(Frame7[0]);
        v->addWidget(Frame7[1]);
        v->addWidget(Frame7[2]);
        v->addWidget(Label8);
        v->addWidget(Label6);
        v->addStretch(1);
        SSTab1->addTab(page, S("ｵｰﾊﾞｰﾚｲ"));
    }

    // Tab 4: document viewer and guidance playback.
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        Frame8 = WindowKit::Named(new QGroupBox(S("ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰ(&D)："), page), QStringLiteral("Frame8"));
        auto* g8 = new QGridLayout(Frame8);
        OthCheck[0] = WindowKit::Named(new QCheckBox(S("ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰを使用する。"), Frame8), "OthCheck", 0);
        DocOption[0] = WindowKit::Named(new QRadioButton(S("内蔵ﾋﾞｭｱｰを使用する。(IE 3.0以降が必要)"), Frame8), "DocOption", 0);
        DocOption[1] = WindowKit::Named(new QRadioButton(S("その他のWWWﾌﾞﾗｳｻﾞ："), Frame8), "DocOption", 1);
        // One of the two must be checked from the start, since DocOption_Click takes an unchecked
        // first button to mean an outside browser.
        DocOption[0]->setChecked(true);
        WWWname = WindowKit::Named(new QLineEdit(Frame8), QStringLiteral("WWWname"));
        WWWSelect = browseButton(Frame8, QStringLiteral("WWWSelect"));
        g8->addWidget(OthCheck[0], 0, 0, 1, 3);
        g8->addWidget(DocOption[0], 1, 0, 1, 3);
        g8->addWidget(DocOption[1], 2, 0, 1, 3);
        g8->addWidget(WWWname, 3, 0, 1, 2);
        g8->addWidget(WWWSelect, 3, 2);
        Frame9 = WindowKit::Named(new QGroupBox(S("ｶﾞｲﾀﾞﾝｽ再生(&W)："), page), QStringLiteral("Frame9"));
        auto* l9 = new QVBoxLayout(Frame9);
        OthCheck[1] = WindowKit::Named(new QCheckBox(S("WAVEｵｰﾃﾞｨｵの再生を行う。(ﾏﾙﾁﾒﾃﾞｨｱ環境が必要です。)"), Frame9), "OthCheck", 1);
        l9->addWidget(OthCheck[1]);
        v->addWidget(Frame8);
        v->addWidget(Frame9);
        v->addStretch(1);
        SSTab1->addTab(page, S("その他"));
    }

    OverWriteCheck = WindowKit::Named(new QCheckBox(S("「上書き保存」でﾊﾞｯｸｱｯﾌﾟを作成"), this), QStringLiteral("OverWriteCheck"));
    FileViewCheck = WindowKit::Named(new QCheckBox(S("「ﾌｧｲﾙを開く」､「ﾌｧｲﾙ保守」でﾌｧｲﾙ内容を表示"), this), QStringLiteral("FileViewCheck"));
    OverWriteCheck->setChecked(true);
    FileViewCheck->setChecked(true);
    top->addWidget(OverWriteCheck);
    top->addWidget(FileViewCheck);
    OKCommand = WindowKit::Named(new QPushButton(S("OK(&O)"), this), QStringLiteral("OKCommand"));
    CancelCommand = WindowKit::Named(new QPushButton(S("ｷｬﾝｾﾙ(&C)"), this), QStringLiteral("CancelCommand"));
    OKCommand->setDefault(true);
    // An auto-default button becomes the default while it has the focus; switched off here, OK
    // keeps that role throughout.
    CancelCommand->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    top->addLayout(buttons);

    // Every change enables OK.
    for (QRadioButton* const* group : {MapFanType, AtrasVer, MapView, Monitor}) {
        for (int i = 0; i < 2; ++i)
            connect(group[i], &QRadioButton::clicked, this, &ConfigForm::enableOK);
    }
    for (QRadioButton* b : AtrasType)
        connect(b, &QRadioButton::clicked, this, &ConfigForm::enableOK);
    // Unlike clicked, toggled also fires when Form_Load sets a box to another state, which lights
    // OK during the load.
    for (QCheckBox* c : {DiskCheck, MapAutoView, OthCheck[0], OthCheck[1], OverWriteCheck, FileViewCheck})
        connect(c, &QCheckBox::toggled, this, &ConfigForm::enableOK);
    connect(DefVol, &QComboBox::currentIndexChanged, this, &ConfigForm::enableOK);
    connect(WWWname, &QLineEdit::textChanged, this, &ConfigForm::enableOK);
    for (QRadioButton* b : DocOption)
        connect(b, &QRadioButton::clicked, this, &ConfigForm::DocOption_Click);
    connect(WWWSelect, &QPushButton::clicked, this, &ConfigForm::WWWSelect_Click);
    connect(Drive, &DriveListBox::changed, this, &ConfigForm::Drive_Change);
    // Marks the folder as chosen by the user, which OKCommand_Click needs after a fallback, and
    // then refreshes the file list and the path label.
    connect(DirList, &DirListBox::changed, this, [this] {
        if (!loading_)
            cardFolderChanged_ = true;
        DirList_Change();
    });
    connect(OKCommand, &QPushButton::clicked, this, &ConfigForm::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the controls from the settings, the card folder first. Missing keys take the default given
// to GetSetting; values that are not recognised fall to one side or leave the designed state,
// depending on the control.
void ConfigForm::Form_Load()
{
    // Held until the end, so that changed signals from the drive and folder boxes during the load
    // are not taken for a choice by the user.
    loading_ = true;
    // Centre on the main window.
    adjustSize();
    // Follows adjustSize because centring works from the size of the dialog, which is not settled
    // before the layout has run.
    ChildPlacement::CentreOnMainWindow(this);

    // Kept just as it was stored, even when empty, because CurCardPath may move to another folder
    // below while OK may have to write this value back.
    storedCardPath_ = General::GetCardPath();
    General::CurCardPath = storedCardPath_.isEmpty() ? Paths::AppPath() : storedCardPath_;
    // A false result is remembered in cardPathFellBack_; together with cardFolderChanged_ it
    // decides in OKCommand_Click which path is saved.
    if (!FolderLists::EnterOrFallBack(General::CurCardPath, QStringLiteral("PCｶｰﾄﾞのパスが不正です。"),
                                      QStringLiteral("PCカードのパスエラー"), &Paths::SetCurrent))
        cardPathFellBack_ = true;

    Drive->setDrive(General::CurCardPath);
    {
        // Silences the folder box while it is set; the direct call of DirList_Change further down
        // does the refresh instead.
        const QSignalBlocker block(DirList);
        DirList->setPath(General::CurCardPath);
    }

    using General::GetSetting;
    PathText[0]->setText(GetSetting(QStringLiteral("MapFanPath"), QString()));
    // Anything but "0" selects the second button, so a stored "2" counts as "1". AtrasVer and
    // MapView are read the same way.
    MapFanType[GetSetting(QStringLiteral("MapFanType"), QStringLiteral("0")) == QLatin1String("0") ? 0 : 1]->setChecked(true);
    PathText[1]->setText(GetSetting(QStringLiteral("ProAtrasPath"), QString()));
    AtrasVer[GetSetting(QStringLiteral("AtrasVer"), QStringLiteral("0")) == QLatin1String("0") ? 0 : 1]->setChecked(true);
    {
        const QString t = GetSetting(QStringLiteral("AtrasType"), QStringLiteral("0"));
        // Compared with each index as text, so a value such as "7" matches none and the first area
        // stays selected.
        for (int i = 0; i < 4; ++i) {
            if (t == QString::number(i))
                AtrasType[i]->setChecked(true);
        }
    }
    MapView[GetSetting(QStringLiteral("MapView"), QStringLiteral("0")) == QLatin1String("0") ? 0 : 1]->setChecked(true);
    PathText[2]->setText(GetSetting(QStringLiteral("BinEditPath"), QString()));
    PathText[3]->setText(GetSetting(QStringLiteral("GifEditPath"), QString()));
    PathText[4]->setText(GetSetting(QStringLiteral("KisekiPath"), QString()));
    setCheck(FileViewCheck, GetSetting(QStringLiteral("FileView"), QStringLiteral("1")), true);
    setCheck(OverWriteCheck, GetSetting(QStringLiteral("OverWriteCheck"), QStringLiteral("1")), true);
    setCheck(MapAutoView, GetSetting(QStringLiteral("MapAutoView"), QStringLiteral("0")), false);
    setCheck(DiskCheck, GetSetting(QStringLiteral("DiskCheck"), QStringLiteral("0")), false);
    {
        const QString m = GetSetting(QStringLiteral("MonitorType"), QStringLiteral("0"));
        // Here an unknown value changes nothing, and the wide monitor set by buildControls stays.
        if (m == QLatin1String("0") || m == QLatin1String("1"))
            Monitor[m == QLatin1String("1") ? 1 : 0]->setChecked(true);
    }
    {
        bool ok = false;
        const int v = GetSetting(QStringLiteral("DefVol"), QStringLiteral("0")).toInt(&ok);
        // Text that is no number, and an index outside the two entries, such as "-1" or "2", leave
        // the box without a selection.
        if (ok && v >= 0 && v < DefVol->count())
            DefVol->setCurrentIndex(v);
    }
    // Shows the folder in the file list and the path label, which the blocked signal above did not
    // do.
    DirList_Change();
    for (int i = 0; i < 4; ++i)
        OverDrive[i]->setText(GetSetting(QStringLiteral("OverDrive") + QString::number(i), QStringLiteral("C:")));
    // Both boxes read "0" by default, as the viewers that use them do.
    setCheck(OthCheck[0], GetSetting(QStringLiteral("OthCheck0"), QStringLiteral("0")), false);
    setCheck(OthCheck[1], GetSetting(QStringLiteral("OthCheck1"), QStringLiteral("0")), false);
    WWWname->setText(GetSetting(QStringLiteral("WWWname"), QString()));
    if (GetSetting(QStringLiteral("DocOption"), QStringLiteral("0")) == QLatin1String("1"))
        DocOption[1]->setChecked(true);
    else
        DocOption[0]->setChecked(true);

    // Called directly because setChecked raises no clicked signal; without it the browser box
    // would not be enabled or greyed to suit the loaded choice.
    DocOption_Click();
    // Has to come after every step above: the text boxes, the check boxes and DocOption_Click have
    // all been able to light OK by now.
    OKCommand->setEnabled(false);
    loading_ = false;
}

// Nothing is compared with the stored values, so OK stays lit even when a change is taken back by
// hand.
void ConfigForm::enableOK() { OKCommand->setEnabled(true); }

void ConfigForm::Drive_Change(const QString& root)
{
    if (!loading_)
        cardFolderChanged_ = true;
    // With the signal blocked, DirList_Change runs once, by the direct call below, and not a
    // second time through the connection.
    const QSignalBlocker block(DirList);
    DirList->setPath(Drive->folderOf(root));
    DirList_Change();
}

void ConfigForm::DirList_Change()
{
    File->setPath(DirList->path());
    // OK is lit only when the path really differs from the one shown, so a refresh of the same
    // folder does not count as a change.
    if (PathLabel->text() != DirList->path()) {
        PathLabel->setText(DirList->path());
        enableOK();
    }
}

// Enables the browser path and its button for the outside browser and greys them for the built-in
// viewer. Form_Load calls it too, not just the two radio buttons.
void ConfigForm::DocOption_Click()
{
    enableOK();
    const bool builtIn = DocOption[0]->isChecked();
    WWWname->setEnabled(!builtIn);
    WWWSelect->setEnabled(!builtIn);
    if (builtIn) {
        QPalette p = WWWname->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        WWWname->setPalette(p);
    } else {
        // An empty palette sets no colours of its own, so the box goes back to those it inherits
        // and the grey from the other branch disappears.
        WWWname->setPalette(QPalette());
    }
}

// Lets the user pick a program for box, which keeps its text when no name comes back. CommDlg is
// also used by DriveSel_Click with other values, so every field used here is set again before the
// dialog opens.
void ConfigForm::pickProgram(QLineEdit* box, const QString& title, const QString& filter)
{
    // Cleared first, so that a name found after ShowOpen can only come from this dialog.
    CommDlg.filename.clear();
    CommDlg.DialogTitle = title;
    CommDlg.Filter = filter;
    CommDlg.DefaultExt.clear();
    CommDlg.Flags = Ofn::OpenFlags;
    CommDlg.AlsoNoExtension = true;
    CommDlg.ShowOpen();
    if (!CommDlg.filename.isEmpty())
        box->setText(CommDlg.filename);
    box->setFocus();
    enableOK();
}

void ConfigForm::FileSel_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    pickProgram(PathText[index], QStringLiteral("実行ﾌｧｲﾙの選択"), ExeFilter);
}

void ConfigForm::WWWSelect_Click()
{
    pickProgram(WWWname, QStringLiteral("WWWﾌﾞﾗｳｻﾞの選択"),
                QStringLiteral("WWWﾌﾞﾗｳｻﾞ(*.EXE)|*.EXE|すべてのﾌｧｲﾙ (*.*)|*.*"));
}

void ConfigForm::DriveSel_Click(int index)
{
    // Indexed like OverDrive: entry 1 is the eastern disc and entry 2 the western one, as in the
    // rows built by discRow.
    struct Disc { const char* file; const char* title; };
    static const Disc discs[4] = {
        {"Sam2.htm", "変身具's BOX のパス指定"},
        {"Eastmenu.htm", "Holiday Drive Partner(東) のパス指定"},
        {"Westmenu.htm", "Holiday Drive Partner(西) のパス指定"},
        {"Mainmenu.htm", "OptionオービスROM のパス指定"},
    };
    if (index < 0 || index > 3)
        return;
    const QString file = S(discs[index].file);
    CommDlg.filename = file;
    CommDlg.DialogTitle = S(discs[index].title);
    // Text and pattern are the same file name, so the dialog offers nothing but the base file of
    // the chosen disc.
    CommDlg.Filter = QStringLiteral("基本ﾌｧｲﾙ(") + file + QStringLiteral(")|") + file;
    CommDlg.DefaultExt.clear();
    CommDlg.Flags = Ofn::OpenFlags;
    CommDlg.AlsoNoExtension = false;
    CommDlg.ShowOpen();
    if (!CommDlg.filename.isEmpty()) {
        // The folder of the base file, with its closing separator.
        const QString chosen = CommDlg.filename;
        // For D:\DOC\Eastmenu.htm the last separator is at index 6, and the first 7 characters
        // give D:\DOC\.
        OverDrive[index]->setText(chosen.left(Paths::LastSeparator(chosen) + 1));
    }
    OverDrive[index]->setFocus();
    enableOK();
}

void ConfigForm::OKCommand_Click()
{
    using General::WriteSetting;
    // A named local, so that it lives past the last WriteSetting below.
    const General::SettingsBatch batch;  // every key in one save
    // After the fallback to the program folder the stored card path stays,
    // unless the user chose another drive or folder.
    const QString cardPath = (cardPathFellBack_ && !cardFolderChanged_) ? storedCardPath_ : DirList->path();
    // Gives the index of the checked button in a group of n, or -1 when none is checked; the
    // caller below turns -1 into 0.
    auto oneOf = [](QRadioButton* const* group, int n) {
        for (int i = 0; i < n; ++i) {
            if (group[i]->isChecked())
                return i;
        }
        return -1;
    };
    WriteSetting(QStringLiteral("CardPath"), cardPath);
    WriteSetting(QStringLiteral("MapFanPath"), PathText[0]->text());
    // The two-button groups are stored as "0" for the first button and "1" otherwise, the form in
    // which Form_Load reads them.
    WriteSetting(QStringLiteral("MapFanType"), MapFanType[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    WriteSetting(QStringLiteral("ProAtrasPath"), PathText[1]->text());
    WriteSetting(QStringLiteral("AtrasVer"), AtrasVer[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    const int area = oneOf(AtrasType, 4);
    WriteSetting(QStringLiteral("AtrasType"), QString::number(area < 0 ? 0 : area));
    WriteSetting(QStringLiteral("MapView"), MapView[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    WriteSetting(QStringLiteral("BinEditPath"), PathText[2]->text());
    WriteSetting(QStringLiteral("GifEditPath"), PathText[3]->text());
    WriteSetting(QStringLiteral("KisekiPath"), PathText[4]->text());
    WriteSetting(QStringLiteral("FileView"), checkValue(FileViewCheck));
    WriteSetting(QStringLiteral("OverWriteCheck"), checkValue(OverWriteCheck));
    WriteSetting(QStringLiteral("MapAutoView"), checkValue(MapAutoView));
    WriteSetting(QStringLiteral("MonitorType"), Monitor[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    // Without a selection this writes "-1", which Form_Load rejects by its range check, so the box
    // comes up empty again.
    WriteSetting(QStringLiteral("DefVol"), QString::number(DefVol->currentIndex()));
    WriteSetting(QStringLiteral("DiskCheck"), checkValue(DiskCheck));
    for (int i = 0; i < 4; ++i)
        WriteSetting(QStringLiteral("OverDrive") + QString::number(i), OverDrive[i]->text());
    WriteSetting(QStringLiteral("OthCheck0"), checkValue(OthCheck[0]));
    WriteSetting(QStringLiteral("OthCheck1"), checkValue(OthCheck[1]));
    WriteSetting(QStringLiteral("WWWname"), WWWname->text());
    WriteSetting(QStringLiteral("DocOption"), DocOption[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    accept();
}

// Handles focus and Enter for the five program path boxes; events it does not consume go on to
// QDialog.
bool ConfigForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    bool isPath = false;
    // For a watched object that is no line edit, box is null; the test of p keeps it from matching
    // an empty slot.
    for (QLineEdit* p : PathText)
        isPath = isPath || (p && p == box);
    if (isPath) {
        if (event->type() == QEvent::FocusIn) {
            // Put off until the current event is done, because a mouse press that gives the focus
            // would then place the cursor and drop the selection. With box as context the call is
            // discarded if the box is destroyed first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            // Key_Return is the main key and Key_Enter the one on the number pad.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter moves on as Tab does and never presses OK.
                if (!enterGuard_) {
                    // Keeps a further Enter that arrives while the focus is moving from moving it
                    // a second time.
                    enterGuard_ = true;
                    focusNextChild();
                    enterGuard_ = false;
                }
                // Consumes the key even when the guard is set; passed on, it would reach the
                // dialog and its default button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Dialogs::ShowConfigForm(QWidget* parent)
{
    ConfigForm form(parent);
    // Blocks until the dialog closes. The result is not needed, as OKCommand_Click has stored the
    // settings before accept.
    form.exec();
}
