#include "discs/forms/HenshinWave.h"

DiscViewerSetup HenshinWave::MakeSetup()
{
    DiscViewerSetup s;
    s.name = Windows::HenshinWave;
    s.caption = QStringLiteral("変身具's BOX  <ガイダンス>");
    s.prefix = QStringLiteral("Hen");
    s.editType = QStringLiteral("変身具's BOX");
    s.editTypeTip = QStringLiteral("変身具's BOXのｶﾞｲﾀﾞﾝｽ情報");
    s.columns = {QStringLiteral("音声種別"), QStringLiteral("ｱｸｼｮﾝ"), QStringLiteral("ｻｲｽﾞ"),
                 QStringLiteral("ｱﾄﾞﾚｽ"), QStringLiteral("ﾃﾞｰﾀ名"), QStringLiteral("WAVEﾌｧｲﾙ")};
    s.loveColumns = s.columns;
    s.loveColumns[1] = QStringLiteral("アクション");
    s.columnWidths = {2880, 4035, 795, 840, 930, 1155};
    s.firstRowItems = {QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy"),
                       QStringLiteral("Edit_Wave_File"), QStringLiteral("mnuPopup_Edit_Wave_File")};
    s.secondRowItems = {QStringLiteral("Edit_Wave"), QStringLiteral("mnuPopup_Edit_Wave")};
    s.mapItems = false;
    // No filter of its own: its favourites list stays empty.
    s.loveSelect = false;
    s.ownOverlayItem = QStringLiteral("mnuOver_01_Wave");
    s.jobItems = {QStringLiteral("File_Export"), QStringLiteral("Edit_Wave_File"),
                  QStringLiteral("mnuPopup_Edit_Wave_File"), QStringLiteral("Edit_ClipCopy"),
                  QStringLiteral("mnuPopup_Clip_Copy")};
    return s;
}

HenshinWave::HenshinWave(QWidget* parent) : DiscViewer(MakeSetup(), parent)
{
    File_Export = AddFileCommand(QStringLiteral("File_Export"), QStringLiteral("CSV形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    Edit_Wave = AddEditCommand(QStringLiteral("Edit_Wave"), QStringLiteral("ｶﾞｲﾀﾞﾝｽの再生(&W)"));
    Edit_Wave_File = AddEditCommand(QStringLiteral("Edit_Wave_File"), QStringLiteral("WAVEﾌｧｲﾙの作成(&F)..."));
    Edit_ClipCopy = AddEditCommand(QStringLiteral("Edit_ClipCopy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPopup_Edit_Wave = AddPopupCommand(QStringLiteral("mnuPopup_Edit_Wave"), QStringLiteral("ｶﾞｲﾀﾞﾝｽの再生(&W)"));
    mnuPopup_Edit_Wave_File =
        AddPopupCommand(QStringLiteral("mnuPopup_Edit_Wave_File"), QStringLiteral("WAVEﾌｧｲﾙの作成(&F)..."));
    mnuPopup_Clip_Copy =
        AddPopupCommand(QStringLiteral("mnuPopup_Clip_Copy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"));
    // Nothing is selected before the first read.
    ApplySelectionRules();
}
