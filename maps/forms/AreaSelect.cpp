/*
 * Builds a fixed-size dialog of eleven check boxes, one for each search region, and carries their
 * states from and to a MapAdrs. The constructor loads the flags, the two bulk buttons change the
 * check boxes alone, and accept is the one place here that writes to the control. The control is
 * held by reference, so it must outlive the dialog.
 */
#include "maps/forms/AreaSelect.h"

#include "core/forms/ChildPlacement.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "maps/forms/MapAdrs.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The position in this list is the region index: entry i labels Area[i], which stands for
// Region(i), so reordering the names would switch the wrong regions.
const QString Names[11] = {QStringLiteral("北海道"),   QStringLiteral("東北"),     QStringLiteral("関東北部"),
                           QStringLiteral("関東南部"), QStringLiteral("北陸"),     QStringLiteral("中部"),
                           QStringLiteral("近畿"),     QStringLiteral("中国"),     QStringLiteral("四国"),
                           QStringLiteral("九州北部"), QStringLiteral("九州南部・沖縄")};

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width), Twips::ToPixels(height));
}

}  // namespace

AreaSelect::AreaSelect(MapAdrs& control, QWidget* parent) : QDialog(parent), control_(control)
{
    setObjectName(QStringLiteral("AreaSelect"));
    setWindowTitle(QStringLiteral("検索する地域"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips::ToPixels(5250), Twips::ToPixels(1635));

    const int lefts[4] = {180, 1440, 2700, 3960};
    const int tops[3] = {120, 480, 840};
    // Filled row by row, four to a row: box 6 takes lefts[2] and tops[1], which is 2700, 480. Box
    // 10 is wider because its caption is the longest.
    for (int i = 0; i < 11; ++i) {
        Area[i] = WindowKit::Named(new QCheckBox(Names[i], this), "Area", i);
        place(Area[i], lefts[i % 4], tops[i / 4], i == 10 ? 1575 : 1155, 255);
        // Designed checked; the control's flags decide.
        Area[i]->setChecked(control.Region(i));
    }
    Command3[1] = WindowKit::Named(new QPushButton(QStringLiteral("全選択"), this), "Command3", 1);
    place(Command3[1], 120, 1200, 795, 375);
    Command3[0] = WindowKit::Named(new QPushButton(QStringLiteral("全解除"), this), "Command3", 0);
    place(Command3[0], 900, 1200, 795, 375);
    Command1 = WindowKit::Named(new QPushButton(QStringLiteral("OK(&O)"), this), "Command1");
    place(Command1, 2640, 1200, 1215, 375);
    Command1->setDefault(true);
    Command2 = WindowKit::Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "Command2");
    place(Command2, 3960, 1200, 1215, 375);
    // v is both the button index and the state it sets. Without autoDefault these buttons do not
    // become the default when focused, so Enter stays with OK.
    for (int v = 0; v < 2; ++v) {
        Command3[v]->setAutoDefault(false);
        connect(Command3[v], &QPushButton::clicked, this, [this, v] {
            for (QCheckBox* a : Area)
                a->setChecked(v == 1);
        });
    }
    Command2->setAutoDefault(false);
    // accept is virtual, so this reaches the override below and the flags are stored before the
    // dialog closes.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void AreaSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ChildPlacement::CentreOnMainWindow(this);
}

void AreaSelect::accept()
{
    for (int i = 0; i < 11; ++i)
        control_.setRegion(i, Area[i]->isChecked());
    QDialog::accept();
}
