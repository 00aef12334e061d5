/*
 * Lets the user check points in a list, pick one value in a combo box and write that value to all
 * checked points. The constructor fills the list from target_ in data order and chooses the value
 * table by index, so list rows and combo positions serve directly as the rows and entry of
 * Points::ApplyBatch. Nothing is written to target_ before okClicked. The filling_ flag keeps
 * listClicked quiet while code, not the user, changes the list.
 */
#include "points/forms/AutoSetForm.h"

#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"
#include "points/PointNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// target is kept by reference, so it must outlive the dialog, and its rows must not be reordered
// while the dialog is open. The widgets are children of the dialog and are deleted with it.
AutoSetForm::AutoSetForm(General::PointList& target, int index, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      target_(target)
{
    setObjectName(QStringLiteral("AutoSetForm"));
    setFont(Fonts::MsGothic(9));
    setModal(true);
    setWindowTitle(QStringLiteral("一括設定"));
    setFixedSize(Twips::ToPixels(4230), Twips::ToPixels(4155));

    Title = new QLabel(QStringLiteral("立体マーク："), this);
    Title->setObjectName(QStringLiteral("Title"));
    TypeList = new QComboBox(this);
    TypeList->setObjectName(QStringLiteral("TypeList"));
    TypeList->setEditable(false);
    PointName = new QListWidget(this);
    PointName->setObjectName(QStringLiteral("PointName"));
    SelectCommand[0] = new QPushButton(QStringLiteral("全て選択"), this);
    SelectCommand[0]->setObjectName(QStringLiteral("SelectCommand(0)"));
    SelectCommand[1] = new QPushButton(QStringLiteral("全て解除"), this);
    SelectCommand[1]->setObjectName(QStringLiteral("SelectCommand(1)"));
    OKCommand = new QPushButton(QStringLiteral("設定(&S)"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    // An auto-default button takes over the Enter key when it has the focus. Turning this off here
    // leaves OKCommand as the button Enter presses.
    for (QPushButton* b : {SelectCommand[0], SelectCommand[1], CancelCommand})
        b->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(Title);
    top->addWidget(TypeList, 1);
    auto* selects = new QHBoxLayout;
    selects->addWidget(SelectCommand[0]);
    selects->addWidget(SelectCommand[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PointName, 1);
    layout->addLayout(selects);
    layout->addLayout(buttons);

    // Loading: nothing checked yet, so nothing to set.
    OKCommand->setEnabled(false);
    SelectCommand[1]->setEnabled(false);

    filling_ = true;
    for (const QString& name : target_.PointName) {
        // Giving the list as parent appends the item and hands over its ownership, so item k is
        // point k.
        auto* item = new QListWidgetItem(name, PointName);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Any index other than 0 and 1 selects the sounds.
    switch (index) {
    case 0:
        kind_ = Points::BatchKind::Mark;
        setWindowTitle(QStringLiteral("マークの一括設定"));
        Title->setText(QStringLiteral("　　マーク："));
        TypeList->addItems(Points::MarkNames());
        break;
    case 1:
        kind_ = Points::BatchKind::SolidMark;
        setWindowTitle(QStringLiteral("立体マークの一括設定"));
        Title->setText(QStringLiteral("立体マーク："));
        TypeList->addItems(Points::SolidMarkNames());
        break;
    default:
        kind_ = Points::BatchKind::Sound;
        setWindowTitle(QStringLiteral("効果音の一括設定"));
        Title->setText(QStringLiteral("　　効果音："));
        TypeList->addItems(Points::SoundNames());
        break;
    }
    TypeList->setCurrentIndex(0);
    filling_ = false;

    // Connected only after the list and combo box are filled, so loading does not trigger the
    // handlers and OK stays disabled.
    connect(PointName, &QListWidget::itemClicked, this, [this] { listClicked(); });
    connect(PointName, &QListWidget::itemChanged, this, [this] { listClicked(); });
    connect(PointName, &QListWidget::currentRowChanged, this, [this] { listClicked(); });
    connect(SelectCommand[0], &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(SelectCommand[1], &QPushButton::clicked, this, [this] { selectAll(false); });
    connect(OKCommand, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
}

void AutoSetForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ChildPlacement::CentreOnFirstShow(this, centred_);
}

// Any click, check change or move of the current row enables OK, even if no box is checked. OK
// then changes nothing, as ApplyBatch gets no rows.
void AutoSetForm::listClicked()
{
    if (filling_)
        return;
    OKCommand->setEnabled(true);
}

// Checking boxes and moving the current row emit signals that lead to listClicked; filling_ mutes
// them, and the button states are then set outright below.
void AutoSetForm::selectAll(bool check)
{
    filling_ = true;
    for (int i = 0; i < PointName->count(); ++i)
        PointName->item(i)->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    if (PointName->count() > 0)
        PointName->setCurrentRow(0);
    filling_ = false;
    SelectCommand[check ? 1 : 0]->setEnabled(true);
    SelectCommand[check ? 0 : 1]->setEnabled(false);
    OKCommand->setEnabled(check);
    // The button just clicked has been disabled, so the focus moves to the list.
    PointName->setFocus();
}

QList<int> AutoSetForm::CheckedRows() const
{
    QList<int> rows;
    for (int i = 0; i < PointName->count(); ++i) {
        if (PointName->item(i)->checkState() == Qt::Checked)
            rows.append(i);
    }
    return rows;
}

void AutoSetForm::okClicked()
{
    // The combo position is the stored number, except that ApplyBatch turns sound entry 0 into
    // "255". Choosing mark 49 writes "49" to every checked row; telling the areas apart is left to
    // RebuildRows.
    Points::ApplyBatch(target_, kind_, CheckedRows(), TypeList->currentIndex());
    // The result of ApplyBatch is not used: the dialog ends as accepted even when every row
    // already had the value.
    accept();
}
