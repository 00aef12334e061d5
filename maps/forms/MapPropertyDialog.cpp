/*
 * Fills a form from the map control's current values and writes the choices back when OK is
 * pressed. The check boxes are tied to the control by position alone: the captions, the values
 * read in the constructor and the setters in apply() share one order of seven. Colour travels as
 * the combo box index, scale as the item's data. Cancel goes to reject() and never reaches
 * apply().
 */
#include "maps/forms/MapPropertyDialog.h"

#include "maps/MapFanText.h"
#include "maps/forms/Mapocx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Same order as values in the constructor and the setters in apply(). Index 3, for instance, is
// this caption list's スポット, bDispSpot() and setBDispSpot(); moving one means moving all three.
const char* const SwitchCaptions[7] = {"カーソル", "文字", "マーク", "スポット", "立体地図", "L字スケール", "文字の縁取り"};

}  // namespace

// The position in the list is the scheme number, 0 to 16. The accelerator is merely a key and
// stops matching the number after 9: 雪化粧 has the key S but is scheme 13.
const QStringList& MapPropertyDialog::ColourCaptions()
{
    static const QStringList c = {
        QStringLiteral("標準(&0)"),       QStringLiteral("ｽﾀﾝﾀﾞｰﾄﾞ(&1)"),  QStringLiteral("春(&2)"),
        QStringLiteral("夏(&3)"),         QStringLiteral("秋(&4)"),          QStringLiteral("冬(&5)"),
        QStringLiteral("ﾅﾋﾞ･ｶﾗｰ(&6)"),    QStringLiteral("ﾅｲﾄﾏｯﾌﾟ(&7)"),    QStringLiteral("ﾍﾟｰﾊﾟｰﾏｯﾌﾟ(&8)"),
        QStringLiteral("ｼﾞｵﾗﾏ･ﾏｯﾌﾟ(&9)"), QStringLiteral("ﾎﾜｲﾄ･ﾍﾟｰﾊﾟｰ(&A)"), QStringLiteral("ﾘｱﾙ･ﾌﾞﾙｰ(&B)"),
        QStringLiteral("夕陽の街(&C)"),   QStringLiteral("雪化粧(&S)"),      QStringLiteral("ｸﾞﾚｲｽｹｰﾙ(&G)"),
        QStringLiteral("ｸﾞﾚｲｽｹｰﾙ(淡)(&T)"), QStringLiteral("ｸﾞﾚｲｽｹｰﾙ(Hiｺﾝﾄﾗｽﾄ)(&H)"),
    };
    return c;
}

// Keeps a reference to the control, which therefore has to outlive the dialog.
MapPropertyDialog::MapPropertyDialog(Mapocx& map, QWidget* parent) : QDialog(parent), map_(map)
{
    setWindowTitle(QStringLiteral("地図のプロパティ"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* switches = new QGroupBox(QStringLiteral("表示"), this);
    auto* grid = new QGridLayout(switches);
    const bool values[7] = {map.bCursor(),   map.bDispChar(), map.bDispMark(),   map.bDispSpot(),
                            map.bDispKunsen(), map.bLGage(),  map.bHasCharEdge()};
    for (int i = 0; i < 7; ++i) {
        Switch[i] = new QCheckBox(QString::fromUtf8(SwitchCaptions[i]), switches);
        Switch[i]->setObjectName(QStringLiteral("Switch%1").arg(i));
        Switch[i]->setChecked(values[i]);
        // Two columns, filled row by row; the seventh box, index 6, stands alone in row 3, column
        // 0.
        grid->addWidget(Switch[i], i / 2, i % 2);
    }
    layout->addWidget(switches);

    auto* form = new QFormLayout;
    ColourBox = new QComboBox(this);
    ColourBox->setObjectName(QStringLiteral("ColourBox"));
    // The anchor at the end removes just the accelerator: "ｸﾞﾚｲｽｹｰﾙ(淡)(&T)" becomes "ｸﾞﾚｲｽｹｰﾙ(淡)".
    // The loop takes a copy of each caption because remove() edits in place and the list is
    // shared.
    static const QRegularExpression accel(QStringLiteral("\\(&.\\)$"));
    for (QString c : ColourCaptions())
        ColourBox->addItem(c.remove(accel));
    ColourBox->setCurrentIndex(map.nColor());
    form->addRow(QStringLiteral("色"), ColourBox);

    ScaleBox = new QComboBox(this);
    ScaleBox->setObjectName(QStringLiteral("ScaleBox"));
    for (int s : map.canvas().zoomSteps())
        ScaleBox->addItem(MapFanText::ScaleText(s), s);
    // The current scale need not be one of the zoom steps. It is then appended after them, so that
    // the box can show it and OK without a change writes the same scale back. Without it no item
    // would be selected, and apply() would read 0 from the empty data.
    if (ScaleBox->findData(map.nRealScale()) < 0)
        ScaleBox->addItem(MapFanText::ScaleText(map.nRealScale()), map.nRealScale());
    ScaleBox->setCurrentIndex(ScaleBox->findData(map.nRealScale()));
    form->addRow(QStringLiteral("スケール"), ScaleBox);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    // accept() is virtual, so this connection runs the override below, and with it apply().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void MapPropertyDialog::accept()
{
    apply();
    QDialog::accept();
}

// Hands over all nine values, changed or not, and calls no Refresh itself.
void MapPropertyDialog::apply()
{
    map_.setBCursor(Switch[0]->isChecked());
    map_.setBDispChar(Switch[1]->isChecked());
    map_.setBDispMark(Switch[2]->isChecked());
    map_.setBDispSpot(Switch[3]->isChecked());
    map_.setBDispKunsen(Switch[4]->isChecked());
    map_.setBLGage(Switch[5]->isChecked());
    map_.setBHasCharEdge(Switch[6]->isChecked());
    map_.setNColor(ColourBox->currentIndex());
    map_.setNRealScale(ScaleBox->currentData().toInt());
}
