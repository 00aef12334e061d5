#include "discs/forms/OvisRom.h"

#include <QPainter>
#include <QPixmap>

namespace {

// The two row icons: a fixed camera (0) and a radar (1).
QVector<QIcon> cameraIcons()
{
    QVector<QIcon> icons;
    for (int kind = 0; kind < 2; ++kind) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 60, 70));
            p.drawRoundedRect(2, 5, 12, 8, 2, 2);
            p.setBrush(QColor(230, 60, 40));
            p.drawEllipse(QPointF(8, 9), 2.5, 2.5);
            p.setBrush(QColor(60, 60, 70));
            p.drawRect(5, 3, 4, 2);
        } else {
            p.setPen(QPen(QColor(30, 110, 200), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 120 * 16);
            p.drawArc(QRectF(5, 5, 6, 6), 30 * 16, 120 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 110, 200));
            p.drawEllipse(QPointF(8, 11), 2, 2);
        }
        p.end();
        icons.append(QIcon(pm));
    }
    return icons;
}

}  // namespace

DiscViewerSetup OvisRom::MakeSetup()
{
    DiscViewerSetup s;
    s.name = Windows::OvisRom;
    s.caption = QStringLiteral("OptionオービスROM  <オービス地点データ>");
    s.prefix = QStringLiteral("Ovis");
    s.editType = QStringLiteral("OptionオービスROM");
    s.editTypeTip = QStringLiteral("OptionオービスROMの地点情報");
    s.columns = {QStringLiteral("道路種別"), QStringLiteral("都道府県"), QStringLiteral("市町村"),
                 QStringLiteral("道路名称"), QStringLiteral("緯度"),     QStringLiteral("経度")};
    s.columnWidths = {2000, 1000, 1700, 2300, 1100, 1100};
    s.images = cameraIcons();
    s.firstRowItems = {QStringLiteral("Edit_Copy"), QStringLiteral("mnuPopup_Edit_Copy"),
                       QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy")};
    s.mapItems = true;
    s.loveSelect = true;
    s.ownOverlayItem = QStringLiteral("mnuOver_04_View");
    s.jobItems = {QStringLiteral("File_Export"), QStringLiteral("Edit_Copy"), QStringLiteral("mnuPopup_Edit_Copy"),
                  QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy")};
    return s;
}

OvisRom::OvisRom(QWidget* parent) : DiscViewer(MakeSetup(), parent)
{
    File_Export = AddFileCommand(QStringLiteral("File_Export"), QStringLiteral("CSV形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    Edit_Copy = AddEditCommand(QStringLiteral("Edit_Copy"), QStringLiteral("地点ﾃﾞｰﾀへｺﾋﾟｰ(&P)"));
    Edit_ClipCopy = AddEditCommand(QStringLiteral("Edit_ClipCopy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPopup_Edit_Copy = AddPopupCommand(QStringLiteral("mnuPopup_Edit_Copy"), QStringLiteral("地点ﾃﾞｰﾀにｺﾋﾟｰ(&P)"));
    mnuPopup_Clip_Copy =
        AddPopupCommand(QStringLiteral("mnuPopup_Clip_Copy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"));
    ApplySelectionRules();
}
