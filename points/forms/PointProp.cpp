#include "points/forms/PointProp.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/forms/Fonts.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "points/PointListRules.h"
#include "points/PointNames.h"
#include "points/forms/Wendlock.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString PntLeftKey = QStringLiteral("PntLeft");
const QString PntTopKey = QStringLiteral("PntTop");

// How many full-width characters a name or a reading may hold.
constexpr int ValidChars = 10;
const QString FullWidthProbe = QStringLiteral("あ");

bool isControl(ushort c) { return c < 32 || c == 127; }

// The telephone box takes the printable codes 42 to 63: * + , - . / 0-9 : ; < = > ?
bool telAccepts(const QString& text)
{
    for (QChar ch : text) {
        const ushort c = ch.unicode();
        if (!isControl(c) && (c < 42 || c > 63))
            return false;
    }
    return true;
}


// A small house: the home button and the window's icon.
QIcon homeIcon()
{
    static QIcon icon;
    if (icon.isNull()) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 40, 20), 1));
        p.setBrush(QColor(200, 60, 40));
        const QPointF roof[3] = {{8, 1.5}, {15, 8}, {1, 8}};
        p.drawPolygon(roof, 3);
        p.setBrush(QColor(240, 220, 170));
        p.drawRect(QRectF(3.5, 8, 9, 6.5));
        p.setBrush(QColor(110, 70, 30));
        p.drawRect(QRectF(7, 10.5, 2.5, 4));
        p.end();
        icon = QIcon(pm);
    }
    return icon;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* makeBox(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QComboBox* makeList(QWidget* parent, const QString& name, const QStringList& entries, const QString& tip)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(entries);
    c->setToolTip(tip);
    c->setMaxVisibleItems(16);
    return c;
}

// The width of a box that shows chars characters of sample.
int boxWidth(const QLineEdit* box, const QString& sample, int chars)
{
    const int text = box->fontMetrics().horizontalAdvance(sample.repeated(chars));
    return text + 14;
}

}  // namespace

PointProp::PointProp(QWidget* parent) : QWidget(parent)
{
    setObjectName(Windows::PointProp);
    setWindowTitle(QStringLiteral("地点登録のﾌﾟﾛﾊﾟﾃｨ"));
    setFont(Fonts::MsGothic(9));
    setWindowIcon(homeIcon());

    buildControls();
    buildMenus();

    // Load.
    General::MapCallForm = this;
    General::PointPropOpen = true;
    leftTw_ = ChildPlacement::SettingTwips(PntLeftKey);
    topTw_ = ChildPlacement::SettingTwips(PntTopKey);
    Command1->setEnabled(false);
    const bool mapFan = General::MapFanAvailable();
    const bool atras = General::AtrasAvailable();
    MapView->setEnabled(mapFan || atras);
    MapView->setToolTip(General::GetMapView() == QLatin1String("0") ? QStringLiteral("MapFanの簡易地図")
                                                                    : QStringLiteral("ProAtrasの簡易地図"));
    telMaxDigits_ = General::DataVolFlg != 0 ? 16 : 11;
    Label17->setText(QStringLiteral("(") + QString::number(telMaxDigits_) + QStringLiteral("桁)"));
    CheckDataCount();
}

PointProp::~PointProp()
{
    // Destroyed without its close handling (a test, the end of the program).
    if (!unloaded_)
        General::PointPropOpen = false;
    if (General::MapCallForm == this)
        General::MapCallForm.clear();
}

// --- controls -----------------------------------------------------------------------

void PointProp::buildControls()
{
    PointFrame = new QGroupBox(this);
    PointFrame->setObjectName(QStringLiteral("PointFrame"));

    PointName = makeBox(PointFrame, QStringLiteral("PointName"));
    Label4 = makeLabel(PointFrame, QStringLiteral("Label4"), QStringLiteral("地点名称："));
    Label16[0] = makeLabel(PointFrame, WindowKit::Indexed("Label16", 0), QStringLiteral("↓ここまで有効(全角文字で10文字)"));
    Command3 = makeButton(PointFrame, QStringLiteral("Command3"), QString());
    Command3->setIcon(homeIcon());
    Command3->setToolTip(QStringLiteral("自宅"));

    yomi = makeBox(PointFrame, QStringLiteral("yomi"));
    yomi->setToolTip(QStringLiteral("ふりがなは全角ひらがなで１０字までです。"));
    Label12 = makeLabel(PointFrame, QStringLiteral("Label12"), QStringLiteral("ふりがな："));
    Label16[1] = makeLabel(PointFrame, WindowKit::Indexed("Label16", 1), QStringLiteral("↓ここまで有効(全角ひらがなで10文字)"));

    Kaihi = new QCheckBox(QStringLiteral("回避地"), PointFrame);
    Kaihi->setObjectName(QStringLiteral("Kaihi"));
    Kaihi->setToolTip(QStringLiteral("回避地として設定します。"));

    PtUpDate = makeBox(PointFrame, QStringLiteral("PtUpDate"));
    PtUpDate->setReadOnly(true);
    PtUpDate->setFocusPolicy(Qt::NoFocus);
    Label5 = makeLabel(PointFrame, QStringLiteral("Label5"), QStringLiteral("更新日時："));

    TelText = makeBox(PointFrame, QStringLiteral("TelText"));
    TelText->setToolTip(QStringLiteral("電話番号は半角数字で１１桁までです。"));
    Label13 = makeLabel(PointFrame, QStringLiteral("Label13"), QStringLiteral("電話番号："));
    Label17 = makeLabel(PointFrame, QStringLiteral("Label17"), QStringLiteral("(11桁)"));

    PictNo = makeList(PointFrame, QStringLiteral("PictNo"), Points::MarkNames(), QStringLiteral("マークを選択してください。"));
    Label8 = makeLabel(PointFrame, QStringLiteral("Label8"), QStringLiteral("マーク："));
    SolidPictNo = makeList(PointFrame, QStringLiteral("SolidPictNo"), Points::SolidMarkNames(),
                           QStringLiteral("マークを選択してください。"));
    Label1 = makeLabel(PointFrame, QStringLiteral("Label1"), QStringLiteral("立体マーク："));
    Arame = makeList(PointFrame, QStringLiteral("Arame"), Points::SoundNames(), QStringLiteral("効果音を選択してください。"));
    Label9 = makeLabel(PointFrame, QStringLiteral("Label9"), QStringLiteral("効果音："));

    const QString units[4] = {QStringLiteral("。"), QStringLiteral("’"), QStringLiteral("”"), QStringLiteral("．")};
    Label15[0] = makeLabel(PointFrame, WindowKit::Indexed("Label15", 0), QStringLiteral("N"));
    Label15[1] = makeLabel(PointFrame, WindowKit::Indexed("Label15", 1), QStringLiteral("E"));
    for (int i = 0; i < 8; ++i)
        Label14[i] = makeLabel(PointFrame, WindowKit::Indexed("Label14", i), units[i % 4]);
    // Made in their Tab order: the four latitude boxes, then the four
    // longitude boxes.
    for (int i = 0; i < 4; ++i)
        PosiDataN_[i] = PositionBoxes::Make(PointFrame, false, i);
    for (int i = 0; i < 4; ++i)
        PosiDataE_[i] = PositionBoxes::Make(PointFrame, true, i);

    BackCommand = makeButton(this, QStringLiteral("BackCommand"), QStringLiteral("▲"));
    NextCommand = makeButton(this, QStringLiteral("NextCommand"), QStringLiteral("▼"));
    AddCommand = makeButton(this, QStringLiteral("AddCommand"), QStringLiteral("追加"));
    InsCommand = makeButton(this, QStringLiteral("InsCommand"), QStringLiteral("挿入"));
    MapView = makeButton(this, QStringLiteral("MapView"), QStringLiteral("地図表示"));
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("適用"));
    Command1->setDefault(true);
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("ｷｬﾝｾﾙ(&C)"));

    // Sizes.
    const int nameWidth = boxWidth(PointName, FullWidthProbe, ValidChars + 3);
    PointName->setFixedWidth(nameWidth);
    yomi->setFixedWidth(nameWidth);
    PtUpDate->setFixedWidth(boxWidth(PtUpDate, QStringLiteral("0"), 20));
    TelText->setFixedWidth(boxWidth(TelText, QStringLiteral("0"), 17));
    for (QComboBox* c : {PictNo, SolidPictNo, Arame})
        c->setMinimumContentsLength(14);
    for (int i = 0; i < 4; ++i) {
        PosiDataN_[i]->setFixedWidth(boxWidth(PosiDataN_[i], QStringLiteral("0"), 3));
        PosiDataE_[i]->setFixedWidth(boxWidth(PosiDataE_[i], QStringLiteral("0"), i == 0 ? 4 : 3));
        PosiDataN_[i]->setAlignment(Qt::AlignRight);
        PosiDataE_[i]->setAlignment(Qt::AlignRight);
    }
    const int buttonHeight = Twips::ToPixels(360);
    for (QPushButton* b : {BackCommand, NextCommand, AddCommand, InsCommand, MapView, Command1, Command2})
        b->setMinimumHeight(buttonHeight);
    BackCommand->setFixedWidth(Twips::ToPixels(420));
    NextCommand->setFixedWidth(Twips::ToPixels(420));
    Command3->setFixedSize(PointName->sizeHint().height() + 4, PointName->sizeHint().height() + 4);

    placeMarks();

    // The fields inside the frame.
    auto* grid = new QGridLayout(PointFrame);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    int row = 0;
    grid->addWidget(Label16[0], row++, 1, 1, 2);
    grid->addWidget(Label4, row, 0, Qt::AlignRight);
    grid->addWidget(PointName, row, 1, Qt::AlignLeft);
    grid->addWidget(Command3, row++, 2, Qt::AlignLeft);
    grid->addWidget(Label16[1], row++, 1, 1, 2);
    grid->addWidget(Label12, row, 0, Qt::AlignRight);
    grid->addWidget(yomi, row, 1, Qt::AlignLeft);
    grid->addWidget(Kaihi, row++, 2, Qt::AlignLeft);
    grid->addWidget(Label5, row, 0, Qt::AlignRight);
    grid->addWidget(PtUpDate, row++, 1, 1, 2, Qt::AlignLeft);
    auto* telRow = new QHBoxLayout;
    telRow->setSpacing(4);
    telRow->addWidget(TelText);
    telRow->addWidget(Label17);
    telRow->addStretch(1);
    grid->addWidget(Label13, row, 0, Qt::AlignRight);
    grid->addLayout(telRow, row++, 1, 1, 2);
    const std::pair<QLabel*, QComboBox*> lists[3] = {{Label8, PictNo}, {Label1, SolidPictNo}, {Label9, Arame}};
    for (const auto& [label, list] : lists) {
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(list, row++, 1, 1, 2, Qt::AlignLeft);
    }
    for (int k = 0; k < 2; ++k) {
        auto* posRow = new QHBoxLayout;
        posRow->setSpacing(2);
        QLineEdit* const* boxes = k == 0 ? PosiDataN_ : PosiDataE_;
        for (int i = 0; i < 4; ++i) {
            // "。" after the degrees, "’" after the minutes, "”" after the
            // seconds, "．" before the tenths.
            posRow->addWidget(boxes[i]);
            if (i < 3)
                posRow->addWidget(Label14[k * 4 + i]);
            if (i == 2)
                posRow->addWidget(Label14[k * 4 + 3]);
        }
        posRow->addStretch(1);
        grid->addWidget(Label15[k], row, 0, Qt::AlignRight);
        grid->addLayout(posRow, row++, 1, 1, 2);
    }
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(BackCommand);
    buttons->addWidget(NextCommand);
    buttons->addSpacing(8);
    buttons->addWidget(AddCommand);
    buttons->addWidget(InsCommand);
    buttons->addSpacing(8);
    buttons->addWidget(MapView);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 6, 8, 8);
    top->setSpacing(6);
    top->addWidget(PointFrame);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Field rules.
    setFace(PtUpDate, true);
    for (QLineEdit* box : {PointName, yomi, TelText})
        box->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        for (QLineEdit* box : {PosiDataN_[i], PosiDataE_[i]})
            box->installEventFilter(this);
    }
    TelText->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QWidget* w : std::initializer_list<QWidget*>{PictNo, SolidPictNo, Arame, Kaihi})
        w->installEventFilter(this);

    connect(PointName, &QLineEdit::textChanged, this, [this] { nameChanged(); });
    connect(yomi, &QLineEdit::textChanged, this, [this] { setApply(); });
    connect(TelText, &QLineEdit::textChanged, this, [this] { telChanged(); });
    for (QComboBox* c : {PictNo, SolidPictNo, Arame})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { setApply(); });
    connect(Kaihi, &QCheckBox::toggled, this, [this](bool checked) { kaihiChanged(checked); });
    for (int i = 0; i < 4; ++i) {
        QLineEdit* n = PosiDataN_[i];
        QLineEdit* e = PosiDataE_[i];
        connect(n, &QLineEdit::textChanged, this, [this, n, i] { posiChanged(n, PositionBoxes::Digits(false, i)); });
        connect(e, &QLineEdit::textChanged, this, [this, e, i] { posiChanged(e, PositionBoxes::Digits(true, i)); });
    }

    connect(Command1, &QPushButton::clicked, this, &PointProp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PointProp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PointProp::Command3_Click);
    connect(BackCommand, &QPushButton::clicked, this, [this] {
        Edit_Back_Click();
        focusName();
    });
    connect(NextCommand, &QPushButton::clicked, this, [this] {
        Edit_Next_Click();
        focusName();
    });
    connect(AddCommand, &QPushButton::clicked, this, [this] {
        Edit_Add_Click();
        focusName();
    });
    connect(InsCommand, &QPushButton::clicked, this, [this] {
        Edit_Ins_Click();
        focusName();
    });
    connect(MapView, &QPushButton::clicked, this, &PointProp::MapView_Click);

    // Esc cancels.
    auto* cancel = new QAction(this);
    cancel->setObjectName(QStringLiteral("CancelKey"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(cancel);
    connect(cancel, &QAction::triggered, this, &PointProp::Command2_Click);
}

// Puts the "↓" of each limit label over the tenth full-width character of its
// box: the labels share the boxes' column, so an indent moves the arrow.
void PointProp::placeMarks()
{
    const std::pair<QLineEdit*, QLabel*> pairs[2] = {{PointName, Label16[0]}, {yomi, Label16[1]}};
    for (const auto& [box, label] : pairs) {
        box->ensurePolished();
        label->ensurePolished();
        box->resize(box->minimumWidth(), box->sizeHint().height());
        box->setText(FullWidthProbe.repeated(ValidChars));
        box->setCursorPosition(ValidChars - 1);
        const int x9 = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        box->setCursorPosition(ValidChars);
        const int x10 = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        box->clear();
        const int arrow = label->fontMetrics().horizontalAdvance(QStringLiteral("↓"));
        label->setMargin(0);
        label->setIndent(std::max(0, (x9 + x10) / 2 - arrow / 2));
    }
}

void PointProp::buildMenus()
{
    QPointer<PointProp> self(this);
    MenuFactory::AddPropertyMenus(this, *this, [self] {
        if (self)
            self->Check_Tool();
    });
    layout()->setMenuBar(MenuBar);
    MenuFactory::ConnectPropertyMenus(this);
}

void PointProp::setFace(QWidget* w, bool buttonFace)
{
    QPalette p = w->palette();
    const QPalette base = QApplication::palette(w);
    p.setColor(QPalette::Base, buttonFace ? base.color(QPalette::Button) : base.color(QPalette::Base));
    w->setPalette(p);
}

// --- placement, activation, unload ----------------------------------------------------

QWidget* PointProp::frame() const { return ChildPlacement::FrameOf(const_cast<PointProp*>(this)); }

void PointProp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // A fixed border without a maximise button.
        ChildPlacement::FixFrame(sub);
        sub->setWindowIcon(windowIcon());
        sub->adjustSize();
        sub->setFixedSize(sub->size());
        sub->show();
    }
    frame()->move(Twips::ToPixels(leftTw_), Twips::ToPixels(topTw_));
}

bool PointProp::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow*>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}

void PointProp::Form_Activate()
{
    Windows::SetMainStatusBar(QStringLiteral("EditType"), QStringLiteral("地点のﾌﾟﾛﾊﾟﾃｨ"), QStringLiteral("地点のﾌﾟﾛﾊﾟﾃｨ"));
    General::MapCallForm = this;
    CheckVol();
}

void PointProp::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        const QWidget* f = frame();
        const QPoint at = f->isWindow() ? f->frameGeometry().topLeft() : f->pos();
        ChildPlacement::WriteTwips(PntLeftKey, at.x());
        ChildPlacement::WriteTwips(PntTopKey, at.y());
        General::PointPropOpen = false;
        General::MapCallForm = Windows::Find(Windows::PointEditor);
        unloaded_ = true;
    }
    event->accept();
}

// --- public operations ------------------------------------------------------------------

Wendlock* PointProp::editor() const { return WindowAs<Wendlock>(Windows::PointEditor); }

bool PointProp::validIndex() const
{
    const Wendlock* ed = editor();
    return ed && General::SelPointIndex >= 0 && General::SelPointIndex < ed->Points().count();
}

void PointProp::setApply() { Command1->setEnabled(true); }

void PointProp::focusName() { PointName->setFocus(); }

void PointProp::CheckVol()
{
    const bool vol = General::DataVolFlg != 0;
    SolidPictNo->setEnabled(vol);
    setFace(SolidPictNo, !vol);
}

void PointProp::CheckDataCount()
{
    const Wendlock* ed = editor();
    const int n = ed ? ed->RowCount() : 0;
    const bool next = General::SelItemNo < n;
    const bool back = General::SelItemNo != 1;
    const bool room = n < General::MaxPoints;
    NextCommand->setEnabled(next);
    Edit_Next->setEnabled(next);
    BackCommand->setEnabled(back);
    Edit_Back->setEnabled(back);
    for (QPushButton* b : {AddCommand, InsCommand})
        b->setEnabled(room);
    for (QAction* a : {Edit_Add, Edit_Ins})
        a->setEnabled(room);
}

void PointProp::Check_MapTool()
{
    const MenuFactory::MapToolState state = MenuFactory::CheckMapTool(MenuBar);
    MapView->setEnabled(state.mapFan || state.atras);
}

void PointProp::Check_Tool()
{
    const MenuFactory::MapToolState state = MenuFactory::CheckTool(MenuBar);
    MapView->setEnabled(state.mapFan || state.atras);
}

QLineEdit* PointProp::PointNameBox() { return PointName; }
QLineEdit* PointProp::PosiDataN(int index) { return PositionBoxes::At(PosiDataN_, index); }
QLineEdit* PointProp::PosiDataE(int index) { return PositionBoxes::At(PosiDataE_, index); }

void PointProp::SetPosiTable()
{
    // The position reaches the point when the user applies it.
    if (validIndex())
        setApply();
}

void PointProp::ShowPoint(const General::PointList& list, int index)
{
    if (index < 0 || index >= list.count())
        return;
    PointFrame->setTitle(QStringLiteral("登録地点 No.") + QString::number(index + 1));
    PointName->setText(list.PointName.value(index));
    yomi->setText(list.yomiList.value(index));
    PtUpDate->setText(list.PtUpDateList.value(index));
    TelText->setText(list.TelTextList.value(index));

    // The mark goes first, so that the avoid box's rule finds it in place.
    storedMark_ = list.PictNoList.value(index);
    const int mark = static_cast<int>(General::Val(storedMark_));
    if (mark >= Points::AvoidMarkFirst && mark <= Points::AvoidMarkLast) {
        PictNo->setCurrentIndex(Points::AvoidMarkFirst);
        Kaihi->setChecked(true);
    } else {
        PictNo->setCurrentIndex(mark >= 0 && mark < PictNo->count() ? mark : -1);
        Kaihi->setChecked(false);
    }
    storedSolid_ = list.SolidPictNoList.value(index);
    const int solid = static_cast<int>(General::Val(storedSolid_));
    SolidPictNo->setCurrentIndex(solid >= 0 && solid < SolidPictNo->count() ? solid : -1);
    const int sound = static_cast<int>(General::Val(list.ArameList.value(index)));
    Arame->setCurrentIndex(sound >= 0 && sound <= 5 ? sound : 0);

    const QString n = list.PosiDataNList.value(index);
    const QString e = list.PosiDataEList.value(index);
    const auto pad = [](int v, int width) { return QString::number(v).rightJustified(width, QLatin1Char('0')).right(width); };
    PosiDataN_[0]->setText(pad(General::PntPosiJi(n), 2));
    PosiDataN_[1]->setText(pad(General::PntPosiFun(n), 2));
    PosiDataN_[2]->setText(pad(General::PntPosiByo(n), 2));
    PosiDataN_[3]->setText(QString::number(General::PntPosiByo2(n)));
    PosiDataE_[0]->setText(pad(General::PntPosiJi(e), 3));
    PosiDataE_[1]->setText(pad(General::PntPosiFun(e), 2));
    PosiDataE_[2]->setText(pad(General::PntPosiByo(e), 2));
    PosiDataE_[3]->setText(QString::number(General::PntPosiByo2(e)));

    Command1->setEnabled(false);
    CheckVol();
    // The current row may have moved in the editor's list (a click, a sort,
    // a rebuild): Back and Next follow it.
    CheckDataCount();
}

// --- commands ---------------------------------------------------------------------------

void PointProp::Command1_Click()
{
    Wendlock* ed = editor();
    if (!ed || !validIndex())
        return;
    General::PointList& l = ed->Points();
    const int i = General::SelPointIndex;
    l.PointName[i] = PointName->text();
    l.yomiList[i] = yomi->text();
    l.PtUpDateList[i] = PtUpDate->text();
    l.TelTextList[i] = TelText->text();
    // A list without a choice (a stored number it has no entry for) keeps
    // the stored value.
    l.PictNoList[i] = PictNo->currentIndex() >= 0 ? QString::number(PictNo->currentIndex()) : storedMark_;
    l.SolidPictNoList[i] =
        SolidPictNo->currentIndex() >= 0 ? QString::number(SolidPictNo->currentIndex()) : storedSolid_;
    l.ArameList[i] = QString::number(std::max(0, Arame->currentIndex()));
    l.PosiDataNList[i] = General::PntPosiHex(PosiDataN_[0]->text(), PosiDataN_[1]->text(), PosiDataN_[2]->text(),
                                             PosiDataN_[3]->text());
    l.PosiDataEList[i] = General::PntPosiHex(PosiDataE_[0]->text(), PosiDataE_[1]->text(), PosiDataE_[2]->text(),
                                             PosiDataE_[3]->text());
    ed->Set_UpDateFlg();
    ed->SetListView();
}

void PointProp::Command2_Click()
{
    if (Windows::Find(Windows::PointProp) == this)
        Windows::Unload(Windows::PointProp);
    else
        frame()->close();
}

void PointProp::Command3_Click()
{
    if (Kaihi->isChecked())
        Kaihi->setChecked(false);
    else
        kaihiChanged(false);
    PictNo->setCurrentIndex(1);
    PointName->setText(Points::HomeName);
    yomi->setText(Points::HomeYomi);
    focusName();
}

void PointProp::Edit_Back_Click() { step(-1); }
void PointProp::Edit_Next_Click() { step(+1); }

void PointProp::step(int delta)
{
    if (stepBusy_)
        return;
    Wendlock* ed = editor();
    if (!ed || !validIndex())
        return;
    stepBusy_ = true;
    const int n = ed->RowCount();
    if (delta < 0 && General::SelItemNo <= 1) {
        BackCommand->setEnabled(false);
        Edit_Back->setEnabled(false);
    } else if (delta > 0 && General::SelItemNo >= n) {
        NextCommand->setEnabled(false);
        Edit_Next->setEnabled(false);
    } else {
        // The next row in the list's order, whatever the sort.
        ed->StepRow(delta);
        CheckDataCount();
        if (General::PointPropOpen)
            ed->SetPointProp();
        if (General::MapFanViewOpen)
            Tool_MapFan_Active_Click();
        if (General::AtrasViewOpen)
            Tool_Atras_Map_Click();
    }
    stepBusy_ = false;
}

void PointProp::runEditorCommand(void (Wendlock::*command)(), bool focus)
{
    if (Wendlock* ed = editor())
        (ed->*command)();
    CheckDataCount();
    if (focus)
        focusName();
}

void PointProp::Edit_Add_Click() { runEditorCommand(&Wendlock::DataAdd, false); }
void PointProp::Edit_Ins_Click() { runEditorCommand(&Wendlock::DataIns, false); }
void PointProp::Edit_Dell_Click() { runEditorCommand(&Wendlock::DataDell, false); }

void PointProp::MapView_Click()
{
    General::MapCallForm = this;
    General::ShowDefaultMap([this] { Tool_MapFan_Active_Click(); }, [this] { Tool_Atras_Map_Click(); });
    focusName();
}

void PointProp::Tool_MapFan_Active_Click()
{
    const auto shown = General::MapFanView(this, PosiDataN_[0]->text(), PosiDataN_[1]->text(), PosiDataN_[2]->text(),
                                           PosiDataN_[3]->text(), PosiDataE_[0]->text(), PosiDataE_[1]->text(),
                                           PosiDataE_[2]->text(), PosiDataE_[3]->text());
    General::ReportMapView(shown, General::MapProgram::MapFan);
}

void PointProp::Tool_Atras_Map_Click()
{
    const auto shown = General::AtrasView(this, PosiDataN_[0]->text(), PosiDataN_[1]->text(), PosiDataN_[2]->text(),
                                          PosiDataN_[3]->text(), PosiDataE_[0]->text(), PosiDataE_[1]->text(),
                                          PosiDataE_[2]->text(), PosiDataE_[3]->text());
    General::ReportMapView(shown, General::MapProgram::Atras);
}

// --- field rules ------------------------------------------------------------------------

void PointProp::nameChanged()
{
    setApply();
    Command3->setEnabled(PointName->text() != Points::HomeName);
}

void PointProp::telChanged()
{
    // A map window's transfer leaves the telephone alone.
    if (telBusy_ || General::MapTransferring)
        return;
    telBusy_ = true;
    setApply();
    // (A box without the focus shows no selection; it selects its whole
    // text as the focus arrives.)
    if (TelText->hasFocus() && TelText->text().size() >= telMaxDigits_)
        TelText->selectAll();
    telBusy_ = false;
}

void PointProp::posiChanged(QLineEdit* box, int width)
{
    setApply();
    if (box->hasFocus())
        PositionBoxes::SelectWhenFull(box, width);
}

void PointProp::kaihiChanged(bool checked)
{
    setApply();
    if (checked) {
        setFace(PointName, true);
        for (QWidget* w : std::initializer_list<QWidget*>{PictNo, SolidPictNo, yomi, TelText, Arame}) {
            w->setEnabled(false);
            setFace(w, true);
        }
        if (PictNo->currentIndex() != Points::AvoidMarkFirst) {
            const int answer = MsgBox(QStringLiteral("回避地に設定します。\r地点名称、マーク、ふりがな、効果音当の情報は、\r"
                                                     "回避地用に変更されますが、よろしいですか？"),
                                      Vb::YesNo | Vb::Critical | Vb::DefaultButton2, QStringLiteral("地点データの削除"));
            if (answer == Vb::Yes) {
                PictNo->setCurrentIndex(Points::AvoidMarkFirst);
                SolidPictNo->setCurrentIndex(0);
                Arame->setCurrentIndex(0);
                PointName->setText(QStringLiteral("回避地"));
                yomi->setText(QString());
                TelText->setText(QStringLiteral("0"));
            } else {
                // Unchecking runs the rule again and enables the fields.
                Kaihi->setChecked(false);
            }
        }
    } else {
        setFace(PointName, false);
        for (QWidget* w : std::initializer_list<QWidget*>{PictNo, yomi, TelText, Arame}) {
            w->setEnabled(true);
            setFace(w, false);
        }
        CheckVol();
        if (PictNo->currentIndex() == Points::AvoidMarkFirst) {
            PointName->setText(QStringLiteral("ここはどこ"));
            PictNo->setCurrentIndex(0);
            SolidPictNo->setCurrentIndex(0);
        }
    }
}

bool PointProp::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The edit items' keys (Ctrl+Ins, Shift+Ins, Shift+Del, Ctrl+F,
        // Ctrl+B) belong to the menu, not to the boxes' clipboard keys.
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* a : {Edit_Add, Edit_Ins, Edit_Dell, Edit_Next, Edit_Back}) {
            if (a->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn:
        if (box) {
            box->selectAll();
            // A click places the cursor after the focus has arrived.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        break;
    case QEvent::KeyPress:
        return filterKey(watched, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool PointProp::filterKey(QObject* watched, QKeyEvent* key)
{
    if (keyBusy_)
        return true;
    keyBusy_ = true;
    bool eaten = false;
    const int k = key->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
        // A carriage return moves on to the next control, as Tab does.
        for (QWidget* w = static_cast<QWidget*>(watched)->nextInFocusChain(); w && w != watched;
             w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && isAncestorOf(w)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        eaten = true;
    } else if (watched == TelText) {
        if (!telAccepts(key->text())) {
            Services::Beep();
            eaten = true;
        }
    } else if (qobject_cast<QLineEdit*>(watched) && watched != PointName && watched != yomi) {
        eaten = PositionBoxes::RefuseKey(key);
    }
    keyBusy_ = false;
    return eaten;
}
